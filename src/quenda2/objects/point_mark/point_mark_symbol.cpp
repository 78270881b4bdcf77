/*
 * Builds the symbol of a mark as paths round (0, 0), then either draws them at a point or turns
 * them into line objects. Both uses take the paths from the same function with the same reach, so
 * the exploded lines match the drawn ones. Circles and dots have no paths and exist only as
 * ellipses on the device context.
 */
#include <numbers>
#include <vector>

#include "platform/graphics/device_context.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/point_mark/point_mark.h"

namespace {

using Path = std::vector<CDPoint>;

constexpr double kReachPerSize = 1.25;
// Close to 1 / sqrt(2), so that the diagonals end about as far out as the upright arms: an arm of
// 1.25 gives 0.8875 each way, which is 1.255 from the centre.
constexpr double kStarDiagonal = 0.71;
// Radii in device units.
constexpr int kDotRadius = 2;
constexpr int kCentreDotRadius = 1;

std::vector<Path> Plus(double arm)
{
    return {{{-arm, 0}, {arm, 0}}, {{0, -arm}, {0, arm}}};
}

std::vector<Path> DiagonalCross(double half)
{
    return {{{-half, -half}, {half, half}}, {{-half, half}, {half, -half}}};
}

std::vector<Path> Star(double arm)
{
    std::vector<Path> paths = Plus(arm);
    for (Path& diagonal : DiagonalCross(kStarDiagonal * arm))
        paths.push_back(std::move(diagonal));
    return paths;
}

// The corners lie at 90, 210 and 330 degrees. The first is repeated at the end, since a path is
// not closed by itself.
Path Triangle(double toCorner)
{
    const auto corner = [&](int third) {
        return Polar({}, toCorner, kHalfPi + third * kTwoPi / 3);
    };
    return {corner(0), corner(1), corner(2), corner(0)};
}

/// The straight lines of a symbol round (0, 0), which drawing and exploding share.
std::vector<Path> PathsOf(int type, double reach)
{
    switch (type) {
        case kPointMarkStar: return Star(reach);
        case kPointMarkPlus: return Plus(reach);
        case kPointMarkSquare:
            return {Path{{-reach, -reach},
                         {reach, -reach},
                         {reach, reach},
                         {-reach, reach},
                         {-reach, -reach}}};
        // A reach of 1.25 puts the top 1.67 above the centre and the base 0.83 below it, so the
        // triangle is 2.5 high, like the square.
        case kPointMarkTriangle: return {Triangle(reach * 4 / 3)};
        case kPointMarkCross: return DiagonalCross(reach / std::numbers::sqrt2);
        default: return {};
    }
}

void DrawDot(CDC* dc, CPoint at, int radius)
{
    // Saturates because the device coordinates of a mark far outside the view can lie near the
    // limits of the integer range.
    dc->Ellipse(SaturatingSubtract(at.x, radius), SaturatingSubtract(at.y, radius),
                SaturatingAdd(at.x, radius), SaturatingAdd(at.y, radius));
}

}  // namespace

void CPointMark::DrawMark(CDC* dc, CWnd* view, int mode, const CDPoint* p) const
{
    SelectPen(dc, view, mode);
    const CViewInfo* info = GetViewInfo(view);
    if (!info)
        return;

    const double reach = Size() * kReachPerSize;
    for (const Path& path : PathsOf(MarkType, reach)) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const CVect segment(*p + path[i - 1], *p + path[i]);
            MyLine(dc, info, &segment);
        }
    }
    // The circle grows with the zoom because its box is converted from paper units; the dots
    // convert only their centre and keep a radius in device units.
    if (MarkType == kPointMarkCircle) {
        const CVect box(p->x - reach, p->y - reach, p->x + reach, p->y + reach);
        dc->Ellipse(info->PapToView(&box));
    } else if (MarkType == kPointMarkDot) {
        DrawDot(dc, info->PapToView(p), kDotRadius);
    } else if (MarkType == kPointMarkSquare || MarkType == kPointMarkTriangle) {
        DrawDot(dc, info->PapToView(p), kCentreDotRadius);
    }
}

void CPointMark::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    // In a partial drawing a mark that is not captured stays where it is.
    const CDPoint at = whole || Point.GetFlag() ? Point + *offset : Point;
    DrawMark(dc, view, mode, &at);
}

void CPointMark::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int /*whole*/)
{
    const CDPoint at = Rotated(Point, angle, *centre);
    DrawMark(dc, view, kDrawPreview, &at);
}

void CPointMark::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int /*whole*/)
{
    const CDPoint at = Mirrored(Point, *axis);
    DrawMark(dc, view, kDrawPreview, &at);
}

CLine* CPointMark::CreateLineObj(double x1, double y1, double x2, double y2) const
{
    auto line = std::make_unique<CLine>(GetLineType(), GetProperty(kPropLayer), GetScale(), 0);
    line->AddPt(x1, y1);
    line->AddPt(x2, y2);
    return line.release();
}

CMyObList* CPointMark::TransformIntoLines()
{
    OwnedList pieces;
    for (Path& path : PathsOf(MarkType, Size() * kReachPerSize)) {
        for (CDPoint& vertex : path)
            vertex += Point;
        // Relies on each path having at least two vertices. A plus becomes two lines, a square a
        // single line of five vertices.
        std::unique_ptr<CLine> line(CreateLineObj(path[0].x, path[0].y, path[1].x, path[1].y));
        for (std::size_t i = 2; i < path.size(); ++i)
            line->AddPt(path[i]);
        pieces.Add(std::move(line));
    }
    return pieces.release();
}
