#include "platform/system/program_start.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/code_page.h"
#include "platform/base/path.h"

namespace {

constexpr std::string_view kSeparators = " \t";

/// Removes the run of `characters` at the start of `text` and returns its length.
std::size_t TakeRun(std::string_view& text, std::string_view characters)
{
    const std::size_t length = std::min(text.find_first_not_of(characters), text.size());
    text.remove_prefix(length);
    return length;
}

/// Removes the word at the start of `line`, which is UTF-8, and returns what it stands for.
std::string TakeWord(std::string_view& line)
{
    std::string word;
    for (bool quoted = false;; line.remove_prefix(1)) {
        const std::size_t backslashes = TakeRun(line, "\\");
        const bool atQuote = line.starts_with('"');
        word.append(atQuote ? backslashes / 2 : backslashes, '\\');
        if (line.empty() || (!quoted && kSeparators.find(line[0]) != std::string_view::npos))
            return word;
        if (atQuote && backslashes % 2 == 0)
            quoted = !quoted;
        else
            word += line[0];
    }
}

/// A line that is empty or starts with a blank has an empty first word.
std::vector<std::string> SplitCommandLine(std::string_view line)
{
    std::vector<std::string> words;
    do {
        words.push_back(TakeWord(line));
        TakeRun(line, kSeparators);
    } while (!line.empty());
    return words;
}

/// A go-between starts the program and exits, so that this process has no child to wait for.
bool StartDetached(const char* program, char* const* arguments)
{
    const pid_t starter = fork();
    if (starter == 0) {
        closefrom(STDERR_FILENO + 1);
        const int error = posix_spawn(nullptr, program, nullptr, nullptr, arguments, environ);
        _exit(error == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return starter > 0 && TEMP_FAILURE_RETRY(waitpid(starter, &status, 0)) == starter &&
           status == 0;
}

}  // namespace

BOOL CreateProcessA(const CString& application, const CString& commandLine)
{
    const std::string program = ToNativePath(application);
    std::vector<std::string> words = SplitCommandLine(sjis::ToUtf8(commandLine.View()));
    if (words.front().empty())
        words.front() = program;

    std::vector<char*> arguments(words.size() + 1, nullptr);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    return StartDetached(program.c_str(), arguments.data());
}
