/*
 * Runs a message queue on top of Qt's event loop and the descriptor watches. Posted messages come
 * first, paints only when no wanted message is posted, and idle work when both are used up.
 * Callers either pull messages with `PeekMessage` and `DispatchMessage` or leave that to
 * `RunMessagesWhile`, which blocks once nothing is left to do. All of them share one `Queue`.
 */
#include "platform/windows/message_queue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <ctime>
#include <deque>
#include <optional>

#include "platform/windows/private/descriptor_watch.h"
#include "platform/windows/private/lasting.h"
#include "platform/windows/private/message_loop.h"
#include "platform/windows/private/native_window.h"

namespace {

constexpr LONGLONG kPollMilliseconds = 4;

struct Queue {
    std::deque<MSG> posted;
    // Windows waiting for a paint. They stay here until `CancelPaint`, however often their paint
    // message is taken.
    std::vector<HWND> invalid;
    // The message last taken from `posted`, until its dispatch begins;
    // `PutBackUndispatchedMessage` can return it.
    std::optional<MSG> undispatched;
    // Empty means that no quit is pending, which an exit code of 0 could not express.
    std::optional<int> exitCode;
    LONGLONG nextPoll = 0;

    bool IsEmpty() const { return posted.empty() && invalid.empty(); }
};

Queue& TheQueue()
{
    return Lasting<Queue>();
}

/// The coarse clock is read in a few nanoseconds.
LONGLONG Milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return LONGLONG{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

bool HasNativeWindows()
{
    return !NativeWindow::All().empty();
}

void PollToolkit()
{
    if (QCoreApplication::instance()) {
        DescriptorWatch::JoinToolkit();
        QCoreApplication::processEvents();
    }
    // Set after the events have run, so the pause counts from their end.
    TheQueue().nextPoll = Milliseconds() + kPollMilliseconds;
}

template <class Filter>
bool TakeMessage(MSG& msg, bool remove, Filter isWanted)
{
    Queue& queue = TheQueue();
    if (const auto found = std::ranges::find_if(queue.posted, isWanted);
        found != queue.posted.end()) {
        msg = *found;
        if (remove) {
            queue.undispatched = msg;
            queue.posted.erase(found);
        }
        return true;
    }
    // Paints are made up on the spot, and `remove` has no effect on them.
    for (HWND window : queue.invalid) {
        if (const MSG paint{window, WM_PAINT}; isWanted(paint)) {
            msg = paint;
            return true;
        }
    }
    return false;
}

/// Input is taken before each paint, so that one paint serves all the changes it brings.
bool DispatchNext()
{
    if (TheQueue().posted.empty())
        PollToolkit();
    MSG msg;
    if (!TakeMessage(msg, true, [](const MSG&) { return true; }))
        return false;
    DispatchMessage(&msg);
    return true;
}

void DoIdleWork()
{
    // By index: the work may create windows.
    for (std::size_t i = 0; i < NativeWindow::All().size(); ++i) {
        if (const auto& work = NativeWindow::All()[i]->onIdle)
            work();
    }
}

/// Qt delivers its own posted events before it blocks, and they may already have ended the wait.
void WaitForInput(const std::function<bool()>& stillWaiting)
{
    DescriptorWatch::JoinToolkit();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // Its end breaks the connection, so the lambda cannot run later with references to locals that
    // are gone.
    const QObject connectionScope;
    // Asked at the last moment before blocking; `wakeUp` then makes the wait return at once.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &connectionScope, [&] {
        if (!stillWaiting())
            dispatcher->wakeUp();
    });
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove)
{
    const Queue& queue = TheQueue();
    // Keeps a caller that peeks in a tight loop from running Qt each time: after a poll that ends
    // at 1000 ms, peeks look only at the queue until 1004.
    if ((HasNativeWindows() || DescriptorWatch::AnyExists()) && Milliseconds() >= queue.nextPoll) {
        DescriptorWatch::ServeReady();
        PollToolkit();
    }
    if (queue.IsEmpty())
        return FALSE;
    // Both ends of the range are included, and 0 to 0 means any message. A null `window` accepts
    // all windows.
    const bool anyNumber = first == 0 && last == 0;
    return TakeMessage(*msg, remove == PM_REMOVE, [&](const MSG& candidate) {
        return (!window || candidate.hwnd == window) &&
               (anyNumber || (first <= candidate.message && candidate.message <= last));
    });
}

