#include "quenda2/document/clipper.h"

#include "quenda2/document/line_work.h"
#include "quenda2/objects/curve/spline.h"

namespace {

using Place = planar::Region::Place;

/// The stretches of a polyline between the places where it meets the region's outline. Each
/// segment is cut by itself, so a line that passes the same point twice is cut both times.
std::vector<std::vector<CDPoint>> StretchesOf(const CLine& line, planar::Region& region)
{
    std::vector<std::vector<CDPoint>> stretches(1);
    const auto drawTo = [&](const CDPoint& p) {
        if (stretches.back().empty() || stretches.back().back() != p)
            stretches.back().push_back(p);
    };
    const CDPoint* last = nullptr;
    for (const CDPoint* vertex : line.Vertices()) {
        if (last) {
            const planar::Segment segment{*last, *vertex};
            for (const double fraction : region.ContactsOf(segment)) {
                drawTo(segment.At(fraction) == *vertex ? *vertex : segment.At(fraction));
                if (stretches.back().size() > 1)
                    stretches.push_back({stretches.back().back()});
            }
        }
        drawTo(*vertex);
        last = vertex;
    }
    if (stretches.size() > 1 && stretches.back().size() == 1)
        stretches.pop_back();
    return stretches;
}

bool IsBezierCurve(const CSpline& curve)
{
    return curve.GetSplineType() == kOpenBezier || curve.GetSplineType() == kClosedBezier;
}

}  // namespace

Clipper::Clipper(const CLine& boundary) : boundary_(&boundary), region_(boundary)
{
    for (const CDPoint* p : boundary.Vertices())
        boundary_.AddPt(*p);
    if (boundary.GetSize() > 0 && *boundary.GetFirstPoint() != *boundary.GetLastPoint())
        boundary_.AddPt(*boundary.GetFirstPoint());
}

void Clipper::Clip(CStroke& stroke)
{
    if (!region_.Reach().Meets(Extent::Of(stroke.GetMinMax())))
        return;
    if (stroke.GetStrokeType() == kKindLine)
        ClipPolyline(static_cast<CLine&>(stroke), stroke);
    else if (stroke.GetStrokeType() == kKindCurve)
        ClipCurve(static_cast<CSpline&>(stroke));
    else if (IsLineWork(stroke))
        ClipArc(stroke);
    else
        TakeWhole(stroke);
}

/// Keeps a copy of `original`, which `line` traces, when there is nothing to cut.
void Clipper::ClipPolyline(const CLine& line, const CStroke& original)
{
    const auto stretches = StretchesOf(line, region_);
    for (const std::vector<CDPoint>& stretch : stretches) {
        if (!IsKept(stretch))
            continue;
        if (stretches.size() == 1) {
            kept_.Add(CopyOf(original));
            return;
        }
        CLine* piece = kept_.Add(std::make_unique<CLine>(&line));
        for (const CDPoint& p : stretch)
            piece->AddPt(p);
    }
}

/// For a circle or an ellipse, whole or not.
void Clipper::ClipArc(CStroke& arc)
{
    OwnedList pieces = CutAtOutline(arc);
    pieces->DeleteIf([this](CStroke* piece) {
        const auto chords = PolylineOf(*piece);
        // The chord of a short arc may lie on the very edge that cut the arc off.
        return !chords || !IsKept(piece->GetStrokeType() == kKindArc ? *piece : *chords, 0,
                                  chords->GetLength());
    });
    kept_.Append(std::move(pieces));
}

void Clipper::ClipCurve(CSpline& curve)
{
    const auto locus = PolylineOf(curve);
    if (locus && IsBezierCurve(curve))
        ClipPolyline(*locus, curve);
    else if (locus)
        ClipSpline(curve, *locus);
}

/// The piece of a spline is a new spline, which may stray across the outline or lie flat on it. So
/// each piece is judged by the stretch of the locus that it stands for.
void Clipper::ClipSpline(CSpline& spline, CLine& locus)
{
    OwnedList pieces = CutAtOutline(spline);
    double to = 0;
    pieces->DeleteIf([&](const CStroke* piece) {
        const double from = to;
        to = piece == pieces->GetTail()
                 ? locus.GetLength()
                 : locus.GetLengthAtPoint(static_cast<const CLine*>(piece)->GetLastPoint());
        return !IsKept(locus, from, to);
    });
    kept_.Append(std::move(pieces));
}

OwnedList Clipper::CutAtOutline(CStroke& stroke)
{
    const OwnedPoints crossings(stroke.MakeCrossPointArray(&boundary_));
    OwnedList pieces(stroke.Cut(crossings.get()));
    if (pieces->IsEmpty())
        pieces.Add(CopyOf(stroke));
    return pieces;
}

void Clipper::TakeWhole(const CStroke& stroke)
{
    // The test captures points, so it is the copy that takes it.
    auto copy = CopyOf(stroke);
    if (copy && copy->IsStrokeRgnPoly(&boundary_, 0)) {
        copy->ResetPointCapture();
        kept_.Add(std::move(copy));
    }
}

/// A stretch may start out along the outline, too near it to tell its side.
bool Clipper::IsKept(const std::vector<CDPoint>& stretch)
{
    if (stretch.size() < 2)
        return !stretch.empty() && region_.Locate(stretch.front()) != Place::kOutside;
    Place place = Place::kOnEdge;
    for (std::size_t i = 1; i < stretch.size() && place == Place::kOnEdge; ++i)
        place = region_.Locate(Midpoint(stretch[i - 1], stretch[i]));
    return place != Place::kOutside;
}

/// For the stretch of `path` between two distances from its start.
bool Clipper::IsKept(const CStroke& path, double from, double to)
{
    // A stretch may touch the outline without being cut there, as a circle does its tangent.
    for (const double fraction : {0.5, 0.3}) {
        CDPoint probe;
        if (path.GetOnlineAtDistance(from + (to - from) * fraction, &probe) < 0)
            return false;
        if (const Place place = region_.Locate(probe); place != Place::kOnEdge)
            return place == Place::kInside;
    }
    return true;
}
