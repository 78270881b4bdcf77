#pragma once

#include "quenda2/objects/curve/spline.h"

/// A chain of cubic Bezier pieces over groups of four control points, each group starting where
/// the last one ends. Two points left over make a quadratic piece, and one a straight segment.
class QUENDA2_API CBezeirCurve : public CSpline {
public:
    DECLARE_SERIAL(CBezeirCurve)

    int GetSplineType() const override;
    int GetLucusMax(int count) const override;
    /// The pieces are plain polylines.
    CMyObList* Cut(CDPArray* points) override;

protected:
    std::vector<CDPoint> Trace(std::span<const CDPoint> knots) const override;
};
