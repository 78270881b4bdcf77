#pragma once

#include <array>
#include <memory>
#include <vector>

#include "quenda2/core/stroke.h"

struct AngleRange;

/// The values of `ArcShape::Kind`.
enum ArcKind : int { kFullTurn, kOpenArc };

/// The grips of an arc, as `GetOldPoint` and `SetPoint` number them.
enum ArcGrip : int { kGripCentre, kGripStart, kGripMiddle, kGripEnd };

/// Where on an arc `GetOnlineNear` found its point.
enum ArcPlace : int { kAtArcStart = 1, kInsideArc, kAtArcEnd };

/// What circles and ellipses have in common: a curve round a centre, traced by an angle that
/// rises from `AngleS` to `AngleE`, and across zero when `AngleE` is the smaller.
///
/// Its four grips are the centre and three cached points; a grip is captured while its flag is set.
class QUENDA2_API ArcShape : public CStroke {
public:
    CDPoint Ori;
    double AngleS = 0;
    double AngleE = 0;
    /// Each class says when these follow the fields above.
    CDPoint StartPt;
    CDPoint MidPt;
    CDPoint EndPt;
    /// An `ArcKind`.
    int Kind = kFullTurn;

    CDPoint GetOri() const { return Ori; }
    /// Takes the flag too, and leaves the cached points where they are.
    void SetOri(const CDPoint* centre) { Ori = *centre; }
    /// The point of the whole circle or ellipse at an angle.
    virtual CDPoint PointAt(double angle) const = 0;

    int IsPolygon() const override;
    /// `index` is an `ArcPlace`.
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    /// `index` is an `ArcGrip`.
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    /// A full turn, and an arc whose centre is captured, always move as a whole.
    void Offset(const CDPoint* displacement, int whole) override;
    int SetPointCapture(const CDPoint* p) override;
    void ResetPointCapture() override;

protected:
    ArcShape() = default;
    ArcShape(int lineType, int layer, int scale, int group) : CStroke(lineType, layer, scale, group)
    {}

    /// The angle, from 0 to `kTwoPi`, at which the curve meets the ray from the centre to `p`.
    virtual double AngleOf(const CDPoint& p) const = 0;
    /// Follows the cached points after some of them were moved.
    virtual void FitToGrips() = 0;
    /// A copy that is the open arc between two angles.
    virtual std::unique_ptr<ArcShape> Piece(double start, double end) const = 0;

    /// The angles that the curve covers.
    virtual AngleRange Range() const;
    void SetRange(const AngleRange& range);
    std::array<CDPoint*, 4> Grips() { return {&Ori, &StartPt, &MidPt, &EndPt}; }
    std::array<CDPoint*, 3> CachedPoints() { return {&StartPt, &MidPt, &EndPt}; }
    /// Whether a displacement moves all of the object, and not just captured points.
    bool MovesWhole(int whole) const { return whole != 0 || Kind == kFullTurn || Ori.flag != 0; }
    /// Orders points by their angle, counted from the start of the arc.
    void SortAlongArc(CDPArray* points) const;
    /// The pieces between those of the sorted `cuts` that lie on the curve, short of its ends.
    /// Null when they are too few to part a full turn.
    CMyObList* PiecesBetween(const CDPArray& cuts) const;
    /// `GetVect` for pieces of `step` radians.
    CVect* Chord(int index, int count, double step) const;

private:
    std::vector<double> CutAngles(const CDPArray& cuts) const;
};
