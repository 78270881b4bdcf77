#pragma once

#include <filesystem>
#include <fstream>

#include "shapes.h"

/// Writes a plain DXF file of entities in six colours, without the code that is being measured.
class DxfWriter {
public:
    explicit DxfWriter(const std::filesystem::path& file);
    ~DxfWriter();

    /// A LINE for two points, else a POLYLINE.
    void Add(const Path& path);
    void AddCircle(const CDPoint& centre, double radius);
    void AddArc(const CDPoint& centre, double radius, double fromDegrees, double toDegrees);

private:
    void Begin(const char* keyword);
    void Point(int code, const CDPoint& p);

    std::ofstream out_;
    int count_ = 0;
};
