#pragma once

#include "quenda2/annotations/leaders/leader.h"

class CArc;

/// A leader whose last leg carries a circle ahead of the note, with a main text and a sub text of
/// half the size in it. There is no circle while the main text is empty.
///
/// Its texts turn over at the vertical, whatever `TextPosAngleBoundary` says.
class QUENDA2_API CPulloutIron : public CPulloutLine {
public:
    DECLARE_SERIAL(CPulloutIron)

    // Owned, like the other parts.
    CText* MainText = nullptr;
    CText* SubText = nullptr;
    /// How many legs, from the first, start with the end mark.
    int MarkedLegs = 1;

    explicit CPulloutIron(const CLine* path = nullptr, int legs = 1, const CString& text = "",
                          const CString& mainText = "", const CString& subText = "");
    CPulloutIron(int lineType, int layer, int scale, int group);
    explicit CPulloutIron(const CPulloutIron* source);
    ~CPulloutIron() override;

    void Serialize(CArchive& ar) override;

    /// Sets the texts and makes the last leg as long as the circle and the note together.
    void SetPulloutStr(const CString& text, const CString& mainText, const CString& subText);
    /// Puts the main and the sub text where they are drawn.
    void SetBalloonTextPos();
    /// Gives `out` the centre and the radius of the circle, if there is one.
    void GetBalloon(CArc* out) const;

    UINT GetPulloutType() const override { return kLeaderCircle; }
    void DrawScaleText(CDC* dc, CWnd* view, int mode, const CDPoint* p, const CDPoint* q,
                       double distance) override;
    double GetTextWidth() const override;

    void Set2ndProperty(UINT property, int value) override;
    CStroke* Copy(const CDPoint* displacement) const override;
    CMyObList* TransformIntoLines() override;

protected:
    bool ReadsForwards(const TextLeg& leg) const override;
    void PlaceTexts(const TextLeg& leg, double distance) override;
    std::vector<CText*> ShownTexts() const override;
    std::unique_ptr<CStroke> FrameCircle() const override;
    int WantedMarks() const override { return MarkedLegs; }
    void MagnifyParts(const CDPoint& factor, const CDPoint& base, int adapt) override;

    void SetStrings(const CString& text, const CString& mainText, const CString& subText);
    bool ShowsMainText() const;

private:
    void AdoptTexts(std::unique_ptr<CText> mainText, std::unique_ptr<CText> subText);
    /// 0 when there is no circle.
    double Radius() const;
    /// The point that far to the right of the circle's centre and above it, as the texts are read.
    CDPoint FromCentre(const TextLeg& leg, double distance, double right, double up) const;
    void PlaceCircleTexts(const TextLeg& leg, double distance);
};
