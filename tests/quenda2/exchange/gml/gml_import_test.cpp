/*
 * Loads small GML maps into an object list and checks where contours and spot heights land on
 * paper, which layer, scale and line type they get, and what is left after a failure. Latitude and
 * longitude are projected to metres in a zone, taken relative to an origin, and brought to paper
 * millimetres by the scale. A single file is loaded with a given origin; a set of files derives it
 * from the square numbers in their names and puts each file on the next layer. The later tests
 * need a process, a window or a lack of view of their own, so they do without the fixture.
 */
#include <functional>
#include <limits>

#include "host/windowless_host.h"
#include "platform/base/scoped_value.h"
#include "platform/system/desktop.h"
#include "platform/windows/application.h"
#include "platform/windows/frame_window.h"
#include "quenda2/core/contour_settings.h"
#include "quenda2/core/host_link/view_messages.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/point_mark/point_mark.h"
#include "quenda2/objects/text/text.h"
#include "quenda2/resources/resource_ids.h"
#include "support/gml_text.h"
#include "support/matchers.h"
#include "support/temporary_folder.h"
#include "support/test_host.h"
#include "support/user.h"

namespace {

using testing::ElementsAre;

// Zones are counted from 0; 19 is refused as being past the last.
constexpr int kZone9 = 8;
constexpr const char* kFirstName = "FG-GML-533946-Cntr-20250701-0001.xml";
constexpr const char* kSecondName = "FG-GML-533946-ElevPt-20250701-0001.xml";

// Two places, and their metres east and north in zone 9 as cs2cs gives them.
constexpr const char* kHere = "35.7 139.8";
constexpr const char* kHereAndThere = "\n35.7 139.8\n35.71 139.81\n";
// The first coordinate is metres east and the second metres north, while the file gives latitude
// first.
const CDPoint kHereMetres(-3016.496, -33283.026);
const CDPoint kThereMetres(-2111.284, -32173.863);

MATCHER_P3(IsWithin, distance, x, y, "")
{
    // The limit is a distance in the plane, not a tolerance for each axis.
    return std::hypot(arg.x - x, arg.y - y) < distance;
}

class GmlImport : public testing::Test {
protected:
    void AddFile(const std::string& name, const std::string& features)
    {
        paths.Add(folder.Write(name, GmlDataset(features)));
    }

    int Load(const std::string& features, double scale = 25000)
    {
        // With this origin the first point of the features falls on (0, 0) of the paper. Each call
        // overwrites the same file, but the list keeps what earlier calls put there.
        return list->LoadGML(folder.Write("map.xml", GmlDataset(features)), kZone9, &kHereMetres,
                             scale);
    }

    // The index must be below the count. An object of another type makes the cast throw, which
    // fails the test.
    template <class T>
    T& Object(int index)
    {
        return dynamic_cast<T&>(**std::next(list.begin(), index));
    }

    std::vector<int> Properties(UINT property) const
    {
        std::vector<int> values;
        for (const CStroke* object : list)
            values.push_back(object->GetProperty(property));
        return values;
    }

    CString ExportName(int layer) { return host.Layers().GetLayer(layer)->GetExportName(); }

