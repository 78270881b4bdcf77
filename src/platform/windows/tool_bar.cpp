/*
 * Shows a row of command buttons at fixed places inside a QToolBar. `Create` makes the bar with an
 * empty row, `LoadToolBar` fills the row from a resource, and `SetButtonInfo` can then turn an
 * item into a gap whose rectangle `GetItemRect` reports. Positions are not stored but summed from
 * the widths of the items, so a change of width has to be followed by `Arrange`. Commands that the
 * bar leaves unhandled go on to its parent.
 */
#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/control_bars.h"
#include "platform/windows/private/command_action.h"
#include "platform/windows/private/native_window.h"
#include "platform/windows/resources.h"

namespace {

// In pixels. The bar leaves room for a combo whose items are 20 high.
constexpr int kMargin = 4;
constexpr int kButtonSize = 26;
constexpr int kSeparatorWidth = 8;

QIcon ToIcon(const BitmapResource& picture)
{
    // The format has an alpha channel, so that pixels without a palette entry can stay clear.
    QImage image(picture.Size().cx, picture.Size().cy, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::optional<COLORREF> colour = picture.ColorAt(x, y);
            image.setPixelColor(x, y, colour ? ToQColor(*colour) : Qt::transparent);
        }
    }
    return QPixmap::fromImage(image);
}

/// Holds the buttons and controls at fixed places, which a QToolBar's own layout would not allow.
class ButtonRow : public QWidget {
public:
    // The defaults describe a separator: no command, no button and a width of 8.
    struct Item {
        UINT command = 0;
        int width = kSeparatorWidth;
        QToolButton* button = nullptr;  ///< Null for a separator.
    };

    std::vector<Item> items;

    // Appends an item without placing it; the caller runs `Arrange` once after the last one.
    void Add(CWnd& frame, const ToolBarButton& source)
    {
        if (source.command == 0) {
            items.emplace_back();
            return;
        }
        auto* button = new QToolButton(this);
        QAction* action = MakeCommandAction(frame, source.command, source.text, button);
        if (const BitmapResource* picture = FindBitmap(source.bitmap))
            action->setIcon(ToIcon(*picture));
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        // A click on the bar leaves the keyboard focus where it was, for example in the view.
        button->setFocusPolicy(Qt::NoFocus);
        button->show();
        // The size hint is asked for after the action is set, since it depends on the text and
        // icon. A hint of 40 gives a width of 40, while one of 20 is raised to 26.
        items.push_back(
            {source.command, std::max(kButtonSize, button->sizeHint().width()), button});
    }

    // For widths 26, 8 and 26 the third item starts at 34.
    QRect AreaOf(std::size_t index) const
    {
        int left = 0;
        for (std::size_t before = 0; before < index; ++before)
            left += items[before].width;
        return {left, kMargin, items[index].width, kButtonSize};
    }

    void Arrange()
    {
        // Starting from the visible children makes room for a control that was put on the row
        // without being one of its `items`.
        QRect used = childrenRect();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].button)
                items[i].button->setGeometry(AreaOf(i));
            used |= AreaOf(i);
        }
        // `QRect::right` is the last column inside the rectangle, hence the 1. The height is 26 +
        // 2 * 4 = 34.
        setFixedSize(used.right() + 1, kButtonSize + 2 * kMargin);
    }

protected:
    bool event(QEvent* event) override
    {
        // Qt posts this when a control is shown on the row, which may reach beyond the last item.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            Arrange();
        return QWidget::event(event);
    }
};

ButtonRow* RowOf(const CWnd* bar)
{
    // The cast relies on `Create`, which makes a `ButtonRow` the client of the bar.
    return bar->IsCreated() ? static_cast<ButtonRow*>(NativeWindow::Of(bar)->GetClient()) : nullptr;
}

bool HasItem(const ButtonRow* row, int index)
{
    return row && index >= 0 && index < std::ssize(row->items);
}

}  // namespace

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    auto* main = WidgetOf<QMainWindow>(parent);
    if (IsCreated() || !main)
        return FALSE;
    auto& bar =
        NativeWindow::Create<QToolBar>(*this, parent, static_cast<int>(id), style | WS_CHILD);
    auto* row = new ButtonRow;
    bar.addWidget(row);
    NativeWindow::Of(this)->SetClient(row);
    bar.setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    bar.setFloatable(false);
    main->addToolBar(&bar);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId)
{
    ButtonRow* row = RowOf(this);
    const std::vector<ToolBarButton>* buttons = FindToolBar(resourceId);
    if (!row || !buttons)
        return FALSE;
    // The list is emptied before the old buttons are deleted, so it holds no dangling pointers
    // meanwhile. Separators have a null button, which `delete` accepts.
    for (const ButtonRow::Item& old : std::exchange(row->items, {}))
        delete old.button;
    for (const ToolBarButton& button : *buttons)
        row->Add(*GetParent(), button);
    row->Arrange();
    return TRUE;
}

// Gives the first match, so 0 finds the first separator. -1 means that there is none.
int CToolBar::CommandToIndex(UINT command) const
{
    const ButtonRow* row = RowOf(this);
    for (int index = 0; HasItem(row, index); ++index) {
        if (row->items[static_cast<std::size_t>(index)].command == command)
            return index;
    }
    return -1;
}

// For `TBBS_SEPARATOR` the button is deleted and the gap keeps `command`, so `CommandToIndex`
// still finds it. For another style `width` is ignored and only the number that `CommandToIndex`
// looks for changes.
void CToolBar::SetButtonInfo(int index, UINT command, UINT style, int width)
{
    ButtonRow* row = RowOf(this);
    if (!HasItem(row, index))
        return;
    ButtonRow::Item& item = row->items[static_cast<std::size_t>(index)];
    item.command = command;
    if (style == TBBS_SEPARATOR) {
        delete std::exchange(item.button, nullptr);
        item.width = width;
    }
    row->Arrange();
}

void CToolBar::GetItemRect(int index, CRect* rect) const
{
    const ButtonRow* row = RowOf(this);
    *rect = HasItem(row, index) ? FromQRect(row->AreaOf(static_cast<std::size_t>(index))) : CRect();
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, so a control's own reflected handler, or an `OnCommand` of the
    // bar, can answer before the parent does.
    const LRESULT handled = CWnd::WindowProc(message, wParam, lParam);
    if (message != WM_COMMAND || handled || !GetParent())
        return handled;
    return GetParent()->OnCommand(LOWORD(wParam), HIWORD(wParam));
}
