/*
 * Provides the widgets behind combos and list boxes; both implement `ItemList`, so the controls
 * can treat them alike. A shared delegate sets the row height and, for owner-drawn controls,
 * passes the painting on through `NativeWindow`. What the user chooses is sent out as
 * notifications, while changes made by the program stay silent: the combo listens to a signal that
 * Qt emits only for the user, and the list box blocks its signals meanwhile.
 */
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "platform/windows/control_bars.h"
#include "platform/windows/list_controls.h"
#include "platform/windows/private/control_widgets.h"
#include "platform/windows/private/item_list.h"
#include "platform/windows/private/native_window.h"

namespace {

/// The frame of a closed combo, above and below its item.
constexpr int kComboFrame = 3;

bool IsOwnerDrawn(const NativeWindow& native)
{
    // List boxes use the same bit for this style, so one test serves both.
    return (native.Owner().GetStyle() & CBS_OWNERDRAWFIXED) != 0;
}

int ItemHeight(const NativeWindow& native)
{
    constexpr int kLeading = 4;
    MEASUREITEMSTRUCT item;
    // The default is filled in before the control is asked, so a `MeasureItem` that does nothing
    // leaves it in force: a font 16 pixels high gives 20.
    item.itemHeight = static_cast<UINT>(native.GetWidget()->fontMetrics().height() + kLeading);
    if (auto* list = dynamic_cast<ItemListControl*>(&native.Owner()); list && IsOwnerDrawn(native))
        list->MeasureItem(&item);
    return static_cast<int>(item.itemHeight);
}

DRAWITEMSTRUCT ItemToDraw(const QModelIndex& index, bool selected, bool focused)
{
    DRAWITEMSTRUCT item;
    // A combo without a selection passes an invalid index, whose row is -1: `itemID` becomes the
    // largest UINT and `itemData` 0.
    item.itemID = static_cast<UINT>(index.row());
    item.itemState = (selected ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0);
    item.itemData = index.data(ItemList::kDataRole).value<quintptr>();
    return item;
}

class ItemDelegate : public QStyledItemDelegate {
public:
    ItemDelegate(const NativeWindow& native, QObject* parent)
        : QStyledItemDelegate(parent), native_(native)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (IsOwnerDrawn(native_)) {
            native_.DrawItem(*painter, option.rect,
                             ItemToDraw(index, option.state.testFlag(QStyle::State_Selected),
                                        option.state.testFlag(QStyle::State_HasFocus)));
        } else {
            QStyledItemDelegate::paint(painter, option, index);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height is the control's; the width stays as Qt works it out from the item.
        return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight(native_)};
    }

private:
    // Not owned, and read at each paint and measurement, so it must outlive the delegate.
    const NativeWindow& native_;
};

class ComboBox : public QComboBox, public ItemList {
public:
    explicit ComboBox(NativeWindow& native) : native_(native)
    {
        const DWORD style = native.Owner().GetStyle();
        // A list that drops down and scrolls, not a menu laid over the box.
        setStyleSheet("combobox-popup: 0");
        // The two styles share a bit, so both bits are compared: 2 makes the box editable, 3 does
        // not.
        setEditable((style & CBS_DROPDOWNLIST) == CBS_DROPDOWN);
        // Unlike a combo's default policy this one does not take focus from the wheel, which would
        // defeat the test in `wheelEvent`.
        setFocusPolicy(Qt::StrongFocus);
        // Enter must not add the typed text as a new item, nor may a completer change what is
        // typed.
        setInsertPolicy(NoInsert);
        if (isEditable())
            setCompleter(nullptr);
        setItemDelegate(new ItemDelegate(native, this));
        view()->setVerticalScrollBarPolicy(
            (style & CBS_DISABLENOSCROLL) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        connect(this, &QComboBox::activated, [this] { NotifySelection(); });
    }

    /// The height of the box and its open list together.
    void SetDroppedHeight(int height) { droppedHeight_ = height; }

    QAbstractItemModel& Items() const override { return *model(); }
    int Selection() const override { return currentIndex(); }
    void Select(int index) override { setCurrentIndex(index); }

    void Insert(int index, const QString& text, quintptr value) override
    {
        // Qt selects the first item that a combo gets.
        const bool unselected = currentIndex() < 0;
        // Dropping Qt's automatic selection also empties the edit field, so the text is saved
        // first and put back afterwards.
        const QString typed = currentText();
        insertItem(index, text, QVariant::fromValue(value));
        if (unselected) {
            setCurrentIndex(-1);
            setEditText(typed);
        }
        // An item 20 pixels high gives a box of 20 + 2 * 3 = 26.
        if (IsOwnerDrawn(native_))
            resize(width(), ItemHeight(native_) + 2 * kComboFrame);
    }

    void Remove(int first, int count) override
    {
        // Tested before the removal, because Qt then moves the selection to a neighbour. Removing
        // 3 items from index 2 covers 2 to 4: a selection at 4 is cleared, one at 5 stays with its
        // item and moves to 2.
        const bool selectionGoes = first <= currentIndex() && currentIndex() < first + count;
        model()->removeRows(first, count);
        if (selectionGoes)
            setCurrentIndex(-1);
    }

    void showPopup() override
    {
        if (droppedHeight_)
            setMaxVisibleItems(
                std::max(4, (*droppedHeight_ - height()) / std::max(1, ItemHeight(native_))));
        QComboBox::showPopup();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter does not reach Qt's own handling. It notifies in an editable combo whose parent is
        // a tool bar; elsewhere the event is ignored, so that the parent widget may act on it.
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            QComboBox::keyPressEvent(event);
        else if (isEditable() && dynamic_cast<CToolBar*>(native_.Owner().GetParent()))
            native_.Notify(kComboTextEntered);
        else
            event->ignore();
    }

    /// Else a pointer that strays from the drawing during a zoom would choose another item.
    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus())
            QComboBox::wheelEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (!IsOwnerDrawn(native_)) {
            QComboBox::paintEvent(event);
            return;
        }
        QStyleOptionComboBox option;
        initStyleOption(&option);
        QStylePainter painter(this);
        // The style draws the empty box and arrow, then the control paints its item over the
        // field. With the arrow at 80 and a height of 26 the field starts at (3, 3) and is 77 by
        // 20.
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect arrow =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        const QRect field(kComboFrame, kComboFrame, arrow.left() - kComboFrame,
                          height() - 2 * kComboFrame);
        // Focus counts as selected, too, so the closed box can show its item highlighted while it
        // has the keyboard.
        native_.DrawItem(painter, field,
                         ItemToDraw(model()->index(currentIndex(), 0), hasFocus(), hasFocus()));
    }

