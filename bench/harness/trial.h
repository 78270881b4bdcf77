#pragma once

#include <memory>
#include <span>

#include "harness/comparison.h"

/// One run of a work in a process of its own. So none inherits a heap that another has warmed or
/// scattered, and a row gives the same figure alone as among the others.
class Trial {
public:
    /// Raises when the work does, or crashes.
    Trial(const Work& work, int size);

    const Cost& GetCost() const;
    std::span<const double> GetAnswer() const;

private:
    struct Report;
    std::shared_ptr<Report> report_;
};
