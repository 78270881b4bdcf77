// What holds for every kind of dimension.

#include <limits>
#include <set>

#include "platform/base/scoped_value.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/tables/line_type_table.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/sample_dimensions.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

class Dimensions : public testing::Test {
protected:
    // Gives the points of one drawing, recorded on a fresh device so that two pictures can be
    // compared. With whole set to 0, the offset applies to the grip captured last instead of the
    // whole object.
    std::vector<CPoint> PictureOf(CStroke& object, const CDPoint& offset = kOrigin, int whole = 1)
    {
        RecordingDC dc;
        object.Draw(&dc, host.View(), kDrawPreview, &offset, whole);
        return dc.Points();
    }

    TestHost host;
};

TEST_F(Dimensions, WriteLengthsInEveryUnit)
{
    // The radius runs from (20, 20) to (50, 60), so it is 50 long, and stands for 5000 mm. Unit 9
    // is unknown: the drawn length is written unscaled, and without a unit even though one is
    // asked for.
    const struct {
        int unit, decimals, withUnit;
        const char* text;
    } cases[] = {
        {kUnitMillimetres, 0, 0, "L=5000"},    {kUnitMillimetres, 1, 1, "L=5000.0mm"},
        {kUnitCentimetres, 0, 1, "L=500cm"},   {kUnitMetres, 2, 1, "L=5.00m"},
        {kUnitKilometres, 4, 1, "L=0.0050km"}, {9, 1, 1, "L=50.0"},
    };
    const auto radius = SampleRadius();
    radius->TextHeader = "L=";
    for (const auto& c : cases) {
        radius->TextUnit = c.unit;
        radius->TextDigit = c.decimals;
        radius->TextBUnit = c.withUnit;
        EXPECT_EQ(PlacedText(*radius).String, c.text);
    }
    // An absurd number of decimals must be capped, not written out.
    radius->TextDigit = std::numeric_limits<int>::max();
    EXPECT_LT(radius->GetScaleStr().GetLength(), 200);
}

TEST_F(Dimensions, WriteAnglesInEveryUnit)
{
    const auto angle = SampleAngle();
    angle->TextHeader = "A";
    angle->TextDigit = 3;
    EXPECT_EQ(angle->GetScaleStr(), "A90.000°"_sjis);
    angle->TextUnit = kUnitRadians;
    EXPECT_EQ(angle->GetScaleStr(), "A1.571rad");
    // This is no unit of angle, so nothing follows the header.
    angle->TextUnit = 2;
    EXPECT_EQ(angle->GetScaleStr(), "A");
}

TEST_F(Dimensions, ShowTheirValueUnlessTheTextIsFixed)
{
    // In the order of SampleDimensions. The first four are drawn lengths times 100: 50, 30, 40 +
    // 20 and 20 * pi / 2 = 31.416.
    const CString values[] = {"5000", "3000", "6000", "3142", "90°"_sjis};
    const CString* value = values;
    for (const auto& dimension : SampleDimensions()) {
        dimension->SetIsAuto(0);
        dimension->SizeText->SetString("typ.");
        EXPECT_EQ(PlacedText(*dimension).String, "typ.");
        // A fixed text hides the value but does not stop it from being measured. The pointer moves
        // on only after the last check, so both checks see the same entry.
        EXPECT_EQ(dimension->GetScaleStr(), *value);
        dimension->SetIsAuto(1);
        EXPECT_EQ(PlacedText(*dimension).String, *value++);
    }
}

