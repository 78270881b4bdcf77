#pragma once

#include "quenda2/objects/arc/arc_shape.h"

/// A circle, or an arc that runs counter-clockwise from `AngleS` to `AngleE`.
///
/// The cached points follow the other fields only through `Calc3Points`: call it after setting a
/// field, and after `SetOri`, `SetRad`, `Mirror` or the `Rot` of a circle.
class QUENDA2_API CArc : public ArcShape {
public:
    DECLARE_SERIAL(CArc)

    static int bAbleSnap;
    /// Whether `Draw` marks the centre.
    static int m_bDrawSymbol;

    double Rad = 0;

    /// A full turn ignores the two angles. The properties are the current view's.
    explicit CArc(const CDPoint* centre = &kOrigin, double radius = 0, int kind = kFullTurn,
                  double start = 0, double end = kPi);
    CArc(int lineType, int layer, int scale, int group);
    explicit CArc(const CArc* source);

    void Serialize(CArchive& ar) override;

    void SetRad(double radius) { Rad = radius; }
    CDPoint GetStartPoint() const { return PointAt(AngleS); }
    CDPoint GetEndPoint() const { return PointAt(AngleE); }
    CDPoint PointAt(double angle) const final;
    /// Recomputes the cached points, which lets go of them.
    void Calc3Points();
    double GetLength() const;

    // Circle geometry

    /// Becomes the arc through three points, which it caches in the order given. Returns 0, and
    /// changes nothing, when they lie on a line.
    int P3toArc(const CDPoint* first, const CDPoint* middle, const CDPoint* last);
    /// Keeps the two ends and takes another radius. Returns 0 when that is too small.
    int SetArc2PR(double radius);
    /// The number of crossings that lie on both the arc and the segment, which reaches `tolerance`
    /// past its ends; a tangent counts twice. -1 when the segment's line misses the circle.
    int CrossAL(const CVect* segment, CDPoint& first, CDPoint& second, double tolerance) const;
    /// The crossings of the two whole circles: 2, 1 when they touch from outside, or else -1.
    int CrossAA(const CArc* other, CDPoint& first, CDPoint& second) const;
    /// The slope of a common tangent: one that passes between the circles when `inner` is negative.
    /// The sign of `root` chooses among the two. Returns 0 when there is none, or it is vertical.
    int mKatamuki(const CArc* other, int inner, int root, double& slope) const;
    /// Where a line of that slope touches this circle. Of the two such lines it takes the one that
    /// comes nearer to touching `other`; of two level ones, the upper when `side` is positive.
    CDPoint Setten(double slope, int side, const CArc* other) const;
    /// Orders points counter-clockwise from the start; they exchange their contents.
    void SortPoints(CDPArray* points) const { SortAlongArc(points); }

    UINT GetStrokeType() const override;
    int Correct() override;

    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole) override;
    void Fill(CDC* dc, CWnd* view) override;

    CVect GetMinMax() override;
    CDPoint GetMidPoint() const override;
    CDPoint BunkatuP(double parts, const CDPoint* p) const override;
    /// Past the end it gives the end, and returns 0.
    int GetOnlineAtDistance(double distance, CDPoint* out) const override;
    double GetLengthAtPoint(const CDPoint* p) override;
    int SnapFilter() const override;
    int IsStrokeCross(const CVect* segment, double tolerance) const override;
    int IsStrokeRgnRect(CVect* box, int whole) override;
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;
    /// With another arc, the crossings of the two whole circles.
    CDPArray* MakeCrossPointArray(CStroke* other) override;

    void Rot(const CDPoint* centre, double angle) override;
    void Mirror(const CVect* axis) override;
    /// The radius takes the factor in x.
    void Stretch(double xFactor, double yFactor, int flag) override;
    void SetPoint(int index, const CDPoint* p) override;
    void MakePara(CStroke* source, const CDPoint* through, CObject* reference,
                  const double* distance) override;

    CStroke* Copy(const CDPoint* displacement) const override;
    /// Unequal factors give a `CEllipse`.
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    /// Points that are not on the arc cut nothing.
    CMyObList* Cut(CDPArray* points) override;
    CObject* SectionPicup(const CDPoint* p) override;
    /// A piece is one degree.
    CVect* GetVect(int index, int count) const override;
    CMyObList* TransformIntoLines() override;

    /// Reads a CIRCLE, and returns 1, or an ARC, and returns 2.
    int SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword) override;
    void WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                  const CDPoint* base, const CString& layer, CPen* pen,
                  CLineType2* lineType) override;

private:
    /// A circle is whole, whatever its angles hold.
    AngleRange Range() const override;
    double AngleOf(const CDPoint& p) const override;
    void FitToGrips() override;
    std::unique_ptr<ArcShape> Piece(double start, double end) const override;

    /// A new arc with this one's properties and kind, moved by `transform`.
    template <class Transform>
    std::unique_ptr<CArc> TransformedCopy(Transform transform) const;
    /// Captures the cached points that `isInside`, and tells whether any is captured now.
    template <class Predicate>
    bool CaptureWhere(Predicate isInside);
};
