#pragma once

#include <span>

#include <benchmark/benchmark.h>

#include "harness/comparison.h"

/// Prints a row of a Markdown table for each target, as soon as it is measured.
class Table : public benchmark::BenchmarkReporter {
public:
    /// The comparisons outlive the table.
    explicit Table(std::span<const Comparison> comparisons) : comparisons_(comparisons) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Whether a work failed or gave another answer than its peer. A missed target is no failure.
    bool HasFailures() const { return hasFailures_; }

private:
    std::span<const Comparison> comparisons_;
    bool hasFailures_ = false;
};
