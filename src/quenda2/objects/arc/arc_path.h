#pragma once

#include <vector>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/point.h"
#include "quenda2/objects/arc/angle_range.h"

class CDC;
class CLineType2;
class CViewInfo;

/// The angle of one chord of an arc of that radius. A half turn has nine chords for each of
/// `CEllipse::nLocusPoints`, one for each 10 mm of radius, and `extraChords` more.
double ChordAngle(double radius, int extraChords);

/// An arc of a circle or an ellipse as a chain of chords: the form in which it is drawn, exploded
/// and, for an ellipse, measured. The number of chords is bounded, whatever the values.
class ArcPath {
public:
    /// Where the corners between the two ends lie.
    enum Spacing { kStepsFromStart, kMultiplesOfStep };

    /// The point at the angle t is `centre` + `firstAxis` cos t + `secondAxis` sin t.
    ArcPath(const CDPoint& centre, const CDPoint& firstAxis, const CDPoint& secondAxis,
            AngleRange range, double step, Spacing spacing);
    static ArcPath OfCircle(const CDPoint& centre, double radius, AngleRange range, double step);

    CDPoint PointAt(double angle) const;
    /// Both ends included.
    std::vector<CDPoint> Corners() const;
    /// The same for drawing. Where the bound made chords longer than the step, those that can be
    /// seen are divided until they look round.
    std::vector<CDPoint> CornersFor(CDC* dc, const CViewInfo& view) const;
    /// In the selected pen, and in the pattern of `lineType` unless that is null.
    void Draw(CDC* dc, const CViewInfo& view, const CLineType2* lineType) const;

private:
    /// Holds the arc, and so every chord of it.
    Extent Box() const;
    /// The same for the piece of the curve in `range`, whose end is not below its start.
    Extent BoxOf(AngleRange range) const;
    /// The coarsest step whose chords stray from the curve by no more than `tolerance`.
    double UnseenStep(double tolerance) const;
    std::vector<double> Angles() const;
    /// From `start` to `end` by `step`, which must be at least the bounded one.
    std::vector<double> Angles(double step) const;
    std::vector<CDPoint> PointsAt(const std::vector<double>& angles) const;

    CDPoint centre_;
    CDPoint firstAxis_;
    CDPoint secondAxis_;
    AngleRange range_;
    double step_;
    Spacing spacing_;
};
