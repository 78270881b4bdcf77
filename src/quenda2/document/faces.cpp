#include "quenda2/document/faces.h"

#include <memory>

#include "quenda2/core/object_list.h"
#include "quenda2/document/planar/plane_graph.h"
#include "quenda2/objects/line/line.h"

namespace {

void AddPolylinePieces(planar::Network& network, CStroke& stroke)
{
    if (stroke.GetStrokeType() == kKindLine) {
        network.Add(static_cast<CLine&>(stroke), 0, stroke.IsPolygon() != 0);
        return;
    }
    // A curve bounds faces with its locus, which is what is drawn, whichever kind of curve it is.
    if (stroke.GetStrokeType() == kKindCurve) {
        if (const std::unique_ptr<CLine> locus(stroke.GetEdgeLine()); locus)
            AddPolylinePieces(network, *locus);
        return;
    }
    CDPArray nowhere;
    for (CStroke* piece : OwnedList(stroke.Cut(&nowhere))) {
        if (piece->GetStrokeType() == kKindLine)
            AddPolylinePieces(network, *piece);
    }
}

}  // namespace

void MakePolygon(const CMyObList* strokes, int /*unused*/, CMyObList* faces)
{
    if (!strokes || !faces)
        return;

    planar::Network network;
    for (CStroke* stroke : *strokes)
        AddPolylinePieces(network, *stroke);
    network.CutAtContacts([](int) { return true; });

    planar::PlaneGraph graph(network);
    OwnedList found;
    for (const auto& cycle : graph.Faces()) {
        // The clockwise loops run round the outside of a shape.
        for (const auto& loop : graph.SimpleLoops(cycle)) {
            if (graph.AreaOf(loop) > 0)
                graph.AppendTo(*found.Add(std::make_unique<CLine>()), loop);
        }
    }
    found.MoveTo(*faces);
}
