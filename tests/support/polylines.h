#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "quenda2/core/nearest_point.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"
#include "support/matchers.h"

/// Points to build polylines from and to compare them with. Two are equal within 0.0001 mm.
using Path = std::vector<CDPoint>;

inline const Path kSquareOfTen = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

/// With line type 0, layer 0 and scale 100, whatever the host says.
inline std::unique_ptr<CLine> LineOf(const Path& path)
{
    auto line = std::make_unique<CLine>(0, 0, 100, 0);
    for (const CDPoint& p : path)
        line->AddPt(p);
    return line;
}

inline OwnedList ListOfLines(const std::vector<Path>& paths)
{
    OwnedList list;
    for (const Path& path : paths)
        list.Add(LineOf(path));
    return list;
}

inline Path PathOf(const CDPArray& points)
{
    Path path;
    for (const CDPoint* p : points)
        path.push_back(*p);
    return path;
}

/// The vertices of an object that must be a polyline.
inline Path PathOf(const CStroke& line)
{
    return PathOf(dynamic_cast<const CLine&>(line).Vertices());
}

inline std::vector<Path> PathsOf(const CMyObList& lines)
{
    std::vector<Path> paths;
    for (const CStroke* line : lines)
        paths.push_back(PathOf(*line));
    return paths;
}

inline std::vector<INT_PTR> FlagsOf(const Path& path)
{
    std::vector<INT_PTR> flags;
    for (const CDPoint& p : path)
        flags.push_back(p.flag);
    return flags;
}

inline std::vector<CStroke*> ObjectsOf(const CMyObList& list)
{
    return {list.begin(), list.end()};
}

/// The farthest that a point of `path`, or of a segment between its points, lies from `object`.
inline double FarthestFrom(const Path& path, CStroke& object)
{
    double farthest = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        for (const double share : {0.0, 0.25, 0.5, 0.75}) {
            if (share > 0 && i + 1 == path.size())
                break;
            const CDPoint p =
                path[i] + (i + 1 < path.size() ? path[i + 1] - path[i] : kOrigin) * share;
            farthest = std::max(farthest, NearestPointOn(object, p).distance);
        }
    }
    return farthest;
}
