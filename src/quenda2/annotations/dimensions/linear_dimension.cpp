/*
 * Implements a dimension whose line, from SizeS to SizeE, is joined by extension lines to two
 * measured points, SubS and SubE. Its value is the distance between those points projected on the
 * line. Layout adds the extension lines and measured points to what CSizeRadius lays out, and the
 * shared drawing and picking code works from that. In a drag the ends of the line are found again
 * as the meeting points of the line and the extension lines, which keeps the latter's directions
 * unless the drag is free.
 */
#include "quenda2/annotations/dimensions/linear_dimension.h"

#include <cmath>

#include "platform/base/archive.h"
#include "platform/windows/keyboard.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/core/geometry/geometry.h"

IMPLEMENT_SERIAL(CSizeLine, CSizeRadius, 1)

namespace {

bool IsFreeDrag()
{
    // GetKeyState is negative while a key is down, so this means Ctrl without Shift.
    return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0;
}

/// Puts `end` where the extension line from `measured` through `via` meets `line`; when it never
/// does, abreast of `measured`.
void MoveToMeeting(CDPoint& end, const CVect& line, const CDPoint& measured, const CDPoint& via)
{
    // `via` may be `end` itself, as in DragLine, so this line must be built before CrossLL writes
    // its result. For a line along y = 5, measured (0, 0) and via (2, 4) meet it at (2.5, 5).
    const CVect extensionLine(measured, via);
    if (measured == via || CrossLL(0, &line, &extensionLine, end) == kParallel)
        CrossLP(&line.StartPoint, &line.EndPoint, &measured, end);
}

}  // namespace

CSizeLine::CSizeLine()
{
    IsAuto = kValueProjectedLength;
    ReplaceStartMark(defMarkSType);
}

CSizeLine::CSizeLine(int lineType, int layer, int scale, int group)
    : CSizeRadius(lineType, layer, scale, group)
{
    IsAuto = kValueProjectedLength;
}

CSizeLine::CSizeLine(const CSizeLine* source)
    : CSizeRadius(source), SubS(source->SubS), SubE(source->SubE)
{}

std::unique_ptr<DrawnDimension> CSizeLine::Clone() const
{
    return std::make_unique<CSizeLine>(this);
}

void CSizeLine::Serialize(CArchive& ar)
{
    CSizeRadius::Serialize(ar);
    // The order of these fields is their order in the archive, so changing it would break the
    // reading of stored drawings.
    ar.Transfer(bSubS, bSubE, SubS.x, SubS.y, SubE.x, SubE.y);
}

void CSizeLine::SetIsAuto(int on)
{
    IsAuto = on ? kValueProjectedLength : kValueFixedText;
}

CString CSizeLine::GetScaleStr() const
{
    const CVect measured(SubS, SubE);
    const CVect line(SizeS, SizeE);
    return ValueText(kValueProjectedLength, &measured, &line);
}

CDPoint CSizeLine::GetSizeExtS(const CDPoint* start, const CDPoint* end) const
{
    const CDPoint from = Uncaptured(start ? *start : SizeS);
    // The angle runs from the end to the start, so the point lies outside the line: start (0, 0),
    // end (10, 0) and an overrun of 10 give (-10, 0).
    return Polar(from, Overrun(kTextBeforeStart), MyAtan(end ? end : &SizeE, &from));
}

void CSizeLine::MarkRefresh()
{
    const double direction =
        GetSizeLineAngle(&SizeS, &SizeE) - (DirectType >= kLineStubs ? kPi : 0);
    if (MarkS)
        MarkS->Place(SizeS, direction);
    if (MarkE)
        MarkE->Place(SizeE, direction + kPi);
}

