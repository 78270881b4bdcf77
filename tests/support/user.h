#pragma once

#include <QImage>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/windows/dialog.h"
#include "platform/windows/message_box.h"

/// Uses windows as a person does, through the toolkit's real mouse and key events. Each action
/// then dispatches the waiting messages. A window that is null or not created fails the test.
/// Texts are UTF-8.
namespace user {

/// In the middle of a button; on the box of a check box or radio button.
void Click(const CWnd* control);

// `point` is in the window's client pixels, and may lie outside it.
void Click(const CWnd* window, CPoint point, Qt::KeyboardModifiers keys = {});
void Press(const CWnd* window, CPoint point, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers keys = {});
void Move(const CWnd* window, CPoint point, Qt::MouseButtons held = {});
void Release(const CWnd* window, CPoint point, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers keys = {});
void Drag(const CWnd* window, CPoint from, CPoint to, Qt::MouseButton button = Qt::LeftButton);
/// Positive is away from the user.
void TurnWheel(const CWnd* window, CPoint point, int notches);

/// Such as "Return", "Esc", "Tab" or "Ctrl+Z". It goes to whatever has the focus inside `window`.
void PressKey(const CWnd* window, const char* key);
/// Types over the text of an edit or an editable combo.
void Type(const CWnd* control, const char* text);
bool HasFocus(const CWnd* control);

/// Clicks an item of a list box, or opens a combo and clicks it there.
void ChooseItem(const CWnd* control, int index);
void DoubleClickItem(const CWnd* listBox, int index);
void ChooseTab(const CWnd* sheet, int index);
/// Clicks the menu entry, or with a tool bar its button. Returns whether it was enabled.
bool ChooseCommand(const CWnd* frameOrToolBar, UINT command);
/// Clicks the close box.
void Close(const CWnd* window);

/// Runs `script` once the next modal dialog is up. So declare it before the action that opens the
/// dialog; scripts can nest. A dialog that the script leaves open is then cancelled.
///
/// The script gets the dialog, or null for a colour or file dialog. If it never ran, the test
/// fails.
class [[nodiscard]] WhenDialogOpens {
public:
    explicit WhenDialogOpens(std::function<void(CWnd* dialog)> script);
    ~WhenDialogOpens();

private:
    QTimer timer_;
};

/// `DoModal`, with `script` as the user.
INT_PTR RunModal(CDialog& dialog, const std::function<void()>& script);

// For the script of a colour or a file dialog: each fills it in and confirms it.
void PickColour(COLORREF colour);
void PickFiles(const std::vector<CString>& paths);

/// Answers the message boxes while it lives, and keeps their texts.
class MessageBoxes {
public:
    explicit MessageBoxes(int button = IDOK);
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    int answer;
    std::vector<std::string> texts;

private:
    MessageBoxHandler previous_;
};

// With a `name`, the picture is also saved in the folder that QUENDA2_SCREENSHOTS names, if set.
QImage Screenshot(const CWnd* window, const char* name = nullptr);
QImage ScreenshotOfOpenList(const CWnd* combo, const char* name = nullptr);
COLORREF PixelOf(const QImage& picture, int x, int y);

}  // namespace user
