/*
 * Serves picking and the editing operations. Tests against a line, box or polygon go to the
 * outline without recalculating it, so it must be up to date beforehand. Operations that make
 * copies return new objects, which the caller owns, and leave this text as it is.
 */
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/magnified_axes.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/text/enclosure.h"
#include "quenda2/objects/text/text.h"

CDPoint CText::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                             CVect* segment, int& index)
{
    return Rect.GetOnlineNear(p, hit, distance, onSegment, segment, index);
}

CDPoint CText::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    index = 0;
    distance = Hypot(*p, Org);
    return Org;
}

int CText::IsStrokeCross(const CVect* segment, double /*tolerance*/) const
{
    return Rect.IsStrokeCross(segment, kPointTolerance);
}

int CText::IsStrokeRgnRect(CVect* box, int /*whole*/)
{
    return Rect.IsStrokeRgnRect(box, 1);
}

int CText::IsStrokeRgnPoly(CLine* polygon, int /*whole*/)
{
    return Rect.IsStrokeRgnPoly(polygon, 1);
}

void CText::Offset(const CDPoint* displacement, int /*whole*/)
{
    const CDPoint by = *displacement;  // it may be `Org` itself
    Org -= by;
    Rect.Offset(&by, 1);
}

void CText::Rot(const CDPoint* centre, double angle)
{
    // `Org` is turned first because `SetAngle` rebuilds the outline from it.
    Org = Rotated(Org, angle, *centre);
    SetAngle(Angle + angle);
}

void CText::Mirror(const CVect* axis)
{
    const UINT horizontal = Position & kAlignHorizontalMask;
    // The XOR of both values turns left into right and right into left; a centred text keeps its
    // alignment.
    if (horizontal == kAlignLeft || horizontal == kAlignRight)
        Position ^= kAlignLeft ^ kAlignRight;
    MirrorPoint(axis, Org);
    // A level text mirrored in an upright axis gets 2 * 90 - 0 + 180 = 360 degrees, a full turn,
    // and so stays level.
    Angle = NormalizeAngle(2 * axis->GetAngle() - Angle + kPi);
}

CStroke* CText::Copy(const CDPoint* displacement) const
{
    auto copy = std::make_unique<CText>(this);
    copy->Offset(displacement, 1);
    return copy.release();
}

CStroke* CText::CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const
{
    auto copy = std::make_unique<CText>(this);
    // Without `adapt` the characters keep their size and angle, and only the position is
    // magnified.
    if (adapt) {
        const auto axes = MagnifiedAxes::Of(Angle, factor);
        copy->CharWidth *= axes.along;
        copy->CharSpace *= axes.along;
        copy->CharHeight *= axes.across;
        copy->SetAngle(axes.angle);
    }
    // Comes last, as it rebuilds the outline from the new sizes and angle.
    copy->SetOrg(Magnified(Org, factor, *base));
    return copy.release();
}

CLine* CText::GetEdgeLine()
{
    return CopyOf(Rect).release();
}

CMyObList* CText::TransformIntoLines()
{
    if (!IsTextWithSymbol())
        return SeparateByLRLF();

    auto bare = CopyOf(*this);
    // Cut before `SetAngle`, which measures the string for the outline. The code holds no line
    // feed, so the multi-line flag stays right.
    bare->String = WithoutSymbolCode();
    bare->SetAngle(0.0);

    OwnedList pieces;
    pieces.Add(std::move(bare));
    // Built from this text, since the bare one has lost the code that names the shape. The code
    // does not count in the width, so the symbol still fits the bare text.
    pieces.Add(Enclosure(*this).MakeObject(*this));
    return pieces.release();
}
