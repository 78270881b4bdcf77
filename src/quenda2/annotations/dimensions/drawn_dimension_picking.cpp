/*
 * Finds what a point, a segment or a region meets in a dimension, and captures the grips that a
 * later drag will move. The parts are put in their places before they are tested, through Arrange
 * or, in the const crossing test, through PlaceParts alone. A capture is a flag on an anchor or on
 * the origin of the text. SetPointCapture adds one to those already set, while a region test that
 * need not hold the whole dimension clears them and sets them afresh.
 */
#include <algorithm>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/annotations/dimensions/drawn_dimension.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"

CVect DrawnDimension::GetMinMax()
{
    const DimensionLayout layout = Arrange();
    // Without a shown text the box starts from a default Extent, so that no stale text place gets
    // into it.
    CVect box = ShownText() ? SizeText->GetMinMax() : Extent().Box();
    for (const DimensionLayout::ExtensionLine& line : layout.extensionLines) {
        GetMinMax2(box, &line.measured);
        // Equal points give the extension line no direction, so there is no tip to add. Otherwise
        // the tip lies SubExt beyond the line: measured (0, 0), line end (0, 10) and SubExt 1 give
        // (0, 11).
        if (line.measured != line.onLine) {
            const CDPoint tip = Polar(line.onLine, SubExt, MyAtan(&line.measured, &line.onLine));
            GetMinMax2(box, &tip);
        }
    }
    AddLineTo(box);
    return box;
}

CDPoint DrawnDimension::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                      CVect* segment, int& index)
{
    const auto lines = Arrange().extensionLines;
    if (IsInsideText(ShownText(), *p)) {
        hit = 1;
        distance = 0;
        onSegment = 0;
        return SizeText->Org;
    }

    distance = kFarAway;
    // The search refers to the caller's own variables, so the results reach them directly; only
    // the nearest point has to be returned.
    Search search = {*p, hit, distance, onSegment, segment, index, kOrigin};
    if (!lines.empty() && lines.front().isDrawn)
        SearchSegment(search, lines.front().measured, lines.front().onLine);
    SearchLine(search);
    if (!lines.empty() && lines.back().isDrawn) {
        // Past its ends a segment offers only the first of them.
        SearchSegment(search, lines.back().onLine, lines.back().measured);
        SearchSegment(search, lines.back().measured, lines.back().measured);
    }
    return search.nearest;
}

void DrawnDimension::SearchSegment(Search& search, const CDPoint& a, const CDPoint& b) const
{
    GetOnlineNear2(search.nearest, &a, &b, &search.p, search.hit, search.distance, search.onSegment,
                   search.segment, search.index);
}

void DrawnDimension::SearchPart(Search& search, CStroke& part)
{
    int hit = 0;
    double distance = kFarAway;
    int onSegment = 0;
    const CDPoint nearest =
        part.GetOnlineNear(&search.p, hit, distance, onSegment, search.segment, search.index);
    // The part reports into locals, so a miss leaves the hit, distance and point found so far
    // alone. On a tie the part wins, unlike in GetOnlineNear2.
    if (hit && distance <= search.distance) {
        search.hit = hit;
        search.distance = distance;
        search.onSegment = onSegment;
        search.nearest = nearest;
    }
}

bool DrawnDimension::SegmentsCross(const CVect& a, const CVect& b)
{
    CDPoint crossing;
    return CrossLL(0, &a, &b, crossing) == kOnBoth;
}

int DrawnDimension::IsStrokeCross(const CVect* segment, double /*tolerance*/) const
{
    // Refresh is not const, so Arrange cannot be used here. The text still has to be placed before
    // it is tested below.
    const DimensionLayout layout = PlaceParts();
    const auto isCrossed = [segment](const DimensionLayout::ExtensionLine& line) {
        return SegmentsCross(*segment, {line.measured, line.onLine});
    };
    return (ShownText() && SizeText->IsStrokeCross(segment, kPointTolerance)) ||
           LineCrosses(*segment) || std::ranges::any_of(layout.extensionLines, isCrossed);
}

