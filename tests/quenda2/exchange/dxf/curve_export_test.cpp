#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/scoped_value.h"
#include "platform/drawing_db/database.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/objects/curve/bezier_curve.h"
#include "quenda2/objects/curve/closed_bezier_curve.h"
#include "support/drawing_database.h"
#include "support/matchers.h"
#include "support/polylines.h"
#include "support/test_host.h"

namespace {

/// The outline of a pond, which the curves run through or along.
const std::vector<CDPoint> kPond = {{0, 0},   {30, -8}, {55, 5}, {60, 30},
                                    {35, 45}, {10, 38}, {-5, 18}};

// A paper millimetre is a tenth of a unit of the database.
constexpr double kScale = 100;
const CDPoint kPaperOrigin(10, 10);
const CDPoint kBase(100, 200);

template <class Curve>
std::unique_ptr<CSpline> CurveAlong(const std::vector<CDPoint>& points)
{
    auto curve = std::make_unique<Curve>();
    curve->AddPoints(points);
    curve->SetProperty(kPropLineType, TestHost::kRed);
    curve->SetLocusArray(&kOrigin, 1);
    return curve;
}

std::vector<std::unique_ptr<CSpline>> EveryKindOfCurveAlong(const std::vector<CDPoint>& points)
{
    std::vector<std::unique_ptr<CSpline>> curves;
    curves.push_back(CurveAlong<CSpline>(points));
    curves.push_back(CurveAlong<CClosedSpline>(points));
    curves.push_back(CurveAlong<CBezeirCurve>(points));
    curves.push_back(CurveAlong<CClosedBezeirCurve>(points));
    return curves;
}

class CurveExport : public testing::Test {
protected:
    /// The polylines that the curve writes, with their vertices back on the paper.
    std::vector<std::unique_ptr<CLine>> Exported(CSpline& curve)
    {
        const OdDbDatabasePtr database = OdDbDatabase::createObject();
        CLineType2* lineType = host.LineTypes().At(curve.GetLineType());
        curve.WriteDxf(database, kScale, &kPaperOrigin, &kBase, "POND", nullptr, lineType);
        std::vector<std::unique_ptr<CLine>> lines;
        for (const OdDbPolyline* polyline : EntitiesOf<OdDbPolyline>(database.get())) {
            EXPECT_EQ(polyline->layer(), "POND");
            EXPECT_EQ(polyline->colorIndex(), 1);
            auto& line = lines.emplace_back(std::make_unique<CLine>());
            for (const OdGePoint2d& vertex : polyline->vertices()) {
                line->AddPt(CDPoint(vertex.x - kBase.x, vertex.y - kBase.y) * _dxf_mm_m() / kScale +
                            kPaperOrigin);
            }
        }
        return lines;
    }

    TestHost host;
    // 102 points for each control point, of which the export keeps those the curve needs.
    const ScopedValue<int> resolution{CSpline::nLocusPoints, 10};
};

TEST_F(CurveExport, WritesTheCurveAsItIsDrawnAndNotItsControlPolygon)
{
    for (const auto& curve : EveryKindOfCurveAlong(kPond)) {
        SCOPED_TRACE(curve->GetSplineType());
        const auto lines = Exported(*curve);
        ASSERT_EQ(lines.size(), 1U);
        CLine& exported = *lines.front();
        // What the window draws is the locus, through the pattern of the line type.
        const auto locus = curve->Locus();
        const Path drawn(locus.begin(), locus.end());
        const CVect box = curve->GetMinMax();
        const double size = Hypot(box.StartPoint, box.EndPoint);

        // Each point that is left out lies within the point tolerance of those that are kept.
        const double tolerance = kPointTolerance * (1 + 1e-6);
        EXPECT_LE(FarthestFrom(drawn, exported), std::min(tolerance, size / 1000));
        EXPECT_LE(FarthestFrom(PathOf(exported), *curve), std::min(tolerance, size / 1000));
    }
}

TEST_F(CurveExport, KeepsOnlyTheEndsOfAStraightRun)
{
    const auto curve = CurveAlong<CSpline>({{0, 0}, {40, 30}});
    const auto lines = Exported(*curve);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(PathOf(*lines.front()), testing::ElementsAre(CDPoint(0, 0), CDPoint(40, 30)));
}

TEST_F(CurveExport, DependsOnlyOnTheControlPointsAndNotOnHowTheLocusWasMoved)
{
    const CDPoint shift(0.1, 0.3);
    std::vector<CDPoint> moved;
    for (const CDPoint& point : kPond)
        moved.push_back(point - shift);
    const auto curves = EveryKindOfCurveAlong(kPond);
    const auto again = EveryKindOfCurveAlong(moved);
    for (std::size_t kind = 0; kind < curves.size(); ++kind) {
        SCOPED_TRACE(kind);
        // The copy moves the locus, which then differs from the one computed anew in the last
        // digits.
        const std::unique_ptr<CSpline> copy(static_cast<CSpline*>(curves[kind]->Copy(&shift)));
        const auto fromCopy = Exported(*copy);
        const auto fromPoints = Exported(*again[kind]);
        ASSERT_EQ(fromCopy.size(), 1U);
        ASSERT_EQ(fromPoints.size(), 1U);
        EXPECT_TRUE(std::ranges::equal(PathOf(*fromCopy.front()), PathOf(*fromPoints.front()),
                                       ExactlyEqual));
    }
}

TEST_F(CurveExport, WritesNothingWithoutTwoPoints)
{
    for (const std::vector<CDPoint>& points : {std::vector<CDPoint>{}, {{1, 1}}}) {
        for (const auto& curve : EveryKindOfCurveAlong(points))
            EXPECT_TRUE(Exported(*curve).empty()) << points.size();
    }
}

}  // namespace
