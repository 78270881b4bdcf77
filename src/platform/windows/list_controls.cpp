/*
 * Offers the items of a native list widget through `ItemList` and keeps no copy of them. Without a
 * widget `GetCount` is 0, so an index or count that passes the range checks also proves that the
 * widget exists; deletion relies on this and does not test the pointer again.
 */
#include "platform/windows/list_controls.h"

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/private/item_list.h"
#include "platform/windows/private/native_window.h"

namespace {

QVariant ValueOf(const CWnd* control, int index, int role)
{
    const auto* list = WidgetOf<ItemList>(control);
    // An index out of range gives an invalid `QVariant`, which the callers' conversions turn into
    // an empty text or 0.
    return list ? list->Items().index(index, 0).data(role) : QVariant();
}

}  // namespace

int ItemListControl::GetCount() const
{
    const auto* list = WidgetOf<ItemList>(this);
    return list ? list->Items().rowCount() : 0;
}

int ItemListControl::Insert(int index, const CString& text, DWORD_PTR data)
{
    auto* list = WidgetOf<ItemList>(this);
    // An index equal to the count is allowed and appends.
    if (!list || index < 0 || index > GetCount())
        return -1;
    list->Insert(index, ToQString(text), data);
    return index;
}

int ItemListControl::InsertItemPtr(int index, const void* data)
{
    return Insert(index, {}, reinterpret_cast<DWORD_PTR>(data));
}

int ItemListControl::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return -1;
    WidgetOf<ItemList>(this)->Remove(index, 1);
    return GetCount();
}

void ItemListControl::ResetContent()
{
    if (GetCount() > 0)
        WidgetOf<ItemList>(this)->Remove(0, GetCount());
}

CString ItemListControl::GetText(int index) const
{
    return FromQString(ValueOf(this, index, Qt::DisplayRole).toString());
}

DWORD_PTR ItemListControl::GetItemData(int index) const
{
    return ValueOf(this, index, ItemList::kDataRole).value<quintptr>();
}

void* ItemListControl::GetItemDataPtr(int index) const
{
    return reinterpret_cast<void*>(GetItemData(index));  // NOLINT(performance-no-int-to-ptr)
}

int ItemListControl::FindString(int startAfter, const CString& prefix) const
{
    const int count = GetCount();
    // With 5 items and `startAfter` 3 the order is 4, 0, 1, 2, 3, so the starting item is tried
    // last. Any index that is not there, such as -1, starts at item 0. An empty prefix matches
    // nothing.
    const int start = startAfter >= 0 && startAfter < count ? startAfter + 1 : 0;
    const QString wanted = ToQString(prefix);
    for (int step = 0; step < count && !wanted.isEmpty(); ++step) {
        const int index = (start + step) % count;
        if (ValueOf(this, index, Qt::DisplayRole)
                .toString()
                .startsWith(wanted, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

int ItemListControl::GetCurSel() const
{
    const auto* list = WidgetOf<ItemList>(this);
    return list ? list->Selection() : -1;
}

int ItemListControl::SetCurSel(int index)
{
    if (auto* list = WidgetOf<ItemList>(this))
        list->Select(index >= 0 && index < GetCount() ? index : -1);
    // Read back from the widget, so a cleared selection returns -1.
    return GetCurSel();
}
