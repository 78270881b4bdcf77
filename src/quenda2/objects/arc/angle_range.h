#pragma once

#include "quenda2/core/geometry/constants.h"

/// The angles counter-clockwise from `start` to `end`, in radians, across zero when `end` is the
/// smaller. An angle that is not finite counts as 0.
///
/// Ends one or more whole turns apart, `end` the greater, cover the whole turn. Other ends more
/// than a turn apart cover only the sweep from the direction of `start` to that of `end`: -350
/// to 20 degrees is the arc from 10 to 20 degrees.
struct AngleRange {
    /// No arc is divided into more chords than this, however large it is.
    static constexpr int kMaxChords = 1 << 13;

    double start = 0;
    double end = kTwoPi;

    /// The same range, with `end` moved by whole turns until it is not below `start` and no more
    /// than a turn beyond it.
    AngleRange Rising() const;
    /// The same range, with both angles from 0 to `kTwoPi`. A whole turn stays one.
    AngleRange Normalized() const;
    AngleRange Turned(double angle) const { return {start + angle, end + angle}; }
    /// The mirror image across a line in the direction `axisAngle`.
    AngleRange Reflected(double axisAngle) const
    {
        return {2 * axisAngle - end, 2 * axisAngle - start};
    }

    double Sweep() const;
    /// `step`, or the finest one that needs no more than `kMaxChords`.
    double BoundedStep(double step) const;
    /// Ends included. Equal ends enclose every direction.
    bool Holds(double angle) const;
    /// Ends excluded. Equal ends enclose nothing.
    bool HoldsInside(double angle) const;
};
