/*
 * Converts points between paper millimetres, real coordinates and device units, and fits, zooms
 * and scrolls the view. On screen the state is `ZoomRate`, the device units per millimetre, and
 * `Origin`, the paper point at the lower-left corner of the client area; the devices that map to
 * tenths use fixed factors instead. `Fit` needs `ClientSize` set first, and both it and `Zoom`
 * work out the new state before they store it.
 */
#include "quenda2/core/view/view_info.h"

#include <algorithm>
#include <cmath>

#include "platform/base/items_as.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/view/paper.h"

namespace {

constexpr double kScrollUnitsPerSheet = 2000;
constexpr double kFittedShare = 0.95;
constexpr double kSmallestFittedSide = 0.0001;

int Rounded(double units)
{
    return TruncateToInt(units + 0.5);
}

CDPoint OrOrigin(const CDPoint* p)
{
    return p ? CDPoint(p->x, p->y) : kOrigin;
}

// The blank sheet has no size and lies at 0, so a printer view without a sheet is centred on the
// paper's origin.
const CPaperSpec& OrNoSheet(const CPaperSpec* sheet)
{
    static const CPaperSpec none;
    return sheet ? *sheet : none;
}

/// The paper point at `p` of the view's own kind of device.
CDPoint PaperAt(const CViewInfo& view, CPoint p)
{
    // Undoes the scaling of `PapToTenths` for the devices that use it; the cases then undo its
    // shift or its flip.
    const CDPoint mm = CDPoint(p.x, p.y) / view.UnitsPerMm();
    switch (view.DcType) {
        case kDevicePrinter: return OrNoSheet(view.Paper).centerpoint() + mm;
        case kDeviceYDown: return {mm.x, -mm.y};
        case kDeviceYUp: return mm;
        default: return view.ViewToPap(&p);
    }
}

}  // namespace

CPoint CViewInfo::PapToTenths(double x, double y) const
{
    if (DcType == kDevicePrinter) {
        const CPaperSpec& sheet = OrNoSheet(Paper);
        // The device origin is the middle of the sheet: on one 210 wide that starts at 0, x = 105
        // gives 0.
        return {Rounded((x - sheet.OriginX - sheet.Width / 2) * kUnitsPerMm * PrintScale),
                Rounded((y - sheet.OriginY - sheet.Height / 2) * kUnitsPerMm * PrintScale)};
    }
    // Rounding comes before the flip so that both directions mirror each other: 2.5 becomes 3 and
    // then -3, while rounding -2.5 would give -2. The saturating subtraction keeps the lowest int
    // from overflowing.
    const int upwards = Rounded(y * kUnitsPerMm);
    return {Rounded(x * kUnitsPerMm),
            DcType == kDeviceYDown ? SaturatingSubtract(0, upwards) : upwards};
}

CRect CViewInfo::PapToView(const CVect* v) const
{
    CRect box(PapToView(v->StartPoint), PapToView(v->EndPoint));
    box.NormalizeRect();
    return box;
}

CDPoint CViewInfo::ViewToPap(const CPoint* p) const
{
    // Device y runs down and paper y up: in a client area 600 high at rate 2, y = 500 lies 100
    // units, or 50 mm, above `Origin.y`.
    const double aboveBottom = static_cast<double>(ClientSize.cy) - p->y;
    return {p->x / ZoomRate + Origin.x, aboveBottom / ZoomRate + Origin.y};
}

