/*
 * Starts a helper process joined to the test by a socket pair, and collects its exit status. The
 * peer's first byte ends the constructor's wait, and `Release` sends a byte back. The process
 * number becomes 0 once it is waited for, so no signal can go to a number that the system has
 * given to another process.
 */
#include "support/link_peer.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

const char* const kLinkPeerProgram = QUENDA2_LINK_PEER;

namespace {

constexpr const char* kRuntimeFolder = "XDG_RUNTIME_DIR";

pid_t Start(std::vector<std::string> words, int line)
{
    words.insert(words.begin(), kLinkPeerProgram);
    // One entry more than there are words, since a null pointer must end the list.
    std::vector<char*> arguments(words.size() + 1, nullptr);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The duplicates lose the close-on-exec flag that the socket itself has, so these two are what
    // the peer keeps.
    posix_spawn_file_actions_adddup2(&streams, line, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, line, STDOUT_FILENO);
    pid_t process = 0;
    const int error =
        posix_spawn(&process, kLinkPeerProgram, &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), kLinkPeerProgram);
    return process;
}

}  // namespace

OwnLinkNames::OwnLinkNames()
{
    if (const char* previous = std::getenv(kRuntimeFolder))
        previous_ = previous;
    setenv(kRuntimeFolder, folder_.Native().c_str(), 1);
}

OwnLinkNames::~OwnLinkNames()
{
    // A variable that was not set is removed again, which differs from leaving it empty.
    if (previous_)
        setenv(kRuntimeFolder, previous_->c_str(), 1);
    else
        unsetenv(kRuntimeFolder);
}

LinkPeer::LinkPeer(std::vector<std::string> arguments)
{
    int ends[2] = {-1, -1};
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    line_ = Descriptor(ends[0]);
    // The test's copy of the peer's end closes with this statement. If the peer exits without a
    // word, `recv` then returns 0 and does not wait for ever.
    process_ = Start(std::move(arguments), Descriptor(ends[1]));
    char ready = 0;
    TEMP_FAILURE_RETRY(recv(line_, &ready, 1, 0));
}

void LinkPeer::Release() const
{
    // Without the flag, writing to a peer that has gone would raise SIGPIPE and end the test
    // program.
    send(line_, "!", 1, MSG_NOSIGNAL);
}

bool LinkPeer::Succeeds()
{
    int status = -1;
    // A second call finds 0, does not wait, and returns false because the status is still -1.
    if (const pid_t process = std::exchange(process_, 0))
        TEMP_FAILURE_RETRY(waitpid(process, &status, 0));
    return status == 0;
}

void LinkPeer::Kill()
{
    if (process_ != 0)
        kill(process_, SIGKILL);
    Succeeds();
}
