#pragma once

#include "platform/windows/owner_draw.h"

class CLineType2;
class CString;
class CWnd;

/// What the owner-drawn combos and lists share.
namespace picker {

/// In pixels.
constexpr UINT kItemHeight = 20;
/// Between the sides of an item and the ends of its sample line, in pixels.
constexpr int kSampleMargin = 10;

/// False for null. While the main window has no child there is no drawing, and so the tables that
/// items point into may be gone.
bool HasChild(const CWnd* window);

/// Fills the item's background and shows its focus. Returns false, with nothing drawn, when there
/// is no item to draw.
bool BeginItem(const DRAWITEMSTRUCT& item);

/// With the selected pen.
void DrawLine(CDC* dc, CPoint from, CPoint to);

/// Writes `text` at `offset` from the item's corner, on the item's background so that no sample
/// line runs through it.
void DrawCaption(const DRAWITEMSTRUCT& item, CSize offset, const CString& text,
                 COLORREF colour = kBlack);

/// A line across the item in the line type's pen and style; nothing when it has no pen.
void DrawLineSample(const DRAWITEMSTRUCT& item, const CLineType2& lineType);

/// The object that the item's value points to; null too for the value that stands for an error.
template <class T>
T* ObjectOf(const DRAWITEMSTRUCT& item)
{
    constexpr auto kError = static_cast<DWORD_PTR>(-1);
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return item.itemData == kError ? nullptr : reinterpret_cast<T*>(item.itemData);
}

}  // namespace picker
