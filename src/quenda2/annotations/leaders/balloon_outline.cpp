// The outline of a balloon, and where it cuts the leader off.

#include <algorithm>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/end_mark.h"
#include "quenda2/annotations/leaders/balloon_leader.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/arc/arc.h"

namespace {

/// The radius, in lengths of the longer side of the main text.
constexpr double kRadiusPerSide = 0.7;
// The distances from the centre of the triangle to its sides and to its corners, in radii.
constexpr double kTriangleSide = 0.8;
// In an equilateral triangle the corners are twice as far from the centre as the sides: for a
// radius of 10, 16 against 8.
constexpr double kTriangleCorner = 2 * kTriangleSide;

/// The distance from the centre to the outline in the direction of the unit vector `u`.
double ReachOf(int shape, double radius, const CDPoint& u)
{
    // A ray leaves a regular polygon by the side whose normal is nearest to its own direction.
    switch (shape) {
        // The larger component belongs to the side that is hit. For radius 10 and u = (0.6, 0.8)
        // the reach is 10 / 0.8 = 12.5.
        case kBalloonSquare: return radius / std::max(std::abs(u.x), std::abs(u.y));
        case kBalloonTriangle:
            // The normals point straight down and up to either side; the absolute value folds
            // those two into one. Straight down gives 0.8 radii, straight up 0.8 / 0.5 = 1.6,
            // which is the apex. For a unit vector the divisor is at least 0.5.
            return kTriangleSide * radius / std::max(-u.y, (kSqrt3 * std::abs(u.x) + u.y) / 2);
        // A type without an outline also lands here, so the leader is still cut off at the radius.
        default: return radius;
    }
}

std::unique_ptr<CStroke> OutlineOf(int shape, const CDPoint& c, double r, const CStroke& model)
{
    switch (shape) {
        case kBalloonCircle: {
            auto circle = std::make_unique<CArc>(&c, r);
            circle->SetProperty(&model);
            return circle;
        }
        case kBalloonSquare: {
            const CDPoint start(c.x - r, c.y - r);
            // The first corner is repeated at the end to close the outline.
            return LineThrough(
                {start, {c.x - r, c.y + r}, {c.x + r, c.y + r}, {c.x + r, c.y - r}, start}, model);
        }
        case kBalloonTriangle: {
            // For r = 10, s is 8: the apex lies 16 above the centre, the base 8 below it, and the
            // base corners about 13.86 to each side.
            const double s = kTriangleSide * r;
            const CDPoint apex(c.x, c.y + 2 * s);
            return LineThrough(
                {apex, {c.x - kSqrt3 * s, c.y - s}, {c.x + kSqrt3 * s, c.y - s}, apex}, model);
        }
        default: return nullptr;
    }
}

/// Where a leg that starts outside the circle enters it.
CDPoint EntryOf(const CVect& leg, const CDPoint& centre, double radius)
{
    CDPoint foot;
    CrossLP(&leg.StartPoint, &leg.EndPoint, &centre, foot);
    const double miss = Hypot(foot, centre);
    // With radius 5 and the foot 3 from the centre, half the chord is 4, so the entry lies 4 back
    // from the foot against the leg's direction. The lower bound of 0 keeps a leg that just
    // touches the circle from giving the root a negative number through rounding.
    const double halfChord = std::sqrt(std::max(0.0, radius * radius - miss * miss));
    return Polar(foot, -halfChord, leg.GetAngle());
}

/// `line` up to where it first meets the circle about its last point; empty if it starts inside.
std::unique_ptr<CLine> UpToCircle(const CLine& line, double radius)
{
    auto outside = std::make_unique<CLine>(&line);
    const CDPoint& centre = *line.GetLastPoint();
    if (Hypot(*line.GetFirstPoint(), centre) <= radius)
        return outside;

    // An earlier leg may already cross the circle, and the vertices after it are then dropped. The
    // last leg ends at the centre, so its distance is 0 and the loop stops there at the latest.
    for (int i = 0; i + 1 < line.GetSize(); ++i) {
        const CVect leg(*line.GetPt(i), *line.GetPt(i + 1));
        outside->AddPt(leg.StartPoint.x, leg.StartPoint.y);
        if (leg.GetDistance(&centre) <= radius) {
            outside->AddPt(EntryOf(leg, centre, radius));
            break;
        }
    }
    return outside;
}

}  // namespace

