/*
 * Measures a polyline by its running length and uses an owned copy of it as the dimension line,
 * which is drawn, searched, exploded and dragged in place of a straight one. SetSizeLine takes the
 * copy and derives LineLength, the ends, the feet of the extension lines and the text section from
 * it. Later edits change the vertices, and SetSizePoint then puts SizeS and SizeE back on the
 * ends. Layout gives the outer sections to the marks and the section that TextPos names to the
 * text.
 */
#include "quenda2/annotations/dimensions/path_dimension.h"

#include <algorithm>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/nearest_point.h"

IMPLEMENT_SERIAL(CSizeJntLine, CSizeLine, 1)

CSizeJntLine::CSizeJntLine() : CSizeJntLine(std::make_unique<CLine>().get()) {}

// The path is copied during the call, so the default constructor may pass a temporary. The line
// type is read from that copy and has to come after it.
CSizeJntLine::CSizeJntLine(const CLine* path)
{
    DirectType = kLineInside;
    SetSizeLine(path);
    if (JntLine)
        TakeHostLineType(*JntLine);
}

CSizeJntLine::CSizeJntLine(int lineType, int layer, int scale, int group)
    : CSizeLine(lineType, layer, scale, group), JntLine(std::make_unique<CLine>().release())
{
    DirectType = kLineInside;
    TextPos = 0;
}

// The path is copied too, because the destructor deletes it; two dimensions holding one pointer
// would delete it twice.
CSizeJntLine::CSizeJntLine(const CSizeJntLine* source)
    : CSizeLine(source), JntLine(CopyOfPart(source->JntLine)), LineLength(source->LineLength)
{}

CSizeJntLine::~CSizeJntLine()
{
    delete JntLine;
}

std::unique_ptr<DrawnDimension> CSizeJntLine::Clone() const
{
    return std::make_unique<CSizeJntLine>(this);
}

void CSizeJntLine::Serialize(CArchive& ar)
{
    CSizeLine::Serialize(ar);
    StoredPart path(JntLine);
    ar.Transfer(path.isPresent, LineLength);
    path.Serialize(ar);
}

void CSizeJntLine::SetProperty(UINT property, int value)
{
    CSizeLine::SetProperty(property, value);
    if (JntLine)
        JntLine->SetProperty(property, value);
}

int CSizeJntLine::Correct()
{
    // Comparing the ends would reject a closed path, so a path with sections is judged by its
    // length.
    return CountSections() > 0 ? GetLineLength(JntLine) >= kPointTolerance : CSizeLine::Correct();
}

CMyObList* CSizeJntLine::TransformIntoLines()
{
    // Bypasses the CSizeRadius version, which returns null when Correct fails.
    return DrawnDimension::TransformIntoLines();  // NOLINT(bugprone-parent-virtual-call)
}

double CSizeJntLine::GetScaleShadow(const CStroke* /*unused*/, const CStroke* /*unused*/) const
{
    return LineLength;
}

CDPoint CSizeJntLine::GetSizeExtS(const CDPoint* /*start*/, const CDPoint* /*end*/) const
{
    return kOrigin;
}

CDPoint CSizeJntLine::GetSizeExtE(const CDPoint* /*start*/, const CDPoint* /*end*/) const
{
    return kOrigin;
}

void CSizeJntLine::SetSizeLine(const CLine* path)
{
    ReplacePart(JntLine, std::unique_ptr<CLine>(CopyOfPart(path)));
    LineLength = GetLineLength(JntLine);
    SetSizePoint();
    SubS = Uncaptured(SizeS);
    SubE = Uncaptured(SizeE);
    const CDPoint middle = Midpoint(SizeS, SizeE);
    // The text goes to the section nearest the middle of the chord. For (0, 0), (30, 0), (30, 10)
    // that middle is (15, 5), 5 away from the first section and 15 from the second, so TextPos
    // becomes 0.
    TextPos = GetNearSection(&middle);
}

void CSizeJntLine::SetSizePoint()
{
    if (JntLine && JntLine->GetSize() > 0) {
        SizeS = *JntLine->GetFirstPoint();
        SizeE = *JntLine->GetLastPoint();
    }
}

