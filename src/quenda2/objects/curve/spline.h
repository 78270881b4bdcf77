#pragma once

#include <memory>
#include <span>
#include <vector>

#include "quenda2/objects/line/line.h"

class CurveLocus;
namespace cubic_spline {
enum class Ends;
}

/// The answers of `CSpline::GetSplineType`.
enum CurveKind : int { kOpenSpline, kClosedSpline, kOpenBezier, kClosedBezier };

/// The answers of `CSpline::SetFromDxf`.
enum DxfSplineKind : int { kDxfNoSpline = -1, kDxfOpenSpline = 1, kDxfClosedSpline };

/// The natural cubic spline through its control points, and the base of the other curves.
///
/// The control points are the vertices of the `CLine`, and what is inherited from that class acts
/// on them: editing and storing. The curve is drawn, picked, cut and exported as its locus, a dense
/// polyline. Editing leaves the locus behind until `SetLocusArray`, which drawing and `GetMinMax`
/// call too; a query that finds no locus at all computes one.
class QUENDA2_API CSpline : public CLine {
public:
    DECLARE_SERIAL(CSpline)

    static int bAbleSnap;
    /// The resolution of every curve; see `GetLucusPoints`.
    static int nLocusPoints;

    /// The points of `Locus`, for reading; null until there are any. They are the curve's.
    mutable CDPoint* LocusArray = nullptr;

    CSpline();
    ~CSpline() override;

    // The locus

    /// Brings the locus up to date, with `offset` added to the captured control points, or to all
    /// of them for `whole`. It is cheap when nothing has changed. With fewer than two control
    /// points the old locus stays.
    virtual void SetLocusArray(const CDPoint* offset, int whole);
    /// On a spline the flag of each point is the index of the control point before it.
    std::span<const CDPoint> Locus() const;
    /// The number of locus points for each control point: `nLocusPoints` squared, plus 2.
    virtual int GetLucusPoints() const;
    /// The length of the locus of `count` control points. One that would have millions of points
    /// is given a lower resolution.
    virtual int GetLucusMax(int count) const;
    /// An array with room for the locus of a spline of `count` control points, to `delete[]`.
    CDPoint* GetNewLocation(int count) const;

    /// From the coordinates of the knots, fills `p` with their parameters, 0 to 1 by chord length,
    /// and `a` and `b` with a sixth of the second derivatives of x and y. Each array has an entry
    /// for each control point, less one that merely repeats the end.
    virtual void MakeTable(const double* x, const double* y, double* p, double* a, double* b) const;
    /// The point at parameter `t`, flagged like a point of the locus.
    virtual CDPoint Spline(const double* x, const double* y, double t, const double* p,
                           const double* a, const double* b) const;

    UINT GetStrokeType() const override;
    /// A `CurveKind`.
    virtual int GetSplineType() const;
    int IsPolygon() const override;
    /// 0 for a curve without a locus. It changes nothing.
    int Correct() override;

    /// Leaves the locus displaced by `offset`.
    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    /// `Draw` in the pattern of a given line type, whatever the mode.
    void Draw2(CDC* dc, CWnd* view, CLineType2* lineType, int mode, const CDPoint* offset,
               int whole);
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole) override;

    CVect GetMinMax() override;
    /// `index` is that of a segment of the locus.
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    /// Measured along the locus, as `GetOnlineAtDistance` walks it.
    double GetLengthAtPoint(const CDPoint* p) override;
    /// The point at `distance` along the locus, and the index of its segment. The whole length
    /// gives the far end; a longer one -1, and `out` unchanged.
    int GetOnlineAtDistance(double distance, CDPoint* out) const override;
    int SnapFilter() const override;
    /// Allows no tolerance.
    int IsStrokeCross(const CVect* segment, double tolerance) const override;
    CDPArray* MakeCrossPointArray(CStroke* other) override;
    /// Orders `points` along the curve, and gives each the flag that the locus has there.
    void SortPoints(CDPArray* points) override;

    /// The locus follows a move of the whole curve.
    void Offset(const CDPoint* displacement, int whole) override;

    CStroke* Copy(const CDPoint* displacement) const override;
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    /// The pieces are new open splines through the cuts and the control points between them.
    CMyObList* Cut(CDPArray* points) override;
    /// A copy of the whole curve.
    CObject* SectionPicup(const CDPoint* p) override;
    /// A piece is a segment of the locus.
    CVect* GetVect(int index, int count) const override;
    CLine* GetEdgeLine() override;

    /// Reads the fit points of a SPLINE, of which it needs two, and returns a `DxfSplineKind`. For
    /// a closed one the caller makes a `CClosedSpline` of this curve.
    int SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword) override;
    /// Writes the locus as one polyline, so that the curve looks the same wherever it is read.
    void WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                  const CDPoint* base, const CString& layer, CPen* pen,
                  CLineType2* lineType) override;

protected:
    /// The number of knots: the points from which the locus is computed.
    virtual int KnotCount() const;
    /// The control point that gives knot `index` of `count`.
    virtual const CDPoint& Knot(int index, int count) const;
    /// The locus of two or more knots.
    virtual std::vector<CDPoint> Trace(std::span<const CDPoint> knots) const;
    virtual bool IsDrawable() const;

    /// The first `count` control points, less the last when it repeats the one before.
    int CountWithoutRepeatedEnd(int count) const;
    /// `GetLucusPoints`, lowered as far as a curve of so many pieces needs.
    int PointsPerPiece(int pieces) const;
    /// `MakeTable` for either kind of spline.
    void FillTables(const double* x, const double* y, double* p, double* a, double* b,
                    cubic_spline::Ends ends) const;
    /// `Cut` into plain polylines.
    CMyObList* CutLocus(CDPArray* points);

private:
    /// The locus as the control points give it, whatever the locus of the curve was moved or
    /// magnified with: so it depends on nothing but what is stored. Empty without two knots.
    std::vector<CDPoint> TracedAnew() const;
    /// The knots, with `offset` added as `SetLocusArray` adds it.
    std::vector<CDPoint> KnotsMovedBy(const CDPoint& offset, int whole) const;
    void UpdateLocus(const CDPoint& offset, int whole) const;
    /// Selects the pen and updates the locus. Null when there is nothing to draw, or no view.
    const CViewInfo* PrepareToDraw(CDC* dc, CWnd* view, int mode, const CDPoint& offset, int whole);
    template <class Transform>
    std::unique_ptr<CSpline> TransformedCopy(Transform transform) const;

    std::unique_ptr<CurveLocus> locus_;
};
