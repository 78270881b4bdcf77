/*
 * Merges the closed shapes of a list into new lines round their union or their common part. The
 * shapes become polylines that are cut where they meet in one network; a graph built from it tells
 * how many shapes cover each side, and the sides with enough cover are joined into loops. A
 * shape's index in the vector is also its owner number in the network and the graph, so that order
 * must hold until the last line has its properties.
 */
#include "quenda2/core/object_list.h"
#include "quenda2/document/line_work.h"
#include "quenda2/document/planar/cover.h"
#include "quenda2/document/progress_stage.h"
#include "quenda2/resources/host_resource_ids.h"

namespace {

using Shapes = std::vector<std::unique_ptr<CLine>>;

constexpr int kUnion = 1;

Shapes ClosedShapesOf(const CMyObList& list)
{
    Shapes shapes;
    for (CStroke* stroke : list) {
        auto outline = IsLineWork(*stroke) ? PolylineOf(*stroke) : nullptr;
        if (outline && (stroke->IsPolygon() || outline->IsPolygon()))
            shapes.push_back(std::move(outline));
    }
    return shapes;
}

/// Which sides have a face of the union, or of the common part, on their left.
std::vector<bool> SidesInside(int mode, const std::vector<int>& covers, int shapes)
{
    std::vector<bool> inside;
    // With three shapes, a cover of 2 is enough for the union, which needs 1, but not for the
    // common part, which needs 3.
    for (const int cover : covers)
        inside.push_back(cover >= (mode == kUnion ? 1 : shapes));
    return inside;
}

/// An outline takes the properties of the earliest shape that has a part in it.
std::unique_ptr<CLine> LineRound(const planar::PlaneGraph::Cycle& loop,
                                 const planar::PlaneGraph& graph, const Shapes& shapes)
{
    // Relies on each side having an owner and listing the lowest first: sides owned by {1, 2} and
    // {0} give shape 0.
    int earliest = graph.OwnersOf(loop.front()).front();
    for (const int side : loop)
        earliest = std::min(earliest, graph.OwnersOf(side).front());
    auto line = std::make_unique<CLine>(shapes[earliest].get());
    graph.AppendTo(*line, loop);
    return line;
}

}  // namespace

CMyObList* CMyObList::MakeBoolList(int mode) const
{
    // Taken first: once the dialog dispatches messages, the host may change the list.
    const Shapes shapes = ClosedShapesOf(*this);
    const int count = GetCount();

    CProgressDlg dialog(kBooleanProgressString);
    // For ten objects, cutting runs from 0 to 10 and joining from 10 to 15.
    const ProgressStage cutting{&dialog, 0, count};
    const ProgressStage joining{&dialog, count, TruncateToInt(1.5 * count)};
    dialog.Create();
    dialog.SetRange(cutting.from, joining.to);
    dialog.SetStep(count / 10);
    cutting.Begin("交点処理 ﾌﾟﾛｾｽ..."_sjis);

    planar::Network network;
    const int shapeCount = static_cast<int>(shapes.size());
    for (int shape = 0; shape < shapeCount; ++shape)
        network.Add(*shapes[shape], shape, true);
    if (!network.CutAtContacts([&](int shape) { return cutting.CarryOn(shape, shapes.size()); }))
        return nullptr;

    joining.Begin(JoiningStatus());
    planar::PlaneGraph graph(network);
    const auto outlines = graph.OutlinesOf(
        SidesInside(mode, planar::CountCover(graph, network, shapeCount), shapeCount));
    OwnedList result;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (!joining.CarryOn(i, outlines.size()))
            return nullptr;
        for (const auto& loop : graph.SimpleLoops(outlines[i]))
            result.Add(LineRound(loop, graph, shapes));
    }
    // Empty rather than null when there is no outline, as null stands for a stopped stage.
    return result.release();
}
