#pragma once

#include "platform/base/device_geometry.h"
#include "platform/base/types.h"

class CDC;

// Why an item is drawn. The toolkit always asks for the entire item.
constexpr UINT ODA_DRAWENTIRE = 0x1;
constexpr UINT ODA_SELECT = 0x2;
constexpr UINT ODA_FOCUS = 0x4;

constexpr UINT ODS_SELECTED = 0x01;  ///< For a button: pushed.
constexpr UINT ODS_DISABLED = 0x04;
constexpr UINT ODS_FOCUS = 0x10;

/// The `itemID` of a combo's box while nothing is selected.
constexpr UINT kNoItem = 0xFFFFFFFF;

/// What an owner-drawn item is to be drawn on. It belongs to the control, for the call only.
struct DRAWITEMSTRUCT {
    UINT itemID = 0;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    CDC* dc = nullptr;  ///< Clipped to `rcItem`, with the control's font selected.
    CRect rcItem;
    DWORD_PTR itemData = 0;
};

/// Asks an owner-drawn list the height of its items.
struct MEASUREITEMSTRUCT {
    UINT itemHeight = 0;  ///< In pixels; comes holding the height of a line of text.
};
