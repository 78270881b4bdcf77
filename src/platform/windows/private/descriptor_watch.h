#pragma once

#include <functional>

/// Makes a descriptor a source of input for the thread's message loops: while they retrieve
/// messages, they call `onReady` whenever it can be read or has been hung up.
///
/// The descriptor outlives the watch. `onReady` may destroy any watch, its own too.
class DescriptorWatch {
public:
    DescriptorWatch(int descriptor, std::function<void()> onReady);
    ~DescriptorWatch();
    DescriptorWatch(const DescriptorWatch&) = delete;
    DescriptorWatch& operator=(const DescriptorWatch&) = delete;

    /// Whether room for writing also counts as ready.
    void WatchForRoom(bool wanted);

    static constexpr int kForever = -1;

    static bool AnyExists() { return count_ > 0; }
    /// Waits at most so long for a watch to be ready, and serves that one. Returns whether it did.
    static bool ServeNext(int milliseconds);
    /// Serves those that are ready, but not without end.
    static void ServeReady();
    /// Has the toolkit's event loop, which must exist, serve the watches from now on.
    static void JoinToolkit();

private:
    void Control(int operation, bool forRoom);

    static inline int count_ = 0;

    int descriptor_;
    std::function<void()> onReady_;
};