TEST_F(Dimensions, AreTheSameWhetherOrNotTheyWereDrawnSinceTheyMoved)
{
    // Builds a new sample on each call and moves it. Drawing settles the text and marks, so the
    // undrawn twin shows whether a query does that for itself.
    const auto moved = [&](std::size_t kind, bool drawn) {
        auto dimension = std::move(SampleDimensions()[kind]);
        dimension->Rot(&kOrigin, 0.25);
        if (drawn)
            PictureOf(*dimension);
        return dimension;
    };
    // Stored bytes are compared, so a difference in any stored field of any piece counts.
    // OwnedList frees the pieces.
    const auto piecesOf = [](CStroke& object) {
        return StoredBytes(*OwnedList(object.TransformIntoLines()));
    };
    const auto widened = [](const CStroke& object) {
        return std::unique_ptr<CStroke>(object.CopyMagnify({2, 1}, &kOrigin, 1));
    };
    for (std::size_t kind = 0; kind < SampleDimensions().size(); ++kind) {
        SCOPED_TRACE(kind);
        const auto drawn = moved(kind, true);
        const CDPoint text = drawn->SizeText->Rect.GetJuushin();
        // Starts in the middle of the text and runs 4 upwards, far enough to leave it.
        const CVect acrossText(text, text + CDPoint(0, 4));
        int index = 0;
        double distance = 0;

        // Every check takes a fresh undrawn object. A reused one might already have been brought
        // up to date by the query before.
        EXPECT_EQ(moved(kind, false)->GetMinMax(), drawn->GetMinMax());
        EXPECT_EQ(piecesOf(*moved(kind, false)), piecesOf(*drawn));
        EXPECT_EQ(NearestPointOn(*moved(kind, false), text).distance, 0);
        EXPECT_EQ(moved(kind, false)->GetOldPoint(&text, index, distance), drawn->SizeText->Org);
        EXPECT_TRUE(moved(kind, false)->IsStrokeCross(&acrossText, 0));
        EXPECT_EQ(piecesOf(*widened(*moved(kind, false))), piecesOf(*widened(*drawn)));
    }
}

TEST_F(Dimensions, LeaveATextThatIsNotShownOutOfTheirExtentAndPieces)
{
    for (const int value : {kValueNone, kValueFixedText}) {
        const auto radius = SampleRadius();
        radius->IsAuto = value;
        EXPECT_EQ(radius->GetMinMax(), CVect(20, 20, 50, 60));
        // Both marks and the line remain.
        EXPECT_EQ(OwnedList(radius->TransformIntoLines())->GetCount(), 3);
    }
}

TEST_F(Dimensions, PreviewEachGripAsTheEditLeavesIt)
{
    // One row for each kind, in the order of SampleDimensions, with a point at or near each grip.
    // In the first row the text is 0.5 off the middle of the line: (35, 40) + (-0.4, 0.3).
    const std::vector<CDPoint> grips[] = {
        {{20, 20}, {50, 60}, {34.6, 40.3}},
        {{20, 70}, {50, 70}, {20, 20}, {50, 60}, {35, 70.5}},
        {{20, 20}, {60, 40}, {40, 20.5}, {60, 20}},
        {{80, 50}, {71, 71}, {50, 80}, {70, 50}, {50, 70}, {72, 72}},
        {{80, 50}, {71, 71}, {60, 50}, {72, 72}},
    };
    const CDPoint by(4, 3);
    for (std::size_t kind = 0; kind < std::size(grips); ++kind) {
        std::set<int> indexes;
        for (const CDPoint& grip : grips[kind]) {
            SCOPED_TRACE(testing::Message() << kind << ' ' << testing::PrintToString(grip));
            const auto dimension = std::move(SampleDimensions()[kind]);
            const std::vector<CPoint> before = PictureOf(*dimension);
            int index = 0;
            double distance = 0;
            dimension->GetOldPoint(&grip, index, distance);
            // Fails if two points of a row find the same grip, which would leave another one
            // untested.
            EXPECT_TRUE(indexes.insert(index).second);

            // The capture picks the grip that the preview moves, so it has to come first.
            dimension->SetPointCapture(&grip);
            const std::vector<CPoint> preview = PictureOf(*dimension, by, 0);
            // Previewing must not change the object. This is checked before the real drag, which
            // would hide it.
            EXPECT_EQ(PictureOf(*dimension), before);
            DragGrip(*dimension, grip, by);

            // Without this, a preview and an edit that both did nothing would pass.
            EXPECT_NE(preview, before);
            EXPECT_EQ(preview, PictureOf(*dimension));
        }
    }
}

