#pragma once

#include <memory>
#include <span>
#include <vector>

#include "quenda2/core/geometry/extent.h"

/// Finds, among many boxes, the few that meet another one.
class BoxIndex {
public:
    /// A box that is empty, or not a number, is never found.
    explicit BoxIndex(std::span<const Extent> boxes);
    ~BoxIndex();

    /// The places of the boxes that meet or touch `box`, in ascending order. The result lasts until
    /// the next search.
    const std::vector<int>& Meeting(const Extent& box);

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
    std::vector<int> found_;
};
