/*
 * Turns Qt mouse and wheel events into messages, with buttons and modifier keys in the first
 * parameter and the position in the window's client pixels in the second. One table of key states
 * serves the whole process: `GetKeyState` reads it, and a pointer message brings Shift and Ctrl up
 * to date before it is built. Events with no matching message give `nullopt`.
 */
#include "platform/windows/private/input.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <bitset>
#include <limits>

#include "platform/windows/keyboard.h"
#include "platform/windows/private/native_window.h"

namespace {

constexpr int kKeyCount = 256;

std::bitset<kKeyCount> keysDown;

MSG PointerMessage(const QSinglePointEvent& event, UINT message, const CWnd& window, int turn = 0)
{
    // The event's own modifiers win over the table, so a Shift released unnoticed is put right by
    // the next pointer event.
    SetKeyState(VK_SHIFT, event.modifiers().testFlag(Qt::ShiftModifier));
    SetKeyState(VK_CONTROL, event.modifiers().testFlag(Qt::ControlModifier));
    const UINT flags = (event.buttons().testFlag(Qt::LeftButton) ? MK_LBUTTON : 0) |
                       (event.buttons().testFlag(Qt::RightButton) ? MK_RBUTTON : 0) |
                       (event.buttons().testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0) |
                       (keysDown[VK_SHIFT] ? MK_SHIFT : 0) |
                       (keysDown[VK_CONTROL] ? MK_CONTROL : 0);
    const QPoint global = event.globalPosition().toPoint();
    CPoint point(global.x(), global.y());
    window.ScreenToClient(&point);
    // The flags fill the low word and the wheel's turn the high word. One notch forward with Ctrl
    // held gives `MK_CONTROL` below and 120 above; other messages have 0 there.
    return {window.m_hWnd, message, MAKELONG(static_cast<int>(flags), turn), PackPoint(point)};
}

std::optional<MSG> PressMessage(const QMouseEvent& event, const CWnd& window)
{
    switch (event.button()) {
        case Qt::LeftButton: return PointerMessage(event, WM_LBUTTONDOWN, window);
        case Qt::RightButton: return PointerMessage(event, WM_RBUTTONDOWN, window);
        case Qt::MiddleButton: return PointerMessage(event, WM_MBUTTONDOWN, window);
        default: return std::nullopt;
    }
}

std::optional<MSG> ReleaseMessage(const QMouseEvent& event, const CWnd& window)
{
    // Only the left button has a release message; letting go of the others yields nothing.
    if (event.button() != Qt::LeftButton)
        return std::nullopt;
    return PointerMessage(event, WM_LBUTTONUP, window);
}

}  // namespace

short GetKeyState(int key)
{
    const bool down = key >= 0 && key < kKeyCount && keysDown[static_cast<std::size_t>(key)];
    // The smallest `short` has just its sign bit set, hence the negative result. Keys outside 0 to
    // 255 read as up.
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
        case QEvent::MouseButtonPress:
        // Qt sends this in place of the second press, so a double click arrives as two button-down
        // messages.
        case QEvent::MouseButtonDblClick:
            return PressMessage(static_cast<const QMouseEvent&>(event), window);
        case QEvent::MouseButtonRelease:
            return ReleaseMessage(static_cast<const QMouseEvent&>(event), window);
        case QEvent::MouseMove:
            return PointerMessage(static_cast<const QMouseEvent&>(event), WM_MOUSEMOVE, window);
        case QEvent::Wheel: {
            const auto& wheel = static_cast<const QWheelEvent&>(event);
            return PointerMessage(wheel, WM_MOUSEWHEEL, window, wheel.angleDelta().y());
        }
        default: return std::nullopt;
    }
}
