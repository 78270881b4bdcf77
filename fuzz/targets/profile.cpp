// The line of a profile that describes a line type, with which some objects are then drawn.

#include "exercise.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/document/object_store.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/text/text.h"
#include "support/test_host.h"
#include "target.h"

namespace fuzz {
namespace {

void Run(std::string_view input)
{
    constexpr CDPoint kCentre(50, 45);
    TestHost host;
    auto lineType = std::make_unique<CLineType2>(CString(input));
    // The text made from the line type is parsed once more. This has to come before Adopt, which
    // takes the pointer away.
    const CLineType2 again(lineType->MakeProfileString());
    host.LineTypes().Adopt(std::move(lineType));

    OwnedList objects;
    objects.Add(std::make_unique<CLine>())->AddPoints({{15, 15}, {85, 30}, {40, 80}});
    objects.Add(std::make_unique<CArc>(&kCentre, 25));
    objects.Add(std::make_unique<CText>("A", kCentre, 5, 6, 1, 0, 0));
    // The host's own types have the indices below kLineTypeCount, so this is the index of the one
    // just adopted.
    objects->SetProperty(kPropLineType, TestHost::kLineTypeCount);
    objects.MoveTo(host.Store().StrokeList);
    Exercise(host, input);
}

std::vector<std::string> Seeds()
{
    // Spelled by hand, unlike the others, which MakeProfileString writes.
    std::vector<std::string> seeds = {"255 16711680 2 1 old~form"};
    for (const int style : {kStyleSolid, kStyleDashed, kStyleDashDot}) {
        // The name contains double-byte characters and a space, the character that separates the
        // fields in the seed above.
        const CLineType2 lineType("線 種"_sjis, style, 2, RGB(255, 0, 0), kWhite, 0);
        seeds.emplace_back(lineType.MakeProfileString().View());
    }
    return seeds;
}

const Registration kTarget({"profile", Numbers::kText, Run, Seeds});

}  // namespace
}  // namespace fuzz
