/*
 * Runs faces, union, clipping and hatching on our lists and on GEOS, with inputs made alike for
 * both. The two may cut or order their pieces differently, so the answers are totals of length and
 * area, and a count for the faces. Conversion to either side's objects happens before the timing.
 * Clipping and hatching share `CutByGeos` as their peer, since a hatch amounts to scan lines cut
 * to an outline.
 */
#include "comparisons.h"
#include "host/windowless_host.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/document/faces.h"
#include "quenda2/objects/hatch/hatch.h"
#include "shapes.h"
#include "support/geos.h"

namespace {

/// Lengths and areas are summed over thousands of pieces.
constexpr Agreement kSameSums{.tolerance = 1e-3};

// `measure` is `GetLength` or `GetArea`. An object that is not a `CLine` makes the cast throw, so
// it cannot slip out of the sum.
double SumOf(const CMyObList& lines, double (CLine::*measure)() const)
{
    double sum = 0;
    for (const CStroke* line : lines)
        sum += (dynamic_cast<const CLine&>(*line).*measure)();
    return sum;
}

// `convert` decides whether a path becomes a line or a filled polygon. The `CLine` it is given
// lasts only until the end of that statement.
std::vector<geos::Geometry> ForGeos(const Paths& paths, geos::Geometry (*convert)(const CLine&))
{
    std::vector<geos::Geometry> geometries;
    for (const Path& path : paths)
        geometries.push_back(convert(*LineOf(path)));
    return geometries;
}

/// The lines, each from side to side, of a square grid of about so many cells.
Paths Grid(int cells)
{
    constexpr double kPitch = 2;
    const int count = TruncateToInt(std::round(std::sqrt(cells)));
    Paths lines;
    // `<=` adds the closing border. 40,000 cells give a count of 200, so 201 lines each way over
    // 400 by 400. A number that is no square is rounded: 50 cells become 7 * 7 = 49.
    for (int i = 0; i <= count; ++i) {
        lines.push_back({{0, i * kPitch}, {count * kPitch, i * kPitch}});
        lines.push_back({{i * kPitch, 0}, {i * kPitch, count * kPitch}});
    }
    return lines;
}

Outcome Faces(int cells)
{
    const host::WindowlessHost host;
    const OwnedList lines = LinesOf(Grid(cells));
    // The list itself is filled through `get()`; `const` only holds the owner to this one list.
    const OwnedList faces;
    const Cost cost = CostOf([&] { MakePolygon(lines.get(), 0, faces.get()); });
    // The grid foretells both numbers: 40,000 cells of 2 by 2 have an area of 160,000.
    return {cost, {1.0 * faces->GetCount(), SumOf(*faces, &CLine::GetArea)}};
}

Outcome FacesByGeos(int cells)
{
    const geos::Geometry lines = geos::Collection(ForGeos(Grid(cells), geos::Line));
    geos::Geometry faces;
    const Cost cost = CostOf([&] { faces = geos::Faces(lines); });
    return {cost, {static_cast<double>(geos::Parts(faces).size()), geos::Area(faces)}};
}

/// On average each overlaps two others.
Paths Octagons(int count)
{
    constexpr double kRadius = 4;
    constexpr double kRoomOfEach = 90;
    Dice dice;
    Paths octagons(count);
    for (Path& octagon : octagons) {
        const CDPoint centre = dice.Within(SquareFor(count, kRoomOfEach));
        // Among parallel edges some leave a crack that our tolerance closes and GEOS does not.
        const double turn = dice.Between(0, kPi);
        // With both radii equal, the star is a regular octagon.
        for (const CDPoint& corner : Star(centre, 8, kRadius, kRadius))
            octagon.push_back(Rotated(corner, turn, centre));
    }
    return octagons;
}

Outcome Unite(int count)
{
    constexpr int kUnion = 1;
    const host::WindowlessHost host;
    const OwnedList shapes = LinesOf(Octagons(count));
    // The first window of a process starts the toolkit, which is no part of this work.
    OwnedList outlines(CMyObList().MakeBoolList(kUnion));
    const Cost cost = CostOf([&] { outlines = OwnedList(shapes->MakeBoolList(kUnion)); });
    // The length tells of inner edges left standing, which the area alone might not.
    return {cost, {SumOf(*outlines, &CLine::GetLength), SumOf(*outlines, &CLine::GetArea)}};
}

Outcome UniteByGeos(int count)
{
    const geos::Geometry shapes = geos::Collection(ForGeos(Octagons(count), geos::Polygon));
    geos::Geometry whole;
    const Cost cost = CostOf([&] { whole = geos::Union(shapes); });
    return {cost, {geos::Length(whole), geos::Area(whole)}};
}

/// Lines, and the outline that they are cut to.
struct Cutting {
    Paths lines;
    Path outline;
};

/// About half of the polylines lie inside.
Cutting ShortPolylinesOverStar(int count)
{
    // The star stands in the middle of the square and reaches half its width, so polylines fall
    // inside it, outside it and across its edge.
    const CDPoint corner = SquareFor(count, 10);
    return {ScatteredWalks(count, corner, 4, 3), Star(corner / 2, 50, corner.x / 2, corner.x / 3)};
}

Outcome Clip(int count)
{
    const host::WindowlessHost host;
    const Cutting input = ShortPolylinesOverStar(count);
    const OwnedList lines = LinesOf(input.lines);
    const auto outline = LineOf(input.outline);
    OwnedList inside;
    const Cost cost =
        CostOf([&] { inside = OwnedList(lines->MakeClipList(outline.get(), nullptr, 0, 0)); });
    return {cost, {SumOf(*inside, &CLine::GetLength)}};
}

/// As is usual with GEOS, a prepared outline spares most lines the overlay.
std::vector<geos::Geometry> PartsInside(const std::vector<geos::Geometry>& lines,
                                        const geos::Geometry& outline)
{
    GEOSContextHandle_t context = geos::Context();
    const GEOSPreparedGeometry* prepared = GEOSPrepare_r(context, outline.get());
    std::vector<geos::Geometry> parts;
    for (const geos::Geometry& line : lines) {
        // Three cases: a line wholly inside is copied, one that meets the outline otherwise goes
        // through the costly intersection, and one apart from it is dropped. A line that touches
        // the edge from inside fails this first test, and the intersection still gives its right
        // part.
        if (GEOSPreparedContainsProperly_r(context, prepared, line.get()))
            parts.emplace_back(GEOSGeom_clone_r(context, line.get()));
        else if (GEOSPreparedIntersects_r(context, prepared, line.get()))
            parts.push_back(geos::Intersection(line, outline));
    }
    // The prepared form is freed by hand, in the context that made it, while `outline` is still
    // alive.
    GEOSPreparedGeom_destroy_r(context, prepared);
    return parts;
}

Outcome CutByGeos(const Cutting& input)
{
    const auto lines = ForGeos(input.lines, geos::Line);
    const geos::Geometry outline = geos::Polygon(*LineOf(input.outline));
    std::vector<geos::Geometry> inside;
    // Preparing the outline is part of the cost; converting the lines and the outline is not.
    const Cost cost = CostOf([&] { inside = PartsInside(lines, outline); });
    return {cost, {geos::Length(geos::Collection(std::move(inside)))}};
}

/// Level scan lines 1 mm apart over an outline of 1,000 vertices, where a hatch lays its own.
Cutting ScanLinesOverStar(int count)
{
    // A count of 5,000 gives a radius of 2,500 and lines at y from -2,500 to 2,499. They run from
    // x = -2,501 to 2,501, so both ends lie outside the star and each cut falls on its edge.
    const double radius = count / 2.0;
    Cutting input{{}, Star(kOrigin, 1000, radius, 0.98 * radius)};
    for (int i = 0; i < count; ++i)
        input.lines.push_back({{-radius - 1, i - radius}, {radius + 1, i - radius}});
    return input;
}

Outcome Hatch(int count)
{
    const host::WindowlessHost host;
    // Only the outline is used here. The scan lines made with it are for GEOS, while `Create` lays
    // its own.
    const auto outline = LineOf(ScanLinesOverStar(count).outline);
    CHatch hatch;
    const Cost cost = CostOf([&] { hatch.Create(outline.get(), "_NORMAL_CROSS", 0, 1, 0); });
    return {cost, {SumOf(*hatch.HatchLines, &CLine::GetLength)}};
}

Comparison AgainstGeos(const std::string& name, int size, const Work& ours, const Work& peer,
                       double timeRatio)
{
    return {.name = name,
            .size = size,
            .ours = ours,
            .peerName = "GEOS",
            .peer = peer,
            .agreement = kSameSums,
            .timeRatio = timeRatio};
}

}  // namespace

std::vector<Comparison> GeometryComparisons()
{
    const Work clipByGeos = [](int count) { return CutByGeos(ShortPolylinesOverStar(count)); };
    const Work hatchByGeos = [](int count) { return CutByGeos(ScanLinesOverStar(count)); };
    std::vector<Comparison> comparisons;
    // Each row is followed by a `Scaling` row of the same name, size and work.
    for (const Comparison& row : {AgainstGeos("geometry/faces", 200 * 200, Faces, FacesByGeos, 1),
                                  AgainstGeos("geometry/union", 5000, Unite, UniteByGeos, 1.5),
                                  AgainstGeos("geometry/clip", 100'000, Clip, clipByGeos, 1)})
        comparisons.insert(comparisons.end(), {row, Scaling(row.name, row.size, row.ours)});
    // This one has no `Scaling` row. Its count sets both the number of lines and their length, so
    // twice the count means about four times the hatched length.
    comparisons.push_back(AgainstGeos("geometry/hatch", 5000, Hatch, hatchByGeos, 1));
    return comparisons;
}
