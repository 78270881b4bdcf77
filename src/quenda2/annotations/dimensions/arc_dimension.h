#pragma once

#include "quenda2/annotations/dimensions/drawn_dimension.h"
#include "quenda2/objects/arc/arc.h"

/// The length of an arc, shown on a concentric one: the sweep of that dimension arc times the
/// distance from its centre to `SubS`.
///
/// The text runs along the tangent. A positive `TextDist` puts it outside an arc whose middle is in
/// the upper half, and inside one whose middle is in the lower half. `kLineNone` is drawn like
/// `kLineThrough`, and the exploded arc never runs past its ends.
///
/// Its grips are the start, the middle and the end of the dimension arc, which change its radius,
/// the two measured points and the text.
class QUENDA2_API CSizeArc : public DrawnDimension {
public:
    DECLARE_SERIAL(CSizeArc)

    /// The dimension arc: owned, of kind `kOpenArc`, and with its cached points up to date.
    CArc* SizeArc = nullptr;
    /// The measured points, from which the extension lines run to the ends of the dimension arc.
    CDPoint SubS;
    CDPoint SubE;

    CSizeArc();
    /// The dimension arc starts out on `arc`.
    explicit CSizeArc(const CArc* arc);
    CSizeArc(int lineType, int layer, int scale, int group);
    explicit CSizeArc(const CSizeArc* source);
    ~CSizeArc() override;

    void Serialize(CArchive& ar) override;
    UINT GetSizeType() const override { return kDimensionArcLength; }

    // The centre and the cached points of the dimension arc. Setting one of the latter fits the
    // arc through all three; setting the centre leaves them where they are.
    CDPoint GetOri() const { return SizeArc->Ori; }
    CDPoint GetSizeS() const { return SizeArc->StartPt; }
    CDPoint GetSizeM() const { return SizeArc->MidPt; }
    CDPoint GetSizeE() const { return SizeArc->EndPt; }
    void SetOri(const CDPoint* p) { SizeArc->SetOri(p); }
    void SetSizeS(const CDPoint* p) { SizeArc->SetPoint(kGripStart, p); }
    void SetSizeM(const CDPoint* p) { SizeArc->SetPoint(kGripMiddle, p); }
    void SetSizeE(const CDPoint* p) { SizeArc->SetPoint(kGripEnd, p); }
    /// Also recomputes the cached points of `arc`, which lets go of them.
    void SetRad(double radius, CArc* arc) const;

    void SetIsAuto(int on) override;
    CString GetScaleStr() const override;
    /// These two measure `CArc`s: the sweep between the cached ends, and that of `along` times the
    /// radius of `measured`.
    double GetScaleAngle(const CStroke* arc) const override;
    double GetScaleShadow(const CStroke* measured, const CStroke* along) const override;

    /// The angles at which `arc`, or `SizeArc` for null, begins and stops when it runs past its
    /// ends.
    double GetSizeExtS(const CArc* arc = nullptr) const;
    double GetSizeExtE(const CArc* arc = nullptr) const;
    void DrawSizeArc(CDC* dc, const CViewInfo* info, const CArc* arc) const;
    /// Gives the text the value of `arc` at the radius of `measured`, places it along `arc` and
    /// draws it.
    void DrawScaleText(CDC* dc, CWnd* view, int mode, const CArc* arc, const CArc* measured) const;
    void WhichTypeUorD(CMarkPoint* mark, const CDPoint* middle, const CDPoint* centre,
                       double /*unused*/) const override;

    void Rot(const CDPoint* centre, double angle) override;
    /// The measured points change places, because the arc still runs counter-clockwise.
    void Mirror(const CVect* axis) override;
    /// Unequal factors give a `CSizeJntLine` whose text is fixed to the present value.
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;

protected:
    /// Takes the radius at which the first captured point of the arc is dropped, and tells whether
    /// there is one.
    bool DragRadius(const CDPoint& by);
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
    CStroke* LinePart() const override { return SizeArc; }
    bool LineIsIn(const Region& region, int whole) override;
    std::vector<CDPoint*> Anchors() override { return {&SubS, &SubE}; }
    std::vector<CDPoint*> Grips() override;
    void DragGrips(const CDPoint& by) override;
    void MagnifyOwn(const CDPoint& factor, const CDPoint& base) override;

private:
    /// Takes a copy of `arc`; an arc without a size for null.
    void TakeArc(const CArc* arc);
    /// The dimension arc at the radius of the measured points; null when there is none.
    std::unique_ptr<CArc> MeasuredArc() const;
    /// The angles of `arc` when it runs past its ends.
    AngleRange ExtendedRange(const CArc& arc) const;
    /// The angles that are drawn of it.
    std::vector<AngleRange> DrawnRanges(const CArc& arc) const;
    bool IsInUpperHalf(const CDPoint& centre, const CDPoint& p) const;
    void PlaceValueAlong(const CArc* arc, const CArc* measured) const;
    void DragMeasuredPoints(const CDPoint& by);
    void RestartWholeTurn();
    std::unique_ptr<CStroke> MagnifiedAsPath(const CDPoint& factor, const CDPoint& base,
                                             int adapt) const;
};
