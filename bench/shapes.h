#pragma once

#include <memory>
#include <random>
#include <vector>

#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"

// The inputs, as plain points that each side turns into objects of its own before it is timed.

using Path = std::vector<CDPoint>;
using Paths = std::vector<Path>;

/// The same numbers in every run.
class Dice {
public:
    double Between(double low, double high)
    {
        return std::uniform_real_distribution(low, high)(engine_);
    }
    /// A point of the box from the origin to `corner`.
    CDPoint Within(const CDPoint& corner) { return {Between(0, corner.x), Between(0, corner.y)}; }
    /// A path whose steps have that length and any direction.
    Path Walk(const CDPoint& start, int points, double step);
    void Shuffle(Paths& paths);

private:
    std::mt19937 engine_;
};

/// The corner of the square that gives each of `count` objects that much room.
CDPoint SquareFor(int count, double areaOfEach);
/// Walks that start anywhere in the box from the origin to `corner`.
Paths ScatteredWalks(int count, const CDPoint& corner, int points, double step);
/// A closed outline whose vertices lie in turn at the two distances from its centre.
Path Star(const CDPoint& centre, int vertices, double outer, double inner);

std::unique_ptr<CLine> LineOf(const Path& path);
OwnedList LinesOf(const Paths& paths);
