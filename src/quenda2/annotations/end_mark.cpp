/*
 * Shapes, sizes, draws and explodes the symbol at the end of a line, and describes it for STEP.
 * StrokesOf turns the type, length, direction and opening angle into polylines around a tip, and
 * Draw and TransformIntoLines both build on it, so the two agree; circles have no strokes and are
 * handled apart in each. The types fall into arrow-sized and circle-sized ones, which decides the
 * default length when a mark is made or retyped.
 */
#include "quenda2/annotations/end_mark.h"

#include <cstdlib>
#include <vector>

#include "platform/base/archive.h"
#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/line/line.h"

IMPLEMENT_SERIAL(CMarkPoint, CStroke, 1)

double CMarkPoint::defMarkLengthArrow = 3.1;
double CMarkPoint::defMarkLengthCircle = 0.3;
// In radians, about 9 degrees to either side of the direction, so a full arrow opens by about 18.
double CMarkPoint::defMarkAngleArrow = 0.1570796327;

namespace {

using Polyline = std::vector<CDPoint>;

// These are the types whose negated value is their mirror image; SetSide relies on that.
bool HasSide(int type)
{
    return type == kEndLeftBarb || type == kEndRightBarb || type == kEndLeftFlag ||
           type == kEndRightFlag;
}

bool IsArrowSized(int type)
{
    return HasSide(type) || type == kEndOpenArrow || type == kEndFilledArrow || type == kEndTick;
}

bool IsCircle(int type)
{
    return type == kEndOpenCircle || type == kEndFilledCircle;
}

// A cross is made of strokes but sized like a circle. kEndNone belongs to neither group.
bool IsCircleSized(int type)
{
    return IsCircle(type) || type == kEndCross;
}

/// The straight strokes of a mark that stands at `tip`.
std::vector<Polyline> StrokesOf(const CMarkPoint& mark, const CDPoint& tip)
{
    const auto reach = [&](double angle) { return Polar(tip, mark.MarkLength, angle); };
    // The stroke passes through the tip and is twice MarkLength long.
    const auto across = [&](double angle) { return Polyline{reach(angle), reach(angle + kPi)}; };
    const double direction = mark.MarkDirection;
    const double opening = mark.MarkAngle;
    const CDPoint left = reach(direction + opening);
    const CDPoint right = reach(direction - opening);
    switch (mark.MarkType) {
        case kEndOpenArrow: return {{left, tip, right}};
        // Draw relies on this order: it takes the first and third points as the barb ends.
        case kEndFilledArrow: return {{left, tip, right, left}};
        case kEndLeftBarb: return {{tip, left}};
        case kEndRightBarb: return {{tip, right}};
        // The second reach mirrors `left` across the tip, so the midpoint lies straight beside the
        // tip and the stroke runs parallel to the direction. With length 3.1, opening 0.157 and
        // direction 0 at (0, 0), it goes from about (0, 0.48) to (3.06, 0.48).
        case kEndLeftFlag: return {{Midpoint(left, reach(direction + kPi - opening)), left}};
        case kEndRightFlag: return {{Midpoint(right, reach(direction + kPi + opening)), right}};
        case kEndTick: return {across(direction + kQuarterPi)};
        case kEndCross: return {across(kQuarterPi), across(kQuarterPi + kHalfPi)};
        default: return {};
    }
}

}  // namespace

CMarkPoint::CMarkPoint(int type, double x, double y, double angle)
    : MarkType(type),
      MarkPos(x, y),
      MarkLength(IsArrowSized(type) ? defMarkLengthArrow : defMarkLengthCircle),
      MarkDirection(angle),
      MarkAngle(IsArrowSized(type) ? defMarkAngleArrow : 0)
{
    CStroke::SetProperty();
}

// The position is rebuilt from its coordinates, so the source's capture flag is not taken over.
CMarkPoint::CMarkPoint(const CMarkPoint* source)
    : MarkType(source->MarkType),
      MarkPos(source->MarkPos.x, source->MarkPos.y),
      MarkLength(source->MarkLength),
      MarkDirection(source->MarkDirection),
      MarkAngle(source->MarkAngle)
{
    CStroke::SetProperty(source);
}

void CMarkPoint::Serialize(CArchive& ar)
{
    CStroke::Serialize(ar);
    ar.Transfer(MarkType, MarkPos.x, MarkPos.y, MarkLength, MarkDirection, MarkAngle);
}

void CMarkPoint::ChangeMarkType(int type)
{
    const bool wasNone = MarkType == kEndNone;
    const bool isNone = type == kEndNone;
    // The length is reset only when the size group changes, and kEndNone counts as either group.
    // An open arrow of length 5 stays at 5 as a tick, but takes defMarkLengthCircle as a circle or
    // as kEndNone; from there an arrow takes defMarkLengthArrow again.
    if ((wasNone || IsCircleSized(MarkType)) && (isNone || IsArrowSized(type)))
        MarkLength = defMarkLengthArrow;
    else if ((wasNone || IsArrowSized(MarkType)) && (isNone || IsCircleSized(type)))
        MarkLength = defMarkLengthCircle;
    // Assigned last, because the tests above need the old type.
    MarkType = type;
}

void CMarkPoint::Place(const CDPoint& at, double direction)
{
    MarkPos.SetXY(at.x, at.y);
    MarkDirection = direction;
}

