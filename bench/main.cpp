/*
 * Collects the comparisons, registers them and runs those that the filter matches, with the table
 * as reporter. The exit code is a success when at least one matched and none failed.
 */
#include <cstdlib>
#include <string_view>

#include "comparisons.h"
#include "harness/table.h"
#include "platform/graphics/display.h"

// quenda2-bench [--tiny] [OPTIONS OF GOOGLE BENCHMARK]
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken its own options out of argv, so `--tiny` must be all that is
    // left.
    const bool tiny = argc == 2 && std::string_view(argv[1]) == "--tiny";
    if (!tiny && benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    ForgoDisplay();

    std::vector<Comparison> comparisons;
    for (const auto& group : {DrawingComparisons(), FileComparisons(), EditingComparisons(),
                              GeometryComparisons(), ConversionComparisons()})
        comparisons.insert(comparisons.end(), group.begin(), group.end());
    Register(comparisons, tiny);

    Table table(comparisons);
    const bool matched = benchmark::RunSpecifiedBenchmarks(&table) > 0;
    benchmark::Shutdown();
    return matched && !table.HasFailures() ? EXIT_SUCCESS : EXIT_FAILURE;
}
