#pragma once

#include <initializer_list>
#include <memory>
#include <span>

#include "quenda2/core/contour_settings.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/geometry/vect.h"
#include "quenda2/core/stroke.h"

/// A polyline; a polygon when it has at least four vertices and ends where it starts.
///
/// The line owns its vertices. A vertex whose flag is not 0 is captured: it follows a drag. Nothing
/// is cached, so vertices may be changed through the pointers that the line hands out. An index
/// outside the line raises `CInvalidArgException`.
class QUENDA2_API CLine : public CStroke {
public:
    DECLARE_SERIAL(CLine)

    static int bAbleSnap;
    static CContourSettings CntSettings;

    /// Takes all but `nDecimals`, which it derives from the interval.
    static void SetContourParam(const CContourSettings* settings);
    /// Fills all but `nDecimals`.
    static void GetContourParam(CContourSettings* settings);

    /// An empty line with the properties that the host has for new objects.
    CLine();
    CLine(int lineType, int layer, int scale, int group);
    /// An empty line with the properties of `source`, which may be any object.
    explicit CLine(const CStroke* source);
    ~CLine() override;

    void Serialize(CArchive& ar) override;

    // Vertices

    int GetSize() const { return Points.GetSize(); }
    CDPoint* GetPt(int index) const { return Points.GetPt(index); }
    /// Null for an empty line.
    CDPoint* GetFirstPoint() const;
    CDPoint* GetLastPoint() const;
    CPtrArray* GetPointArray() { return &Points; }
    const CDPArray& Vertices() const { return Points; }

    /// Takes over `p`. All three return the index of the new vertex.
    int AddPt(CDPoint* p) { return Points.AddPt(p); }
    int AddPt(double x, double y) { return AddPt(CDPoint(x, y)); }
    /// Appends a copy, flag included.
    int AddPt(const CDPoint& p);
    void AddPoints(std::span<const CDPoint> points);
    void AddPoints(std::initializer_list<CDPoint> points) { AddPoints(std::span(points)); }
    /// Takes over `p`, growing the line if need be. The vertex that was there is the caller's.
    void SetPt(int index, CDPoint* p) { Points.SetAtGrow(index, p); }
    /// Keeps the flag.
    void SetPt(int index, double x, double y);
    /// Takes the flag too; ignores an index outside the line.
    void SetPoint(int index, const CDPoint* p) override;
    /// Vertices that are cut off are the caller's. New places are empty: fill them with `SetPt`
    /// before any other use of the line.
    void SetSize(int size, int growBy = -1) { Points.SetSize(size, growBy); }
    void DeleteAllPoints() { Points.DeleteAll(); }

    // Measuring

    UINT GetStrokeType() const override;
    int IsPolygon() const override;
    double GetLength() const;
    /// Positive when the vertices run counter-clockwise. An open line counts as closed.
    double GetArea() const;
    /// The centroid of the area; without an area, the middle of the extent.
    CDPoint GetJuushin() const;
    /// A point inside the polygon; without an area, the middle of the extent.
    CDPoint GetInnerPoint();
    /// Whether `p` lies inside or on the polygon. An open line counts as closed.
    bool Encloses(const CDPoint& p) const;
    /// The same, and closes an open line for good by appending its first vertex.
    int PolyRgn(const CDPoint* p);
    /// Whether the vertices are equal in the same or in the opposite order.
    int IsSameLine(const CLine* other) const;
    CVect GetMinMax() override;
    /// The middle of the first segment.
    CDPoint GetMidPoint() const override;
    /// Returns the index of the segment; -1 from the end of the line on.
    int GetOnlineAtDistance(double distance, CDPoint* out) const override;
    double GetLengthAtPoint(const CDPoint* p) override;

    // Picking

    int SnapFilter() const override;
    /// `index` is that of the nearest segment.
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    /// The nearest segment as a `CVect`; null when the nearest place is a vertex.
    CObject* SectionPicup(const CDPoint* p) override;
    int IsStrokeCross(const CVect* segment, double tolerance) const override;
    /// Only vertices count, not a segment that passes through the box.
    int IsStrokeRgnRect(CVect* box, int whole) override;
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;
    CDPArray* MakeCrossPointArray(CStroke* other) override;
    /// Orders `points` along the line, and writes the index of its segment into the flag of each.
    virtual void SortPoints(CDPArray* points);

