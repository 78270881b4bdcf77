/*
 * Builds a status bar out of labels and finds each pane again by its number, which is kept as the
 * label's object name. `Create` makes pane 0, which takes the spare width, and `AddPanes` appends
 * panes of fixed width after it. Reading or writing a pane that is not there gives an empty result
 * or does nothing.
 */
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/control_bars.h"
#include "platform/windows/private/native_window.h"

namespace {

QLabel* PaneOf(const CWnd* bar, int index)
{
    const QWidget* widget = WidgetOf(bar);
    return widget ? widget->findChild<QLabel*>(QString::number(index)) : nullptr;
}

/// Panes are permanent widgets, which the toolkit's own messages do not cover.
QLabel& AddPane(QStatusBar& bar, int stretch)
{
    auto* pane = new QLabel;
    // The name is the number of labels already in the bar, so it must be set before the label
    // joins them.
    pane->setObjectName(QString::number(bar.findChildren<QLabel*>().size()));
    pane->setTextFormat(Qt::PlainText);
    bar.addPermanentWidget(pane, stretch);
    pane->show();
    return *pane;
}

}  // namespace

BOOL CStatusBar::Create(CWnd* parent)
{
    auto* main = WidgetOf<QMainWindow>(parent);
    if (IsCreated() || !main)
        return FALSE;
    auto& bar =
        NativeWindow::Create<QStatusBar>(*this, parent, AFX_IDW_STATUS_BAR, WS_CHILD | WS_VISIBLE);
    main->setStatusBar(&bar);
    // A long text is cut off and does not widen the frame.
    AddPane(bar, 1).setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return TRUE;
}

void CStatusBar::AddPanes(std::initializer_list<int> widths)
{
    if (auto* bar = WidgetOf<QStatusBar>(this)) {
        for (const int width : widths)
            AddPane(*bar, 0).setFixedWidth(width);
    }
}

void CStatusBar::SetPaneText(int index, const CString& text)
{
    if (QLabel* pane = PaneOf(this, index))
        pane->setText(ToQString(text));
}

CString CStatusBar::GetPaneText(int index) const
{
    const QLabel* pane = PaneOf(this, index);
    return pane ? FromQString(pane->text()) : CString();
}

void CStatusBar::GetItemRect(int index, CRect* rect) const
{
    const QLabel* pane = PaneOf(this, index);
    if (pane) {
        // Pending layouts run now, the window's before the bar's, or the geometry could still be
        // that from before the last change.
        pane->window()->layout()->activate();
        WidgetOf(this)->layout()->activate();
    }
    *rect = pane ? FromQRect(pane->geometry()) : CRect();
}
