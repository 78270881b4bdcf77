/*
 * Checks the plane zones, the classic PROJ calls beneath them, mesh codes and coordinate lists
 * against known answers. The judge for the zones is the cs2cs program, which is run through the
 * shell and so has to be installed together with its EPSG definitions. The finder given to
 * pj_set_finder is shared by the whole process, so a test that replaces it puts ProjFileFinder
 * back at its end. A gml::Position holds degrees, whereas the transform calls take radians.
 */
#include "quenda2/exchange/gml/projections.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/path.h"
#include "quenda2/exchange/gml/grid_square.h"
#include "quenda2/exchange/gml/positions.h"
#include "support/matchers.h"
#include "support/temporary_folder.h"

namespace {

/// What PROJ's own program makes of the position, from the EPSG's definition of the zone.
CDPoint JudgedByCs2cs(const gml::Position& position, int zone)
{
    // The answer goes through a file because std::system gives back only the exit status. The
    // zones follow each other in the EPSG's numbering, so zone 9 is 2442 + 9 = 2451.
    const TemporaryFolder folder;
    const std::filesystem::path answer = folder.Native() / "answer";
    EXPECT_EQ(std::system(CString::Formatted("echo %f %f | cs2cs -d 4 EPSG:4612 EPSG:%d >'%s'",
                                             position.latitude, position.longitude, 2442 + zone,
                                             answer.c_str())),
              0);
    CDPoint metres;
    // For these systems cs2cs prints the northing first, and here y is the northing.
    std::ifstream(answer) >> metres.y >> metres.x;
    return metres;
}

TEST(PlaneZones, AgreeWithTheEpsgWithinFiveCentimetres)
{
    const gml::Position places[] = {
        {32.75, 129.87}, {33.59, 130.40}, {34.39, 132.46}, {33.56, 133.53}, {34.69, 135.19},
        {35.01, 135.77}, {35.18, 136.91}, {37.90, 139.02}, {35.68, 139.77}, {38.27, 140.87},
        {41.77, 140.73}, {43.06, 141.35}, {42.98, 144.38}, {27.09, 142.19}, {26.21, 127.68},
        {24.34, 124.16}, {25.83, 131.23}, {20.42, 136.08}, {24.29, 153.98},
    };
    int zone = 0;
    for (const gml::Position& place : places) {
        // SelectZone counts from 0 but the EPSG sum from 1. The increment serves both: the first
        // place selects index 0 and is then judged as zone 1, EPSG:2443.
        ASSERT_TRUE(gml::SelectZone(zone++));
        const CDPoint ours = gml::Project(place).value_or(CDPoint());
        const CDPoint judged = JudgedByCs2cs(place, zone);
        EXPECT_LT(std::hypot(ours.x - judged.x, ours.y - judged.y), 0.05) << "zone " << zone;
    }
}

TEST(PlaneZones, TakeNothingFromAnEpsgFileThatTheFinderFinds)
{
    // Each file would spoil the result if it were used: a false easting of 1000 m, a scale of 0.5
    // or the Bessel ellipsoid moves the point far more than the 5 cm allowed below.
    const std::pair<const char*, const char*> files[] = {
        {"without the geographic system", "<2451> +x_0=1000 <>\n"},
        {"with other systems",
         "<4612> +proj=longlat +ellps=bessel <>\n"
         "<2451> +proj=tmerc +lat_0=30 +lon_0=139 +k=0.5 +x_0=1000 +ellps=bessel <>\n"},
    };
    InitProjFinder();
    for (const auto& [name, contents] : files) {
        const TemporaryFolder folder;
        // Static, because a finder is a plain function pointer: its lambda can capture nothing,
        // and the text it returns has to outlive the call.
        static CString epsg;
        epsg = folder.Write("epsg", contents);
        pj_set_finder(
            [](const char* file) { return CString(file) == "epsg" ? epsg.GetString() : ""; });
        {
            // The inner block ends both projections while this finder and its file are still
            // there.
            const CLatLonProj geographic;
            CPlaneProj plane;
            ASSERT_TRUE(plane.SetZone(9));
            ASSERT_NE(geographic.GetHandle(), nullptr) << name;
            ASSERT_NE(plane.GetHandle(), nullptr) << name;

            // 35.7 N 139.8 E, which cs2cs puts at (-3016.496, -33283.026).
            double x = 139.8 / 180 * M_PI;
            double y = 35.7 / 180 * M_PI;
            double z = 0;
            // The point is converted in place, from longitude and latitude to metres east and
            // north. Both come out negative, as it lies west of 139.8333 E and south of 36 N.
            EXPECT_EQ(ProjTransform(&geographic, &plane, &x, &y, &z), 0);
            EXPECT_LT(std::hypot(x + 3016.496, y + 33283.026), 0.05) << name;
        }
        pj_set_finder(ProjFileFinder);
    }
}

TEST(PlaneZones, AreDefinedToSixDecimals)
{
    // The meridian is 139 degrees 50 minutes, cut to 139.833333. That is a third of a millionth of
    // a degree short, about 3 cm on the ground at 36 N, and so within the 5 cm that the other
    // tests allow.
    EXPECT_EQ(GetZoneProjString(9),
              "+init=epsg:2451 +proj=tmerc +lat_0=36.000000 +lon_0=139.833333 +k=0.999900 +x_0=0 "
              "+y_0=0 +ellps=GRS80 +towgs84=0,0,0,0,0,0,0 +units=m +no_defs no_defs");
}

TEST(PlaneZones, StayAsTheyAreWhenThereIsNoSuchZone)
{
    const CLatLonProj geographic;
    CPlaneProj plane;
    // Zones run from 1 to 19, so these are the nearest numbers outside. A new plane stands at zone
    // 1 and a refused number must not move it.
    EXPECT_FALSE(plane.SetZone(0));
    EXPECT_FALSE(plane.SetZone(20));

    // The origin of zone 1.
    double x = 129.5 / 180 * M_PI;
    double y = 33.0 / 180 * M_PI;
    double z = 0;
    EXPECT_EQ(ProjTransform(&geographic, &plane, &x, &y, &z), 0);
    EXPECT_THAT(CDPoint(x, y), IsAt(0, 0));
}

TEST(ClassicProjCalls, ReportWhatCannotBeDone)
{
    EXPECT_EQ(pj_init_plus("+proj=unheard-of"), nullptr);
    pj_free(nullptr);

    const CLatLonProj geographic;
    const CPlaneProj plane;
    // In radians, about 129.5 E and 33.2 N, near the origin of zone 1. Only the first point is
    // impossible.
    double x[] = {2.26, 2.26};
    double y[] = {HUGE_VAL, 0.58};
    EXPECT_NE(pj_transform(geographic.GetHandle(), nullptr, 2, 1, x, y, nullptr), 0);
    // One bad point makes the whole call report an error, but the good point beside it is still
    // converted, as the way back to 0.58 shows.
    EXPECT_NE(pj_transform(geographic.GetHandle(), plane.GetHandle(), 2, 1, x, y, nullptr), 0);
    EXPECT_FALSE(std::isfinite(x[0]));
    EXPECT_EQ(pj_transform(plane.GetHandle(), geographic.GetHandle(), 1, 1, x + 1, y + 1, nullptr),
              0);
    EXPECT_NEAR(y[1], 0.58, 1e-12);
}

TEST(ClassicProjCalls, TakeADataFileFromTheFinderFirst)
{
    const TemporaryFolder folder;
    static CString found;
    found = folder.Write("own", "<1> +proj=longlat +ellps=GRS80 <>\n");
    InitProjFinder();
    // Without a finder that knows the name, there is no such file and the definition fails.
    EXPECT_EQ(pj_init_plus("+init=own:1"), nullptr);

    pj_set_finder([](const char* name) { return CString(name) == "own" ? found.GetString() : ""; });
    projPJ own = pj_init_plus("+init=own:1");
    EXPECT_NE(own, nullptr);
    pj_free(own);
    pj_set_finder(ProjFileFinder);

    EXPECT_EQ(ToNativePath(ProjFileFinder("proj.db")),
              std::filesystem::canonical("/proc/self/exe").replace_filename("proj.db"));
}

TEST(GridSquare, GivesTheSouthWestCorner)
{
    // The first four digits give 53 / 1.5 = 35.333 N and 100 + 39 = 139 E. The next two, 46, add 4
    // x 5 minutes and 6 x 7.5 minutes, and the last two, 11, add 30 and 45 seconds. Letters in
    // place of the latitude count as 0, and -1 marks a code that is refused.
    const std::tuple<const char*, double, double> cases[] = {
        {"5339", 35.33333333333333, 139},
        {"533946", 35.666666666666664, 139.75},
        {"5339x4611", 35.675, 139.7625},
        {"ab39", 0, 139},
        {"53394611", -1, -1},
        {"53394", -1, -1},
        {"", -1, -1},
    };
    for (const auto& [code, latitude, longitude] : cases) {
        // Preset to -1 so that a refused code is seen to leave both numbers alone.
        gml::Position corner{-1, -1};
        EXPECT_EQ(MeshCodeToLatLon(code, &corner.latitude, &corner.longitude), latitude >= 0);
        EXPECT_DOUBLE_EQ(corner.latitude, latitude) << code;
        EXPECT_DOUBLE_EQ(corner.longitude, longitude) << code;
    }
}

TEST(GmlPositionList, IsSplitAtAnyWhiteSpaceIntoWholeNumbers)
{
    // A line break within a pair does not part it, but a line with a number too few or too many is
    // dropped whole, and its neighbours still count. A number must be finite and readable to its
    // end, so 35.7x, 1e999, nan and a decimal comma all cost their line.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"\n35 139\n36 140\n", {35, 139, 36, 140}},
        {"\r\n 35 139\r\n\t36  140 \r\n", {35, 139, 36, 140}},
        {"35 139 36 140", {35, 139, 36, 140}},
        {"35\n139 36\n140", {35, 139, 36, 140}},
        {"35 139\n34\n36 140", {35, 139, 36, 140}},
        {"34 138 5\n35 139\n34 138 5", {35, 139}},
        {"north east\n35 139", {35, 139}},
        {"35,7 139,8", {}},
        {"35,7 139,8\n36 140", {36, 140}},
        {"35.7x 139.8\n35.7 139.8e\n35.7 1e999\n35.7 nan\n36 140", {36, 140}},
        {"+35.5 139\n+-35 139", {35.5, 139}},
        {" ", {}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<double> numbers;
        for (const gml::Position& position : gml::ParsePositionList(text))
            numbers.insert(numbers.end(), {position.latitude, position.longitude});
        EXPECT_EQ(numbers, expected) << text;
    }
}

}  // namespace