    // Editing in place

    void Offset(const CDPoint* displacement, int whole) override;
    void Rot(const CDPoint* centre, double angle) override;
    void Mirror(const CVect* axis) override;
    void Stretch(double xFactor, double yFactor, int flag) override;
    void ReversePoints();
    int SetPointCapture(const CDPoint* p) override;
    void ResetPointCapture() override;
    /// Captures both ends of a polygon when one is, so that a drag leaves it closed.
    void SetPolyPointFlag();
    /// Deletes repeated vertices; 0 when no segment is left.
    int Correct() override;
    /// Appends the vertices of `other`, reversing either line as needed, when both are open and two
    /// of their ends meet: within `tolerance`, or as equal points when that is 0. The new vertices
    /// have the other's line type as their flag. Returns whether it joined them.
    int Connect(const CLine* other, double tolerance);
    /// With a `CVect` as `reference`, that segment of `source` decides the side and the distance.
    void MakePara(CStroke* source, const CDPoint* through, CObject* reference,
                  const double* distance) override;
    void trace() override;

    // New objects from this one

    CStroke* Copy(const CDPoint* displacement) const override;
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    CLine* GetEdgeLine() override;
    CMyObList* Cut(CDPArray* points) override;
    /// At an end, `first` is a copy and `second` null. Without a segment it sets neither.
    void MakeCut(int index, CStroke*& first, CStroke*& second) override;
    /// Appends a new line for each segment. They are the caller's.
    void Separate(CMyObList* list) const;
    void Separate2(CPtrArray* array) const;
    /// The corners at the ends of the band get flag -1. The band of a single vertex is that vertex
    /// three times; of no vertex, an empty line.
    CLine* CreateHari(double width) override;
    /// The polygon with `length` cut off both edges at each right angle that has room for it. A
    /// flagged corner on `reference`, if given, is spared when an edge beside it is shorter than
    /// `span` - `allowance`. Afterwards this line's vertices have flag -1 where they were cut.
    CLine* CreateKado(double length, CLine* reference, double span, double allowance);

    // Drawing

    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    /// These two draw with the pen that is selected.
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole) override;
    void Fill(CDC* dc, CWnd* view) override;
    /// The last step of `Draw` outside a preview. It draws nothing.
    void DrawZText(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole);

    // DXF

    /// Returns 1 for a LINE, 2 for a POLYLINE, 4 for a SOLID and 5 for a TRACE; -1 for an MLINE,
    /// any other entity, or fewer than two vertices. A mesh is several lines, which
    /// `dxf::ReadEntity` makes of it: here it gives -1.
    int SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword) override;
    void WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                  const CDPoint* base, const CString& layer, CPen* pen,
                  CLineType2* lineType) override;

protected:
    CDPArray Points;

private:
    // Each returns the line type that the entity asks for, which the caller owns, or null.
    CLineType2* SetDxfLine(CStdioFile* file, dxfLTypes* tables, CString& keyword);
    CLineType2* SetDxfPolyline(CStdioFile* file, dxfLTypes* tables, CString& keyword);
    CLineType2* SetDxfMline(CStdioFile* file, dxfLTypes* tables, CString& keyword);
    CLineType2* SetDxfSolid(CStdioFile* file, dxfLTypes* tables, CString& keyword);
    CLineType2* SetDxfTrace(CStdioFile* file, dxfLTypes* tables, CString& keyword);
    void SetDxfVertex(CStdioFile* file, dxfLTypes* tables, CString& keyword);
};

/// A new line through `points`, with the properties of `model`.
std::unique_ptr<CLine> LineThrough(std::span<const CDPoint> points, const CStroke& model);
std::unique_ptr<CLine> LineThrough(std::initializer_list<CDPoint> points, const CStroke& model);
