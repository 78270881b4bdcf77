#pragma once

#include <vector>

#include "quenda2/core/stroke.h"

class CLTypeArray;
class CMarkPoint;
class CText;
class OwnedList;
class TextLeg;

/// The answers of `CPulloutLine::GetPulloutType`.
enum LeaderKind : UINT { kLeaderPlain = 1, kLeaderCircle, kLeaderBalloon };

/// A polyline that points at something with an end mark, and has a note along its last leg.
///
/// The places of the texts follow from the polyline. Drawing, measuring, picking and exploding all
/// lay them out first, by the same rule. A leader of fewer than two points shows nothing.
class QUENDA2_API CPulloutLine : public CStroke {
public:
    DECLARE_SERIAL(CPulloutLine)

    /// The switch of all three kinds.
    static int bAbleSnap;
    static int defTextPosAngleBoundary;

    // The leader owns its parts. Any of them may be null.

    /// From the point that is annotated to the end of the text leg.
    CLine* LeaderLine = nullptr;
    CMarkPoint* LeaderMark = nullptr;
    CText* LeaderText = nullptr;
    /// How far the note stands above the leg, as it is read.
    double TextDist = 0;
    /// Nonzero keeps the note where it is.
    int TextFixed = 0;
    /// The degrees past the vertical at which the note turns over. Never stored.
    int TextPosAngleBoundary = defTextPosAngleBoundary;

    /// It copies `path`. The style is that of the `CSizeObj` defaults and the current view.
    explicit CPulloutLine(const CLine* path = nullptr, const CString& text = "");
    CPulloutLine(int lineType, int layer, int scale, int group);
    explicit CPulloutLine(const CPulloutLine* source);
    ~CPulloutLine() override;

    void Serialize(CArchive& ar) override;

    /// A `LeaderKind`.
    virtual UINT GetPulloutType() const { return kLeaderPlain; }
    /// Draws `line` with the end marks on it.
    virtual void DrawPulloutLine(CDC* dc, CWnd* view, int mode, CLine* line);
    /// Lays the texts out on the leg from `p` to `q`, and draws them.
    virtual void DrawScaleText(CDC* dc, CWnd* view, int mode, const CDPoint* p, const CDPoint* q,
                               double distance);
    virtual void DrawMark(CDC* dc, CWnd* view, int mode, CMarkPoint* mark, const CDPoint* at,
                          const CDPoint* towards);
    /// The length of leg that the texts take up.
    virtual double GetTextWidth() const;
    /// Sets `TextDist`, and centres the note on the leg until it is next laid out.
    virtual void SetPulloutTextPosAngle(double distance);

    /// Sets the note and makes the last leg as long as it.
    void SetPulloutStr(const CString& text);
    static double GetLineAngle(const CDPoint* p, const CDPoint* q);
    /// Turns the second line type from a position in `table` into the ID found there.
    void Set2ndLineType(CLTypeArray* table);

    // The operations of every drawing object

    using CStroke::SetProperty;
    /// The parts take it too, except that texts and marks keep their line type.
    void SetProperty(UINT property, int value) override;
    int Get2ndProperty(UINT property) const override;
    void Set2ndProperty(UINT property, int value) override;
    UINT GetStrokeType() const override { return kKindLeader; }
    CString GetFontName() const override;
    int SnapFilter() const override { return bAbleSnap; }

    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    /// These two leave the marks out.
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole) override;

    CVect GetMinMax() override;
    /// A point inside a text finds that text's origin, at distance 0.
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    /// `index` is 1 for the note, and counts the vertices from 2.
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    /// These three go by the polyline and the note.
    int IsStrokeCross(const CVect* segment, double tolerance) const override;
    int IsStrokeRgnRect(CVect* box, int whole) override;
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;

    /// Dragging the note changes `TextDist`; only a fixed note goes to the very spot.
    void Offset(const CDPoint* displacement, int whole) override;
    void Rot(const CDPoint* centre, double angle) override;
    void Mirror(const CVect* axis) override;
    int SetPointCapture(const CDPoint* p) override;
    void ResetPointCapture() override;

    CStroke* Copy(const CDPoint* displacement) const override;
    /// `TextDist` stays as it is.
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    CMyObList* TransformIntoLines() override;

    /// Reads the vertices and the layer of a LEADER. Returns 1, or -1 for fewer than two points.
    int SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword) override;

protected:
    static constexpr int kNoteGrip = 1;
    static constexpr int kFirstVertexGrip = 2;

    /// Keeps a single barb or a flag on the upper side of a leg that runs in `direction`.
    virtual void WhichTypeUorD(CMarkPoint* mark, const CDPoint* towards, double direction) const;

    // What sets the kinds apart

    /// Whether the texts run along `leg` rather than against it.
    virtual bool ReadsForwards(const TextLeg& leg) const;
    virtual void PlaceTexts(const TextLeg& leg, double distance);
    /// Whether the polyline, its marks and the note are to be seen.
    virtual bool ShowsLeader() const;
    /// The texts that are to be seen. Where two overlap, the earlier one is picked.
    virtual std::vector<CText*> ShownTexts() const;
    /// The circle by which a frame round the main text is picked, if there is one.
    virtual std::unique_ptr<CStroke> FrameCircle() const;
    virtual int WantedMarks() const { return 1; }
    virtual void MagnifyParts(const CDPoint& factor, const CDPoint& base, int adapt);

    bool HasLeg() const;
    /// Only for a leader that `HasLeg`.
    TextLeg LastLeg() const;
    void StretchLastLeg(double length);
    /// Puts the texts where they are drawn, and brings their outlines up to date.
    void LayOut();
    /// Null when there is none to be seen.
    CText* ShownNote() const;
    /// Puts the note at `TextLeg::At`, unless it is fixed.
    void PlaceNote(const TextLeg& leg, double along, double above);
    void DrawMarks(CDC* dc, CWnd* view, int mode, const CLine& line);
    /// The marks as they are drawn.
    void ExplodeMarks(OwnedList& pieces, int fromLeg, int toLeg) const;
    /// Stands `mark` at `at`, pointing to `towards`, with a single barb or a flag on the side that
    /// keeps it where it was as the direction turns.
    void PlaceMark(CMarkPoint& mark, const CDPoint* at, const CDPoint* towards) const;

private:
    struct WithoutParts {};
    explicit CPulloutLine(WithoutParts);

    void CreateParts(const CLine* path);
    int MarkCount(const CLine& line) const;
    /// Selects the pen, and tells whether there is anything to draw and a view to draw it in.
    bool BeginDrawing(CDC* dc, CWnd* view, int mode) const;
    void DrawTextsOnLeg(CDC* dc, CWnd* view, int mode);
    /// The note, unless it stays behind when the leader is rotated or mirrored.
    CText* TurningNote() const;
    template <class Test>
    int IsInRegion(int whole, Test isInside);
};
