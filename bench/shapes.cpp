/*
 * Makes point data from a random engine that always starts from its default seed, and turns such
 * data into line objects. ScatteredWalks begins with new dice at each call, so the same arguments
 * give the same walks whatever was made before.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "quenda2/core/geometry/point_math.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

Path Dice::Walk(const CDPoint& start, int points, double step)
{
    Path path = {start};
    // The start counts as a point: 5 points are the start and 4 steps.
    while (std::ssize(path) < points)
        path.push_back(Polar(path.back(), step, Between(0, kTurn)));
    return path;
}

void Dice::Shuffle(Paths& paths)
{
    std::ranges::shuffle(paths, engine_);
}

CDPoint SquareFor(int count, double areaOfEach)
{
    // 100 objects with an area of 4 each need 400, so the side is 20.
    const double side = std::sqrt(count * areaOfEach);
    return {side, side};
}

Paths ScatteredWalks(int count, const CDPoint& corner, int points, double step)
{
    Dice dice;
    Paths walks(count);
    for (Path& walk : walks)
        walk = dice.Walk(dice.Within(corner), points, step);
    return walks;
}

Path Star(const CDPoint& centre, int vertices, double outer, double inner)
{
    Path outline;
    // An even number of vertices keeps the two distances alternating across the seam, where the
    // first point is repeated: 10 vertices give 11 points.
    for (int i = 0; i < vertices; ++i)
        outline.push_back(Polar(centre, i % 2 == 0 ? outer : inner, kTurn * i / vertices));
    outline.push_back(outline.front());
    return outline;
}

std::unique_ptr<CLine> LineOf(const Path& path)
{
    auto line = std::make_unique<CLine>(0, 0, 100, 0);
    for (const CDPoint& p : path)
        line->AddPt(p);
    return line;
}

OwnedList LinesOf(const Paths& paths)
{
    OwnedList lines;
    for (const Path& path : paths)
        lines.Add(LineOf(path));
    return lines;
}
