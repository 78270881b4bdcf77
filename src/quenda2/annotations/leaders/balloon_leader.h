#pragma once

#include "quenda2/annotations/leaders/circle_leader.h"

/// The values of `CPulloutBalloon::BalloonType`.
enum BalloonShape : int { kBalloonCircle, kBalloonSquare, kBalloonTriangle };

/// A leader that ends at an outline round its last point, with the main text level inside it.
/// The note is centred on the last leg, and the sub text is not used.
class QUENDA2_API CPulloutBalloon : public CPulloutIron {
public:
    DECLARE_SERIAL(CPulloutBalloon)

    /// 1 when the polyline, its marks and the note show outside the balloon. Drawing finds it anew.
    int MainTextDrawing = 1;
    /// A `BalloonShape`; any other value has no outline.
    int BalloonType = kBalloonCircle;

    explicit CPulloutBalloon(const CLine* path = nullptr, int legs = 1, const CString& text = "",
                             const CString& mainText = "", const CString& subText = "");
    CPulloutBalloon(int lineType, int layer, int scale, int group);
    explicit CPulloutBalloon(const CPulloutBalloon* source);
    /// A balloon alone, in the style of `source` if that is given.
    CPulloutBalloon(CDPoint at, const CString& mainText, const CText* source);

    /// For a document version that has no balloons it stores a list of the pieces instead.
    void Serialize(CArchive& ar) override;

    int GetBalloonType() const { return BalloonType; }
    void SetBalloonType(int type) { BalloonType = type; }
    int GetMainTextDrawing() const { return MainTextDrawing; }
    void SetMainTextDrawing(int drawing) { MainTextDrawing = drawing; }

    /// With `stretch` 1 the last leg gets room for the note, the balloon and an arrow.
    void SetPulloutStr(const CString& text, const CString& mainText, int stretch);
    /// Gives the balloon an entity name that no other living one has, and returns it.
    CString SetBaloonNameAuto(const CString& /*unused*/);

    /// 0 for a main text that is blank.
    double GetBalloonRadius() const;
    /// Gives `out` that radius, about the last point.
    void GetBalloon(CArc* out) const;
    /// How much of the end of `line` the balloon covers; -1 when that reaches the first point.
    double GetBalloonBlank(const CLine* line) const;

    // The caller owns these three.

    /// `line` up to the outline; null when nothing is left.
    CLine* CreateBalloonBlankedLine(const CLine* line) const;
    /// The outline about `centre`, or else about the last point; null when there is none.
    CStroke* MakeBalloonStroke(const CDPoint* centre) const;
    /// A plain leader that ends where this one first meets the circle of `GetBalloon`.
    CPulloutLine* GetPulloutLine_NoBattingCircle() const;

    UINT GetPulloutType() const override { return kLeaderBalloon; }
    void DrawPulloutLine(CDC* dc, CWnd* view, int mode, CLine* line) override;
    /// The note is drawn where it stands.
    void DrawScaleText(CDC* dc, CWnd* view, int mode, const CDPoint* p, const CDPoint* q,
                       double distance) override;
    double GetTextWidth() const override { return CPulloutLine::GetTextWidth(); }
    void SetPulloutTextPosAngle(double distance) override;

    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    CVect GetMinMax() override;
    /// A balloon alone has only the last point.
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    void Offset(const CDPoint* displacement, int whole) override;
    CStroke* Copy(const CDPoint* displacement) const override;
    /// The main text stays one object.
    CMyObList* TransformIntoLines() override;

protected:
    bool ReadsForwards(const TextLeg& leg) const override;
    void PlaceTexts(const TextLeg& leg, double distance) override;
    bool ShowsLeader() const override;
    std::vector<CText*> ShownTexts() const override;
    std::unique_ptr<CStroke> FrameCircle() const override;

private:
    bool ReachesOutside(const CLine* line) const;
    void PlaceMainText(const CDPoint& centre);
};
