#pragma once

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/text/text.h"

/// The last leg of a leader, as the frame in which its texts are placed.
class TextLeg {
public:
    static constexpr double kAngleTolerance = 1e-8;

    TextLeg(const CDPoint& start, const CDPoint& end)
        : start_(start.x, start.y), end_(end.x, end.y), angle_(MyAtan(&start, &end))
    {}

    const CDPoint& Start() const { return start_; }
    const CDPoint& End() const { return end_; }
    double Length() const { return Hypot(start_, end_); }

    /// Whether the leg points less than `limit` away from the x axis, or exactly that far upwards.
    bool PointsWithin(double limit) const
    {
        return -limit < angle_ && angle_ < limit + kAngleTolerance;
    }

    /// The point `along` the leg from its start and `above` it, as seen by a reader of a text that
    /// runs `forwards` along the leg, or else against it.
    CDPoint At(bool forwards, double along, double above) const
    {
        return start_ + Rotated({along, forwards ? above : -above}, angle_);
    }

    /// Puts `text` at `origin`, parallel to the leg. A captured text stays captured.
    void Place(CText& text, bool forwards, const CDPoint& origin) const
    {
        text.Org.SetXY(origin.x, origin.y);
        text.Angle = forwards ? angle_ : angle_ + kPi;
        text.RecalcRect();
    }

private:
    CDPoint start_;
    CDPoint end_;
    double angle_;
};

/// The width of the widest line; 0 for null.
inline double TotalWidthOf(const CText* text)
{
    double width = 0;
    double height = 0;
    if (text)
        text->CalcTotalWidthHight(&width, &height);
    return width;
}
