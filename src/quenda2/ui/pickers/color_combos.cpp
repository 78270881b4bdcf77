/*
 * Fills combo boxes with fixed palettes and paints the items as swatches. Each `SetColorItems`
 * passes its palette to `AddPalette`, which adds the colours in the order given and then selects
 * the wanted one by value. The colour travels as the item's value, so `DrawItem` paints it without
 * knowing which palette it came from.
 */
#include "quenda2/ui/pickers/color_combos.h"

#include "platform/graphics/device_context.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kDarkGreen = RGB(0, 128, 0);
constexpr COLORREF kDarkBlue = RGB(0, 0, 128);
constexpr COLORREF kDarkGrey = RGB(64, 64, 64);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kIvory = RGB(236, 234, 216);

constexpr int kSwatchMargin = 2;

}  // namespace

int CDrawCombo::SelectItemData(int value)
{
    for (int index = 0; index < GetCount(); ++index) {
        // Compared as `COLORREF`, the type of the stored value. `RGB` keeps red in the low byte,
        // so 255 means pure red, which is item 2 in the grid's combo.
        if (GetItemData(index) == static_cast<COLORREF>(value))
            return SetCurSel(index);
    }
    return CB_ERR;
}

void CDrawCombo::DrawItem(DRAWITEMSTRUCT* item)
{
    if (item->itemID == kNoItem)
        return;
    CRect swatch = item->rcItem;
    swatch.DeflateRect(kSwatchMargin, kSwatchMargin);
    // White first, then the swatch two pixels further in, which leaves a white frame. The focus
    // rectangle lies on that frame and must come last, or the fill would cover it.
    item->dc->FillSolidRect(item->rcItem, kWhite);
    item->dc->FillSolidRect(swatch, static_cast<COLORREF>(item->itemData));
    if ((item->itemState & ODS_FOCUS) != 0)
        item->dc->DrawFocusRect(item->rcItem);
}

int CDrawCombo::AddPalette(std::initializer_list<COLORREF> palette, int selected)
{
    for (const COLORREF colour : palette)
        AddItem(colour);
    // Only possible once the items are there. The result does not tell whether the colour was
    // found: the background's combo returns 8 either way.
    SelectItemData(selected);
    return static_cast<int>(palette.size());
}

int CBackColorCombo::SetColorItems(int colour)
{
    return AddPalette(
        {kBlack, kDarkGrey, kLightGrey, kIvory, kWhite, kDarkBlue, kDarkRed, kDarkGreen}, colour);
}

int CGridColorCombo::SetColorItems(int colour)
{
    return AddPalette({kBlue, kGreen, kRed, kDarkBlue, kDarkGreen, kDarkRed, kBlack, kDarkGrey,
                       kLightGrey, kIvory, kWhite},
                      colour);
}

int CRubColorCombo::SetColorItems(int colour)
{
    return AddPalette({kBlue, kGreen, kRed, kMagenta, kCyan, kYellow, kDarkBlue, kDarkGreen,
                       kDarkRed, kBlack, kDarkGrey, kLightGrey, kIvory, kWhite},
                      colour);
}

int CSnapColorCombo::SetColorItems(int colour)
{
    // The palette has neither `kBlack` nor the dark primaries, so asking for one of these leaves
    // the selection as it was.
    return AddPalette(
        {kBlue, kGreen, kRed, kMagenta, kCyan, kYellow, kDarkGrey, kLightGrey, kIvory, kWhite},
        colour);
}
