/*
 * Gets the answer to a message from the first of three sources that applies: an installed handler,
 * a modal Qt box, or standard error with `IDOK`. For the Qt box the type is split by masks into
 * buttons and icon, and the button clicked is mapped back to its ID.
 */
#include "platform/windows/message_box.h"

#include <QMessageBox>
#include <iostream>

#include "platform/base/code_page.h"
#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/application.h"
#include "platform/windows/private/message_loop.h"
#include "platform/windows/private/native_window.h"

namespace {

// `MB_YESNO | MB_ICONQUESTION` is 0x24: the low four bits give 4, the buttons, and the next four
// 0x20, the icon.
constexpr UINT kButtonBits = 0x0F;
constexpr UINT kIconBits = 0xF0;

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::StandardButtons Buttons(UINT type)
{
    switch (type & kButtonBits) {
        case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
        case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
        default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon Icon(UINT type)
{
    switch (type & kIconBits) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        // Serves `MB_ICONEXCLAMATION` and also a type that names no icon.
        default: return QMessageBox::Warning;
    }
}

int Answer(QMessageBox::StandardButton button)
{
    switch (button) {
        case QMessageBox::Ok: return IDOK;
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        // Also reached when no button was clicked, as when a quit ends the modal loop.
        default: return IDCANCEL;
    }
}

int AskUser(const CString& text, UINT type)
{
    // A window that still held the mouse would keep it from the box.
    ReleaseCapture();
    const CString title = AfxGetApp() ? AfxGetApp()->GetName() : CString();
    QMessageBox box(Icon(type), ToQString(title), ToQString(text), Buttons(type));
    // Otherwise Qt could take text that looks like markup for rich text.
    box.setTextFormat(Qt::PlainText);
    RunModalWidget(box, CWnd::GetSafeOwner());
    return Answer(box.standardButton(box.clickedButton()));
}

}  // namespace

int AfxMessageBox(const CString& text, UINT type)
{
    if (Handler())
        return Handler()(text, type);
    if (!NativeWindow::All().empty() && HasDisplay())
        return AskUser(text, type);
    std::cerr << sjis::ToUtf8(text.View()) << '\n';
    return IDOK;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}
