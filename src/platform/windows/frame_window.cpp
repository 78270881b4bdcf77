/*
 * Builds frame windows from Qt's main window, MDI area and subwindows, and turns menu choices,
 * shortcuts and close buttons into queued messages. The handlers therefore run from the message
 * loop and not inside a Qt callback. Idle work asks the frame through `OnUpdateCommand` which
 * actions are enabled. The order of the client window's children decides which child frame is
 * active, and activation in the MDI area is carried over to that order.
 */
#include "platform/windows/frame_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include "platform/windows/private/command_action.h"
#include "platform/windows/private/message_loop.h"
#include "platform/windows/private/native_window.h"
#include "platform/windows/resources.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNAMIC(CMDIChildWnd, CWnd)

namespace {

constexpr QSize kFirstFrameSize(1200, 800);
constexpr char kCommandProperty[] = "command";

/// Leaves it to the window whether it closes.
template <class Base>
class AsksBeforeClosing : public Base {
public:
    explicit AsksBeforeClosing(NativeWindow& native) : native_(native) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps Qt from closing the window by itself; whoever handles WM_CLOSE
        // decides. While the window is disabled the request is dropped.
        event->ignore();
        if (this->isEnabled())
            native_.Owner().PostMessage(WM_CLOSE);
    }

private:
    NativeWindow& native_;
};

/// They are not the action's own shortcuts: an action is enabled only once the queue has run empty,
/// and a key that is typed ahead of that would be lost.
void AddAccelerators(CWnd& frame, QAction& action, const MenuEntry& entry)
{
    if (*entry.accelerator == '\0')
        return;
    // An entry may list several key sequences. All of them trigger the command, but the menu text
    // shows only the first, after a tab.
    const QList<QKeySequence> keys = QKeySequence::listFromString(entry.accelerator);
    action.setText(action.text() + '\t' + keys.front().toString());
    auto* shortcut = new QShortcut(WidgetOf(&frame));
    shortcut->setKeys(keys);
    QObject::connect(shortcut, &QShortcut::activated,
                     [msg = MSG{frame.m_hWnd, WM_COMMAND, entry.command}] { QueueMessage(msg); });
}

void AddMenus(CWnd& frame, QMenuBar& bar, const std::vector<PopupMenu>& menus)
{
    for (const PopupMenu& popup : menus) {
        QMenu* menu = bar.addMenu(popup.title);
        for (const MenuEntry& entry : popup.entries) {
            if (entry.command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = MakeCommandAction(frame, entry.command, entry.text, menu);
            AddAccelerators(frame, *action, entry);
            menu->addAction(action);
        }
    }
}

void UpdateCommandActions(CWnd& frame)
{
    for (QAction* action : WidgetOf(&frame)->findChildren<QAction*>()) {
        CCmdUI state;
        // An action without the property, such as a separator, reads as command 0 and is left
        // alone.
        state.m_nID = action->property(kCommandProperty).toUInt();
        if (state.m_nID == 0)
            continue;
        frame.OnUpdateCommand(state);
        action->setEnabled(state.enabled);
    }
}

/// Where the newest child frame lies when it is not maximised: they cascade within the area.
QRect NextPlaceIn(const QMdiArea& area)
{
    constexpr int kPlaces = 4;
    // The count includes the new child, so it must be in the area already. In an area of 1600 by
    // 800 the step is 100 by 50: the fourth child lies at (300, 150), is 1200 by 600 and still
    // fits, and the fifth starts again at (0, 0).
    const int place = static_cast<int>(area.subWindowList().size() - 1) % kPlaces;
    const QSize step = area.size() / (4 * kPlaces);
    return {QPoint(step.width(), step.height()) * place, area.size() * 3 / 4};
}

/// Tells the MDI frame, too.
void RaiseChildFrame(CWnd& child)
{
    // The child is raised before the frame is told, so that `MDIGetActive` finds it from within
    // `OnMDIActivate`.
    child.BringWindowToTop();
    const CWnd* client = child.GetParent();
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(client ? client->GetParent() : nullptr))
        frame->OnMDIActivate();
}

}  // namespace

QAction* MakeCommandAction(CWnd& frame, UINT command, const char* text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setProperty(kCommandProperty, command);
    // The handle is captured, not the frame: a command for a window that is gone finds no target
    // in `DispatchMessage` and is dropped.
    QObject::connect(action, &QAction::triggered, [window = frame.m_hWnd, command] {
        QueueMessage({window, WM_COMMAND, command});
    });
    return action;
}

