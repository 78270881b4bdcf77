#pragma once

#include <vector>

#include "quenda2/objects/arc/arc_shape.h"

class ArcPath;

/// An ellipse, or an elliptic arc. It is drawn, picked and exported as a polyline.
///
/// `AngleS` and `AngleE` are parameters, not directions: the point of parameter t is
/// (RadA cos t, RadB sin t), turned by `AngleO` and moved to the centre. The cached points are
/// computed only by `SetStart`, `SetEnd`, `GetStart`, `GetMid` and `GetEnd`, and moving one does
/// not change the curve.
class QUENDA2_API CEllipse : public ArcShape {
public:
    DECLARE_SERIAL(CEllipse)

    static int bAbleSnap;
    /// Whether `Draw` marks the centre. Constructing an ellipse from its data switches it on.
    static int m_bDrawSymbol;
    /// How finely ellipses and circles are divided into chords.
    static int nLocusPoints;

    /// The direction of the first semi-axis.
    double AngleO = 0;
    /// The semi-axes along and across that direction.
    double RadA = 0;
    double RadB = 0;

    /// The properties are the current view's.
    explicit CEllipse(const CDPoint* centre = &kOrigin, double axisAngle = 0, int kind = kFullTurn,
                      double start = 0, double end = kTwoPi, double radA = 0, double radB = 0);
    CEllipse(int lineType, int layer, int scale, int group);
    /// Leaves out the cached points.
    explicit CEllipse(const CEllipse* source);

    void Serialize(CArchive& ar) override;

    using ArcShape::SetOri;
    /// Keeps the centre's flag.
    void SetOri(double x, double y) { Ori.SetXY(x, y); }
    double GetAngleO() const { return AngleO; }
    double GetAngleS() const { return AngleS; }
    double GetAngleE() const { return AngleE; }
    void SetAngleO(double angle) { AngleO = angle; }
    /// Points the first semi-axis at `p`.
    void SetAngleO(const CDPoint* p);
    void SetStart(double angle);
    void SetEnd(double angle);
    /// Where the ray from the centre to `p` meets the ellipse.
    void SetStart(const CDPoint* p) { SetStart(PointToAngle(p)); }
    void SetEnd(const CDPoint* p) { SetEnd(PointToAngle(p)); }
    CDPoint GetStart();
    CDPoint GetMid();
    CDPoint GetEnd();
    CDPoint PointAt(double angle) const final;

    /// The quarter of an upright ellipse between the ends of its level and its vertical semi-axis.
    /// `Kind` stays as it is.
    void SetQuarterEllipse(const CDPoint* levelEnd, const CDPoint* verticalEnd);
    /// Takes centre and axes from three points. `RadB` is negative when `onCurve` lies clockwise of
    /// the first axis, and 0, as is the result, when no such ellipse passes through it.
    int Set3P(const CDPoint* centre, const CDPoint* axisEnd, const CDPoint* onCurve);
    /// Orders points from the start of the arc on; they exchange their contents.
    void SortPoints(CDPArray* points);

    UINT GetStrokeType() const override;
    int Correct() override;

    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole) override;
    void Fill(CDC* dc, CWnd* view) override;

    CVect GetMinMax() override;
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    int SnapFilter() const override;
    int IsStrokeCross(const CVect* segment, double tolerance) const override;
    /// Both ask for the whole curve, and capture nothing.
    int IsStrokeRgnRect(CVect* box, int whole) override;
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;
    CDPArray* MakeCrossPointArray(CStroke* other) override;

    void Rot(const CDPoint* centre, double angle) override;
    void Mirror(const CVect* axis) override;
    void SetPoint(int index, const CDPoint* p) override;
    /// Adds the same length to both semi-axes.
    void MakePara(CStroke* source, const CDPoint* through, CObject* reference,
                  const double* distance) override;

    CStroke* Copy(const CDPoint* displacement) const override;
    /// The copy has the semi-axes of the image, also where unequal factors turn them, and an arc
    /// keeps its piece of the curve, also where a negative factor turns it over.
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    /// Null without points, and for one point on a full ellipse.
    CMyObList* Cut(CDPArray* points) override;
    CObject* SectionPicup(const CDPoint* p) override;
    /// A piece is one step of `GetLocusAngle`.
    CVect* GetVect(int index, int count) const override;
    CLine* GetEdgeLine() override;

    int SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword) override;

protected:
    /// The step of the parameter from one chord to the next, for those semi-axes.
    static double GetLocusAngle(double radA, double radB);
    static CDPoint CalcEllipse(const CDPoint* centre, double axisAngle, double angle, double radA,
                               double radB);
    /// A plain polyline in the selected pen.
    static void DrawEllipse(CDC* dc, const CViewInfo* view, const CDPoint* centre, double axisAngle,
                            double start, double end, double radA, double radB);
    /// With the pattern of `lineType`; as a plain polyline in `kDrawPreview`; filled in mode 4.
    static void DrawEllipse2(CDC* dc, const CViewInfo* view, CLineType2* lineType, int mode,
                             const CDPoint* centre, double axisAngle, double start, double end,
                             double radA, double radB);
    /// Whether three points could define an arc: they lie on no level and no vertical line.
    static int P4toArc(const CDPoint* centre, const CDPoint* first, const CDPoint* middle,
                       const CDPoint* last);

    /// The parameter at which the ray from the centre to `p` meets the ellipse.
    double PointToAngle(const CDPoint* p) const;
    /// Counts the crossings with a segment, up to 2. It leaves the two points alone.
    int CrossEL(const CVect* segment, CDPoint& first, CDPoint& second) const;

private:
    double AngleOf(const CDPoint& p) const override { return PointToAngle(&p); }
    void FitToGrips() override {}
    std::unique_ptr<ArcShape> Piece(double start, double end) const override;

    /// With `onGrid` the corners lie at multiples of the step, and else whole steps from the start.
    static ArcPath PathOf(const CDPoint& centre, double axisAngle, const AngleRange& range,
                          double radA, double radB, bool onGrid);

    void NormalizeAngles();
    /// The corners of the chords by which the curve is measured.
    std::vector<CDPoint> Samples() const;
};
