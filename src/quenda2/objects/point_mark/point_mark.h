#pragma once

#include "quenda2/core/stroke.h"

/// The symbols of a `CPointMark`. Any other value draws nothing.
enum PointMarkType : int {
    kPointMarkStar = 1,
    kPointMarkCircle,
    kPointMarkDot,  ///< The same few pixels at any zoom.
    kPointMarkPlus,
    kPointMarkSquare,
    kPointMarkTriangle,
    kPointMarkCross,
};

/// A point of the drawing, such as a spot height, shown by a symbol of a fixed size on paper.
class QUENDA2_API CPointMark : public CStroke {
public:
    DECLARE_SERIAL(CPointMark)

    static int bAbleSnap;
    /// The symbol and the size of new marks.
    static int defaultMarkType;
    static int defMarkSize10;

    /// Its flag says that the point is captured.
    CDPoint Point;
    int MarkType = defaultMarkType;
    /// Tenths of a millimetre. The symbol reaches 1.25 times as far from the point.
    UINT MarkSize10 = static_cast<UINT>(defMarkSize10);

    /// Takes the host's properties for new objects.
    CPointMark();
    explicit CPointMark(const CPointMark* source);
    CPointMark(int lineType, int layer, int scale, int group);

    /// The oldest documents have no point marks: nothing is stored or loaded for them.
    void Serialize(CArchive& ar) override;

    int GetMarkType() const { return MarkType; }
    void SetMarkType(int type) { MarkType = type; }
    UINT GetMarkSize10() const { return MarkSize10; }
    void SetMarkSize10(UINT size) { MarkSize10 = size; }

    /// Draws the symbol at `p`.
    void DrawMark(CDC* dc, CWnd* view, int mode, const CDPoint* p) const;
    /// A line with the mark's line type, layer and scale, in no group. The caller owns it.
    CLine* CreateLineObj(double x1, double y1, double x2, double y2) const;

    // The operations of every drawing object

    UINT GetStrokeType() const override { return kKindPointMark; }
    int SnapFilter() const override { return bAbleSnap; }

    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole) override;

    CVect GetMinMax() override;
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    int IsStrokeRgnRect(CVect* box, int whole) override;
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;

    void Offset(const CDPoint* displacement, int whole) override;
    void Rot(const CDPoint* centre, double angle) override;
    void Mirror(const CVect* axis) override;
    void SetPoint(int /*index*/, const CDPoint* p) override { Point = *p; }

    CStroke* Copy(const CDPoint* displacement) const override;
    /// The symbol keeps its size.
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    /// The straight lines of the symbol: none for a circle or a dot.
    CMyObList* TransformIntoLines() override;

private:
    double Size() const { return MarkSize10 / 10.0; }
    int Capture(int inside, int whole);
};
