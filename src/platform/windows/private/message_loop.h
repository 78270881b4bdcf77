#pragma once

#include "platform/windows/message_queue.h"

class CWnd;
class QWidget;

// What the rest of the window layer needs of the queue.

void QueueMessage(const MSG& msg);
void QueuePaint(HWND window);
void CancelPaint(HWND window);
void CancelMessages(HWND window);

/// Ends a request to quit and returns its exit code; 0 when there was none.
int TakeExitCode();

/// Dispatches messages while `goOn` holds, for a modal window over `owner`, which may be null. Then
/// it makes `owner` the active window again, which not every desktop does when a window goes.
void RunModalLoop(const CWnd* owner, const std::function<bool()>& goOn);

/// Shows a top-level widget modally over `owner`, which may be null, until it is hidden.
void RunModalWidget(QWidget& widget, const CWnd* owner);
