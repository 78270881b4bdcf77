// Hatch pattern files. The tile is laid over a triangle and cut off at it.

#include "exercise.h"
#include "quenda2/core/document_version.h"
#include "quenda2/document/object_store.h"
#include "quenda2/objects/hatch/hatch.h"
#include "quenda2/objects/hatch/pattern_file.h"
#include "quenda2/objects/image/dib.h"
#include "samples.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"
#include "target.h"

namespace fuzz {
namespace {

/// A few tiles wide and high, whatever their size: a small tile in a large boundary is a long work
/// that the user has asked for, and can cancel.
std::unique_ptr<CHatch> HatchOfAFewTiles(const CString& path)
{
    constexpr double kScale = 0.25;
    const CDPoint tile = ReadPatternFile(path).size * kScale;
    CLine triangle;
    triangle.AddPoints({kOrigin, tile * CDPoint(2.9, -0.1), tile * CDPoint(1.5, 2.8), kOrigin});
    auto hatch = std::make_unique<CHatch>(&triangle);
    hatch->Create(nullptr, path, kScale, 0, 0);
    return hatch;
}

void Run(std::string_view input)
{
    TestHost host;
    std::unique_ptr<CHatch> hatch;
    try {
        hatch = HatchOfAFewTiles(WriteScratch("input.pattern", input));
    } catch (const CException&) {
        return;
    }
    host.Store().StrokeList.AddTail(hatch.release());
    Exercise(host, input);
}

std::string PatternOf(CStroke* object)
{
    CDib preview({2, 2}, 1);
    CMyObList tile;
    tile.AddTail(object);
    return BytesWrittenBy([&](CArchive& ar) {
        preview.Serialize(ar);
        ar << 10.0 << 10.0 << 90.0 << 90.0;
        tile.Serialize(ar);
    });
}

std::vector<std::string> Seeds()
{
    TestHost host;
    host.SetVersion(kVersionOldest);
    std::vector<std::string> seeds;
    for (CStroke* object : SampleObjects(host))
        seeds.push_back(PatternOf(object));
    return seeds;
}

const Registration kTarget({"pattern", Numbers::kBinary, Run, Seeds});

}  // namespace
}  // namespace fuzz
