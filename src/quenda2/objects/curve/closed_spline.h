#pragma once

#include "quenda2/objects/curve/spline.h"

/// The periodic cubic spline through its control points, the last of which stands for the first.
class QUENDA2_API CClosedSpline : public CSpline {
public:
    DECLARE_SERIAL(CClosedSpline)

    CClosedSpline() = default;
    /// Takes the control points and the properties of `source`, and adds the closing point.
    explicit CClosedSpline(const CSpline* source);

    /// Also puts the closing point onto the first.
    void SetLocusArray(const CDPoint* offset, int whole) override;
    void MakeTable(const double* x, const double* y, double* p, double* a,
                   double* b) const override;
    /// A negative `t` counts back from the end.
    CDPoint Spline(const double* x, const double* y, double t, const double* p, const double* a,
                   const double* b) const override;

    int GetSplineType() const override;
    int IsPolygon() const override;
    void Fill(CDC* dc, CWnd* view) override;

protected:
    int KnotCount() const override;
    const CDPoint& Knot(int index, int count) const override;
    bool IsDrawable() const override;
};