TEST_F(Dimensions, MoveWholeWhenAStretchTakesInAllOfThem)
{
    const CDPoint back(-4, 2.5);
    CLine polygon;
    polygon.AddPoints({{5, 5}, {95, 5}, {95, 95}, {5, 95}});
    CVect corner(5, 5, 45, 45);
    for (const auto& dimension : SampleDimensions()) {
        SCOPED_TRACE(dimension->GetSizeType());
        CVect expected = dimension->GetMinMax();
        // Offset subtracts, so the expected extent does too: everything moves by (4, -2.5).
        expected -= back;
        // With 1 the question is whether the whole dimension lies inside, which the small box
        // fails.
        EXPECT_FALSE(dimension->IsStrokeRgnRect(&corner, 1));
        EXPECT_TRUE(dimension->IsStrokeRgnPoly(&polygon, 1));

        // With 0 the call also marks the enclosed points, and Offset then moves those. It has to
        // come right before it.
        EXPECT_TRUE(dimension->IsStrokeRgnPoly(&polygon, 0));
        dimension->Offset(&back, 0);

        EXPECT_EQ(dimension->GetMinMax(), expected);
    }
}

TEST_F(Dimensions, KeepASingleBarbOnTheUpperSide)
{
    // The samples take their marks from these defaults, so they must be built while the defaults
    // are changed. Both are restored at the end of the test.
    const ScopedValue start(CSizeObj::defMarkSType, kEndLeftBarb);
    const ScopedValue end(CSizeObj::defMarkEType, kEndLeftBarb);
    const auto expectBarbsRise = [](CSizeObj& dimension) {
        for (const int style : {kLineInside, kLineStubs}) {
            dimension.DirectType = style;
            // Called for its side effect: it places the marks for the new style before they are
            // read.
            dimension.GetMinMax();
            for (CMarkPoint* mark : {dimension.MarkS, dimension.MarkE}) {
                const CVect barb = ExplodedSegments(*mark).at(0);
                // The point of the bare line below the barb's tip. A larger y means that the barb
                // rises, whichever way the mark points.
                const CDPoint onLine = Polar(mark->MarkPos, mark->MarkLength, mark->MarkDirection);
                EXPECT_GT(barb.EndPoint.y, onLine.y) << style;
            }
        }
    };
    const auto linear = SampleLinear();
    expectBarbsRise(*linear);
    // Runs the line the other way, which would turn the barbs over if they simply followed its
    // direction.
    std::swap(linear->SizeS, linear->SizeE);
    expectBarbsRise(*linear);
    // In radians, this arc lies in the upper half of the circle and the next one in the lower
    // half.
    expectBarbsRise(*SampleArc(1, 2));
    expectBarbsRise(*SampleArc(4, 5));
}

TEST_F(Dimensions, GiveTheirMarksAndTextTheSecondLineType)
{
    host.SetAnnotationLineTypes(TestHost::kRed, TestHost::kBlue);
    for (const auto& dimension : SampleDimensions()) {
        dimension->SetProperty(kPropLayer, 5);
        dimension->SetGroupID(7);
        int index = 0;
        for (const CStroke* piece : OwnedList(dimension->TransformIntoLines())) {
            // The first three pieces are the two marks and the text, which use the second line
            // type. The lines after them use the first.
            EXPECT_EQ(piece->GetLineType(), index++ < 3 ? TestHost::kBlue : TestHost::kRed);
            EXPECT_EQ(piece->GetProperty(kPropLayer), 5);
            EXPECT_EQ(piece->GetGroupID(), 7);
        }
        // Makes sure that the loop got past those three and checked a line as well.
        EXPECT_GT(index, 3);
    }
}

TEST_F(Dimensions, TurnTheSecondLineTypeIntoItsId)
{
    host.LineTypes().At(0)->Id = 40;
    host.LineTypes().At(2)->Id = 42;
    CSizeObj dimension;
    // The property starts as a position in the table and becomes the id found there. Position 99
    // is past the end and falls back to the first entry, 40; a negative one gives kByLayer.
    for (const auto& [position, id] : {std::pair{2, 42}, {99, 40}, {-5, kByLayer}}) {
        dimension.Set2ndProperty(kPropLineType, position);
        dimension.Set2ndLineType(&host.LineTypes());
        EXPECT_EQ(dimension.MarkE->GetLineType(), id);
    }
}

