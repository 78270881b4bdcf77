/*
 * Finds the command that the first word names, parses the words after it, and runs it. Failures
 * travel as exceptions up to RunCommandLine, which turns them into messages and exit codes: wrong
 * usage also gets the help text, other failures a single line.
 */
#include "host/command/command_line.h"

#include <string_view>

#include "host/command/arguments.h"
#include "host/command/convert.h"
#include "host/command/view.h"

namespace host {
namespace {

constexpr std::string_view kHelp = R"(Usage: quenda-host convert [OPTIONS] INPUT... OUTPUT
       quenda-host view [OPTIONS] [INPUT...]

  INPUT             one .dxf, one .qnd (the host's own document), or FG-GML .xml files
  OUTPUT            .png, .pdf (printed, fitted to A3), .dxf or .qnd

  --scale N         drawing scale 1:N (the first of 1:1, 1:2, 1:5, 1:10, ... at which a
                    DXF drawing fits A3; 2500 for FG-GML)
  --unit-mm N       millimetres per DXF unit (from $INSUNITS, else 1000)
  --zone N          plane zone 1 to 19; FG-GML needs it
  --doc-version V   stored form of a .qnd (600)
  --help            this text
)";

struct Command {
    std::string_view name;
    void (*run)(const Arguments&, const Console&);
};

// A command is known once it has an entry here; the help text above is kept apart and needs its
// own.
constexpr Command kCommands[] = {
    {"convert", Convert},
    {"view", View},
};

const Command* FindCommand(std::string_view name)
{
    for (const Command& command : kCommands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

void Run(std::span<const std::string> words, const Console& console)
{
    if (words.empty())
        throw UsageError("a command is missing");
    const Command* command = FindCommand(words.front());
    // Without a known command the first word stays in, so that a bare "--help" is parsed as an
    // option. Because parsing comes first, "foo --bar" complains about --bar, not about foo.
    const Arguments arguments = ParseArguments(words.subspan(command ? 1 : 0));
    if (arguments.wantsHelp)
        console.out << kHelp;
    else if (command)
        command->run(arguments, console);
    else
        throw UsageError("there is no command '" + words.front() + "'");
}

}  // namespace

ExitCode RunCommandLine(std::span<const std::string> words, const Console& console)
{
    // UsageError is itself a std::exception, so its handler has to stand before the general one.
    try {
        Run(words, console);
        return kExitSuccess;
    } catch (const UsageError& error) {
        console.errors << "quenda-host: " << AsPlainLine(error.what()) << "\n\n" << kHelp;
        return kExitWrongUsage;
    } catch (const std::exception& failure) {
        console.errors << "quenda-host: " << AsPlainLine(failure.what()) << '\n';
        return kExitFailure;
    }
}

}  // namespace host
