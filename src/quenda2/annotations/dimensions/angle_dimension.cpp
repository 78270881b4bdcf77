/*
 * Turns the arc dimension into one that shows the angle between two rays. The ends of `SizeArc`
 * are kept as angles that must agree with its centre and with `SubS` and `SubE`, so a drag first
 * moves the flagged points and then has `TurnRay` work the angles out again. Layout comes from the
 * arc dimension, with only the exploding of extension lines decided here.
 */
#include "quenda2/annotations/dimensions/angle_dimension.h"

#include <cmath>

#include "platform/base/archive.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/core/geometry/geometry.h"

IMPLEMENT_SERIAL(CSizeAngle, CSizeArc, 1)

CSizeAngle::CSizeAngle()
{
    ShowAngle();
}

CSizeAngle::CSizeAngle(int lineType, int layer, int scale, int group)
    : CSizeArc(lineType, layer, scale, group)
{
    ShowAngle();
}

CSizeAngle::CSizeAngle(const CDPoint* vertex, const CDPoint* onFirstRay, const CDPoint* onSecondRay)
    : CSizeAngle()
{
    // Replaces the 1 that `ShowAngle` has just set through the delegated constructor; here the
    // defaults for angles decide.
    TextBUnit = defTextABUnit;
    TextDigit = defTextADigit;
    SubS = Uncaptured(*onFirstRay);
    SubE = Uncaptured(*onSecondRay);
    SizeArc->Ori = Uncaptured(*vertex);
    SizeArc->AngleS = MyAtan(vertex, onFirstRay);
    SizeArc->AngleE = MyAtan(vertex, onSecondRay);
    SetRad(Hypot(vertex, onSecondRay), SizeArc);
}

void CSizeAngle::ShowAngle()
{
    IsAuto = kValueAngle;
    TextBUnit = 1;
    TextUnit = defTextAUnit;
}

std::unique_ptr<DrawnDimension> CSizeAngle::Clone() const
{
    return std::make_unique<CSizeAngle>(this);
}

void CSizeAngle::SetIsAuto(int on)
{
    IsAuto = on ? kValueAngle : kValueFixedText;
}

CString CSizeAngle::GetScaleStr() const
{
    // Passes `kValueAngle` and not `IsAuto`, so the angle is asked for even when the dimension has
    // a fixed text.
    return ValueText(kValueAngle, nullptr, SizeArc);
}

void CSizeAngle::DrawSubLine(CDC* dc, const CViewInfo* info, int shown, const CDPoint* onLine,
                             const CDPoint* measured, const CDPoint* vertex) const
{
    if (vertex)
        CSizeObj::DrawSubLine(dc, info, shown, onLine, measured);
}

DimensionLayout CSizeAngle::Layout() const
{
    DimensionLayout layout = CSizeArc::Layout();
    // With the line's end 10 from the centre, a measured point at 6 lets it explode and one at 14
    // does not.
    for (DimensionLayout::ExtensionLine& line : layout.extensionLines)
        line.isExploded = Hypot(layout.centre, line.onLine) > Hypot(layout.centre, line.measured);
    return layout;
}

void CSizeAngle::DragGrips(const CDPoint& by)
{
    if (!SizeArc)
        return;
    CArc& arc = *SizeArc;
    if (arc.Ori.flag && SubS.flag && SubE.flag) {
        MoveWhole(by);
        return;
    }
    // The rays turn about the moved vertex to the points where they are now. A point that is
    // flagged as well moves further down, and its ray is turned again.
    if (arc.Ori.flag) {
        arc.Ori += by;
        TurnRay(arc.AngleS, SubS);
        TurnRay(arc.AngleE, SubE);
    }
    const bool changedRadius = DragRadius(by);
    if (SubS.flag)
        TurnRay(arc.AngleS, SubS += by);
    if (SubE.flag)
        TurnRay(arc.AngleE, SubE += by);
    // The text takes the drag only if no other grip did.
    if (!changedRadius && !arc.Ori.flag && !SubS.flag && !SubE.flag)
        DragText(by);
}

// `angle` has to be `AngleS` or `AngleE` of `SizeArc` itself, because the check below reads both
// from the arc.
void CSizeAngle::TurnRay(double& angle, const CDPoint& p)
{
    CArc& arc = *SizeArc;
    angle = MyAtan(&arc.Ori, &p);
    // The other angle may be counted from 0 to 2 pi. Over a turn apart, the two are misread.
    if (std::abs(arc.AngleE - arc.AngleS) >= kTwoPi) {
        arc.AngleS = NormalizeAngle(arc.AngleS);
        arc.AngleE = NormalizeAngle(arc.AngleE);
    }
    arc.Calc3Points();
}
