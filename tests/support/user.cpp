/*
 * Sends mouse, key and input events to the toolkit widget behind a `CWnd`, and reads back pictures
 * and focus. Most actions pass through `With`, which dispatches the waiting messages before and
 * after, so that a test sees the queued effects as soon as the action returns. A modal dialog
 * blocks the call that opened it, so `WhenDialogOpens` waits on a timer that runs in the dialog's
 * own event loop and plays the script from there. `MessageBoxes` instead replaces the handler, so
 * no box has to be clicked.
 */
#include "support/user.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "platform/base/code_page.h"
#include "platform/base/path.h"
#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/private/native_window.h"

namespace user {
namespace {

/// Lets the window settle, acts on its widget, and dispatches what follows from that.
template <class Widget = QWidget, class Action>
void With(const CWnd* window, Action action)
{
    // Waiting messages may still change the widget, so it is looked up only after them.
    DispatchWaitingMessages();
    auto* widget = WidgetOf<Widget>(window);
    // A failed assertion leaves only this function. The caller goes on, and returns whatever its
    // result was set to at first.
    ASSERT_NE(widget, nullptr) << "The window is missing or of another kind.";
    action(*widget);
    // The action may have destroyed the widget, so it is not touched from here on.
    DispatchWaitingMessages();
}

// `held` is the state after the event, as Qt has it: a press includes its own button, a release
// does not. The event goes straight to `widget` without a search by position, so `at` may lie
// outside it.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers keys = {})
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(&widget, &event);
}

void ClickAt(QWidget& widget, QPoint at)
{
    // The press alone may delete the widget. The pointer then turns null and the release is left
    // out.
    const QPointer<QWidget> alive = &widget;
    // A test of the bit, not of equality: `StrongFocus` contains `ClickFocus`, while `TabFocus`
    // does not.
    if ((widget.focusPolicy() & Qt::ClickFocus) != 0)
        widget.setFocus(Qt::MouseFocusReason);
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    if (alive)
        SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
}

void Activate(QWidget& widget)
{
    widget.activateWindow();
    // Lets the activation take effect before the caller sends keys.
    QApplication::processEvents();
}

QPoint MiddleOfItem(QAbstractItemView& list, int index)
{
    const QModelIndex item = list.model()->index(index, 0);
    // GoogleTest's fatal assertions cannot be used in a function that returns a value, so this one
    // notes the failure and goes on.
    EXPECT_TRUE(item.isValid()) << "There is no item " << index;
    list.scrollTo(item);
    // Clipped to the visible part, since an item can be wider than the list. One of 300 pixels
    // from x = 0 in a viewport of 100 is clicked at x = 49, not outside at 149.
    return (list.visualRect(item) & list.viewport()->rect()).center();
}

CWnd* WindowOf(const QWidget* widget)
{
    for (const NativeWindow* native : NativeWindow::All()) {
        if (native->GetWidget() == widget)
            return &native->Owner();
    }
    // The toolkit's own dialogs, such as those for colours and files, have no `CWnd` and end up
    // here.
    return nullptr;
}

bool IsCommand(const QAction* action, UINT command)
{
    // An action without the property reads as 0, so `command` must not be 0.
    return action && action->property("command").toUInt() == command;
}

QImage Grab(QWidget& widget, const char* name)
{
    const QImage picture = widget.grab().toImage();
    if (const QString folder = qEnvironmentVariable("QUENDA2_SCREENSHOTS");
        name && !folder.isEmpty())
        picture.save(QDir(folder).filePath(QString(name) + ".png"));
    return picture;
}

}  // namespace

void Click(const CWnd* control)
{
    With(control, [](QWidget& widget) {
        const auto* button = qobject_cast<QAbstractButton*>(&widget);
        const bool onBox = button && button->isCheckable();
        // A check box reacts only on its box and label, so the middle of a wide one could miss.
        // One 20 pixels high is clicked at (6, 10).
        ClickAt(widget, onBox ? QPoint(6, widget.height() / 2) : widget.rect().center());
    });
}

void Click(const CWnd* window, CPoint point, Qt::KeyboardModifiers keys)
{
    // Press and release each dispatch messages, so the window handles the first before the second
    // comes. Unlike `ClickAt`, this does not set the focus.
    Press(window, point, Qt::LeftButton, keys);
    Release(window, point, Qt::LeftButton, keys);
}