Extent CViewInfo::PaperUnder(const CRect& area) const
{
    const CDPoint a = PaperAt(*this, area.TopLeft());
    const CDPoint b = PaperAt(*this, area.BottomRight());
    // A rate of 0, for one, gives corners that are not finite. The huge area then keeps callers
    // from clipping away anything that might show.
    if (!IsFinite(a) || !IsFinite(b))
        return {-kFarAway, -kFarAway, kFarAway, kFarAway};
    // Sorted again, since a flipped y axis swaps top and bottom.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

double CViewInfo::UnitsPerMm() const
{
    if (!MapsToTenths())
        return ZoomRate;
    return DcType == kDevicePrinter ? PrintScale * kUnitsPerMm : kUnitsPerMm;
}

CDPoint CViewInfo::PapToReal(double x, double y) const
{
    // At a scale of 500, 10 mm on paper are 5 m. A null origin counts as (0, 0).
    return (CDPoint(x, y) - OrOrigin(PaperOrigin)) * Scale / kMillimetresPerMetre +
           OrOrigin(RealOrigin);
}

CDPoint CViewInfo::RealToPap(double x, double y) const
{
    return (CDPoint(x, y) - OrOrigin(RealOrigin)) * kMillimetresPerMetre / Scale +
           OrOrigin(PaperOrigin);
}

CDPoint CViewInfo::ViewToReal(const CPoint* p) const
{
    const CDPoint onPaper = ViewToPap(p);
    return PapToReal(onPaper.x, onPaper.y);
}

void CViewInfo::InitZoom(CSize size)
{
    ClientSize = size;
    // Reset first, so this origin stays when there is no sheet or `Fit` refuses.
    Origin = kOrigin;
    if (Paper)
        Fit({Paper->OriginX, Paper->OriginY}, Paper->Width, Paper->Height);
}

void CViewInfo::InitZoomAllField(CSize size, const CUserFieldArray* sheets)
{
    ClientSize = size;
    Origin = kOrigin;
    if (!sheets)
        return;
    Extent all;
    for (const CPaperSpec* sheet : ItemsAs<CPaperSpec>(*sheets)) {
        if (sheet)
            all.Add(Extent{sheet->OriginX, sheet->OriginY, sheet->OriginX + sheet->Width,
                           sheet->OriginY + sheet->Height});
    }
    if (!all.IsEmpty())
        ZoomModelArea({all.minX, all.minY}, {all.maxX, all.maxY});
}

void CViewInfo::ZoomModelArea(CDPoint lowerLeft, CDPoint upperRight)
{
    Fit(lowerLeft, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y);
}

void CViewInfo::Fit(const CDPoint& corner, double width, double height)
{
    // The lower limit keeps an area without width or height from dividing by 0.
    const CDPoint box(std::max(kSmallestFittedSide, width), std::max(kSmallestFittedSide, height));
    const CDPoint client(ClientSize.cx, ClientSize.cy);
    // The tighter side decides: a client area of 1000 by 500 round a box of 100 by 100 gives
    // min(5, 10) * 0.95 = 4.75. The origin then moves back by half the spare room, which centres
    // the box.
    const double rate = std::min(client.y / box.y, client.x / box.x) * kFittedShare;
    const CDPoint origin = corner - (client / rate - box) / 2;
    if (rate <= 0 || !IsFinite(origin))
        return;
    ZoomRate = rate;
    Origin.SetXY(origin.x, origin.y);
}

void CViewInfo::Zoom(double factor, CPoint at)
{
    const CDPoint fixed = ViewToPap(&at);
    CViewInfo zoomed = *this;
    zoomed.Origin = fixed;
    zoomed.ZoomRate *= factor;
    // Keeps the paper point under `at` in place. From origin 0 at rate 2, x = 100 shows 50 mm;
    // doubled, it lies only 25 mm from the origin, which therefore moves to 25.
    zoomed.Origin = fixed + (fixed - zoomed.ViewToPap(&at));
    // No later zoom or scroll could recover from an origin that is not a number.
    if (std::isfinite(zoomed.ZoomRate) && IsFinite(zoomed.Origin))
        *this = zoomed;
}

CPoint CViewInfo::GetScrollPosition() const
{
    if (!Paper)
        return {};
    // A whole sheet is 2000 scroll units, so an origin at 105 on a sheet 210 wide gives 1000. The
    // y sign turns because scrolling runs downwards.
    return {TruncateToInt(Origin.x / Paper->Width * kScrollUnitsPerSheet),
            TruncateToInt(-Origin.y / Paper->Height * kScrollUnitsPerSheet)};
}

CDPoint CViewInfo::SetScrollPosition(int x, int y)
{
    // `kKeepScroll` leaves its axis alone, so one direction can be scrolled by itself.
    if (Paper && x != kKeepScroll)
        Origin.x = x * Paper->Width / kScrollUnitsPerSheet;
    if (Paper && y != kKeepScroll)
        Origin.y = -(y * Paper->Height) / kScrollUnitsPerSheet;
    return Origin;
}

CDPoint CViewInfo::GetScrollRanges() const
{
    // The visible size in paper millimetres, not in scroll units.
    return {ClientSize.cx / ZoomRate, ClientSize.cy / ZoomRate};
}
