/*
 * Checks that a drawing read at one scale and then rescaled is the same as one read at the new
 * scale from the start. ezdxf makes a drawing with many kinds of entity, Read opens it in a fresh
 * host, rescales it if asked and exports it, and ExpectSame compares two such results.
 * RescaleReadObjects gives no extent for a drawing that it cannot rescale faithfully, and opening
 * without a scale must then come to the right result by reading again.
 */
#include "host/files/rescaling.h"

#include <sstream>

#include "host/drawing_document.h"
#include "host/files/drawing_files.h"
#include "platform/base/numbers.h"
#include "support/conversion_test.h"
#include "support/ezdxf.h"
#include "support/project_files.h"
#include "support/test_host.h"

namespace {

/// Makes `path` with ezdxf: a block and its inserts, and every kind of entity that is read, in
/// metres. `arcPoint` places the arc of the angle between two lines.
std::string EveryKind(const std::string& path, const std::string& arcPoint,
                      const std::string& doorFactor)
{
    // The three arguments become the first line of the script, such as: path, arc_point, factor =
    // 'in.dxf', (30, 8), 1. The last two are thus Python expressions, and the rest of the script
    // is fixed text.
    return "path, arc_point, factor = '" + path + "', " + arcPoint + ", " + doorFactor + R"(
from ezdxf.enums import TextEntityAlignment
new = ezdxf.new("R2010", setup=True)
m = new.modelspace()
door = new.blocks.new("DOOR")
door.add_line((0, 0), (1, 0))
door.add_arc((0, 0), 1, 0, 90)
door.add_text("D", dxfattribs={"height": 0.2}).set_placement((0.5, 0.1))
door.add_linear_dim((0.5, -0.5), (0, 0), (1, 0)).render()
m.add_line((0, 0), (30, 20))
m.add_polyline2d([(1, 1), (5, 1), (5, 4)], close=True)
m.add_solid([(10, 10), (12, 10), (10, 12), (12, 12)])
m.add_trace([(14, 10), (16, 10), (14, 12), (16, 12)])
m.add_circle((20, 5), 2)
m.add_arc((25, 5), 3, 30, 200)
m.add_ellipse((8, 15), major_axis=(3, 1), ratio=0.5, start_param=0.5, end_param=4)
m.add_spline([(0, 20), (3, 24), (7, 21), (10, 25)])
m.add_text("平面図", dxfattribs={"height": 0.5, "width": 0.8, "rotation": 15}).set_placement(
    (2, 27), align=TextEntityAlignment.MIDDLE_CENTER)
m.add_mtext("ONE\\PTWO", dxfattribs={"char_height": 0.4, "insert": (15, 27)})
for dim in (m.add_linear_dim((10, 32.5), (2, 30), (18, 30)),
            m.add_linear_dim((40, 10), (36, 2), (37, 12), angle=90, text="<> m"),
            m.add_aligned_dim((2, 2), (28, 18), 2.5),
            m.add_radius_dim((20, 5), radius=2, angle=30),
            m.add_diameter_dim((25, 5), radius=3, angle=200),
            m.add_angular_dim_3p((12, 3), (6, 2), (12, 0), (8, 6)),
            m.add_angular_dim_2l(arc_point, ((20, 1), (35, 4)), ((24, 5), (22, 12)))):
    dim.render()
m.add_linear_dim((10, 36), (2, 35), (18, 35), location=(4, 38)).render()
m.add_leader([(30, 30), (33, 33), (36, 33)])
m.add_blockref("DOOR", (30, 10), dxfattribs={"rotation": 30, "xscale": factor, "yscale": factor})
m.add_blockref("DOOR", (30, 15)).grid(size=(2, 3), spacing=(2, 1.5))
new.saveas(path)
)";
}

/// Lines of the two DXF files are the same, but for the last digits of a number.
void ExpectSameDxf(const std::string& actual, const std::string& expected)
{
    // Goes through the lines of `expected`, so a shorter `actual` fails inside the loop and a
    // longer one after it. Lines that are equal as text are passed without a look at their
    // numbers.
    std::istringstream actualLines(actual);
    std::istringstream expectedLines(expected);
    int number = 0;
    for (std::string a, e; std::getline(expectedLines, e);) {
        ++number;
        ASSERT_TRUE(std::getline(actualLines, a)) << "ends before line " << number;
        if (a == e)
            continue;
        const double x = ParseDouble(a);
        const double y = ParseDouble(e);
        // Relative for large numbers and absolute below 1: for 5000 it is 5e-5, and for 0.001
        // still 1e-8.
        const double tolerance = 1e-8 * std::max({1.0, std::abs(x), std::abs(y)});
        EXPECT_NEAR(x, y, tolerance) << "line " << number << ": " << a << " for " << e;
        // Two different words that both parse as 0 would pass as near each other, so unlike lines
        // that both give 0 are failed here.
        EXPECT_FALSE(x == 0 && y == 0) << "line " << number << ": " << a << " for " << e;
    }
    std::string more;
    EXPECT_FALSE(std::getline(actualLines, more)) << "goes on after line " << number;
}

host::ImportOptions AtScale(std::optional<int> scale)
{
    // Without a value the scale stays open, and opening the drawing chooses one that fits the
    // sheet.
    host::ImportOptions options;
    options.scale = scale;
    return options;
}

