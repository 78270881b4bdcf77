#pragma once

#include "quenda2/annotations/dimensions/radius_dimension.h"

/// The distance between two points, measured in the direction of the dimension line. So that line
/// alone makes it horizontal, vertical or aligned.
///
/// Its grips are the two ends of the line, the two measured points and the text. Dragging an end
/// slides the line along the extension lines; with Ctrl down and Shift up it moves freely.
class QUENDA2_API CSizeLine : public CSizeRadius {
public:
    DECLARE_SERIAL(CSizeLine)

    /// The measured points, from which the extension lines run to `SizeS` and `SizeE`.
    CDPoint SubS;
    CDPoint SubE;

    CSizeLine();
    CSizeLine(int lineType, int layer, int scale, int group);
    explicit CSizeLine(const CSizeLine* source);

    void Serialize(CArchive& ar) override;
    UINT GetSizeType() const override { return kDimensionLinear; }
    void SetIsAuto(int on) override;
    CString GetScaleStr() const override;
    CDPoint GetSizeExtS(const CDPoint* start = nullptr,
                        const CDPoint* end = nullptr) const override;
    void MarkRefresh() override;
    /// A `p` abreast of the line splits it: this dimension keeps the second half. A `p` beyond it
    /// continues it from the nearer end. Null when `p` is abreast of an end.
    CSizeObj* Divide(const CDPoint* p) override;

protected:
    std::unique_ptr<DrawnDimension> Clone() const override;
    DimensionLayout Layout() const override;
    std::vector<CVect> LinePieces(const CDPoint& start, const CDPoint& end) const override;
    void SearchLine(Search& search) override;
    std::vector<CDPoint*> Anchors() override { return {&SizeS, &SizeE, &SubS, &SubE}; }
    void DragGrips(const CDPoint& by) override;
    void MagnifyOwn(const CDPoint& factor, const CDPoint& base) override;

private:
    void DragLine(const CDPoint& by);
};
