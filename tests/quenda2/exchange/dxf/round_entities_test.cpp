/*
 * Checks that circles, arcs, ellipses and splines come in from DXF groups as the right drawing
 * objects, and that arcs and circles go out again as entities of their own kind. The import tests
 * feed short lists of codes and values, separated by bars, to an object and look at its points,
 * angles and return code. The export test writes to a database and looks at what arrived there.
 */
#include "quenda2/core/tables/line_type.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/curve/spline.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "support/cutting.h"
#include "support/drawing_database.h"
#include "support/dxf_text.h"
#include "support/matchers.h"
#include "support/test_host.h"

namespace {

// At the host's scale of 1:100 one unit of a file is 10 mm of paper.
class RoundEntities : public testing::Test {
protected:
    int Read(CStroke& object, const char* entity, const char* groups)
    {
        return DxfText(entity, groups).ReadInto(object, host.Tables());
    }

    TestHost host;
};

TEST_F(RoundEntities, AnArcTakesItsAnglesAndACircleIgnoresThem)
{
    // Centre (1, 2) and radius 5 become (10, 20) and 50 mm, so 90 degrees gives (10, 70) and 180
    // degrees gives (-40, 20).
    const char* groups = "8|LAYER3|10|1|20|2|30|9|40|5|50|90|51|180|0|ENDSEC";
    CArc arc;
    DxfText text("ARC", groups);
    EXPECT_EQ(text.ReadInto(arc, host.Tables()), 2);
    EXPECT_EQ(text.keyword, "ENDSEC");
    EXPECT_THAT(arc.StartPt, IsAt(10, 70));
    EXPECT_THAT(arc.EndPt, IsAt(-40, 20));
    EXPECT_EQ(arc.GetProperty(kPropLayer), 2);

    // The same object is read again, so the angles left by the arc have to be replaced.
    EXPECT_EQ(Read(arc, "CIRCLE", groups), 1);
    EXPECT_EQ(std::tuple(arc.Kind, arc.AngleS, arc.AngleE), std::tuple(0, 0.0, kTwoPi));
}

TEST_F(RoundEntities, AnArcWhoseAnglesLieATurnApartIsTheArcBetweenTheirDirections)
{
    CArc arc;
    // -350 degrees points the same way as 10, so the arc runs from 10 to 20 degrees and not over
    // 370.
    Read(arc, "ARC", "10|0|20|0|40|1|50|-350|51|20|0|EOF");
    EXPECT_EQ(arc.Kind, kOpenArc);
    EXPECT_NEAR(arc.GetLength(), 10 * ToRadians(10), 1e-9);
    EXPECT_THAT(arc.MidPt, IsAt(10 * std::cos(ToRadians(15)), 10 * std::sin(ToRadians(15))));
}

TEST_F(RoundEntities, KeepTheirLineTypeUnlessTheFileGivesOne)
{
    host.SetNewObjectProperties(TestHost::kBlue, 0, 100);
    const std::pair<const char*, std::unique_ptr<CStroke>> readers[] = {
        {"CIRCLE", std::make_unique<CArc>()},
        {"ELLIPSE", std::make_unique<CEllipse>()},
        {"SPLINE", std::make_unique<CSpline>()}};
    for (const auto& [entity, object] : readers) {
        // The repeated groups 11 and 21 give the spline the two fit points it needs.
        Read(*object, entity, "11|1|21|0|11|2|21|0");
        EXPECT_EQ(object->GetLineType(), TestHost::kBlue);
        Read(*object, entity, "62|3|11|1|21|0|11|2|21|0");
        EXPECT_EQ(object->GetLineTypeObj(host.View())->Color, CLineType::GetLColorFromDxf(3));
    }
}

TEST_F(RoundEntities, AnEllipseIsWholeWhenItsParametersSpanATurn)
{
    CEllipse whole;
    // The major half-axis is 20 mm straight up, and the minor one, a quarter turn on, reaches 10
    // mm left to (0, 10). The end parameter is some 2e-10 short of a turn and still counts as one;
    // the 6.28 below does not.
    Read(whole, "ELLIPSE", "10|1|20|1|11|0|21|2|40|0.5|41|0|42|6.283185307|0|EOF");
    EXPECT_EQ(whole.Kind, kFullTurn);
    EXPECT_THAT(whole.StartPt, IsAt(10, 30));
    EXPECT_THAT(whole.PointAt(kHalfPi), IsAt(0, 10));

    CEllipse arc;
    Read(arc, "ELLIPSE", "11|2|21|0|40|0.5|41|0|42|6.28|0|EOF");
    EXPECT_EQ(std::tuple(arc.Kind, arc.AngleE), std::tuple(1, 6.28));
}

TEST_F(RoundEntities, ASplineIsItsFitPointsAndClosedByItsFirstFlag)
{
    // Only bit 1 closes the curve: 8 leaves it open, while 11 = 8 + 2 + 1 closes it.
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"8", 1}, {"1", 2}, {"11", 2}};
    for (const auto& [flags, result] : cases) {
        CSpline spline;
        const CString groups = CString("70|") + flags + "|10|7|20|7|11|0|21|0|31|4|11|1|21|2|0|EOF";
        EXPECT_EQ(DxfText("SPLINE", groups).ReadInto(spline, host.Tables()), result);
        EXPECT_THAT(ValuesOf(spline.Vertices()), testing::ElementsAre(IsAt(0, 0), IsAt(10, 20)));
    }
    // One fit point is too few, and the control points do not stand in for the rest.
    CSpline controlPointsOnly;
    EXPECT_EQ(Read(controlPointsOnly, "SPLINE", "10|0|20|0|10|1|20|1|11|5|21|5|0|EOF"), -1);
}

TEST_F(RoundEntities, ArcsAndCirclesAreExportedAsThemselves)
{
    const OdDbDatabasePtr database = OdDbDatabase::createObject();
    const CDPoint centre(30, 40);
    const CDPoint origin(10, 10);
    const CDPoint base(100, 200);
    CArc arc(&centre, 50, kOpenArc, 4.5, 1);
    CArc circle(&centre, 5);
    // The centre goes to (30 - 10) / 10 + 100 = 102 and (40 - 10) / 10 + 200 = 203.
    for (CArc* object : {&arc, &circle})
        object->WriteDxf(database, 100, &origin, &base, "L", nullptr, host.LineTypes().GetLtype(0));

    const OdDbArc* written = EntitiesOf<OdDbArc>(database.get()).at(0);
    EXPECT_THAT(written->center(), IsAt(102, 203));
    EXPECT_DOUBLE_EQ(written->radius(), 5);
    EXPECT_EQ(written->startAngle(), 4.5);
    // The end angle 1 lies before the start 4.5, so the entity gets a turn more; the object itself
    // keeps 1.
    EXPECT_EQ(written->endAngle(), 1 + kTwoPi);
    EXPECT_EQ(arc.AngleE, 1);
    EXPECT_DOUBLE_EQ(EntitiesOf<OdDbCircle>(database.get()).at(0)->radius(), 0.5);
}

}  // namespace