double CPulloutBalloon::GetBalloonRadius() const
{
    // Trimming works on a copy, so the text keeps its leading blanks; trailing ones still count
    // towards the width.
    const int bytes = MainText ? CString(MainText->String).TrimLeft().GetLength() : 0;
    if (bytes == 0)
        return 0;
    // Each byte counts as half a character width. Four bytes at width 5 make 10, which beats a
    // height of 6, so the radius is 7.
    return kRadiusPerSide * std::max(MainText->CharHeight, bytes * MainText->CharWidth / 2);
}

void CPulloutBalloon::GetBalloon(CArc* out) const
{
    if (!HasLeg())
        return;
    out->Ori.SetXY(LeaderLine->GetLastPoint()->x, LeaderLine->GetLastPoint()->y);
    out->SetRad(GetBalloonRadius());
    out->Calc3Points();
}

// Picking goes by the circle for a square or a triangle too.
std::unique_ptr<CStroke> CPulloutBalloon::FrameCircle() const
{
    if (!HasLeg() || GetBalloonRadius() == 0)
        return nullptr;
    auto circle = std::make_unique<CArc>();
    GetBalloon(circle.get());
    return circle;
}

CVect CPulloutBalloon::GetMinMax()
{
    Extent extent = Extent::Of(CPulloutIron::GetMinMax());
    // A square has the same box as its circle, but the triangle's corners lie outside it. The box
    // grows by 1.6 radii on every side, which is more than the base of the triangle needs.
    if (HasLeg() && BalloonType == kBalloonTriangle) {
        Extent centre;
        centre.Add(*LeaderLine->GetLastPoint());
        extent.Add(centre.Grown(kTriangleCorner * GetBalloonRadius()));
    }
    return extent.Box();
}

CStroke* CPulloutBalloon::MakeBalloonStroke(const CDPoint* centre) const
{
    if (!centre && LeaderLine)
        centre = LeaderLine->GetLastPoint();
    const double radius = GetBalloonRadius();
    if (!centre || radius == 0)
        return nullptr;
    // The outline takes the style of the end mark, and that of the leader itself when there is no
    // mark.
    const CStroke* model = LeaderMark;
    return OutlineOf(BalloonType, {centre->x, centre->y}, radius, model ? *model : *this).release();
}

double CPulloutBalloon::GetBalloonBlank(const CLine* line) const
{
    if (!line || line->GetSize() < 2)
        return -1;
    const CDPoint* centre = line->GetLastPoint();
    const double back = GetLineAngle(centre, line->GetPt(line->GetSize() - 2));
    const double blank = ReachOf(BalloonType, GetBalloonRadius(), UnitVector(back));
    // The reach is taken along the last leg but compared with the straight distance to the first
    // point. With a round balloon of radius 10, a start 8 away gives -1 and one 25 away gives 10.
    return blank > Hypot(line->GetFirstPoint(), centre) ? -1 : blank;
}

bool CPulloutBalloon::ReachesOutside(const CLine* line) const
{
    // Without a radius the blank is 0, not positive, so that case is let through separately: with
    // no balloon, nothing is covered.
    return line && line->GetSize() >= 2 && (GetBalloonRadius() == 0 || GetBalloonBlank(line) > 0);
}

CLine* CPulloutBalloon::CreateBalloonBlankedLine(const CLine* line) const
{
    if (!ReachesOutside(line))
        return nullptr;
    auto blanked = CopyOf(*line);
    const CVect back(*line->GetLastPoint(), *line->GetPt(line->GetSize() - 2));
    // Only the last point of the copy moves, back along the last leg.
    OnLineP(&back, GetBalloonBlank(line), *blanked->GetLastPoint());
    return blanked.release();
}

CPulloutLine* CPulloutBalloon::GetPulloutLine_NoBattingCircle() const
{
    // Copying through the base constructor keeps just the polyline, the mark, the note and their
    // settings.
    auto plain = std::make_unique<CPulloutLine>(this);
    if (const double radius = GetBalloonRadius(); radius != 0 && HasLeg()) {
        ReplacePart(plain->LeaderLine, UpToCircle(*LeaderLine, radius));
        // With no polyline left, the mark would have nothing to stand on, so it becomes an empty
        // one.
        if (plain->LeaderLine->GetSize() == 0)
            ReplacePart(plain->LeaderMark, std::make_unique<CMarkPoint>(kEndNone));
    }
    return plain.release();
}
