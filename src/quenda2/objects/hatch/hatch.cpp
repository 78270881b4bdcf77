/*
 * Keeps a hatch as an owned boundary and an owned list of lines, and makes the two act as one
 * stroke. Measuring and picking are answered by the boundary alone; moving, turning, mirroring,
 * copying and property changes go to both. The lines are carried along as they are, except in a
 * partial Offset, which has ReCreate lay them anew from the stored settings. The public
 * constructors go through the private one, so both pointers are set before a property call uses
 * them.
 */
#include "quenda2/objects/hatch/hatch.h"

#include <cmath>
#include <utility>

#include "platform/base/archive.h"
#include "quenda2/core/stroke_reading.h"
#include "quenda2/objects/block/members.h"
#include "quenda2/objects/curve/spline.h"

IMPLEMENT_SERIAL(CHatch, CStroke, 1)

int CHatch::ViewRectCount = 200;
int CHatch::bAbleSnap = 1;

namespace {

/// An empty line when the file has none.
std::unique_ptr<CLine> LoadBoundary(CArchive& ar, const CStroke& hatch)
{
    std::unique_ptr<CLine> boundary = ReadOwned<CLine>(ar);
    if (!boundary)
        return std::make_unique<CLine>(&hatch);
    // A loaded curve has a locus of one point, the origin, until it is measured. Outline does that
    // before it asks for the polyline.
    if (boundary->GetStrokeType() == kKindCurve)
        static_cast<CSpline&>(*boundary).SetLocusArray(&kOrigin, 1);
    return boundary;
}

}  // namespace

// Takes over both objects. Once this constructor has finished, an exception in the body of one
// that delegates to it runs the destructor, which frees both.
CHatch::CHatch(std::unique_ptr<CLine> boundary, OwnedList lines)
    : Boundary(boundary.release()), HatchLines(lines.release())
{}

CHatch::CHatch() : CHatch(std::make_unique<CLine>(), {})
{
    CHatch::SetProperty();
}

CHatch::CHatch(const CLine* boundary)
    : CHatch(boundary ? CopyOf(*boundary) : std::make_unique<CLine>(), {})
{
    CHatch::SetProperty(Boundary);
}

CHatch::CHatch(const CHatch* source)
    : CHatch(CopyOf(*source->Boundary), members::Copied(*source->HatchLines))
{
    TakePatternOf(*source);
    CHatch::SetProperty(source);
}

CHatch::CHatch(int lineType, int layer, int scale, int group)
    : CHatch(std::make_unique<CLine>(lineType, layer, scale, group), {})
{
    CStroke::SetProperty(Boundary);
}

CHatch::~CHatch()
{
    // The list is null here in a draft whose lines TakeLinesOf has taken.
    const std::unique_ptr<CLine> boundary(Boundary);
    const OwnedList lines(HatchLines);
}

void CHatch::TakePatternOf(const CHatch& source)
{
    ShowEdge = source.ShowEdge;
    PatternName = source.PatternName;
    Pitch = source.Pitch;
    Gap = source.Gap;
    HatchAngle = source.HatchAngle;
    PatternScale = source.PatternScale;
}

void CHatch::Serialize(CArchive& ar)
{
    CStroke::Serialize(ar);
    ar.Transfer(ShowEdge, PatternName, Pitch, Gap, HatchAngle, PatternScale);
    if (ar.IsStoring()) {
        ar.WriteObject(Boundary);
    } else {
        // The new boundary is read in full before the exchange, so a read that raises leaves the
        // hatch with its old one.
        const std::unique_ptr<CLine> old(
            std::exchange(Boundary, LoadBoundary(ar, *this).release()));
        HatchLines->DeleteAll();
    }
    HatchLines->Serialize(ar);
}

void CHatch::SetProperty(UINT property, int value)
{
    CStroke::SetProperty(property, value);
    Boundary->SetProperty(property, value);
    HatchLines->SetProperty(property, value);
}

void CHatch::SetProperty()
{
    CStroke::SetProperty();
    Boundary->SetProperty();
    PassPropertiesToLines();
}

