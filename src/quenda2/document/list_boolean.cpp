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

std::vector<bool> SidesCoveredBy(int least, const planar::PlaneGraph& graph, const Shapes& shapes)
{
    std::vector<bool> covered;
    for (const int cover : planar::CountCover(graph, shapes))
        covered.push_back(cover >= least);
    return covered;
}

/// An outline takes the properties of the earliest shape that has a part in it.
std::unique_ptr<CLine> LineRound(const planar::PlaneGraph::Cycle& loop,
                                 const planar::PlaneGraph& graph, const Shapes& shapes)
{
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
    const ProgressStage cutting{&dialog, 0, count};
    const ProgressStage joining{&dialog, count, TruncateToInt(1.5 * count)};
    dialog.Create();
    dialog.SetRange(cutting.from, joining.to);
    dialog.SetStep(count / 10);
    cutting.Begin("交点処理 ﾌﾟﾛｾｽ..."_sjis);

    planar::Network network;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        network.Add(*shapes[i], static_cast<int>(i), true);
    if (!network.CutAtContacts([&](int shape) { return cutting.CarryOn(shape, shapes.size()); }))
        return nullptr;

    joining.Begin(JoiningStatus());
    planar::PlaneGraph graph(network);
    const int least = mode == kUnion ? 1 : static_cast<int>(shapes.size());
    const auto outlines = graph.OutlinesOf(SidesCoveredBy(least, graph, shapes));
    OwnedList result;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (!joining.CarryOn(i, outlines.size()))
            return nullptr;
        for (const auto& loop : graph.SimpleLoops(outlines[i]))
            result.Add(LineRound(loop, graph, shapes));
    }
    return result.release();
}