TEST_F(Dimensions, StoreTheirFieldsInOrder)
{
    const auto common = [](CArchive& ar, CSizeObj& dimension) {
        // The qualified call writes the base class part alone, not the whole dimension.
        dimension.CStroke::Serialize(ar);
        // A literal's type decides its size in the archive: 1 is stored as an int, 1.0 as a
        // double. Changing one for the other would shift all that follows.
        ar << 1 << 10.0 << 1.0 << 2.0 << 1 << 0 << 1 << 0 << 0.5 << CString("L") << 1 << 2 << 4
           << 3;
        dimension.MarkS->Serialize(ar);
        dimension.SizeText->Serialize(ar);
    };
    const auto path = SamplePath();
    const auto arc = SampleArc();
    for (CSizeObj* dimension : std::initializer_list<CSizeObj*>{path.get(), arc.get()}) {
        // The expected bytes then hold one mark only. The pointer is cleared as well, so the
        // destructor does not delete the mark again.
        delete std::exchange(dimension->MarkE, nullptr);
        dimension->TextHeader = "L";
        dimension->TextBUnit = 1;
        dimension->TextUnit = 2;
        dimension->TextDigit = 4;
        dimension->bSubE = 0;
    }
    path->SubS = {1, 2};
    arc->SubE = {3, 4};

    EXPECT_EQ(StoredBytes(*path), BytesWrittenBy([&](CArchive& ar) {
                  common(ar, *path);
                  ar << 20.0 << 20.0 << 60.0 << 40.0 << 1 << 0 << 1.0 << 2.0 << 60.0 << 40.0;
                  ar << 1 << 60.0;
                  path->JntLine->Serialize(ar);
              }));
    EXPECT_EQ(StoredBytes(*arc), BytesWrittenBy([&](CArchive& ar) {
                  common(ar, *arc);
                  arc->SizeArc->Serialize(ar);
                  // The 1 and 0 are the flags of the two measured points. The second point is
                  // written even though its flag is 0.
                  ar << 1 << 0 << 70.0 << 50.0 << 3.0 << 4.0;
              }));
}

TEST_F(Dimensions, DoWithoutAnyOfTheirParts)
{
    const CDPoint p(30, 30);
    CVect box(0, 0, 100, 100);
    for (const auto& dimension : SampleDimensions()) {
        delete std::exchange(dimension->MarkS, nullptr);
        delete std::exchange(dimension->MarkE, nullptr);
        delete std::exchange(dimension->SizeText, nullptr);
        // These two kinds own one more part each, the path or the arc itself.
        if (auto* path = dynamic_cast<CSizeJntLine*>(dimension.get()))
            delete std::exchange(path->JntLine, nullptr);
        if (auto* arc = dynamic_cast<CSizeArc*>(dimension.get()))
            delete std::exchange(arc->SizeArc, nullptr);
        dimension->DirectType = kLineThrough;
        // A text past the end is placed by the arrow's length and its own width, and here neither
        // part exists.
        dimension->TextPos = kTextPastEnd;

        EXPECT_TRUE(dimension->IsStrokeRgnRect(&box, 0));
        DragGrip(*dimension, p, p);
        dimension->Rot(&p, 1);
        dimension->Mirror(&box);
        dimension->GetMinMax();
        dimension->GetScaleStr();
        dimension->IsStrokeCross(&box, 0);
        NearestPointOn(*dimension, p);
        PictureOf(*dimension, p);
        ExplodedSegments(*dimension);
        const std::unique_ptr<CStroke> copy(dimension->CopyMagnify({2, 3}, &p, 1));
        // Copying does not bring a missing text back.
        EXPECT_EQ(static_cast<CSizeObj&>(*copy).SizeText, nullptr);

        // Made from the copy's class, not the original's, because unequal factors turn an arc into
        // a path.
        const std::unique_ptr<CObject> loaded(copy->GetRuntimeClass()->CreateObject());
        LoadFromBytes(*loaded, StoredBytes(*copy));
        // The bytes hold no text, but a loaded dimension must have one all the same.
        EXPECT_NE(static_cast<CSizeObj&>(*loaded).SizeText, nullptr);
    }
}

}  // namespace
