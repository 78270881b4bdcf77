#pragma once

#include <vector>

#include "quenda2/annotations/dimensions/dimension.h"

class OwnedList;
struct DimensionLayout;

/// What the five kinds of dimension do alike, given a layout and a dimension line.
///
/// The places of the marks and of the text, and a measured value's string, are derived data. Each
/// operation that reads them first brings them up to date, so a dimension is always measured,
/// picked and exploded as it would be drawn. A preview draws an edited copy, and so shows exactly
/// what the edit will give.
class QUENDA2_API DrawnDimension : public CSizeObj {
public:
    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole) override;

    /// The marks do not count.
    CVect GetMinMax() override;
    /// A point inside the text is at distance 0, and gives the text's origin.
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    /// `index` is that in `Grips`.
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    int IsStrokeCross(const CVect* segment, double tolerance) const override;
    int IsStrokeRgnRect(CVect* box, int whole) override;
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;
    int SetPointCapture(const CDPoint* p) override;
    void ResetPointCapture() override;

    void Offset(const CDPoint* displacement, int whole) override;
    void Rot(const CDPoint* centre, double angle) override;
    void Mirror(const CVect* axis) override;

    CStroke* Copy(const CDPoint* displacement) const override;
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    CMyObList* TransformIntoLines() override;

protected:
    /// A `GetOnlineNear` under way: its arguments, and the nearest point so far.
    struct Search {
        const CDPoint& p;
        int& hit;
        double& distance;
        int& onSegment;
        CVect* segment;
        int& index;
        CDPoint nearest;
    };

    /// The box or the polygon of a region test.
    struct Region {
        CVect* box;
        CLine* polygon;

        bool Holds(const CDPoint& p) const;
        /// The part's own region test.
        bool Holds(CStroke& part, int whole) const;
    };

    DrawnDimension() = default;
    DrawnDimension(int lineType, int layer, int scale, int group)
        : CSizeObj(lineType, layer, scale, group)
    {}
    explicit DrawnDimension(const DrawnDimension* source) : CSizeObj(source) {}

    virtual std::unique_ptr<DrawnDimension> Clone() const = 0;

    // The layout

    /// Brings fields that follow other fields up to date.
    virtual void Refresh() {}
    virtual DimensionLayout Layout() const = 0;
    /// Gives the text its string and its place; the other draws it too.
    virtual void PlaceValue(const DimensionLayout& layout) const = 0;
    virtual void DrawValue(CDC* dc, CWnd* view, int mode, const DimensionLayout& layout) = 0;
    /// Puts the text and the marks where the layout says, and returns it.
    DimensionLayout PlaceParts() const;

    // The dimension line

    virtual void DrawLine(CDC* dc, CWnd* view, int mode) = 0;
    virtual void AddLineTo(CVect& box) = 0;
    virtual void SearchLine(Search& search) = 0;
    virtual bool LineCrosses(const CVect& segment) const = 0;
    virtual void ExplodeLine(OwnedList& pieces) = 0;
    /// The dimension line, where that is an object of its own. It moves with the anchors.
    virtual CStroke* LinePart() const { return nullptr; }
    /// The region test of that object.
    virtual bool LineIsIn(const Region& region, int whole);

    // Editing

    /// The defining points that are fields of the dimension itself.
    virtual std::vector<CDPoint*> Anchors() = 0;
    /// The points that can be dragged, by index; null where an index has none. By default the
    /// anchors, and then the text.
    virtual std::vector<CDPoint*> Grips();
    /// Follows the captured grips, each of which is moved by `by`.
    virtual void DragGrips(const CDPoint& by) = 0;
    void MoveWhole(const CDPoint& by);
    /// Magnifies what the kind has besides its anchors, its text and its marks.
    virtual void MagnifyOwn(const CDPoint& /*factor*/, const CDPoint& /*base*/) {}
    static void MagnifyMarks(CSizeObj& dimension, double factor);

    // For the kinds

    /// Whether the dimension line runs on past its ends.
    bool RunsPastEnds() const { return DirectType == kLineStubs || DirectType == kLineThrough; }
    /// How far it then runs on the side `place`: at least as far as a text that stands there.
    double Overrun(DimensionTextPlace place) const;
    /// How far past the end of the line the middle of a text on that side stands.
    double TextOverrun(DimensionTextPlace place) const;
    /// The place for a text dropped at `p`: by the nearest of these three points of the line.
    static DimensionTextPlace PlaceNearest(const CDPoint& p, const CDPoint& start,
                                           const CDPoint& middle, const CDPoint& end);
    /// Gives the text the measured value, unless it is fixed. Returns whether it is to be placed.
    bool UpdateValue(const CStroke* measured, const CStroke* along) const;
    /// Keeps the text captured if it is.
    void PlaceText(const CDPoint& origin, double angle) const;
    void DrawPlacedText(CDC* dc, CWnd* view, int mode, const CDPoint& offset) const;
    CDPoint* TextGrip() const;
    bool IsTextCaptured() const { return SizeText && SizeText->Org.flag != 0; }

    void SearchSegment(Search& search, const CDPoint& a, const CDPoint& b) const;
    /// By the part's own `GetOnlineNear`.
    static void SearchPart(Search& search, CStroke& part);
    /// Whether two segments cross, short of their ends.
    static bool SegmentsCross(const CVect& a, const CVect& b);

private:
    /// `Refresh`, and then `PlaceParts`.
    DimensionLayout Arrange();
    void Paint(CDC* dc, CWnd* view, int mode);
    double MarkLengthAt(DimensionTextPlace place) const;
    bool IsWhollyIn(const Region& region);
    bool CaptureIn(const Region& region);
};