int CSizeJntLine::GetNearSection(const CDPoint* p) const
{
    return CountSections() > 0 ? NearestPointOn(*JntLine, *p).index : 0;
}

double CSizeJntLine::GetLineLength(const CLine* line) const
{
    return line ? line->GetLength() : 0;
}

int CSizeJntLine::CountSections() const
{
    return JntLine ? std::max(JntLine->GetSize() - 1, 0) : 0;
}

CVect CSizeJntLine::Section(int index) const
{
    if (CountSections() == 0)
        return {SizeS, SizeE};
    const int first = index >= 0 && index < CountSections() ? index : 0;
    return {*JntLine->GetPt(first), *JntLine->GetPt(first + 1)};
}

DimensionLayout CSizeJntLine::Layout() const
{
    const CVect first = Section(0);
    // Without sections the index is -1, for which Section answers with SizeS to SizeE.
    const CVect last = Section(CountSections() - 1);
    DimensionLayout layout;
    layout.ends = {{MarkS, first.StartPoint, GetSizeLineAngle(&first.StartPoint, &first.EndPoint)},
                   {MarkE, last.EndPoint, GetSizeLineAngle(&last.StartPoint, &last.EndPoint)}};
    layout.extensionLines = {{first.StartPoint, SubS, bSubS != 0, true},
                             {last.EndPoint, SubE, bSubE != 0, true}};
    layout.measured = layout.textSection = Section(TextPos);
    return layout;
}

void CSizeJntLine::DrawLine(CDC* dc, CWnd* view, int mode)
{
    if (JntLine)
        JntLine->Draw(dc, view, mode, &kOrigin, 1);
}

void CSizeJntLine::AddLineTo(CVect& box)
{
    if (JntLine) {
        for (const CDPoint* vertex : JntLine->Vertices())
            GetMinMax2(box, vertex);
    }
    // Coinciding ends give no direction to run along, so a closed path adds its vertices only.
    if (SizeS != SizeE) {
        const CDPoint overrun = UnitVector(MyAtan(&SizeS, &SizeE)) * SizeExt;
        for (const CDPoint& reach : {SizeS - overrun, SizeE + overrun})
            GetMinMax2(box, &reach);
    }
}

void CSizeJntLine::SearchLine(Search& search)
{
    if (JntLine)
        SearchPart(search, *JntLine);
}

bool CSizeJntLine::LineCrosses(const CVect& segment) const
{
    return JntLine && JntLine->IsStrokeCross(&segment, kPointTolerance);
}

void CSizeJntLine::ExplodeLine(OwnedList& pieces)
{
    if (JntLine)
        pieces.Add(CopyOf(*JntLine))->SetProperty(kPropGroup, GetGroupID());
}

std::vector<CDPoint*> CSizeJntLine::Grips()
{
    // The null holds index 3, so that vertex n stands at 4 + n. Users of the list have to skip
    // null entries.
    std::vector<CDPoint*> grips = {&SubS, &SubE, TextGrip(), nullptr};
    if (JntLine) {
        for (CDPoint* vertex : JntLine->Vertices())
            grips.push_back(vertex);
    }
    return grips;
}

void CSizeJntLine::DragGrips(const CDPoint& by)
{
    const double lengthBefore = GetLineLength(JntLine);
    for (CDPoint* grip : Grips()) {
        if (grip && grip->flag)
            *grip += by;
    }
    // Dragging only the text or a foot leaves the length equal, and the stored LineLength is then
    // kept as it is.
    if (const double length = GetLineLength(JntLine); length != lengthBefore)
        LineLength = length;
    if (TextGrip() && IsTextCaptured()) {
        // The section has to be chosen first, because TextDist is measured from it.
        TextPos = GetNearSection(&SizeText->Org);
        TextDist = TextDistanceBeside(Section(TextPos), SizeText->Org);
    }
}

void CSizeJntLine::MagnifyOwn(const CDPoint& factor, const CDPoint& base)
{
    MagnifyPart(JntLine, factor, base, 0);
    LineLength = GetLineLength(JntLine);
    SetSizePoint();
}