    // Being declared first, the host is destroyed last, after the list and its objects.
    TestHost host;
    TemporaryFolder folder;
    CStringArray paths;
    // An arbitrary value, by which a refused load can be seen to have left the origin alone.
    CDPoint origin{1, 2};
    OwnedList list;
};

TEST_F(GmlImport, PutsContoursOnPaperAtTheScale)
{
    ASSERT_EQ(Load(GmlContour(kHereAndThere, "20.0"), 24999.995), 1);
    ASSERT_EQ(list->GetCount(), 1);
    const CLine& contour = Object<CLine>(0);
    ASSERT_EQ(contour.GetSize(), 2);
    EXPECT_THAT(*contour.GetPt(0), IsWithin(0.002, 0, 0));
    // One metre is 1000 / 25000 mm of paper, so 905.212 m east becomes about 36.2 mm. The given
    // 24999.995 is stored as 25000.
    EXPECT_THAT(*contour.GetPt(1), IsWithin(0.002, (kThereMetres.x - kHereMetres.x) / 25,
                                            (kThereMetres.y - kHereMetres.y) / 25));
    EXPECT_EQ(contour.GetEntName(), "20.0");
    EXPECT_EQ(contour.GetScale(), 25000);
}

TEST_F(GmlImport, TakesAScaleJustBelowOneToOneForOneToOne)
{
    constexpr double kScale = 0.99;
    constexpr double kMillimetresPerMetre = 1000 / kScale;
    ASSERT_EQ(Load(GmlContour(kHereAndThere, "20.0"), kScale), 1);
    // The stored scale is a whole number and is rounded to 1, but the coordinates are still worked
    // out with 0.99. The tolerance is 5 cm on the ground.
    EXPECT_THAT(Properties(kPropScale), ElementsAre(1));
    EXPECT_THAT(*Object<CLine>(0).GetPt(1),
                IsWithin(0.05 * kMillimetresPerMetre,
                         (kThereMetres.x - kHereMetres.x) * kMillimetresPerMetre,
                         (kThereMetres.y - kHereMetres.y) * kMillimetresPerMetre));
}

TEST_F(GmlImport, DrawsEveryFifthContourWithTheIndexLineType)
{
    CContourSettings settings;
    // Every fifth contour at an interval of 2 is a multiple of 10. The settings count line types
    // from 1 and the objects from 0, so 3 and 4 come out as 2 and 3. A height that is no number
    // gets the index type as well.
    settings.dInterval = 2;
    settings.nLineType = 3;
    settings.nIndexLineType = 4;
    // The settings are static and shared by all contours, so they are replaced only within this
    // test.
    const ScopedValue scoped(CLine::CntSettings, settings);
    std::string features;
    for (const char* height : {"8", "10", "-10", "unknown"})
        features += GmlContour(kHereAndThere, height);

    ASSERT_EQ(Load(features), 1);
    EXPECT_THAT(Properties(kPropLineType), ElementsAre(2, 3, 3, 3));
}

TEST_F(GmlImport, WritesASpotHeightBesideItsDot)
{
    ASSERT_EQ(Load(GmlSpotHeight(kHere, "12.30")), 1);
    ASSERT_EQ(list->GetCount(), 2);
    // The figures come before the dot in the list and stand 1 mm to its right.
    const CText& figures = Object<CText>(0);
    const CPointMark& dot = Object<CPointMark>(1);
    EXPECT_THAT(dot.Point, IsWithin(0.002, 0, 0));
    EXPECT_EQ(dot.GetMarkType(), 3);
    EXPECT_EQ(figures.String, "12.30");
    EXPECT_THAT(figures.Org, IsAt(dot.Point.x + 1, dot.Point.y));
    EXPECT_EQ(figures.Position, 16U);
    EXPECT_EQ(figures.CharWidth, 1.8);
    EXPECT_EQ(figures.CharHeight, 1.8);
}

TEST_F(GmlImport, ReadsShiftJisFilesWithIndentedCoordinates)
{
    const std::string file =
        GmlDataset(GmlContour("\r\n 35.7 139.8\r\n 35.71 139.81\r\n ", "①髙"), "Shift_JIS");
    ASSERT_EQ(list->LoadGML(folder.Write("map.xml", sjis::FromUtf8(file)), kZone9, &origin, 2500),
              1);
    EXPECT_EQ(Object<CLine>(0).GetSize(), 2);
    EXPECT_EQ(Object<CLine>(0).GetEntName(), "①髙"_sjis);
}

TEST_F(GmlImport, GivesAHeightOnlyToItsOwnGeometry)
{
    // This point has no height of its own. It must not pick up the 6 before its first use or the 7
    // before its second.
    const std::string withoutHeight = std::string("<ElevPt><pos>") + kHere + "</pos></ElevPt>";
    ASSERT_EQ(Load("<alti>1</alti>" + GmlContour(kHereAndThere, "2") + GmlContour("", "3") +
                   GmlContour("no numbers", "4") + GmlSpotHeight(kHere, "5") + "<alti>6</alti>" +
                   withoutHeight + GmlSpotHeight("35.7", "7") + GmlSpotHeight("35,7 139,8", "7") +
                   GmlContour("35,7 139,8\n35,71 139,81", "7") + withoutHeight +
                   "<ElevPt><alti>8</alti></ElevPt>" + GmlSpotHeight("35.7 139.8 9", "9")),
              1);
    // What remains is the contour with height 2, and the figures and dot of the spot height 5.
    // Geometry with too few or too many numbers, with commas, without a position or without a
    // height gives no object.
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(Object<CLine>(0).GetEntName(), "2");
    EXPECT_EQ(Object<CText>(1).String, "5");
}

TEST_F(GmlImport, TakesTheOriginFromTheSouthernmostAndTheWesternmostSquare)
{
    // None of these files exist: the origin comes from the names alone. Square 533946 gives the
    // southern edge, 35°40', and 533955 the western one, 139°37'30". The other three names do not
    // have the expected form; taken as square 5238 they would pull the origin to 34°40' N, 138° E.
    for (const char* path : {"C:\\maps\\FG-GML-533946-a.xml", "/maps.d/FG-GML-533955-b.xml",
                             "FG-GML-52380000-eight digits.xml", "FG-GML-5238.x-l", "x-5238-a.xml"})
        paths.Add(path);
    ASSERT_EQ(list->PreLoadGML(&paths, kZone9, &origin), 1);
    EXPECT_THAT(origin, IsWithin(0.05, -18860.959, -36961.613));  // 35°40' N, 139°37'30" E
}

TEST_F(GmlImport, LoadsEachFileOnALayerOfItsOwn)
{
    // Layer 254 is where the load begins, so two files just fit into the last two layers.
    host.SetNewObjectProperties(0, 254, 100);
    AddFile(kFirstName, GmlContour(kHereAndThere, "10"));
    AddFile("表.xml", GmlSpotHeight(kHere, "12"));

    ASSERT_EQ(list->LoadGML_Multi(&paths, kZone9, &origin, 1000), 1);
    // Only the first name holds a square, 533946, whose corner is 35°40' N, 139°45' E. At 1:1000 a
    // metre is a millimetre, so the dot lies at -3016.496 + 7544.379 = 4527.883.
    EXPECT_THAT(origin, IsWithin(0.05, -7544.379, -36978.408));
    EXPECT_THAT(Object<CPointMark>(2).Point, IsWithin(0.005, 4527.883, 3695.382));
    EXPECT_THAT(Properties(kPropLayer), ElementsAre(254, 255, 255));
    EXPECT_THAT(Properties(kPropScale), ElementsAre(1000, 1000, 1000));
    EXPECT_EQ(ExportName(254), "FG-GML-533946-Cntr-20250701-0001");
    // The second byte of 表 equals a backslash and must not be taken for the end of a folder name.
    EXPECT_EQ(ExportName(255), "表"_sjis);
}

TEST_F(GmlImport, DoesNotPassAFileThatCannotBeReadForLoaded)
{
    const std::string contour = GmlContour(kHereAndThere, "10");
    const std::string whole = GmlDataset(contour + contour);
    // The end of the file is missing, though its contours begin like those of a whole one.
    const CString cutOff = folder.Write(kSecondName, whole.substr(0, whole.size() - 30));
    ASSERT_EQ(Load(contour), 1);
    EXPECT_EQ(list->LoadGML(cutOff, kZone9, &origin, 2500), -1);
    EXPECT_EQ(list->LoadGML(folder.PathOf("missing.xml"), kZone9, &origin, 2500), -1);
    // A failed load of one file leaves the list as it was, with the object loaded before.
    EXPECT_THAT(Properties(kPropScale), ElementsAre(25000));

    AddFile(kFirstName, contour);
    paths.Add(cutOff);
    // A set fails as a whole: the objects of its first, readable file go too, and so does the one
    // that was in the list before.
    EXPECT_EQ(list->LoadGML_Multi(&paths, kZone9, &origin, 2500), 0);
    EXPECT_TRUE(list->IsEmpty());
}

TEST_F(GmlImport, RefusesWrongArgumentsBeforeAnythingChanges)
{
    AddFile("no square.xml", GmlContour(kHereAndThere, "10"));
    // No name gives a square, so there is no origin to work from. The next file supplies one, so
    // that the cases below fail for their own reasons.
    EXPECT_EQ(list->LoadGML_Multi(&paths, kZone9, &origin, 2500), 0);
    AddFile(kFirstName, GmlContour(kHereAndThere, "10"));

    using Limits = std::numeric_limits<double>;
    // Scale 0.98 is just too small, where 0.99 is still taken for 1:1. NaN compares false with
    // everything, so a plain test for too small or too large would let it through.
    const std::pair<int, double> cases[] = {{-1, 2500},
                                            {19, 2500},
                                            {INT32_MAX, 2500},
                                            {kZone9, 0},
                                            {kZone9, -1},
                                            {kZone9, 1e-300},
                                            {kZone9, 0.98},
                                            {kZone9, Limits::quiet_NaN()},
                                            {kZone9, Limits::infinity()}};
    for (const auto& [zone, scale] : cases) {
        EXPECT_EQ(list->LoadGML_Multi(&paths, zone, &origin, scale), 0) << zone << ' ' << scale;
        EXPECT_EQ(list->LoadGML(paths[1], zone, &origin, scale), -1) << zone << ' ' << scale;
    }
    // Two files need two layers, and 255 is the last.
    host.Layers().SetActive(255);
    EXPECT_EQ(list->LoadGML_Multi(&paths, kZone9, &origin, 2500), 0);

    EXPECT_TRUE(list->IsEmpty());
    EXPECT_THAT(origin, IsAt(1, 2));
    EXPECT_EQ(ExportName(0), "LAYER1");
    EXPECT_EQ(ExportName(255), "LAYER256");
}

TEST(GmlImportWithoutProjData, PlacesThePointsAsWithIt)
{
    // The zones are defined in full, so PROJ needs none of its files for them. It looks for them
    // once in a process, so a fresh one must do the loading.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TemporaryFolder folder;
    // This runs only in the child process, which reports through its exit status. With the
    // variables pointing to a folder that has no PROJ data, the load has to manage on the
    // definitions alone.
    const auto loadWithoutData = [&] {
        for (const char* variable : {"PROJ_DATA", "PROJ_LIB"})
            setenv(variable, folder.Native().c_str(), 1);
        TestHost host;
        OwnedList list;
        const bool loaded =
            list->LoadGML(folder.Write(kFirstName, GmlDataset(GmlContour(kHereAndThere, "10"))),
                          kZone9, &kHereMetres, 1000) == 1 &&
            list->GetCount() == 1;
        const CLine* contour = loaded ? dynamic_cast<const CLine*>(list->GetHead()) : nullptr;
        const bool placed =
            contour && contour->GetSize() == 2 &&
            testing::Value(*contour->GetPt(1), IsWithin(0.05, kThereMetres.x - kHereMetres.x,
                                                        kThereMetres.y - kHereMetres.y));
        // Ends the child at once, without running destructors or exit handlers.
        std::_Exit(placed ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(loadWithoutData(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

/// Runs a script in the middle of a load: each new object asks the view for its layer.
class WatchingView : public host::DrawingView {
public:
    using DrawingView::DrawingView;

    int objects = 0;
    // Must be set before a load starts, since calling an empty function throws.
    std::function<void()> onNewObject;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETPROPERTY && wParam == kPropLayer) {
            ++objects;
            onNewObject();
        }
        // The message still goes on to the normal view, so the new object gets its layer as usual.
        return DrawingView::WindowProc(message, wParam, lParam);
    }
};

TEST(GmlImportUnderAWindow, StopsAtAClickOnCancelAndLeavesNothing)
{
    std::string contours;
    for (int i = 0; i < 100; ++i)
        contours += GmlContour(kHereAndThere, "10");
    const TemporaryFolder folder;
    CStringArray paths;
    for (const char* name : {kFirstName, kSecondName})
        paths.Add(folder.Write(name, GmlDataset(contours)));

    host::WindowlessHost<WatchingView> application;
    CFrameWnd main;
    ASSERT_TRUE(main.Create("main"));
    AfxGetApp()->m_pMainWnd = &main;
    WatchingView& view = application.GetView();
    view.onNewObject = [&] {
        // Each file holds 100 contours, so object 150 is the 50th of the second file, whose name
        // the dialog then shows.
        if (view.objects != 150)
            return;
        const CWnd* dialog = CWnd::FromHandle(GetLastActivePopup(main.m_hWnd));
        ASSERT_NE(dialog, &main);
        EXPECT_FALSE(main.IsWindowEnabled());
        EXPECT_EQ(dialog->GetDlgItem(kProgressStatus)->GetWindowText(),
                  "ファイルを変換中...\n"_sjis + kSecondName);
        // The display dates from the last poll: 600 of 1502 nodes is 39.9 %, shown as 40.
        EXPECT_EQ(dialog->GetDlgItem(kProgressPercentage)->GetWindowText(), "40%");
        user::Click(dialog->GetDlgItem(IDCANCEL));
    };

    OwnedList list;
    CDPoint origin;
    EXPECT_EQ(list->LoadGML_Multi(&paths, kZone9, &origin, 2500), 0);
    // A contour has 15 nodes. The click came between the polls at nodes 600 and 800 of 1502.
    EXPECT_EQ(view.objects, 153);
    EXPECT_TRUE(list->IsEmpty());
    // The main window was disabled for the load and has to be usable again after a cancelled one,
    // with no dialog left open.
    EXPECT_TRUE(main.IsWindowEnabled());
    EXPECT_EQ(GetLastActivePopup(main.m_hWnd), main.m_hWnd);
}

TEST(GmlImportWithoutAView, LoadsNoSetOfFiles)
{
    const TemporaryFolder folder;
    CStringArray paths;
    paths.Add(folder.Write(kFirstName, GmlDataset("")));
    CDPoint origin;
    // There is no host here, and so no view to ask for the properties of new objects. The name
    // holds a square and the other arguments are valid, so they are not the reason for the
    // refusal.
    EXPECT_EQ(CMyObList().LoadGML_Multi(&paths, kZone9, &origin, 2500), 0);
}

}  // namespace