void Press(const CWnd* window, CPoint point, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    With(window, [&](QWidget& widget) {
        SendMouse(widget, QEvent::MouseButtonPress, {point.x, point.y}, button, button, keys);
    });
}

void Move(const CWnd* window, CPoint point, Qt::MouseButtons held)
{
    With(window, [&](QWidget& widget) {
        SendMouse(widget, QEvent::MouseMove, {point.x, point.y}, Qt::NoButton, held);
    });
}

void Release(const CWnd* window, CPoint point, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    With(window, [&](QWidget& widget) {
        SendMouse(widget, QEvent::MouseButtonRelease, {point.x, point.y}, button, {}, keys);
    });
}

void Drag(const CWnd* window, CPoint from, CPoint to, Qt::MouseButton button)
{
    Press(window, from, button);
    // The stop halfway gives the window two moves with the button held. From (0, 0) to (10, 20) it
    // passes (5, 10).
    Move(window, CRect(from, to).CenterPoint(), button);
    Move(window, to, button);
    Release(window, to, button);
}

void TurnWheel(const CWnd* window, CPoint point, int notches)
{
    With(window, [&](QWidget& widget) {
        const QPoint at(point.x, point.y);
        // Qt counts a wheel's turn in the same unit, 120 to a notch: two notches send 240.
        QWheelEvent event(at, widget.mapToGlobal(at), {}, {0, notches * WHEEL_DELTA}, {}, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &event);
    });
}

void PressKey(const CWnd* window, const char* key)
{
    With(window, [&](QWidget& widget) {
        // Qt's shortcuts work only in the active window.
        Activate(widget);
        QWidget* focus = widget.window()->focusWidget();
        // Only the first combination of a sequence is sent.
        const QKeyCombination keys = QKeySequence(key)[0];
        // If the focus lies outside `window`, the key goes to the window's own widget.
        QTest::keyClick(focus && widget.isAncestorOf(focus) ? focus : &widget, keys.key(),
                        keys.keyboardModifiers());
    });
}

void Type(const CWnd* control, const char* text)
{
    With(control, [&](QWidget& widget) {
        Activate(widget);
        widget.setFocus();
        // Selects and deletes the old text first, as the committed text would otherwise be
        // inserted into it. An empty `text` thus leaves the control empty.
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&widget, Qt::Key_Backspace);
        // As from an input method, since a key has no code for most characters.
        QInputMethodEvent input;
        input.setCommitString(text);
        QApplication::sendEvent(&widget, &input);
    });
}

bool HasFocus(const CWnd* control)
{
    DispatchWaitingMessages();
    const QWidget* widget = WidgetOf(control);
    // Asks for the focus within the window, which `QWidget::hasFocus` would deny while the window
    // is inactive. A missing widget gives false and does not fail the test.
    return widget && widget->window()->focusWidget() == widget;
}

void ChooseItem(const CWnd* control, int index)
{
    if (!WidgetOf<QComboBox>(control)) {
        With<QAbstractItemView>(control, [&](QAbstractItemView& list) {
            list.setFocus();
            // An item view takes its mouse events in its viewport, and item positions are relative
            // to that.
            ClickAt(*list.viewport(), MiddleOfItem(list, index));
        });
        return;
    }
    With<QComboBox>(control, [&](QComboBox& combo) {
        // A user could not open a disabled combo either, so the choice stays as it was.
        if (!combo.isEnabled())
            return;
        combo.setFocus();
        combo.showPopup();
        QWidget& list = *combo.view()->viewport();
        const QPoint at = MiddleOfItem(*combo.view(), index);
        // The open list highlights the item under the pointer, so the move comes before the click.
        SendMouse(list, QEvent::MouseMove, at, Qt::NoButton, {});
        ClickAt(list, at);
    });
}

