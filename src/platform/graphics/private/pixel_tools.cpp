/*
 * Turns the pen and brush of a DrawingState into single pixels and runs of pixels. Both classes
 * take their inks and dashes from the state once, when they are made. PixelPen also counts the
 * distance travelled, so one object must serve a whole figure if its dashes are to run on.
 */
#include "platform/graphics/private/pixel_tools.h"

#include <numeric>

#include "platform/graphics/private/outline.h"
#include "platform/graphics/private/qt_bridge.h"
#include "platform/graphics/private/scan_conversion.h"

namespace {

Ink InkOf(COLORREF colour, const DrawingState& state)
{
    // Gaps get their ink here too, so under R2_XORPEN they are XORed like the rest.
    return {ToQRgb(colour), state.rop2 == R2_XORPEN};
}

bool OnHatchLine(int x, int y)
{
    constexpr int kPitch = 8;
    // Depends on the pixel's position alone, so the hatching of neighbouring shapes lines up.
    return (x + y + 1) % kPitch == 0;
}

}  // namespace

PixelPen::PixelPen(const Pixels& pixels, const DrawingState& state)
    : pixels_(pixels),
      ink_(InkOf(state.pen.Color(), state)),
      gap_(InkOf(state.bkColor, state)),
      fillsGaps_(state.bkMode == OPAQUE),
      dashes_(DashesOf(state.pen))
{}

void PixelPen::Line(CPoint from, CPoint to)
{
    if (IsSolid()) {
        // Copies, which the compiler can keep in registers while pixels are written.
        ScanLine(from, to, CRect(pixels_.Clip()),
                 [pixels = pixels_, ink = ink_](int x, int y, LONGLONG) { pixels.Set(x, y, ink); });
        return;
    }
    ScanLine(from, to, pixels_.Clip(),
             [this](int x, int y, LONGLONG step) { Plot(x, y, travelled_ + step); });
    travelled_ += LineLength(from, to);
}

void PixelPen::Plot(int x, int y, LONGLONG distance) const
{
    // InDash divides by the sum of the dashes, so a solid pen, which has none, must be caught
    // first.
    if (IsSolid() || InDash(distance))
        pixels_.Set(x, y, ink_);
    else if (fillsGaps_)
        pixels_.Set(x, y, gap_);
}

bool PixelPen::InDash(LONGLONG distance) const
{
    // With dashes {18, 6}, distance 44 leaves 20, then 2 in part 1: odd parts are gaps.
    LONGLONG rest = distance % std::accumulate(dashes_.begin(), dashes_.end(), 0);
    std::size_t part = 0;
    while (rest >= dashes_[part])
        rest -= dashes_[part++];
    return part % 2 == 0;
}

PixelBrush::PixelBrush(const Pixels& pixels, const DrawingState& state)
    : pixels_(pixels),
      brush_(state.brush),
      ink_(InkOf(brush_.Color(), state)),
      gap_(InkOf(state.bkColor, state)),
      fillsGaps_(state.bkMode == OPAQUE)
{}

void PixelBrush::Run(int y, int left, int right) const
{
    if (brush_.Style() == BS_SOLID)
        pixels_.SetRun(y, left, right, ink_);
    // Any style but solid and hatched paints nothing.
    if (brush_.Style() != BS_HATCHED)
        return;
    for (int x = left; x < right; ++x) {
        if (OnHatchLine(x, y))
            pixels_.Set(x, y, ink_);
        else if (fillsGaps_)
            pixels_.Set(x, y, gap_);
    }
}

void PixelBrush::Box(const CRect& box) const
{
    const CRect shown = box & pixels_.Clip();
    if (shown.IsRectEmpty())
        return;
    for (int y = shown.top; y < shown.bottom; ++y)
        Run(y, shown.left, shown.right);
}