CSizeObj* CSizeLine::Divide(const CDPoint* p)
{
    const CDPoint measured = Uncaptured(*p);
    CDPoint foot;
    const bool splits = CrossLP(&SizeS, &SizeE, &measured, foot);
    if (ExactlyEqual(foot, SizeS) || ExactlyEqual(foot, SizeE))
        return nullptr;

    // The copy is made, and below it is also set, before this dimension changes, because its span
    // is read from the old fields. On a line from 0 to 10, a point at 4 gives a new 0 to 4 and
    // leaves 4 to 10 here. A point at 13 gives a new 10 to 13 and changes nothing here. The caller
    // owns the result.
    auto next = std::make_unique<CSizeLine>(this);
    const auto span = [](CSizeLine& dimension, const CVect& line, const CVect& points) {
        dimension.SizeS = line.StartPoint;
        dimension.SizeE = line.EndPoint;
        dimension.SubS = points.StartPoint;
        dimension.SubE = points.EndPoint;
    };
    if (splits) {
        span(*next, {SizeS, foot}, {SubS, measured});
        span(*this, {foot, SizeE}, {measured, SubE});
    } else if (Hypot(foot, SizeS) < Hypot(foot, SizeE)) {
        span(*next, {foot, SizeS}, {measured, SubS});
    } else {
        span(*next, {SizeE, foot}, {SubE, measured});
    }
    return next.release();
}

DimensionLayout CSizeLine::Layout() const
{
    DimensionLayout layout = CSizeRadius::Layout();
    // The start must come first, because GetOnlineNear takes the front entry for the start and the
    // back one for the end.
    layout.extensionLines = {{SizeS, SubS, bSubS != 0, bSubS != 0},
                             {SizeE, SubE, bSubE != 0, bSubE != 0}};
    layout.measured = {SubS, SubE};
    return layout;
}

std::vector<CVect> CSizeLine::LinePieces(const CDPoint& start, const CDPoint& end) const
{
    const CDPoint beforeStart = GetSizeExtS(&start, &end);
    const CDPoint pastEnd = GetSizeExtE(&start, &end);
    switch (DirectType) {
        // With ends at 0 and 10 and an overrun of 10, the stubs cover 20 to 10 and -10 to 0, with
        // a gap between the ends; a line through is one piece from -10 to 20.
        case kLineStubs: return {CVect(pastEnd, end), CVect(beforeStart, start)};
        case kLineThrough: return {CVect(beforeStart, pastEnd)};
        default: return CSizeRadius::LinePieces(start, end);
    }
}

void CSizeLine::SearchLine(Search& search)
{
    if (RunsPastEnds())
        SearchSegment(search, GetSizeExtS(), GetSizeExtE());
    else
        SearchSegment(search, SizeS, SizeE);
}

void CSizeLine::DragGrips(const CDPoint& by)
{
    // This is taken before DragLine can move the ends, since it fixes the old directions of the
    // extension lines. With the line along y = 5, SubS (0, 0) and SizeS (0, 5), a drag of SubS by
    // (3, 1) passes through (3, 6) and puts SizeS at (3, 5).
    const CVect shifted(SizeS + by, SizeE + by);
    if (SizeS.flag || SizeE.flag)
        DragLine(by);
    else if (!SubS.flag && !SubE.flag)
        DragText(by);

    // A measured point takes its extension line along, parallel to itself.
    const CVect line(SizeS, SizeE);
    if (SubS.flag)
        MoveToMeeting(SizeS, line, SubS += by, shifted.StartPoint);
    if (SubE.flag)
        MoveToMeeting(SizeE, line, SubE += by, shifted.EndPoint);
}

void CSizeLine::DragLine(const CDPoint& by)
{
    const CVect line(SizeS + by, SizeE + by);
    if (IsFreeDrag()) {
        SizeS += by;
        SizeE += by;
    } else {
        // The measured points stay, and the ends slide along their extension lines. With SubS (0,
        // 0) and SizeS (0, 5) on a level line, a drag by (3, 2) gives (0, 7); a free drag gives
        // (3, 7).
        MoveToMeeting(SizeS, line, SubS, SizeS);
        MoveToMeeting(SizeE, line, SubE, SizeE);
    }
}

void CSizeLine::MagnifyOwn(const CDPoint& factor, const CDPoint& /*base*/)
{
    // The absolute value keeps the lengths from turning negative under a mirroring factor: -2
    // makes a SubExt of 1 into 2. The y factor has no effect on them.
    for (double* length : {&SubExt, &SubBlk, &SizeExt})
        *length *= std::abs(factor.x);
}
