/*
 * Draws ellipses and arcs by turning their data into an ArcPath, which is then drawn as a polyline
 * or filled as a polygon. Every route ends in DrawEllipse2, which does nothing without view info.
 * The turned and mirrored pictures compute changed data for the call and leave the ellipse itself
 * as it was.
 */
#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/objects/arc/arc_path.h"
#include "quenda2/objects/ellipse/ellipse.h"

namespace {

// The mode of `DrawEllipse2` beyond those of `DrawMode`.
constexpr int kDrawFilled = 4;

}  // namespace

void CEllipse::DrawEllipse(CDC* dc, const CViewInfo* view, const CDPoint* centre, double axisAngle,
                           double start, double end, double radA, double radB)
{
    DrawEllipse2(dc, view, nullptr, kDrawPreview, centre, axisAngle, start, end, radA, radB);
}

void CEllipse::DrawEllipse2(CDC* dc, const CViewInfo* view, CLineType2* lineType, int mode,
                            const CDPoint* centre, double axisAngle, double start, double end,
                            double radA, double radB)
{
    if (!view)
        return;
    const ArcPath path = PathOf(*centre, axisAngle, {start, end}, radA, radB, /*onGrid=*/true);
    if (mode == kDrawFilled)
        DrawPolygon(dc, view, path.CornersFor(dc, *view));
    else
        path.Draw(dc, *view, mode == kDrawPreview ? nullptr : lineType);
}

void CEllipse::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    SelectPen(dc, view, mode);
    const CViewInfo* info = GetViewInfo(view);
    // The centre mark below uses this same shifted centre, so it moves together with the curve.
    const CDPoint centre = MovesWhole(whole) ? Ori + *offset : Ori;
    DrawEllipse2(dc, info, GetLineTypeObj(view), mode, &centre, AngleO, AngleS, AngleE, RadA, RadB);
    if (m_bDrawSymbol)
        Symbol(dc, info, &centre, kSymbolDot);
}

void CEllipse::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int /*whole*/)
{
    const CDPoint turned = Rotated(Ori, angle, *centre);
    // Only the axis angle grows. AngleS and AngleE count from the first semi-axis, so they turn
    // with it: an axis at 30 degrees turned by 60 stands at 90, with the same parameters.
    DrawEllipse(dc, GetViewInfo(view), &turned, AngleO + angle, AngleS, AngleE, RadA, RadB);
}

void CEllipse::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int /*whole*/)
{
    // Mirror changes the centre and angles in place, so it works on a copy. It does not touch the
    // semi-axes, which is why this ellipse's own can be passed on.
    CEllipse image(this);
    image.Mirror(axis);
    DrawEllipse(dc, GetViewInfo(view), &image.Ori, image.AngleO, image.AngleS, image.AngleE, RadA,
                RadB);
}

void CEllipse::Fill(CDC* dc, CWnd* view)
{
    // Arcs are left unfilled, whatever their fill colour.
    if (Kind != kFullTurn || FillColor == kNoColor)
        return;
    // The null pen keeps the polygon from getting an outline of its own.
    const ScopedSelection fill(dc, CBrush(FillColor), NULL_PEN);
    DrawEllipse2(dc, GetViewInfo(view), nullptr, kDrawFilled, &Ori, AngleO, AngleS, AngleE, RadA,
                 RadB);
}