class Rescaling : public ConversionTest {
protected:
    /// What reading a drawing gives.
    struct Reading {
        host::Report report;
        int scale = 0;
        std::vector<int> scales;  // of its objects
        Extent extent;
        std::string exported;
    };

    // The defaults make a drawing that can be rescaled. An arc point of "(30, 0)" or a factor of
    // "3" makes one that cannot.
    void MakeDrawing(const std::string& arcPoint = "(30, 8)", const std::string& doorFactor = "1")
    {
        RunEzdxf(kExample, EveryKind(PathOf("in.dxf"), arcPoint, doorFactor));
    }

    /// Reads at 1:`readAt`, or without a scale, and rescales to `rescaledTo` if one is given.
    Reading Read(std::optional<int> readAt, std::optional<int> rescaledTo = std::nullopt,
                 const host::Progress& progress = host::IgnoreProgress)
    {
        // Each reading has a host of its own, so no object or scale of an earlier reading can
        // affect it.
        TestHost host;
        host::DrawingDocument& document = host.Document();
        const std::filesystem::path files[] = {PathOf("in.dxf")};
        Reading reading;
        reading.report = host::OpenDrawing(document, files, AtScale(readAt), progress);
        if (rescaledTo) {
            // The extent that rescaling returns is kept, and not measured anew, so that ExpectSame
            // checks it against the extent of a drawing read directly. If there is none, the
            // expectation fails and an empty extent takes its place, without reading an empty
            // optional.
            const std::optional<Extent> extent = host::RescaleReadObjects(document, *rescaledTo);
            EXPECT_TRUE(extent);
            reading.extent = extent.value_or(Extent());
        } else {
            reading.extent = document.ExtentOfVisibleObjects();
        }
        reading.scale = document.Scale;
        for (const CStroke* object : document.Store.StrokeList)
            reading.scales.push_back(object->GetScale());
        host::SaveDrawing(document, PathOf("out.dxf"));
        // The text is taken at once, as the next reading writes to the same "out.dxf".
        reading.exported = folder.Read("out.dxf");
        return reading;
    }

    // Leaves out fittedScale and fitsSheet, as one of the two readings may have chosen its scale
    // while the other was given it.
    static void ExpectSame(const Reading& actual, const Reading& expected)
    {
        EXPECT_EQ(actual.report.taken, expected.report.taken);
        EXPECT_EQ(actual.report.skipped, expected.report.skipped);
        EXPECT_EQ(actual.scale, expected.scale);
        EXPECT_EQ(actual.scales, expected.scales);
        const Extent& box = expected.extent;
        EXPECT_THAT(actual.extent.Box().StartPoint, IsAt(box.minX, box.minY));
        EXPECT_THAT(actual.extent.Box().EndPoint, IsAt(box.maxX, box.maxY));
        ExpectSameDxf(actual.exported, expected.exported);
    }
};

TEST_F(Rescaling, GivesWhatReadingAtTheScaleGives)
{
    MakeDrawing();
    const Reading atHundred = Read(100);
    // One for each kind of entity that the script draws, from lines to leaders and inserts. A kind
    // that was no longer read would be missing from both sides of the comparison and would show
    // just here.
    EXPECT_EQ(atHundred.report.taken.size(), 13u);
    // One scale is finer than the 1:100 of the reading and one is coarser, so both directions are
    // tried.
    for (const int scale : {20, 1000}) {
        SCOPED_TRACE(scale);
        ExpectSame(Read(100, scale), Read(scale));
    }
}

TEST_F(Rescaling, LeavesToReadingWhatOnlyReadingGives)
{
    // The scale of a copy that a factor of 3 made is rounded, and one ray of the angle is shown by
    // a point just behind its vertex.
    for (const auto& [arcPoint, doorFactor] : {std::pair{"(30, 8)", "3"}, {"(30, 0)", "1"}}) {
        SCOPED_TRACE(arcPoint + std::string(" ") + doorFactor);
        MakeDrawing(arcPoint, doorFactor);
        TestHost host;
        const std::filesystem::path files[] = {PathOf("in.dxf")};
        host::OpenDrawing(host.Document(), files, AtScale(100));
        EXPECT_FALSE(host::RescaleReadObjects(host.Document(), 1000));
    }
}

TEST_F(Rescaling, WithoutAScaleReadsOnceAndGivesWhatTheScaleItChoosesGives)
{
    MakeDrawing();
    std::vector<double> done;
    const Reading chosen =
        Read(std::nullopt, std::nullopt, [&](double part) { done.push_back(part); });
    // The line from y = 0 and the leader up to y = 33 alone need 330 mm at 1:100, more than the
    // 297 mm of an A3 sheet, so the next scale, 1:200, is chosen.
    EXPECT_EQ(chosen.report.fittedScale, 200);
    EXPECT_TRUE(chosen.report.fitsSheet);
    // The parts reported may not go back and must end at exactly 1, as a second reading that
    // reported from the start again would break the order.
    EXPECT_TRUE(std::ranges::is_sorted(done));
    EXPECT_EQ(done.back(), 1);
    ExpectSame(chosen, Read(200));

    // What cannot be rescaled is read again.
    MakeDrawing("(30, 0)", "3");
    const Reading again = Read(std::nullopt);
    ASSERT_EQ(again.report.fittedScale, 200);
    ExpectSame(again, Read(200));
}

}  // namespace
