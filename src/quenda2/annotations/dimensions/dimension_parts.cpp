// The marks and extension lines of a dimension.

#include <cmath>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/dimensions/dimension.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/view/primitives.h"

// Points level to within 1e-8 give exactly 0 or kPi, so a rounding error in y cannot tilt the
// angle or change its sign. From (5, 0) to (2, 1e-9) the result is kPi. Two equal points give 0.
double CSizeObj::GetSizeAtan(const CDPoint* from, const CDPoint* to) const
{
    constexpr double kLevelTolerance = 1e-8;
    if (std::abs(from->y - to->y) < kLevelTolerance)
        return from->x > to->x ? kPi : 0;
    return MyAtan(from, to);
}

void CSizeObj::DrawSizeLine(CDC* /*dc*/, const CViewInfo* /*info*/, const CDPoint* /*start*/,
                            const CDPoint* /*end*/)
{}

void CSizeObj::MarkRefresh() {}

bool CSizeObj::OpensBackwards(const CMarkPoint* mark) const
{
    // This is the mark that PlaceMark sets at an odd half turn to the line, so the two must test
    // DirectType alike. At angle 0 the start and end marks get 0 and pi, but from kLineStubs on pi
    // and 2 pi.
    return mark == (DirectType >= kLineStubs ? MarkS : MarkE);
}

void CSizeObj::WhichTypeUorD(CMarkPoint* mark, const CDPoint* /*first*/, const CDPoint* /*second*/,
                             double angle) const
{
    // The two marks get opposite sides. At angle 0 the mark that opens backwards gets false and
    // the other true; for a line that reads backwards both values swap.
    if (mark)
        mark->SetSide(ReadsForwards(angle) != OpensBackwards(mark));
}

void CSizeObj::PlaceMark(CMarkPoint* mark, const CDPoint& at, const CDPoint* first,
                         const CDPoint* second, double angle) const
{
    if (!mark)
        return;
    const double atStart = DirectType >= kLineStubs ? angle + kPi : angle;
    mark->Place(at, mark == MarkS ? atStart : atStart + kPi);
    WhichTypeUorD(mark, first, second, angle);
}

void CSizeObj::DrawMark(CDC* dc, CWnd* view, int mode, CMarkPoint* mark, const CDPoint* at,
                        const CDPoint* first, const CDPoint* second, double angle) const
{
    PlaceMark(mark, *at, first, second, angle);
    if (mark)
        mark->Draw(dc, view, mode, &kOrigin, 1);
}

int CSizeObj::GetSubLinePoints(CDPoint onLine, CDPoint measured, CDPoint /*unused*/, CDPoint* first,
                               CDPoint* second) const
{
    const double length = Hypot(onLine, measured);
    // The second test keeps the division below from a zero length when SubBlk is zero or negative.
    // With SubBlk 2 and SubExt 1, a measured point (0, 0) and a line end (0, 10) give a segment
    // from (0, 2) to (0, 11).
    if (!(length > SubBlk && length > 0))
        return 0;
    const CDPoint outwards = (onLine - measured) / length;
    *first = Uncaptured(measured + outwards * SubBlk);
    *second = Uncaptured(onLine + outwards * SubExt);
    return 1;
}

void CSizeObj::DrawSubLine(CDC* dc, const CViewInfo* info, int shown, const CDPoint* onLine,
                           const CDPoint* measured, const CDPoint* /*unused*/) const
{
    CDPoint from;
    CDPoint to;
    if (shown && GetSubLinePoints(*onLine, *measured, kOrigin, &from, &to))
        MyLine(dc, info, &from, &to);
}

void CSizeObj::TransformIntoLinesSub(CMyObList* list, CDPoint onLine, CDPoint measured) const
{
    CDPoint from;
    CDPoint to;
    if (!list || !GetSubLinePoints(onLine, measured, kOrigin, &from, &to))
        return;
    OwnedList line;
    line.Add(LineThrough({to, from}, *this));
    line.MoveTo(*list);
}

CText* CSizeObj::ShownText() const
{
    // Drawing, picking and exploding ask here, so a text that is switched off or has no string is
    // left out of all three alike.
    return IsAuto != kValueNone && HasString(SizeText) ? SizeText : nullptr;
}

CMyObList* CSizeObj::TransformIntoLines()
{
    // The marks and the text are exploded where they stand, so their places must be up to date
    // before this call. The caller takes over the returned list.
    OwnedList pieces;
    for (CStroke* part : std::initializer_list<CStroke*>{MarkS, MarkE, ShownText()})
        AppendExploded(pieces, part, GetGroupID());
    return pieces.release();
}

void CSizeObj::GetOnlineNear2(CDPoint& nearest, const CDPoint* a, const CDPoint* b,
                              const CDPoint* p, int& hit, double& distance, int& onSegment,
                              CVect* /*unused*/, int& /*unused*/) const
{
    hit = 1;
    CDPoint foot;
    if (!CrossLP(a, b, p, foot))
        foot = *a;
    // Only a strictly nearer point replaces the one found so far, so `distance` must hold a
    // starting value and the earlier of two equal candidates stays.
    if (const double toFoot = Hypot(foot, *p); toFoot < distance) {
        nearest = foot;
        distance = toFoot;
        onSegment = 0;
    }
}

void CSizeObj::GetMinMax2(CVect& box, const CDPoint* p) const
{
    Extent extent = Extent::Of(box);
    extent.Add(*p);
    box = extent.Box();
}
