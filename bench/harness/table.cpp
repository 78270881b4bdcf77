/*
 * Turns finished benchmarks into Markdown rows on standard output, while the library's description
 * of the machine goes to standard error. The two heading lines are printed once, before the first
 * run. After that a run is matched by name to its comparison, whose targets decide the rows that
 * its counters yield: one for time and up to two for memory.
 */
#include "harness/table.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

struct Column {
    const char* title;
    int width;
    bool flushRight;
};

// The order is that of the cells that PrintRow fills in. A width is a minimum: longer text is not
// cut but pushes the rest of its row to the right.
constexpr std::array<Column, 7> kColumns = {{{"work", 26, false},
                                             {"peer", 13, false},
                                             {"ours", 10, true},
                                             {"peer's", 10, true},
                                             {"ratio", 5, true},
                                             {"target", 6, true},
                                             {"result", 6, false}}};
using Cells = std::array<std::string, kColumns.size()>;

void Print(const Cells& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::cout << "| " << (kColumns[i].flushRight ? std::right : std::left)
                  << std::setw(kColumns[i].width) << cells[i] << ' ';
    }
    // The flush makes a row appear before the next benchmark starts.
    std::cout << '|' << std::endl;
}

std::string Fixed(double value, int decimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

void PrintRow(const std::string& work, const std::string& peerName, double ours, double theirs,
              const char* unit, double target)
{
    const double ratio = ours / theirs;
    // The verdict uses the ratio before rounding, so 1.004 against a target of 1 shows as 1.00 and
    // is still missed. Two costs of 0 give NaN, which meets no target.
    Print({work, peerName, Fixed(ours, 1) + unit, Fixed(theirs, 1) + unit, Fixed(ratio, 2),
           Fixed(target, 2), ratio <= target ? "met" : "MISSED"});
}

void PrintRows(const Comparison& comparison, const benchmark::UserCounters& counters)
{
    constexpr double kMillisecondsPerSecond = 1000;
    PrintRow(comparison.name, comparison.peerName,
             counters.at(kOurSeconds) * kMillisecondsPerSecond,
             counters.at(kPeerSeconds) * kMillisecondsPerSecond, " ms", comparison.timeRatio);

    const std::string memory = comparison.name + "/memory";
    const double ours = counters.at(kOurMebibytes);
    if (comparison.memoryRatio) {
        PrintRow(memory, comparison.peerName, ours, counters.at(kPeerMebibytes), " MiB",
                 *comparison.memoryRatio);
    }
    // The limit stands in the peer's place, so the target is 1: 30 MiB under a limit of 40 gives a
    // ratio of 0.75.
    if (comparison.mebibytes)
        PrintRow(memory, "a fixed limit", ours, *comparison.mebibytes, " MiB", 1);
}

}  // namespace

bool Table::ReportContext(const Context& context)
{
    PrintBasicContext(&std::cerr, context);
    Cells titles;
    Cells rules;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        titles[i] = kColumns[i].title;
        // A colon at the end of a rule makes Markdown align the column to the right: a width of 5
        // gives "----:".
        rules[i] = std::string(kColumns[i].width - 1, '-') + (kColumns[i].flushRight ? ':' : '-');
    }
    Print(titles);
    Print(rules);
    // With false the library would run no benchmarks.
    return true;
}

void Table::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // This is the name as registered, without the suffixes for iterations and manual time that
        // the full name of a run carries.
        const std::string& name = run.run_name.function_name;
        if (run.error_occurred) {
            hasFailures_ = true;
            Print({name, {}, {}, {}, {}, {}, "FAILED: " + run.error_message});
        } else if (run.run_type == Run::RT_Iteration) {
            // The result of the search is used unchecked, so the table must be given the same
            // comparisons that were registered. Of two with one name, the first would lend its
            // targets to both.
            PrintRows(*std::ranges::find(comparisons_, name, &Comparison::name), run.counters);
        }
    }
}
