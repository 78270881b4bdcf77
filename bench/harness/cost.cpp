/*
 * Measures processor time in two ways: around a function call in this process, or for a spawned
 * program from the usage that the kernel reports once it has ended. What the program prints goes
 * to a log in its folder, which is read back when the program fails, as the message of the
 * exception.
 */
#include "harness/cost.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double SecondsOf(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

pid_t Start(const std::filesystem::path& folder, std::vector<std::string>& command,
            const std::filesystem::path& log)
{
    // These point into the strings of `command`, which therefore have to stay unchanged until the
    // spawn; the null pointer ends the list.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    // The actions run in the order in which they were added, so standard error joins the log that
    // standard output has just opened.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command.front());
    return child;
}

}  // namespace

Cost CostOf(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return {static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC};
}

Cost CostOfProgram(const std::filesystem::path& folder, std::vector<std::string> command)
{
    const std::filesystem::path log = folder / "printed.txt";
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, not a sum over all children so far. Any status but
    // 0 is a failure, be it an exit code or a signal.
    if (wait4(Start(folder, command, log), &status, 0, &usage) < 0 || status != 0) {
        std::ifstream printed(log);
        throw std::runtime_error(command.front() + " failed: " +
                                 std::string(std::istreambuf_iterator<char>(printed), {}));
    }
    constexpr double kKibibytesPerMebibyte = 1024;
    // Linux gives the peak in kibibytes.
    return {SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / kKibibytesPerMebibyte};
}
