#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/drawing_db/private/dxf_tables.h"

/// The box round a drawing.
struct DrawingExtent {
    static constexpr double kHuge = std::numeric_limits<double>::max();

    bool IsEmpty() const { return min.x > max.x; }
    void Include(const OdGePoint2d& point)
    {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }

    OdGePoint2d min{kHuge, kHuge};
    OdGePoint2d max{-kHuge, -kHuge};
};

/// The entities of a database that DXF can hold.
class DxfEntities {
public:
    /// Enters into `tables` what the entities refer to.
    DxfEntities(const OdDbDatabase& database, DxfTables& tables);

    std::size_t Count() const { return entities_.size(); }
    /// The handles that `Write` takes.
    std::size_t RecordCount() const { return recordCount_; }
    /// An arc counts as its circle, and a text as its position.
    const DrawingExtent& Extent() const { return extent_; }

    void Write(DxfOutput& out, DxfOutput::Handle modelSpace) const;

private:
    DxfTables& tables_;
    std::vector<const OdDbEntity*> entities_;
    std::size_t recordCount_ = 0;
    DrawingExtent extent_;
};
