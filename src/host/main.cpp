#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/command/command_line.h"

int main(int argc, char** argv)
{
    // A file that outgrows its limit is then a failure to report, with nothing left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> words(argv + 1, argv + argc);
    return host::RunCommandLine(words, {std::cout, std::cerr, isatty(STDERR_FILENO) == 1});
}
