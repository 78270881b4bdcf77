#pragma once

#include <memory>

#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"

// The built-in patterns. Any other name that starts with '_' is the first of them.

/// Parallel lines.
inline constexpr char kHatchNormal[] = "_NORMAL_CROSS";
/// Pairs of lines, `Gap` apart, with `Pitch` between one pair and the next.
inline constexpr char kHatchDouble[] = "_DOUBLE_CROSS";
/// Two sets at right angles.
inline constexpr char kHatchRect[] = "_RECT_CROSS";
/// Two sets, at the angle and at its negative.
inline constexpr char kHatchDiamond[] = "_DIAMOND_CROSS";

/// A boundary filled with parallel lines, or with the tile of a pattern file.
///
/// The lines are generated once, and then moved, copied and stored with the hatch. Only dragging a
/// vertex generates them anew. The boundary is picked and measured, but drawn only in previews and
/// while vertex marks are shown. An open boundary counts as closed.
class QUENDA2_API CHatch : public CStroke {
public:
    DECLARE_SERIAL(CHatch)

    /// A set of more lines than this is refused, and so are tiles that weigh as much.
    static constexpr int kMaxLines = 3'000'000;

    /// With more lines than this, the previews of `Rot` and `Mirror` are only the boundary.
    static int ViewRectCount;
    static int bAbleSnap;

    static int GetRectCount() { return ViewRectCount; }

    /// Kept and stored for the host.
    int ShowEdge = 0;
    /// A built-in pattern, or the path of a pattern file.
    CString PatternName = kHatchNormal;
    /// In paper millimetres, at right angles to the lines.
    double Pitch = 2;
    double Gap = 0;
    /// In degrees. Turning or mirroring the hatch leaves it as it is.
    double HatchAngle = -30;
    /// The factor on the tile of a pattern file.
    double PatternScale = 1;
    /// The hatch owns both, and the objects of the list. Neither is null.
    CLine* Boundary;
    CMyObList* HatchLines;

    /// An empty hatch with the properties that the host has for new objects.
    CHatch();
    /// With a copy of `boundary` and its properties, and no lines yet.
    explicit CHatch(const CLine* boundary);
    explicit CHatch(const CHatch* source);
    CHatch(int lineType, int layer, int scale, int group);
    ~CHatch() override;

    void Serialize(CArchive& ar) override;

    // The boundary and the lines follow the properties of the hatch.

    void SetProperty(UINT property, int value) override;
    void SetProperty() override;
    void SetProperty(const CStroke* from) override;
    void SetShowEdge(int show) { ShowEdge = show; }

    // Generating. Each returns 1 for success and 0 for failure. A pitch, scale or tile size that is
    // not positive, or that passes `kMaxLines`, fails and changes nothing.

    /// Replaces the lines. A null `boundary` is the hatch's own; another is copied. `angleOrScale`
    /// is the angle of a built-in pattern or the scale of a file's. A boundary of fewer than three
    /// points, and a cancel, leave no lines. A file that cannot be read raises and changes nothing.
    int Create(const CLine* boundary, const CString& name, double angleOrScale, double pitch,
               double gap);
    int ReCreate();
    /// Appends one set of lines, `pitch` apart and shifted sideways by `offset`.
    int GenerateCross(double degrees, double pitch, double offset);
    /// Appends the pieces of a segment that lie inside or on the boundary.
    void AddScanLine(double x1, double y1, double x2, double y2);
    /// Appends copies of `tile`, which is `width` by `height` once moved by (`dx`, `dy`), scaled
    /// and cut off at `boundary`. A copy of that becomes the hatch's own. With `showProgress` set
    /// the user may cancel, which leaves no lines.
    int GeneratePatFromBlock(const CLine* boundary, const CMyObList* tile, double width,
                             double height, double dx, double dy, double scale, int showProgress);

    // The boundary's vertices

    int AddPt(CDPoint* p) { return Boundary->AddPt(p); }
    CDPoint* GetPt(int index) const { return Boundary->GetPt(index); }
    void SetPt(int index, double x, double y) { Boundary->SetPt(index, x, y); }
    int GetSize() const { return Boundary->GetSize(); }
    int PolyRgn(const CDPoint* p) { return Boundary->PolyRgn(p); }

    // Measuring and picking, all by the boundary

    UINT GetStrokeType() const override;
    int SnapFilter() const override;
    CVect GetMinMax() override;
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    int IsStrokeCross(const CVect* segment, double tolerance) const override;
    int IsStrokeRgnRect(CVect* box, int whole) override;
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;
    int SetPointCapture(const CDPoint* p) override;
    void ResetPointCapture() override;

    // Editing and copying

    void Offset(const CDPoint* displacement, int whole) override;
    void Rot(const CDPoint* centre, double angle) override;
    void Mirror(const CVect* axis) override;
    CStroke* Copy(const CDPoint* displacement) const override;
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    CLine* GetEdgeLine() override;
    /// The lines, without the boundary.
    CMyObList* TransformIntoLines() override;

    // Drawing

    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole) override;

private:
    enum class Outcome {
        kRefused,    ///< The hatch stays as it was.
        kLeftEmpty,  ///< After a cancel, or without a boundary.
        kDone,
    };

    /// The properties are those of a bare `CStroke`.
    CHatch(std::unique_ptr<CLine> boundary, OwnedList lines);

    /// A hatch with these settings and no lines, to generate in without putting this one at risk.
    std::unique_ptr<CHatch> DraftOver(const CLine* boundary) const;
    /// Appends the lines of `draft`, which is then fit only to be destroyed.
    void TakeLinesOf(CHatch& draft);
    Outcome GenerateBuiltIn();
    Outcome GeneratePat(const CString& path, double scale);
    Outcome LayTiles(const CMyObList& tile, const CDPoint& size, const CDPoint& shift, double scale,
                     bool showProgress);
    /// The boundary as a polyline, even when it is a curve.
    std::unique_ptr<CLine> Outline() const;
    void TakePatternOf(const CHatch& source);
    void PassPropertiesToLines();
};