void CHatch::SetProperty(const CStroke* from)
{
    CStroke::SetProperty(from);
    Boundary->SetProperty(from);
    PassPropertiesToLines();
}

void CHatch::PassPropertiesToLines()
{
    // SetProperty with a number and a value hands the lines whatever it is given; this passes on
    // three properties.
    for (const StrokeProperty property : {kPropLineType, kPropLayer, kPropScale})
        HatchLines->ChangeProperty(property, GetProperty(property));
}

UINT CHatch::GetStrokeType() const
{
    return kKindHatch;
}

int CHatch::SnapFilter() const
{
    return bAbleSnap;
}

CVect CHatch::GetMinMax()
{
    return Boundary->GetMinMax();
}

CDPoint CHatch::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                              CVect* segment, int& index)
{
    return Boundary->GetOnlineNear(p, hit, distance, onSegment, segment, index);
}

CDPoint CHatch::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    return Boundary->GetOldPoint(p, index, distance);
}

int CHatch::IsStrokeCross(const CVect* segment, double /*tolerance*/) const
{
    return Boundary->IsStrokeCross(segment, kPointTolerance);
}

int CHatch::IsStrokeRgnRect(CVect* box, int whole)
{
    return Boundary->IsStrokeRgnRect(box, whole);
}

int CHatch::IsStrokeRgnPoly(CLine* polygon, int whole)
{
    return Boundary->IsStrokeRgnPoly(polygon, whole);
}

int CHatch::SetPointCapture(const CDPoint* p)
{
    return Boundary->SetPointCapture(p);
}

void CHatch::ResetPointCapture()
{
    Boundary->ResetPointCapture();
}

void CHatch::Offset(const CDPoint* displacement, int whole)
{
    const CDPoint by = *displacement;  // It may be a vertex.
    if (whole) {
        Boundary->Offset(&by, 1);
        HatchLines->Offset(&by, 1);
    } else {
        Boundary->SetPolyPointFlag();
        Boundary->Offset(&by, 0);
        ReCreate();
    }
}

void CHatch::Rot(const CDPoint* centre, double angle)
{
    // The centre may be a vertex that the first call moves, and the lines must turn about the same
    // point.
    const CDPoint pivot = *centre;
    Boundary->Rot(&pivot, angle);
    HatchLines->Rot(&pivot, angle);
}

void CHatch::Mirror(const CVect* axis)
{
    Boundary->Mirror(axis);
    HatchLines->Mirror(axis);
}

CStroke* CHatch::Copy(const CDPoint* displacement) const
{
    auto copy = std::make_unique<CHatch>(this);
    copy->Offset(displacement, 1);
    return copy.release();
}

CStroke* CHatch::CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const
{
    const CDPoint about = base ? *base : kOrigin;
    const std::unique_ptr<CStroke> boundary(Boundary->CopyMagnify(factor, &about, adapt));
    std::unique_ptr<CHatch> copy = DraftOver(static_cast<const CLine*>(boundary.get()));
    members::Magnified(*HatchLines, factor, about, adapt).MoveTo(*copy->HatchLines);
    // Comes after the lines are in the copy, since SetProperty passes properties on to the lines
    // it finds there.
    copy->SetProperty(this);
    // A later ReCreate has to match the magnified lines: a Pitch of 2 under a factor.x of -3
    // becomes 6. factor.y plays no part here.
    for (double* length : {&copy->Pitch, &copy->Gap, &copy->PatternScale})
        *length *= std::abs(factor.x);
    return copy.release();
}

std::unique_ptr<CLine> CHatch::Outline() const
{
    // Measuring brings a curve's locus up to date.
    Boundary->GetMinMax();
    // A null edge line becomes a line without points, which GenerateCross refuses for its empty
    // box.
    std::unique_ptr<CLine> outline(Boundary->GetEdgeLine());
    return outline ? std::move(outline) : std::make_unique<CLine>(this);
}

CLine* CHatch::GetEdgeLine()
{
    return CopyOf(*Boundary).release();
}

CMyObList* CHatch::TransformIntoLines()
{
    return members::Copied(*HatchLines).release();
}
