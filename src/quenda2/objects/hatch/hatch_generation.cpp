/*
 * Generates the lines of a hatch, either as sets of parallel scan lines clipped to the outline or
 * as tiles of a pattern. Create and GeneratePatFromBlock work in a draft, a second hatch over a
 * copy of the boundary, and change this one only when the outcome is known. A refusal or an
 * exception on the way thus costs no more than the draft. Create replaces the lines that are
 * there, whereas GenerateCross, AddScanLine and a successful GeneratePatFromBlock add to them.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/hatch/hatch.h"
#include "quenda2/objects/hatch/pattern_file.h"
#include "quenda2/objects/hatch/scan_lines.h"

namespace {

constexpr int kFewestVertices = 3;
/// The scan lines are laid out over a box this much larger than the boundary's.
constexpr double kScanMargin = 1;

// The first character alone decides, so a pattern file has to be named by a path that does not
// start with an underscore.
bool IsBuiltIn(const CString& name)
{
    return name.View().starts_with('_');
}

struct LineSet {
    double degrees;
    double pitch;
    double offset = 0;
};

std::vector<LineSet> LineSetsOf(const CString& name, double degrees, double pitch, double gap)
{
    // With a pitch of 2 and a gap of 0.5, both sets repeat every 2.5 and lie 0.5 apart: lines at
    // 0, 0.5, 2.5 and 3, which leaves 2 between the pairs.
    if (name == kHatchDouble)
        return {{degrees, pitch + gap}, {degrees, pitch + gap, gap}};
    if (name == kHatchRect)
        return {{degrees + 90, pitch}, {degrees, pitch}};
    if (name == kHatchDiamond)
        return {{-degrees, pitch}, {degrees, pitch}};
    return {{degrees, pitch}};
}

/// The lines get the properties for new objects.
OwnedList LinesOn(const ScanLines& scan, const std::vector<ScanLines::Span>& spans)
{
    const CLine model;
    OwnedList lines;
    for (const ScanLines::Span& span : spans)
        lines.Add(LineThrough({scan.At(span.line, span.from), scan.At(span.line, span.to)}, model));
    return lines;
}

}  // namespace

int CHatch::Create(const CLine* boundary, const CString& name, double angleOrScale, double pitch,
                   double gap)
{
    HatchLines->SetStop(0);
    const std::unique_ptr<CHatch> draft = DraftOver(boundary);
    draft->PatternName = name;
    draft->Pitch = pitch;
    draft->Gap = gap;

    Outcome outcome = Outcome::kLeftEmpty;
    // With too few vertices the hatch still takes the name, pitch and gap and loses its lines, but
    // keeps its own boundary, angle and scale.
    if (draft->GetSize() >= kFewestVertices) {
        (IsBuiltIn(name) ? draft->HatchAngle : draft->PatternScale) = angleOrScale;
        outcome =
            IsBuiltIn(name) ? draft->GenerateBuiltIn() : draft->GeneratePat(name, angleOrScale);
        if (outcome == Outcome::kRefused)
            return 0;
        // The draft now holds the former boundary and frees it on return.
        if (boundary)
            std::swap(Boundary, draft->Boundary);
    }
    TakePatternOf(*draft);
    HatchLines->DeleteAll();
    TakeLinesOf(*draft);
    return outcome == Outcome::kDone;
}

int CHatch::ReCreate()
{
    return Create(nullptr, PatternName, IsBuiltIn(PatternName) ? HatchAngle : PatternScale, Pitch,
                  Gap);
}

std::unique_ptr<CHatch> CHatch::DraftOver(const CLine* boundary) const
{
    auto draft = std::make_unique<CHatch>(boundary ? boundary : Boundary);
    draft->TakePatternOf(*this);
    return draft;
}

void CHatch::TakeLinesOf(CHatch& draft)
{
    OwnedList(std::exchange(draft.HatchLines, nullptr)).MoveTo(*HatchLines);
    PassPropertiesToLines();
}

CHatch::Outcome CHatch::GenerateBuiltIn()
{
    // Tested here because the double pattern hands on only the sum: a Pitch of -1 with a Gap of 3
    // would pass GenerateCross as 2. The negated form also refuses NaN.
    if (!(Pitch > 0))
        return Outcome::kRefused;
    for (const LineSet& set : LineSetsOf(PatternName, HatchAngle, Pitch, Gap)) {
        if (!GenerateCross(set.degrees, set.pitch, set.offset))
            return Outcome::kRefused;
    }
    return Outcome::kDone;
}

int CHatch::GenerateCross(double degrees, double pitch, double offset)
{
    const std::unique_ptr<CLine> outline = Outline();
    const Extent box = ExtentOf(outline->Vertices());
    if (!(pitch > 0) || !std::isfinite(degrees) || box.IsEmpty())
        return 0;
    const ScanLines scan = ScanLines::Over(box.Grown(kScanMargin), degrees, pitch, offset);
    const auto spans = scan.SpansInside(outline->Vertices(), kMaxLines);
    if (!spans)
        return 0;
    LinesOn(scan, *spans).MoveTo(*HatchLines);
    return 1;
}

void CHatch::AddScanLine(double x1, double y1, double x2, double y2)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    const ScanLines scan = ScanLines::Through({x1, y1}, {x2, y2});
    auto spans = scan.SpansInside(Outline()->Vertices(), kMaxLines);
    if (!spans)
        return;
    // Spans are distances from the first point. For a segment of length 10, a span from -5 to 4
    // becomes 0 to 4, and one from 12 to 15 becomes 12 to 10, whose negative length has it erased
    // below.
    for (ScanLines::Span& span : *spans)
        span = {span.line, std::max(span.from, 0.0), std::min(span.to, length)};
    std::erase_if(*spans, [](const auto& span) { return span.to - span.from < kPointTolerance; });
    LinesOn(scan, *spans).MoveTo(*HatchLines);
}

CHatch::Outcome CHatch::GeneratePat(const CString& path, double scale)
{
    const PatternTile tile = ReadPatternFile(path);
    // Half the size brings a tile centred on the origin to start there: one of 10 by 6 moves by
    // (5, 3).
    return LayTiles(*tile.objects, tile.size, tile.size / 2, scale, true);
}

int CHatch::GeneratePatFromBlock(const CLine* boundary, const CMyObList* tile, double width,
                                 double height, double dx, double dy, double scale,
                                 int showProgress)
{
    if (!tile)
        return 0;
    const std::unique_ptr<CHatch> draft = DraftOver(boundary);
    const Outcome outcome =
        draft->LayTiles(*tile, {width, height}, {dx, dy}, scale, showProgress != 0);
    if (outcome == Outcome::kRefused)
        return 0;
    // Swapping when the caller passed the hatch's own boundary would leave that object to the
    // draft, which destroys it on return.
    if (boundary && boundary != Boundary)
        std::swap(Boundary, draft->Boundary);
    if (outcome == Outcome::kLeftEmpty)
        HatchLines->DeleteAll();
    TakeLinesOf(*draft);
    return outcome == Outcome::kDone;
}