void DoubleClickItem(const CWnd* listBox, int index)
{
    ChooseItem(listBox, index);
    With<QAbstractItemView>(listBox, [&](QAbstractItemView& list) {
        const QPoint at = MiddleOfItem(list, index);
        // `ChooseItem` has sent the first press and release. The toolkit reports the second press
        // of a double click as this event, followed by a release.
        SendMouse(*list.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton,
                  Qt::LeftButton);
        SendMouse(*list.viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
    });
}

void ChooseTab(const CWnd* sheet, int index)
{
    With(sheet, [&](const QWidget& widget) {
        auto* tabs = widget.findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        ClickAt(*tabs, tabs->tabRect(index).center());
    });
}

bool ChooseCommand(const CWnd* frameOrToolBar, UINT command)
{
    bool enabled = false;
    With(frameOrToolBar, [&](const QWidget& widget) {
        for (QMenu* menu : widget.findChildren<QMenu*>()) {
            for (QAction* entry : menu->actions()) {
                if (!IsCommand(entry, command))
                    continue;
                // Read before the click, since the command itself may change it. A disabled entry
                // is clicked all the same.
                enabled = entry->isEnabled();
                // `popup` returns at once, unlike `exec`, and lays the menu out, so that the
                // entry's place is known.
                menu->popup(widget.pos());
                menu->setActiveAction(entry);
                ClickAt(*menu, menu->actionGeometry(entry).center());
                // A click on a disabled entry leaves the menu open.
                menu->close();
                return;
            }
        }
        for (QToolButton* button : widget.findChildren<QToolButton*>()) {
            if (IsCommand(button->defaultAction(), command)) {
                enabled = button->isEnabled();
                ClickAt(*button, button->rect().center());
                return;
            }
        }
        ADD_FAILURE() << "Nothing offers the command " << command;
    });
    return enabled;
}

void Close(const CWnd* window)
{
    // The window gets a close event and may refuse it.
    With(window, [](QWidget& widget) { widget.close(); });
}

WhenDialogOpens::WhenDialogOpens(std::function<void(CWnd*)> script)
{
    QtApplication();
    // A dialog that is already open is not the awaited one. This is what lets a script declare
    // another for a dialog opened from its own.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(&timer_, &QTimer::timeout, [this, before, run = std::move(script)] {
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == before)
            return;
        // Stopped before the script, which may run event loops of its own, where the timer would
        // fire again. The destructor also takes a stopped timer as proof that a dialog came.
        timer_.stop();
        DispatchWaitingMessages();
        run(WindowOf(dialog));
        // The script may have closed or deleted the dialog. One left open would keep the modal
        // call from returning.
        if (dialog && dialog->isVisible())
            dialog->close();
    });
    // An interval of 0 fires on each pass of the event loop, so also in the loop of the modal
    // dialog.
    timer_.start(0);
}

WhenDialogOpens::~WhenDialogOpens()
{
    EXPECT_FALSE(timer_.isActive()) << "No dialog was opened.";
}

INT_PTR RunModal(CDialog& dialog, const std::function<void()>& script)
{
    // Named, so that it lives until `DoModal` has returned and its check comes after that.
    const WhenDialogOpens opened([&](CWnd*) { script(); });
    return dialog.DoModal();
}

void PickColour(COLORREF colour)
{
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(ToQColor(colour));
    dialog->accept();
}

void PickFiles(const std::vector<CString>& paths)
{
    // Held as a `QDialog` because `accept` is protected in `QFileDialog`.
    QDialog* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QStringList names;
    for (const CString& path : paths)
        names.append(QString::fromStdString(ToNativePath(path)));
    // Several names are typed in quotes with a space between, as in "a.dxf" "b.dxf"; a single one
    // is typed bare.
    const QString typed = names.size() == 1 ? names.front() : '"' + names.join("\" \"") + '"';
    // This is the object name of the field in Qt's own file dialog; a native one has no such
    // child.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
    dialog->accept();
}

// The handler reads `answer` at each box, so a test can change it between two. It holds `this`,
// which is why the class cannot be copied.
MessageBoxes::MessageBoxes(int button)
    : answer(button), previous_(SetMessageBoxHandler([this](const CString& text, UINT) {
          texts.push_back(sjis::ToUtf8(text.View()));
          return answer;
      }))
{}

MessageBoxes::~MessageBoxes()
{
    // Puts back the handler found at construction, so nested objects must end in reverse order.
    SetMessageBoxHandler(std::move(previous_));
}

QImage Screenshot(const CWnd* window, const char* name)
{
    // Stays a null image if the window is missing.
    QImage picture;
    With(window, [&](QWidget& widget) { picture = Grab(widget, name); });
    return picture;
}

QImage ScreenshotOfOpenList(const CWnd* combo, const char* name)
{
    QImage picture;
    With<QComboBox>(combo, [&](QComboBox& box) {
        box.showPopup();
        DispatchWaitingMessages();
        // The list opens in a window of its own, so a picture of the combo would not show it.
        picture = Grab(*box.view()->window(), name);
        box.hidePopup();
    });
    return picture;
}

COLORREF PixelOf(const QImage& picture, int x, int y)
{
    return FromQColor(picture.pixelColor(x, y));
}

}  // namespace user
