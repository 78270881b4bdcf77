#include "platform/windows/private/descriptor_watch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <sys/epoll.h>

namespace {

/// A peer that never stops talking must not hold up the user's input.
constexpr int kMostServedAtOnce = 64;

/// One descriptor that is readable whenever any watch is ready.
int AllWatches()
{
    static const int all = epoll_create1(EPOLL_CLOEXEC);
    return all;
}

}  // namespace

DescriptorWatch::DescriptorWatch(int descriptor, std::function<void()> onReady)
    : descriptor_(descriptor), onReady_(std::move(onReady))
{
    Control(EPOLL_CTL_ADD, false);
    ++count_;
}

DescriptorWatch::~DescriptorWatch()
{
    Control(EPOLL_CTL_DEL, false);
    --count_;
}

void DescriptorWatch::WatchForRoom(bool wanted)
{
    Control(EPOLL_CTL_MOD, wanted);
}

bool DescriptorWatch::ServeNext(int milliseconds)
{
    epoll_event event{};
    if (!AnyExists() || epoll_wait(AllWatches(), &event, 1, milliseconds) != 1)
        return false;
    // A copy, because the watch may not survive the call.
    const std::function<void()> onReady = static_cast<DescriptorWatch*>(event.data.ptr)->onReady_;
    onReady();
    return true;
}

void DescriptorWatch::ServeReady()
{
    for (int served = 0; served < kMostServedAtOnce && ServeNext(0); ++served) {
    }
}

void DescriptorWatch::JoinToolkit()
{
    static QPointer<QSocketNotifier> notifier;
    if (!AnyExists() || notifier)
        return;
    notifier =
        new QSocketNotifier(AllWatches(), QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { ServeNext(0); });
}

void DescriptorWatch::Control(int operation, bool forRoom)
{
    epoll_event event{};
    event.events = forRoom ? EPOLLIN | EPOLLOUT : EPOLLIN;
    event.data.ptr = this;
    epoll_ctl(AllWatches(), operation, descriptor_, &event);
}
