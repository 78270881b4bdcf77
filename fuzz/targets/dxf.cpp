// DXF files, through the host's walk and the reader of every entity.

#include <algorithm>

#include "exercise.h"
#include "host/files/dxf_import.h"
#include "platform/base/scoped_value.h"
#include "quenda2/objects/block/block.h"
#include "support/test_host.h"
#include "target.h"

namespace fuzz {
namespace {

void Run(std::string_view input)
{
    // A few bytes can ask for all that the limit allows, which is more than sanitizers can bear.
    const ScopedValue smallerLimit(CBlock::nMaxInsertedPoints, 5000);
    // Declared after the limit and so destroyed before it is restored: all work on the host
    // happens under the smaller limit.
    TestHost host;
    try {
        // An import that ends in a runtime_error counts as a refused file; other exceptions, such
        // as std::bad_alloc, pass on to the caller.
        host::ImportDxf(host.Document(), WriteScratch("input.dxf", input), {},
                        host::IgnoreProgress);
    } catch (const std::runtime_error&) {
        return;
    }
    Exercise(host, input);
}

// In all DXF here a '|' ends a line.

constexpr const char* kHeader = "9|$ACADVER|1|AC1021|9|$INSUNITS|70|6|";
// The line type has four elements: a dash of 1, a gap of 0.2, a dot (length 0) and another gap.
// The first layer names a line type that this table does not define, and the second has a negative
// colour, by which DXF marks a layer as switched off.
constexpr const char* kTables = "0|TABLE|2|LTYPE|0|LTYPE|2|chain|73|4|49|1|74|0|49|-0.2|74|0|"
                                "49|0|74|0|49|-0.2|74|0|0|ENDTAB|"
                                "0|TABLE|2|LAYER|0|LAYER|2|壁|70|0|62|1|6|DASHED|370|50|"
                                "0|LAYER|2|off|70|5|62|-3|6|CONTINUOUS|0|ENDTAB|";
// leaf comes before twig, which inserts it with the unequal scales 2 and 1 and a turn of 30
// degrees, so the circle in leaf has to become an ellipse.
constexpr const char* kBlocks =
    "0|BLOCK|2|leaf|70|0|10|1|20|1|0|CIRCLE|10|1|20|2|40|1|0|LINE|10|0|20|0|11|2|21|1|0|ENDBLK|"
    "0|BLOCK|2|twig|70|0|10|0|20|0|0|INSERT|2|leaf|10|1|20|1|41|2|42|1|50|30|"
    "0|TEXT|10|1|20|1|40|1|1|a|0|ARC|10|1|20|2|40|1|50|10|51|80|0|ENDBLK|";

// Each entry becomes a seed of its own, so one that needs followers carries them along: a POLYLINE
// its vertices up to SEQEND, the LEADER its MTEXT. In the polyface entry, the face indices 1, -2,
// 3 count vertices from 1, and the minus sign hides an edge.
constexpr const char* kEntities[] = {
    "0|LINE|8|0|6|DASHDOT|62|5|370|35|48|2|10|1|20|1|11|8|21|7|",
    "0|LWPOLYLINE|90|3|70|1|10|1|20|1|42|0.5|10|8|20|1|10|5|20|7|",
    "0|POLYLINE|66|1|70|1|0|VERTEX|10|1|20|1|0|VERTEX|10|8|20|1|42|1|0|VERTEX|10|5|20|7|0|SEQEND|",
    "0|POLYLINE|70|64|71|3|72|1|0|VERTEX|70|192|10|1|20|1|0|VERTEX|70|192|10|4|20|1|"
    "0|VERTEX|70|192|10|4|20|5|0|VERTEX|70|128|71|1|72|-2|73|3|0|SEQEND|",
    "0|POLYLINE|70|49|71|2|72|2|230|-1|0|VERTEX|70|64|10|1|20|1|0|VERTEX|70|64|10|3|20|1|"
    "0|VERTEX|70|64|10|1|20|4|0|VERTEX|70|64|10|3|20|5|0|SEQEND|",
    "0|SOLID|10|1|20|1|11|4|21|1|12|1|22|4|13|4|23|4|0|POINT|10|2|20|3|",
    "0|CIRCLE|6|DOT|10|5|20|4|40|3|230|-1|",
    "0|ARC|10|5|20|4|40|3|50|30|51|200|230|1|",
    "0|ELLIPSE|10|5|20|4|11|3|21|1|40|0.5|41|0.3|42|4|230|1|",
    "0|SPLINE|70|8|71|3|74|4|11|1|21|1|11|3|21|6|11|6|21|2|11|8|21|7|",
    "0|SPLINE|70|11|71|2|72|6|73|3|40|0|40|0|40|0|40|1|40|1|40|1|10|1|20|1|10|4|20|7|10|8|20|1|",
    "0|TEXT|10|2|20|3|11|4|21|3|40|0.5|41|0.8|50|15|72|1|73|2|1|%%c12 %%d \\U+8868 表|",
    "0|MTEXT|10|2|20|6|40|0.4|41|5|71|5|50|10|11|1|21|0.2|3|{\\fArial;one}\\P|1|\\S1/2;\\H2x;two|",
    "0|DIMENSION|70|32|10|6|20|7|11|4|21|7|13|2|23|2|14|6|24|5|50|0|1|<> mm|",
    "0|DIMENSION|70|33|10|5|20|7|11|3|21|5|13|2|23|2|14|6|24|5|",
    "0|DIMENSION|70|34|10|5|20|8|11|7|21|6|13|5|23|4|14|8|24|4|15|5|25|4|16|7|26|6|",
    "0|DIMENSION|70|35|10|2|20|2|11|4|21|4|15|6|25|6|40|1|",
    "0|DIMENSION|70|36|10|5|20|4|11|6|21|5|15|7|25|6|40|1|",
    "0|DIMENSION|70|37|10|7|20|6|11|7|21|6|13|8|23|4|14|5|24|8|15|5|25|4|",
    "0|LEADER|71|1|76|3|10|1|20|1|10|3|20|4|10|6|20|4|0|MTEXT|10|6|20|4|40|0.3|1|note|",
    "0|HATCH|2|ANSI31|70|0|91|1|92|2|72|0|73|1|93|3|10|1|20|1|10|8|20|1|10|5|20|7|97|0|52|45|41|1|",
};

std::string Section(const std::string& name, const std::string& groups)
{
    // The groups have to end with '|', since ENDSEC follows them directly.
    return "0|SECTION|2|" + name + "|" + groups + "0|ENDSEC|";
}

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds = {
        Section("HEADER", kHeader) + Section("TABLES", kTables) +
            Section("ENTITIES", "0|TEXT|8|壁|10|1|20|1|40|1|1|居間|"),
        Section("BLOCKS", kBlocks) +
            Section("ENTITIES",
                    "0|INSERT|2|twig|10|4|20|4|41|1|42|-1|50|45|66|1|"
                    "0|ATTRIB|10|1|20|1|40|1|1|b|0|SEQEND|0|INSERT|2|leaf|10|2|20|2|230|-1|"),
    };
    for (const char* entity : kEntities)
        seeds.push_back(Section("ENTITIES", entity) + "0|EOF|");
    // This runs over the finished seeds, so no text in them can have a '|' of its own. The bytes
    // of UTF-8 characters beyond ASCII are 0x80 or more, so none is mistaken for the separator.
    for (std::string& seed : seeds)
        std::ranges::replace(seed, '|', '\n');
    return seeds;
}

const Registration kTarget({"dxf", Numbers::kText, Run, Seeds});

}  // namespace
}  // namespace fuzz
