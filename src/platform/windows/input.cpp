#include "platform/windows/private/input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <bitset>
#include <limits>

#include "platform/windows/keyboard.h"
#include "platform/windows/private/native_window.h"

namespace {

constexpr int kKeyCount = 256;

std::bitset<kKeyCount> keysDown;

int VirtualKey(int key)
{
    switch (key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Delete: return VK_DELETE;
        default: return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ? key : 0;
    }
}

void FollowModifiers(const QInputEvent& event)
{
    SetKeyState(VK_SHIFT, event.modifiers().testFlag(Qt::ShiftModifier));
    SetKeyState(VK_CONTROL, event.modifiers().testFlag(Qt::ControlModifier));
    SetKeyState(VK_MENU, event.modifiers().testFlag(Qt::AltModifier));
}

std::optional<MSG> KeyMessage(const QKeyEvent& event, UINT message, const CWnd& window)
{
    FollowModifiers(event);
    const int key = VirtualKey(event.key());
    if (key == 0)
        return std::nullopt;
    SetKeyState(key, message == WM_KEYDOWN);
    return MSG{window.m_hWnd, message, static_cast<WPARAM>(key)};
}

MSG PointerMessage(const QSinglePointEvent& event, UINT message, const CWnd& window, int turn = 0)
{
    FollowModifiers(event);
    const UINT flags = (event.buttons().testFlag(Qt::LeftButton) ? MK_LBUTTON : 0) |
                       (event.buttons().testFlag(Qt::RightButton) ? MK_RBUTTON : 0) |
                       (event.buttons().testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0) |
                       (keysDown[VK_SHIFT] ? MK_SHIFT : 0) |
                       (keysDown[VK_CONTROL] ? MK_CONTROL : 0);
    const QPoint global = event.globalPosition().toPoint();
    CPoint point(global.x(), global.y());
    window.ScreenToClient(&point);
    return {window.m_hWnd, message, MAKELONG(static_cast<int>(flags), turn), PackPoint(point)};
}

std::optional<MSG> ButtonMessage(const QMouseEvent& event, bool down, const CWnd& window)
{
    switch (event.button()) {
        case Qt::LeftButton:
            return PointerMessage(event, down ? WM_LBUTTONDOWN : WM_LBUTTONUP, window);
        case Qt::RightButton:
            return PointerMessage(event, down ? WM_RBUTTONDOWN : WM_RBUTTONUP, window);
        case Qt::MiddleButton:
            return PointerMessage(event, down ? WM_MBUTTONDOWN : WM_MBUTTONUP, window);
        default: return std::nullopt;
    }
}

}  // namespace

short GetKeyState(int key)
{
    const bool down = key >= 0 && key < kKeyCount && keysDown[static_cast<std::size_t>(key)];
    return down ? std::numeric_limits<short>::min() : short{0};
}

void SetKeyState(int key, bool down)
{
    if (key >= 0 && key < kKeyCount)
        keysDown[static_cast<std::size_t>(key)] = down;
}

void ReleaseAllKeys()
{
    keysDown.reset();
}

std::optional<MSG> TranslateInput(const QEvent& event, const CWnd& window)
{
    switch (event.type()) {
        case QEvent::KeyPress:
            return KeyMessage(static_cast<const QKeyEvent&>(event), WM_KEYDOWN, window);
        case QEvent::KeyRelease:
            return KeyMessage(static_cast<const QKeyEvent&>(event), WM_KEYUP, window);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return ButtonMessage(static_cast<const QMouseEvent&>(event), true, window);
        case QEvent::MouseButtonRelease:
            return ButtonMessage(static_cast<const QMouseEvent&>(event), false, window);
        case QEvent::MouseMove:
            return PointerMessage(static_cast<const QMouseEvent&>(event), WM_MOUSEMOVE, window);
        case QEvent::Wheel: {
            const auto& wheel = static_cast<const QWheelEvent&>(event);
            return PointerMessage(wheel, WM_MOUSEWHEEL, window, wheel.angleDelta().y());
        }
        default: return std::nullopt;
    }
}
