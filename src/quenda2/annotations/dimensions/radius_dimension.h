#pragma once

#include "quenda2/annotations/dimensions/drawn_dimension.h"

/// The distance between the two ends of a straight dimension line: a radius or a diameter, which
/// differ only in their start mark. Also the base of all dimensions whose text lies along a
/// straight line.
///
/// Its grips are the start, the end and the text.
class QUENDA2_API CSizeRadius : public DrawnDimension {
public:
    DECLARE_SERIAL(CSizeRadius)

    /// The start of the dimension line: the centre, for a radius.
    CDPoint SizeS;
    CDPoint SizeE;

    /// The start mark is of `defMarkCType`.
    CSizeRadius();
    /// The start mark is of `defMarkSType`.
    CSizeRadius(int lineType, int layer, int scale, int group);
    explicit CSizeRadius(const CSizeRadius* source);

    void Serialize(CArchive& ar) override;
    UINT GetSizeType() const override { return kDimensionRadius; }
    /// 0 when the ends coincide. It changes nothing.
    int Correct() override;
    /// Null when `Correct` finds nothing worth keeping.
    CMyObList* TransformIntoLines() override;
    void Rot(const CDPoint* centre, double angle) override;
    void Mirror(const CVect* axis) override;

    void SetIsAuto(int on) override;
    CString GetScaleStr() const override;
    /// These two measure `CVect`s.
    double GetScaleReal(const CStroke* measured) const override;
    double GetScaleShadow(const CStroke* measured, const CStroke* along) const override;

    /// The direction from `from` to `to`; exactly `kHalfPi` or its negative when that is vertical.
    double GetSizeLineAngle(const CDPoint* from, const CDPoint* to) const;
    /// Where a dimension line that runs past its ends begins and stops. Null stands for `SizeS` and
    /// `SizeE`. A radius never runs past its start.
    virtual CDPoint GetSizeExtS(const CDPoint* start = nullptr, const CDPoint* end = nullptr) const;
    virtual CDPoint GetSizeExtE(const CDPoint* start = nullptr, const CDPoint* end = nullptr) const;

    void DrawSizeLine(CDC* dc, const CViewInfo* info, const CDPoint* start,
                      const CDPoint* end) override;
    /// Gives the text the value of the segment from `measuredFrom` to `measuredTo`, places it along
    /// the line from `start` to `end`, whose direction is `angle`, and draws it. `shift`, if given,
    /// displaces the drawing of a free text.
    virtual void DrawScaleText(CDC* dc, CWnd* view, int mode, const CDPoint* start,
                               const CDPoint* end, const CDPoint* measuredFrom,
                               const CDPoint* measuredTo, double angle, const CDPoint* shift);

protected:
    /// The stretches of a dimension line between those ends that `DirectType` shows.
    virtual std::vector<CVect> LinePieces(const CDPoint& start, const CDPoint& end) const;
    /// `TextPos`, as a `DimensionTextPlace`.
    virtual int TextPlace() const { return TextPos; }
    /// The `TextDist` of a text dropped at `p`.
    double TextDistanceBeside(const CVect& section, const CDPoint& p) const;
    /// Gives the text, if it is captured, the place and the distance at which it is dropped.
    void DragText(const CDPoint& by);

    std::unique_ptr<DrawnDimension> Clone() const override;
    DimensionLayout Layout() const override;
    void PlaceValue(const DimensionLayout& layout) const override;
    void DrawValue(CDC* dc, CWnd* view, int mode, const DimensionLayout& layout) override;
    void DrawLine(CDC* dc, CWnd* view, int mode) override;
    void AddLineTo(CVect& box) override;
    void SearchLine(Search& search) override;
    bool LineCrosses(const CVect& segment) const override;
    void ExplodeLine(OwnedList& pieces) override;
    std::vector<CDPoint*> Anchors() override { return {&SizeS, &SizeE}; }
    void DragGrips(const CDPoint& by) override;

private:
    void SettleOnVertical();
    void PlaceValueAlong(const CVect& section, const CVect& measured, double angle) const;
};
