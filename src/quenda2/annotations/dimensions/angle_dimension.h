#pragma once

#include "quenda2/annotations/dimensions/arc_dimension.h"

/// The angle counter-clockwise from the ray through `SubS` to the ray through `SubE`. The centre of
/// the dimension arc is its vertex.
///
/// Dragging the vertex or a measured point turns the rays and keeps the radius. An extension line
/// that runs inwards is drawn, but not exploded.
class QUENDA2_API CSizeAngle : public CSizeArc {
public:
    DECLARE_SERIAL(CSizeAngle)

    /// These two always show the unit, and take the decimals of lengths.
    CSizeAngle();
    CSizeAngle(int lineType, int layer, int scale, int group);
    /// The dimension arc passes through `onSecondRay`.
    CSizeAngle(const CDPoint* vertex, const CDPoint* onFirstRay, const CDPoint* onSecondRay);
    explicit CSizeAngle(const CSizeAngle* source) : CSizeArc(source) {}

    UINT GetSizeType() const override { return kDimensionAngle; }
    void SetIsAuto(int on) override;
    CString GetScaleStr() const override;
    /// Draws nothing without a vertex.
    void DrawSubLine(CDC* dc, const CViewInfo* info, int shown, const CDPoint* onLine,
                     const CDPoint* measured, const CDPoint* vertex) const;

protected:
    std::unique_ptr<DrawnDimension> Clone() const override;
    DimensionLayout Layout() const override;
    void DragGrips(const CDPoint& by) override;

private:
    void ShowAngle();
    /// Turns an end of the dimension arc, given as its angle, to the ray through `p`.
    void TurnRay(double& angle, const CDPoint& p);
};
