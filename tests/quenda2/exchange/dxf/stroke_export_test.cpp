/*
 * Checks the layer, colour, line type, weight and pattern scale a stroke is given on its way to
 * DXF, and how an object is exported through the lines it breaks into. A helper runs the attribute
 * export on a bare stroke; the last test writes whole objects to a database and reads the entities
 * back.
 */
#include "platform/drawing_db/database.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/exchange/dxf/line_data.h"
#include "quenda2/objects/line/line.h"
#include "support/matchers.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

LINE_DATA AttributesOf(int ownLineType, CLineType2* lineType, double scale)
{
    // Stale values show up in the checks if the export leaves a field alone.
    LINE_DATA data = {"stale", 9, 9, "stale", 9};
    const CStroke object(ownLineType, 0, 100, 0);
    EXPECT_EQ(object.WriteDxfLayerAndLinetype(&data, "WALL", nullptr, scale, lineType), 1);
    EXPECT_EQ(data.Layer, "WALL");
    return data;
}

TEST(ExportAttributes, FollowTheStyleAndTheWidth)
{
    const struct {
        int style, widthIndex;
        const char* name;
        double scale, storedScale;
        int weight;
    } cases[] = {
        {kStyleSolid, 1, "CONTINUOUS", -1, -1, 13},
        {kStyleDashed, 4, "HIDDEN", 0.096, 4, 35},
        {kStyleDotted, 6, "DOT", 0.05, 3, 70},
        {kStyleDashDot, 8, "DASHDOT", 0.032, 1, 140},
        {kStyleDashDotDot, 9, "DIVIDE", 0.034, 2, 200},
        {5, 2, "", -1, -1, 18},
        {kStyleByBlock, 3, "CONTINUOUS", -1, -1, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        CLineType2 lineType("", c.style, c.widthIndex, kRed, kBlue, 0);
        const LINE_DATA data = AttributesOf(0, &lineType, 200);
        EXPECT_EQ(data.LineType, c.name);
        EXPECT_DOUBLE_EQ(data.LineTypeScale, c.scale);
        EXPECT_EQ(data.LineWeight, c.weight);
        EXPECT_EQ(data.Color, 1);

        // The four stored scales serve dash-dot, dash-dot-dot, dotted and dashed lines in that
        // order, and come out as they are, not multiplied for 1:200. Colour kind 1 picks the
        // second colour, so blue (5) replaces red (1).
        lineType.SetSenSyakudo(1, 2, 3, 4);
        lineType.SetDXFColorKind(1);
        EXPECT_EQ(AttributesOf(0, &lineType, 200).LineTypeScale, c.storedScale);
        EXPECT_EQ(AttributesOf(0, &lineType, 200).Color, 5);
    }
}

TEST(ExportAttributes, OfAnObjectByLayerAreOnlyTheLayerAndThePatternScale)
{
    CLineType2 dashed("", kStyleDashed, 3, kRed, kRed, 0);
    const LINE_DATA data = AttributesOf(kByLayer, &dashed, 100);
    EXPECT_EQ(data.Color, -1);
    EXPECT_EQ(data.LineType, "");
    EXPECT_EQ(data.LineWeight, -1);
    // This is half of the 0.096 that the same style gets at 1:200: the pattern scale follows the
    // drawing scale.
    EXPECT_DOUBLE_EQ(data.LineTypeScale, 0.048);

    EXPECT_EQ(AttributesOf(0, nullptr, 100).Color, -1);
}

TEST(ExportAttributes, NameALineTypeAsAWholeGroupOnRequest)
{
    EXPECT_EQ(CStroke::GetLinTypeToDxf(kStyleDashDot, 1), "  6\nDASHDOT\n");
    // A style without a DXF name gives no group at all, not a group with an empty value.
    EXPECT_EQ(CStroke::GetLinTypeToDxf(6, 1), "");
}

/// Explodes into two lines that are by layer.
class Cross : public CStroke {
public:
    CMyObList* TransformIntoLines() override
    {
        const CStroke byLayer(kByLayer, 0, 100, 0);
        OwnedList pieces;
        pieces.Add(LineThrough({{-1, 0}, {1, 0}}, byLayer));
        pieces.Add(LineThrough({{0, -1}, {0, 1}}, byLayer));
        // The caller takes over the list and its lines.
        return pieces.release();
    }
};

TEST(ExplodedExport, WritesThePiecesInOrderWithTheLineTypeOfTheWhole)
{
    const OdDbDatabasePtr database = OdDbDatabase::createObject();
    CLineType2 red("", kStyleSolid, 1, kRed, kRed, 0);
    // A plain stroke adds no entity, so both of those counted below come from the cross.
    CStroke().WriteDxf(database, 1000, &kOrigin, &kOrigin, "", nullptr, &red);
    Cross().WriteDxf(database, 1000, &kOrigin, &kOrigin, "", nullptr, &red);

    ASSERT_EQ(database->entities().size(), 2U);
    const OdDbPolylinePtr second = database->entities().back();
    EXPECT_EQ(second->vertices(), (std::vector<OdGePoint2d>{{0, -1}, {0, 1}}));
    // The pieces are by layer, yet they carry the red of the whole; the empty layer name becomes
    // "0".
    EXPECT_EQ(second->colorIndex(), 1);
    EXPECT_EQ(second->layer(), "0");
}

}  // namespace
