#pragma once

#include "quenda2/core/stroke.h"

/// The values of `CMarkPoint::MarkType`. Left and right are as seen along `MarkDirection`.
enum EndMarkType : int {
    kEndRightFlag = -4,
    kEndRightBarb = -3,
    kEndNone = 0,
    kEndOpenArrow = 1,
    kEndFilledArrow = 2,
    kEndLeftBarb = 3,
    kEndLeftFlag = 4,  ///< A stroke beside the line that ends where the barb would.
    kEndTick = 5,
    kEndOpenCircle = 6,
    kEndFilledCircle = 7,
    kEndCross = 8,  ///< It does not turn with the mark.
};

/// The symbol at the end of a dimension line or a leader.
///
/// It never stands in a list. Its owner places, stores and explodes it, and nothing else moves it.
/// The filled types take the brush that is selected.
class QUENDA2_API CMarkPoint : public CStroke {
public:
    DECLARE_SERIAL(CMarkPoint)

    // The sizes of marks made or retyped from now on.
    static double defMarkLengthArrow;
    static double defMarkLengthCircle;
    static double defMarkAngleArrow;

    /// An `EndMarkType`; any other value shows nothing.
    int MarkType = kEndNone;
    CDPoint MarkPos;
    /// The length of a barb or an arm, or the radius.
    double MarkLength = 0;
    /// The direction in which the barbs open.
    double MarkDirection = 0;
    /// The angle between a barb and that direction.
    double MarkAngle = 0;

    /// The properties are the current view's.
    explicit CMarkPoint(int type = kEndLeftBarb, double x = 0, double y = 0, double angle = 0);
    explicit CMarkPoint(const CMarkPoint* source);

    void Serialize(CArchive& ar) override;

    /// Takes the default length when an arrow becomes a circle or the reverse. The angle stays.
    void ChangeMarkType(int type);
    void Place(const CDPoint& at, double direction);
    /// Puts a single barb or a flag on the left or the right side. Other types have no side.
    void SetSide(bool left);

    UINT GetStrokeType() const override { return kKindNone; }
    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    CVect GetMinMax() override;
    /// Null: marks are copied by the constructor.
    CStroke* Copy(const CDPoint* displacement) const override;
    CMyObList* TransformIntoLines() override;

    // The mark as the STEP exchange format names and sizes it.
    int GetStepArrowCodes() const;
    double GetStepArrowScale() const;
    /// The ends of the barbs or of the tick. The outputs keep their flags.
    void GetStepArrowPoints(CDPoint* first, CDPoint* second) const;

protected:
    void DrawArrow(CDC* dc, const CViewInfo* info, const CDPoint* tip, const CDPoint* a,
                   const CDPoint* b) const;
    void DrawCircle(CDC* dc, const CViewInfo* info, const CDPoint* centre, double radius) const;
};
