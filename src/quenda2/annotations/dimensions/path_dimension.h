#pragma once

#include "quenda2/annotations/dimensions/linear_dimension.h"

/// The length of a polyline, a copy of which is its dimension line. `SizeS` and `SizeE` follow the
/// ends of that path. The text stands at the middle of the section that `TextPos` names, or of the
/// first one when it names none.
///
/// Its grips are the two measured points, the text, and from index 4 on the vertices.
class QUENDA2_API CSizeJntLine : public CSizeLine {
public:
    DECLARE_SERIAL(CSizeJntLine)

    /// Owned; may be null. It has its own line type.
    CLine* JntLine = nullptr;
    /// The value shown, in paper millimetres. It follows the edits made through the dimension.
    double LineLength = 0;

    CSizeJntLine();
    explicit CSizeJntLine(const CLine* path);
    CSizeJntLine(int lineType, int layer, int scale, int group);
    explicit CSizeJntLine(const CSizeJntLine* source);
    ~CSizeJntLine() override;

    void Serialize(CArchive& ar) override;
    using CSizeLine::SetProperty;
    /// The path takes every property, the line type too.
    void SetProperty(UINT property, int value) override;
    UINT GetSizeType() const override { return kDimensionPath; }
    /// 0 when the path leads nowhere. One that returns to its start is kept.
    int Correct() override;
    /// Both extension lines are among the pieces, shown or not.
    CMyObList* TransformIntoLines() override;

    /// `LineLength`.
    double GetScaleShadow(const CStroke* /*unused*/, const CStroke* /*unused*/) const override;
    /// Both are (0, 0): a path never runs past its ends.
    CDPoint GetSizeExtS(const CDPoint* start = nullptr,
                        const CDPoint* end = nullptr) const override;
    CDPoint GetSizeExtE(const CDPoint* start = nullptr,
                        const CDPoint* end = nullptr) const override;

protected:
    /// Takes a copy of `path` and measures it. The measured points become its ends.
    void SetSizeLine(const CLine* path);
    /// Puts `SizeS` and `SizeE` on the ends of the path.
    void SetSizePoint();
    int GetNearSection(const CDPoint* p) const;
    double GetLineLength(const CLine* line) const;

    std::unique_ptr<DrawnDimension> Clone() const override;
    void Refresh() override { SetSizePoint(); }
    DimensionLayout Layout() const override;
    int TextPlace() const override { return kTextBetween; }
    void DrawLine(CDC* dc, CWnd* view, int mode) override;
    void AddLineTo(CVect& box) override;
    void SearchLine(Search& search) override;
    bool LineCrosses(const CVect& segment) const override;
    void ExplodeLine(OwnedList& pieces) override;
    CStroke* LinePart() const override { return JntLine; }
    std::vector<CDPoint*> Grips() override;
    void DragGrips(const CDPoint& by) override;
    void MagnifyOwn(const CDPoint& factor, const CDPoint& base) override;

private:
    int CountSections() const;
    /// The first one for an index that names none. Without sections, from `SizeS` to `SizeE`.
    CVect Section(int index) const;
};