void CMarkPoint::SetSide(bool left)
{
    if (HasSide(MarkType))
        MarkType = left ? std::abs(MarkType) : -std::abs(MarkType);
}

void CMarkPoint::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    SelectPen(dc, view, mode);
    const CViewInfo* info = GetViewInfo(view);
    if (!dc || !info)
        return;
    const CDPoint tip = offset && (whole || MarkPos.flag) ? MarkPos + *offset : MarkPos;
    if (MarkType == kEndOpenCircle) {
        // The hollow brush is selected for this scope only; the filled circle below uses the
        // caller's brush.
        const ScopedSelection hollow(dc, NULL_BRUSH);
        DrawCircle(dc, info, &tip, MarkLength);
    } else if (MarkType == kEndFilledCircle) {
        DrawCircle(dc, info, &tip, MarkLength);
    }
    for (const Polyline& stroke : StrokesOf(*this, tip)) {
        if (MarkType == kEndFilledArrow) {
            DrawArrow(dc, info, &tip, &stroke.front(), &stroke[2]);
        } else if (MarkType == kEndOpenArrow) {
            // A line leaves out its last pixel, so both barbs start at the tip to look alike.
            MyLine(dc, info, &tip, &stroke.front());
            MyLine(dc, info, &tip, &stroke.back());
        } else {
            // The remaining types have strokes of two points, so the first and last are enough.
            MyLine(dc, info, &stroke.front(), &stroke.back());
        }
    }
}

void CMarkPoint::DrawArrow(CDC* dc, const CViewInfo* info, const CDPoint* tip, const CDPoint* a,
                           const CDPoint* b) const
{
    const CDPoint corners[] = {*tip, *a, *b};
    DrawPolygon(dc, info, corners);
}

void CMarkPoint::DrawCircle(CDC* dc, const CViewInfo* info, const CDPoint* centre,
                            double radius) const
{
    const CDPoint toCorner(radius, radius);
    const CPoint from = info->PapToView(*centre - toCorner);
    const CPoint to = info->PapToView(*centre + toCorner);
    dc->Ellipse(CRect(from.x, from.y, to.x, to.y));
}

CVect CMarkPoint::GetMinMax()
{
    // No stroke reaches further than MarkLength from the position, so this square holds the mark
    // in any direction, if loosely.
    const CDPoint toCorner = MarkType == kEndNone ? kOrigin : CDPoint(MarkLength, MarkLength);
    return {MarkPos - toCorner, MarkPos + toCorner};
}

CStroke* CMarkPoint::Copy(const CDPoint* /*displacement*/) const
{
    return nullptr;
}

CMyObList* CMarkPoint::TransformIntoLines()
{
    const CDPoint tip(MarkPos.x, MarkPos.y);
    if (IsCircle(MarkType)) {
        CArc circle(&tip, MarkLength, kFullTurn);
        circle.SetProperty(this);
        return circle.TransformIntoLines();
    }
    OwnedList pieces;
    for (const Polyline& stroke : StrokesOf(*this, tip)) {
        // A filled arrow becomes a closed outline of four points, with no filling.
        CLine* line = pieces.Add(std::make_unique<CLine>(this));
        for (const CDPoint& corner : stroke)
            line->AddPt(corner);
    }
    return pieces.release();
}

int CMarkPoint::GetStepArrowCodes() const
{
    enum StepTerminator { kNone = 0, kRing = 4, kFilledArrow = 6, kDot = 7, kArrow = 9, kSlash };
    switch (MarkType) {
        case kEndOpenArrow:
        case kEndCross: return kArrow;
        case kEndFilledArrow: return kFilledArrow;
        case kEndTick: return kSlash;
        case kEndOpenCircle: return kRing;
        case kEndFilledCircle: return kDot;
        // Single barbs and flags are reported as a plain arrow, like the cross above.
        default: return HasSide(MarkType) ? kArrow : kNone;
    }
}

double CMarkPoint::GetStepArrowScale() const
{
    constexpr double kTickLength = 2.5;
    constexpr double kCircleRadius = 1.25;
    constexpr double kArrowLength = 7.5;
    // The tick has to be tested before IsArrowSized, which includes it. A tick of 3.1 gives 3.1 /
    // 2.5 = 1.24, an arrow of 3.1 about 0.41.
    if (MarkType == kEndTick)
        return MarkLength / kTickLength;
    if (IsCircle(MarkType))
        return MarkLength / kCircleRadius;
    return IsArrowSized(MarkType) || MarkType == kEndCross ? MarkLength / kArrowLength : 1;
}

void CMarkPoint::GetStepArrowPoints(CDPoint* first, CDPoint* second) const
{
    const auto reach = [this](CDPoint* out, double turn) {
        const CDPoint end = Polar(MarkPos, MarkLength, MarkDirection + turn);
        out->SetXY(end.x, end.y);
    };
    // A tick ends on opposite sides of MarkPos, at 45 and 225 degrees from the direction. Other
    // types give both barb ends, even when only one barb is drawn.
    const bool isTick = MarkType == kEndTick;
    reach(first, isTick ? kQuarterPi : MarkAngle);
    reach(second, isTick ? kQuarterPi + kPi : -MarkAngle);
}
