#include "quenda2/document/clipper.h"
#include "quenda2/document/line_work.h"
#include "quenda2/document/progress_stage.h"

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

/// The point that lies a `fraction` of the way along a piece of an arc, an ellipse or a curve.
CDPoint PointAlong(const CStroke& piece, const CLine& polyline, double fraction)
{
    // A chord of a short arc may lie on the very edge that cut the arc off, so an arc answers
    // itself.
    const CStroke& measured = piece.GetStrokeType() == kKindArc ? piece : polyline;
    CDPoint p = *polyline.GetFirstPoint();
    measured.GetOnlineAtDistance(polyline.GetLength() * fraction, &p);
    return p;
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
        ClipPolyline(static_cast<CLine&>(stroke));
    else if (IsLineWork(stroke))
        ClipCurved(stroke);
    else
        TakeWhole(stroke);
}

void Clipper::ClipPolyline(const CLine& line)
{
    const auto stretches = StretchesOf(line, region_);
    for (const std::vector<CDPoint>& stretch : stretches) {
        if (!IsKept(stretch))
            continue;
        if (stretches.size() == 1) {
            kept_.Add(CopyOf(line));
            return;
        }
        CLine* piece = kept_.Add(std::make_unique<CLine>(&line));
        for (const CDPoint& p : stretch)
            piece->AddPt(p);
    }
}

void Clipper::ClipCurved(CStroke& stroke)
{
    const OwnedPoints crossings(stroke.MakeCrossPointArray(&boundary_));
    OwnedList pieces(stroke.Cut(crossings.get()));
    if (pieces->IsEmpty())
        pieces.Add(CopyOf(stroke));
    pieces->DeleteIf([this](CStroke* piece) { return !IsKept(*piece); });
    kept_.Append(std::move(pieces));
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

bool Clipper::IsKept(const std::vector<CDPoint>& stretch)
{
    if (stretch.empty())
        return false;
    const CDPoint probe = stretch.size() > 1 ? Midpoint(stretch[0], stretch[1]) : stretch[0];
    return region_.Locate(probe) != Place::kOutside;
}

bool Clipper::IsKept(CStroke& piece)
{
    const auto polyline = PolylineOf(piece);
    if (!polyline || polyline->GetSize() == 0)
        return false;
    // A piece may touch the outline without being cut there, as a circle does its tangent.
    for (const double fraction : {0.5, 0.3}) {
        const Place place = region_.Locate(PointAlong(piece, *polyline, fraction));
        if (place != Place::kOnEdge)
            return place == Place::kInside;
    }
    return true;
}

CMyObList* CMyObList::MakeClipList(CLine* boundary, CProgressDlg* progress, int from, int to) const
{
    const CLine nowhere;
    Clipper clipper(boundary ? *boundary : nowhere);
    const ProgressStage stage{progress, from, to};
    // The dialog dispatches messages, and the host may then change the list or delete an object.
    const std::vector<CStroke*> strokes(begin(), end());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!stage.CarryOn(i, strokes.size()))
            return nullptr;
        if (CStroke::IsAlive(strokes[i]))
            clipper.Clip(*strokes[i]);
    }
    OwnedList kept = clipper.TakeKept();
    kept->SetMinMax();
    return kept.release();
}
