#pragma once

#include "platform/windows/owner_draw.h"
#include "platform/windows/window.h"

constexpr DWORD CBS_DROPDOWN = 0x2;      ///< Its text can be edited.
constexpr DWORD CBS_DROPDOWNLIST = 0x3;  ///< It only offers its items.
constexpr DWORD CBS_OWNERDRAWFIXED = 0x10;
constexpr DWORD CBS_AUTOHSCROLL = 0x40;
constexpr DWORD CBS_DISABLENOSCROLL = 0x800;  ///< The scroll bar shows even when not needed.
constexpr DWORD LBS_OWNERDRAWFIXED = CBS_OWNERDRAWFIXED;

// Only what the user does is notified.
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_SELENDOK = 9;  ///< Comes just before `CBN_SELCHANGE`.
/// Enter was pressed in an editable combo on a tool bar.
constexpr UINT kComboTextEntered = 0x100;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;

constexpr int CB_ERR = -1;
constexpr int LB_ERR = -1;

/// What combos and list boxes share: items that have a text and a value. An owner-drawn one
/// overrides `DrawItem` and `MeasureItem`. Without a native window it stays empty.
///
/// Results that are indices are -1 on failure. Items are not sorted.
class PLATFORM_API ItemListControl : public CWnd {
public:
    int GetCount() const;
    int AddString(const CString& text) { return Insert(GetCount(), text, 0); }
    /// An item with a value and no text.
    int AddItem(DWORD_PTR data) { return Insert(GetCount(), {}, data); }
    int AddItemPtr(const void* data) { return InsertItemPtr(GetCount(), data); }
    int InsertItemPtr(int index, const void* data);
    /// Returns the number left. Deleting the selected item leaves no selection.
    int DeleteString(int index);
    void ResetContent();

    /// Empty for an index that is not there.
    CString GetText(int index) const;
    /// 0 or null for an index that is not there.
    DWORD_PTR GetItemData(int index) const;
    void* GetItemDataPtr(int index) const;
    /// The first item that begins with `prefix`, in either case. The search starts after item
    /// `startAfter` and wraps round to it.
    int FindString(int startAfter, const CString& prefix) const;

    int GetCurSel() const;
    /// An index that is not there clears the selection.
    int SetCurSel(int index);

    /// All items have the one height.
    virtual void MeasureItem(MEASUREITEMSTRUCT* /*item*/) {}

private:
    int Insert(int index, const CString& text, DWORD_PTR data);
};

/// A box that opens a list of items; with `CBS_DROPDOWN` its text can also be typed.
class PLATFORM_API CComboBox : public ItemListControl {
public:
    /// `rect` is in the parent's client pixels and includes the open list.
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
};

/// A list of items that is always open.
class PLATFORM_API CListBox : public ItemListControl {};