private:
    void NotifySelection() const
    {
        // The first notification may destroy the combo; the second must then not touch `native_`
        // through a dead object.
        const QPointer<const QWidget> alive = this;
        native_.Notify(CBN_SELENDOK);
        if (alive)
            native_.Notify(CBN_SELCHANGE);
    }

    NativeWindow& native_;
    std::optional<int> droppedHeight_;
};

class ListBox : public QListWidget, public ItemList {
public:
    explicit ListBox(NativeWindow& native)
    {
        setItemDelegate(new ItemDelegate(native, this));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(this, &QListWidget::itemSelectionChanged,
                [&native] { native.Notify(LBN_SELCHANGE); });
        connect(this, &QListWidget::doubleClicked, [&native] { native.Notify(LBN_DBLCLK); });
    }

    QAbstractItemModel& Items() const override { return *model(); }

    int Selection() const override
    {
        // In Qt the current row need not be selected, so the selection itself is asked.
        const QModelIndexList selected = selectedIndexes();
        return selected.isEmpty() ? -1 : selected.front().row();
    }

    void Select(int index) override
    {
        // This silences the widget's own signals only. The selection model still informs the view,
        // so the display follows.
        const QSignalBlocker quiet(this);
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }

    void Insert(int index, const QString& text, quintptr value) override
    {
        insertItem(index, text);
        item(index)->setData(kDataRole, QVariant::fromValue(value));
    }

    void Remove(int first, int count) override
    {
        // Cleared first, since Qt would otherwise select a neighbour of the removed item.
        if (first <= Selection() && Selection() < first + count)
            Select(-1);
        const QSignalBlocker quiet(this);
        model()->removeRows(first, count);
    }
};

}  // namespace

QWidget& CreateComboBox(CWnd& window, CWnd* parent, int id, DWORD style)
{
    return NativeWindow::Create<ComboBox>(window, parent, id, style);
}

QWidget& CreateListBox(CWnd& window, CWnd* parent, int id, DWORD style)
{
    return NativeWindow::Create<ListBox>(window, parent, id, style);
}

BOOL CComboBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    if (IsCreated() || !parent || !parent->IsCreated())
        return FALSE;
    auto& combo =
        NativeWindow::Create<ComboBox>(*this, parent, static_cast<int>(id), style | WS_CHILD);
    // The box takes the larger of Qt's height and that of a framed item. The height of `rect`
    // covers the open list as well, so it does not size the box but is kept for `showPopup`.
    const int closedHeight =
        std::max(combo.sizeHint().height(), ItemHeight(*NativeWindow::Of(this)) + 2 * kComboFrame);
    combo.setGeometry(rect.left, rect.top, rect.Width(), closedHeight);
    combo.SetDroppedHeight(rect.Height());
    return TRUE;
}