BOOL CFrameWnd::Create(const CString& title, UINT menuId)
{
    const std::vector<PopupMenu>* menus = FindMenu(menuId);
    // An unknown menu fails here, before a native window exists. Menu 0 means none and is no
    // failure.
    if (IsCreated() || (menuId != 0 && !menus))
        return FALSE;
    auto& main =
        NativeWindow::Create<AsksBeforeClosing<QMainWindow>>(*this, nullptr, 0, WS_CAPTION);
    // On a screen with 1366 by 728 pixels available the frame starts at 1200 by 728.
    main.resize(kFirstFrameSize.boundedTo(main.screen()->availableSize()));
    SetWindowText(title);
    if (menus)
        AddMenus(*this, *main.menuBar(), *menus);
    NativeWindow::Of(this)->onIdle = [this] { UpdateCommandActions(*this); };
    return TRUE;
}

CMDIFrameWnd::CMDIFrameWnd()
{
    // Linked here and not in `Create`, so that child frames can join and find this frame even when
    // it has no native window.
    client_.SetParent(this);
}

BOOL CMDIFrameWnd::Create(const CString& title, UINT menuId)
{
    if (!CFrameWnd::Create(title, menuId))
        return FALSE;
    auto& area = NativeWindow::Create<QMdiArea>(client_, this, 0, WS_CHILD | WS_VISIBLE);
    WidgetOf<QMainWindow>(this)->setCentralWidget(&area);
    QObject::connect(&area, &QMdiArea::subWindowActivated, [this](const QMdiSubWindow* active) {
        // The area reports a widget, so the client's children are searched for the window that
        // owns it. It reports null when no subwindow is active; then the order stays as it is.
        CWnd* child = client_.GetWindow(GW_CHILD);
        while (child && WidgetOf(child) != active)
            child = child->GetWindow(GW_HWNDNEXT);
        if (active && child)
            RaiseChildFrame(*child);
    });
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    return dynamic_cast<CMDIChildWnd*>(client_.GetWindow(GW_CHILD));
}

BOOL CMDIChildWnd::Create(const CString& title, CMDIFrameWnd* frame)
{
    if (IsCreated() || !frame)
        return FALSE;
    CWnd* client = frame->GetMDIClient();
    if (auto* area = WidgetOf<QMdiArea>(client)) {
        auto& child =
            NativeWindow::Create<AsksBeforeClosing<QMdiSubWindow>>(*this, client, 0, WS_CHILD);
        // Without an icon of its own it would show the toolkit's logo.
        child.setWindowIcon(child.style()->standardIcon(QStyle::SP_FileIcon));
        // Its own keys, such as Ctrl+W, would clash with the frame's, and then neither works.
        for (QAction* action : child.actions())
            action->setShortcuts(QList<QKeySequence>());
        // `addSubWindow` gives the child its place under the area's viewport, so it first leaves
        // any parent it has.
        child.setParent(nullptr);
        area->addSubWindow(&child);
        // Set before the child is maximised, so this is the place it takes when it is restored.
        child.setGeometry(NextPlaceIn(*area));
    } else {
        SetParent(client);
    }
    SetWindowText(title);
    ShowWindow(SW_SHOWMAXIMIZED);
    MDIActivate();
    return TRUE;
}

BOOL CMDIChildWnd::DestroyWindow()
{
    // The area would restore the others, and the frame's title would lose the drawing's name.
    const auto* child = WidgetOf<QMdiSubWindow>(this);
    // Both the state and the parent must be read before the window is destroyed, as neither can be
    // asked for afterwards.
    const bool wasMaximised = child && child->isMaximized();
    CWnd* client = GetParent();
    CWnd::DestroyWindow();
    if (CWnd* next = wasMaximised && client ? client->GetWindow(GW_CHILD) : nullptr)
        next->ShowWindow(SW_SHOWMAXIMIZED);
    return TRUE;
}

void CMDIChildWnd::MDIActivate()
{
    // The area signals only a change of its active subwindow. The direct call below also serves a
    // child that was active already and a frame without native windows, so one activation may
    // reach `OnMDIActivate` twice.
    if (auto* area = WidgetOf<QMdiArea>(GetParent()))
        area->setActiveSubWindow(WidgetOf<QMdiSubWindow>(this));
    RaiseChildFrame(*this);
}
