/*
 * Times opening a DXF file against dxflib, and saving and loading our own format against that
 * opening. The answer of every row is the flat list of x and y of all vertices in file order, so a
 * value lost on any way shows up. Input files live in a temporary folder, which must outlast the
 * reading.
 */
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include "comparisons.h"
#include "dxf_writer.h"
#include "host/files/drawing_files.h"
#include "host/windowless_host.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 200'000;

/// Lines and polylines of five vertices in turn.
fs::path WriteDxf(const TemporaryFolder& folder, int count)
{
    fs::path file = folder.Native() / "drawing.dxf";
    // Its destructor writes the end of the file as this function returns, so the callers read a
    // finished one.
    DxfWriter dxf(file);
    Dice dice;
    for (int i = 0; i < count; ++i)
        dxf.Add(dice.Walk(dice.Within({400, 280}), i % 2 == 0 ? 2 : 5, 2));
    return file;
}

void Open(host::DrawingDocument& document, const fs::path& file)
{
    // Scale and unit are fixed at 1, so that coordinates come back as they were written and can be
    // compared with dxflib's.
    host::OpenDrawing(document, std::span(&file, 1), {.scale = 1, .dxfUnit = 1, .zone = {}});
}

/// The answer is the coordinates of every vertex.
Outcome MeasureOpening(const fs::path& file)
{
    host::WindowlessHost host;
    Outcome outcome{CostOf([&] { Open(host.Document(), file); }), {}};
    for (const CStroke* line : host.Document().Store.StrokeList) {
        // The cast to a reference throws on any object that is not a `CLine`. `WriteDxf` writes
        // only lines and polylines.
        for (const CDPoint* p : dynamic_cast<const CLine&>(*line).Vertices())
            outcome.answer.insert(outcome.answer.end(), {p->x, p->y});
    }
    return outcome;
}

Outcome ReadDxf(int count)
{
    const TemporaryFolder folder;
    return MeasureOpening(WriteDxf(folder, count));
}

struct RoundTrip {
    Cost storing;
    Outcome loading;
};

RoundTrip StoreAndLoad(int count)
{
    const TemporaryFolder folder;
    const fs::path file = folder.Native() / "drawing.qnd";
    // It stays alive, so that loading finds as little free memory waiting as reading does.
    host::WindowlessHost host;
    Open(host.Document(), WriteDxf(folder, count));
    // Braces evaluate from left to right, so the file is saved before `MeasureOpening` reads it.
    // Opening the DXF file above is not timed.
    return {CostOf([&] { host::SaveDrawing(host.Document(), file); }), MeasureOpening(file)};
}

Outcome Store(int count)
{
    const RoundTrip trip = StoreAndLoad(count);
    // Saving has no answer of its own. What loading finds stands in for it, so a bad save
    // disagrees with `ReadDxf`.
    return {trip.storing, trip.loading.answer};
}

Outcome Load(int count)
{
    return StoreAndLoad(count).loading;
}

struct VertexCollector : DL_CreationAdapter {
    Answer coordinates;

    void addLine(const DL_LineData& line) override
    {
        // Start before end and x before y, the order in which `MeasureOpening` lists a line.
        coordinates.insert(coordinates.end(), {line.x1, line.y1, line.x2, line.y2});
    }
    void addVertex(const DL_VertexData& vertex) override
    {
        coordinates.insert(coordinates.end(), {vertex.x, vertex.y});
    }
};

/// It is timed with empty callbacks, and gives its answer in a second pass.
Outcome ParseWithDxflib(int count)
{
    const TemporaryFolder folder;
    const std::string file = WriteDxf(folder, count);
    DL_CreationAdapter nobody;
    const Cost cost = CostOf([&] { Require(DL_Dxf().in(file, &nobody), "dxflib failed"); });
    VertexCollector collector;
    DL_Dxf().in(file, &collector);
    return {cost, collector.coordinates};
}

Comparison AgainstReading(const std::string& name, const Work& work)
{
    return {.name = name,
            .size = kObjects,
            .ours = work,
            .peerName = "our DXF read",
            .peer = ReadDxf,
            .timeRatio = 0.5};
}

}  // namespace

std::vector<Comparison> FileComparisons()
{
    return {
        {.name = "file/read-dxf",
         .size = kObjects,
         .ours = ReadDxf,
         .peerName = "dxflib",
         .peer = ParseWithDxflib,
         .timeRatio = 0.75},
        Scaling("file/read-dxf", kObjects, ReadDxf),
        AgainstReading("file/store", Store),
        Scaling("file/store", kObjects, Store),
        AgainstReading("file/load", Load),
        Scaling("file/load", kObjects, Load),
    };
}
