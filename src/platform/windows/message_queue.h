#pragma once

#include <functional>

#include "platform/base/export.h"
#include "platform/windows/messages.h"

// The queue of the user-interface thread. Posted messages and input come first, in order; then
// WM_PAINT, for as long as a window is invalid.

constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;

/// The next message for `window` (null: any) numbered `first` to `last` (both 0: any), without
/// waiting. Removing WM_PAINT leaves its window invalid; dispatching it does not.
///
/// Cheap enough to call for every object of a drawing: the toolkit is asked for input only every
/// few milliseconds, and not at all while there is no native window.
PLATFORM_API BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove);

/// Controls get their characters from the toolkit's input method, so no message needs translating.
constexpr BOOL TranslateMessage(const MSG* /*msg*/)
{
    return FALSE;
}

/// Hands the message to its window, if that still exists.
PLATFORM_API LRESULT DispatchMessage(const MSG* msg);

/// If the message that `PeekMessage` last removed was never dispatched, makes it the next one again
/// and returns TRUE. With this a host recovers the command that stopped a drawing.
PLATFORM_API BOOL PutBackUndispatchedMessage();

/// Ends the modal loops and then the application's. Only they see the request, so a long operation
/// that pumps messages cannot swallow it.
PLATFORM_API void PostQuitMessage(int exitCode);

/// Takes the input that has arrived and dispatches messages until none is waiting.
PLATFORM_API void DispatchWaitingMessages();

/// Dispatches messages, waiting for them, while `goOn` holds and nobody has asked to quit. Without
/// the toolkit or a link to another program nothing can arrive, and it does not wait.
PLATFORM_API void RunMessagesWhile(const std::function<bool()>& goOn);
