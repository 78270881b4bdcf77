#pragma once

#include "quenda2/objects/curve/closed_spline.h"

/// The smooth closed curve that touches each edge of its control polygon in the middle. The closing
/// point of that polygon may be left out. The curve takes no fill.
class QUENDA2_API CClosedBezeirCurve : public CClosedSpline {
public:
    DECLARE_SERIAL(CClosedBezeirCurve)

    void SetLocusArray(const CDPoint* offset, int whole) override;
    /// `count` is the number of control points as they are stored.
    int GetLucusMax(int count) const override;
    int GetSplineType() const override;
    int IsPolygon() const override;
    CStroke* Copy(const CDPoint* displacement) const override;
    /// The pieces are plain polylines.
    CMyObList* Cut(CDPArray* points) override;

protected:
    int KnotCount() const override;
    std::vector<CDPoint> Trace(std::span<const CDPoint> knots) const override;

private:
    int KnotCountOf(int stored) const;
};