LRESULT DispatchMessage(const MSG* msg)
{
    // Forgotten before the handler runs, since that may start a nested loop which takes messages
    // of its own.
    TheQueue().undispatched.reset();
    CWnd* window = CWnd::FromHandle(msg->hwnd);
    // The window may have been destroyed since the message was queued.
    if (!window)
        return 0;
    if (msg->message != WM_PAINT)
        return window->SendMessage(msg->message, msg->wParam, msg->lParam);
    window->UpdateWindow();
    return 0;
}

BOOL PutBackUndispatchedMessage()
{
    const std::optional<MSG> msg = std::exchange(TheQueue().undispatched, std::nullopt);
    // It goes to the front, ahead of what was queued behind it. Only one message is remembered, so
    // a second call in a row returns false.
    if (msg)
        TheQueue().posted.push_front(*msg);
    return msg.has_value();
}

void PostQuitMessage(int exitCode)
{
    // Queued messages stay where they are; a running loop ends when it next tests its condition.
    TheQueue().exitCode = exitCode;
}

void DispatchWaitingMessages()
{
    DescriptorWatch::ServeReady();
    while (DispatchNext()) {
    }
    DoIdleWork();
}

void QueueMessage(const MSG& msg)
{
    // Only the latest of a run of mouse moves matters.
    std::deque<MSG>& posted = TheQueue().posted;
    // Only the tail is looked at, so a move, a press and a move all stay, while two moves in a row
    // for one window become one.
    if (msg.message == WM_MOUSEMOVE && !posted.empty() && posted.back().hwnd == msg.hwnd &&
        posted.back().message == WM_MOUSEMOVE)
        posted.pop_back();
    posted.push_back(msg);
}

void QueuePaint(HWND window)
{
    TheQueue().invalid.push_back(window);
}

void CancelPaint(HWND window)
{
    // Removes repeated entries as well, since `QueuePaint` does not check for them.
    std::erase(TheQueue().invalid, window);
}

void CancelMessages(HWND window)
{
    std::erase_if(TheQueue().posted, [&](const MSG& msg) { return msg.hwnd == window; });
}

void RunMessagesWhile(const std::function<bool()>& goOn)
{
    const Queue& queue = TheQueue();
    const auto running = [&] { return !queue.exitCode && goOn(); };
    const auto waiting = [&] { return running() && queue.IsEmpty(); };
    while (running()) {
        if (DispatchNext())
            continue;
        if (QCoreApplication::instance()) {
            DoIdleWork();
            // Asked again because idle work may have queued messages or ended the loop.
            if (waiting())
                WaitForInput(waiting);
        } else if (DescriptorWatch::AnyExists()) {
            DescriptorWatch::ServeNext(DescriptorWatch::kForever);
        } else {
            // With neither Qt nor a descriptor nothing could wake a wait, so the loop gives up
            // even if `goOn` still holds.
            return;
        }
    }
}

int TakeExitCode()
{
    // Loops leave the code in place, so a quit within a nested loop ends the outer ones, too.
    // Taking it lets later loops run again.
    return std::exchange(TheQueue().exitCode, std::nullopt).value_or(0);
}

void RunModalLoop(const CWnd* owner, const std::function<bool()>& goOn)
{
    const QWidget* ownerWidget = WidgetOf(owner);
    // The owner may go while the loop runs.
    const QPointer<QWidget> window = ownerWidget ? ownerWidget->window() : nullptr;
    RunMessagesWhile(goOn);
    if (window && window->isVisible())
        window->activateWindow();
}

void RunModalWidget(QWidget& widget, const CWnd* owner)
{
    widget.setWindowModality(Qt::ApplicationModal);
    KeepAbove(widget, owner);
    widget.show();
    // The widget ends the loop by hiding or closing itself; a quit ends it even while the widget
    // is visible.
    RunModalLoop(owner, [&] { return widget.isVisible(); });
}