CDPoint* DrawnDimension::TextGrip() const
{
    return ShownText() ? &SizeText->Org : nullptr;
}

std::vector<CDPoint*> DrawnDimension::Grips()
{
    std::vector<CDPoint*> grips = Anchors();
    // A null is added for a hidden text too, so the text's index is always the number of anchors:
    // 4 after four anchors, numbered 0 to 3.
    grips.push_back(TextGrip());
    return grips;
}

CDPoint DrawnDimension::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    Arrange();
    const std::vector<CDPoint*> grips = Grips();
    std::size_t nearest = 0;
    distance = kFarAway;
    for (std::size_t i = 0; i < grips.size(); ++i) {
        if (grips[i] && Hypot(p, grips[i]) < distance) {
            distance = Hypot(p, grips[i]);
            nearest = i;
        }
    }
    index = static_cast<int>(nearest);
    // If no grip is found, the index is 0, the distance stays kFarAway and `p` itself comes back.
    // The list must not be empty; the slot for the text ensures that in the default Grips.
    return grips[nearest] ? *grips[nearest] : *p;
}

int DrawnDimension::SetPointCapture(const CDPoint* p)
{
    int index = 0;
    double distance = 0;
    GetOldPoint(p, index, distance);
    if (CDPoint* grip = Grips().at(static_cast<std::size_t>(index)))
        grip->flag = 1;
    return 1;
}

void DrawnDimension::ResetPointCapture()
{
    for (CDPoint* anchor : Anchors())
        anchor->flag = 0;
    if (CStroke* line = LinePart())
        line->ResetPointCapture();
    // The test is for SizeText rather than ShownText, so that a text hidden since its capture is
    // released as well.
    if (SizeText)
        SizeText->Org.flag = 0;
}

bool DrawnDimension::Region::Holds(const CDPoint& p) const
{
    // Exactly one of the two pointers is set, and the polygon is used without a test when there is
    // no box.
    return box ? box->VectRgn(&p) : polygon->PolyRgn(&p);
}

bool DrawnDimension::Region::Holds(CStroke& part, int whole) const
{
    return box ? part.IsStrokeRgnRect(box, whole) : part.IsStrokeRgnPoly(polygon, whole);
}

bool DrawnDimension::LineIsIn(const Region& region, int whole)
{
    // LinePart must not be null; both callers test it first.
    return region.Holds(*LinePart(), whole);
}

bool DrawnDimension::IsWhollyIn(const Region& region)
{
    Arrange();
    // The marks and the extension lines are not tested, so they may stick out of the region.
    return std::ranges::all_of(Anchors(), [&](const CDPoint* p) { return region.Holds(*p); }) &&
           (!LinePart() || LineIsIn(region, 1)) && (!ShownText() || region.Holds(*SizeText, 1));
}

bool DrawnDimension::CaptureIn(const Region& region)
{
    ResetPointCapture();
    Arrange();
    bool isTouched = LinePart() && LineIsIn(region, 0);
    // The flag is written for points outside as well. Each test is made before the call, so a grip
    // is captured even if an earlier one has already settled the result.
    const auto captureIf = [&isTouched](bool isInside, CDPoint& grip) {
        grip.flag = isInside;
        isTouched = isTouched || isInside;
    };
    for (CDPoint* anchor : Anchors())
        captureIf(region.Holds(*anchor), *anchor);
    if (CText* text = ShownText())
        captureIf(region.Holds(*text, 0), text->Org);
    return isTouched;
}

int DrawnDimension::IsStrokeRgnRect(CVect* box, int whole)
{
    return whole ? IsWhollyIn({box, nullptr}) : CaptureIn({box, nullptr});
}

int DrawnDimension::IsStrokeRgnPoly(CLine* polygon, int whole)
{
    return whole ? IsWhollyIn({nullptr, polygon}) : CaptureIn({nullptr, polygon});
}
