#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "quenda2/core/geometry/point_math.h"
#include "support/polylines.h"

namespace samples {

/// How far an area or a length may lie from the judge's, in every case.
constexpr double kTolerance = 0.002;

inline Path Rectangle(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
}

inline Path Reversed(Path path)
{
    std::ranges::reverse(path);
    return path;
}

inline const CLine& AsLine(const CStroke* stroke)
{
    return dynamic_cast<const CLine&>(*stroke);
}

/// The signed areas of closed lines, in ascending order.
inline std::vector<double> AreasOf(const OwnedList& lines)
{
    std::vector<double> areas;
    for (const CStroke* line : lines)
        areas.push_back(line->IsPolygon() ? AsLine(line).GetArea() : NAN);
    std::ranges::sort(areas);
    return areas;
}

inline double TotalLength(const OwnedList& strokes)
{
    double length = 0;
    for (const CStroke* line : OwnedList(strokes->TransformIntoLines()))
        length += AsLine(line).GetLength();
    return length;
}

/// Random figures within 12 mm of the origin. Even seeds draw on a small integer grid, where shared
/// walls and lines through corners abound; odd ones in general position.
class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed), onGrid_(seed % 2 == 0) {}

    int Number(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
    CDPoint Point() { return {Coordinate(), Coordinate()}; }

    /// A rectangle, a triangle or an L, running either way.
    Path Shape()
    {
        const CDPoint a = Point();
        const CDPoint b = a + CDPoint(Number(2, 4), Number(2, 4));
        const CDPoint m = a + CDPoint(1, 1);
        const Path shapes[] = {
            Rectangle(a.x, a.y, b.x, b.y),
            {a, {b.x, m.y}, {m.x, b.y}, a},
            {a, {b.x, a.y}, {b.x, m.y}, m, {m.x, b.y}, {a.x, b.y}, a},
        };
        const Path& shape = shapes[Number(0, 2)];
        return Number(0, 1) ? shape : Reversed(shape);
    }

private:
    double Coordinate()
    {
        return onGrid_ ? Number(0, 6) : std::uniform_real_distribution(0.0, 6.0)(random_);
    }

    std::mt19937 random_;
    bool onGrid_;
};

}  // namespace samples
