/*
 * Checks the attributes that entities of different kinds share when dxf::ReadEntity reads them:
 * line type, layer and visibility. The same table of attribute groups is run through a table of
 * readers, so a rule must hold for each kind of entity alike. Read starts the objects from a blue
 * model on layer 0, which shows whether a reader kept the model's line type or replaced it. Layers
 * missing from the table are tested last; they draw on FreeLayer, a counter in the shared tables
 * that moves on with each new name.
 */
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "quenda2/core/tables/dxf_tables.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/exchange/dxf/entity_reader.h"
#include "support/dxf_text.h"
#include "support/matchers.h"
#include "support/test_host.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

/// LAYER2 is red and solid, LAYER3 black and dashed; the others black and solid.
class DxfAttributes : public testing::Test {
protected:
    DxfAttributes()
    {
        // Layer indices count from 0 and the names from 1, so index 1 is LAYER2.
        host.Layers().GetLayer(1)->SetDependLinetypeId(TestHost::kRed);
        host.Layers().GetLayer(2)->SetDependLinetypeId(TestHost::kDashed);
    }

    std::unique_ptr<CStroke> Read(const char* entity, const CString& groups)
    {
        DxfText text(entity, groups + "|0|EOF");
        OwnedList objects = dxf::ReadEntity(&text, host.Tables(), text.keyword, &model);
        EXPECT_LE(objects->GetCount(), 1);
        // An entity that yields no object gives null, so a test must check the pointer before it
        // looks inside.
        if (objects->IsEmpty())
            return nullptr;
        // RemoveHead takes the object out of the list, so that the list does not delete what the
        // caller now owns.
        return std::unique_ptr<CStroke>(static_cast<CStroke*>(objects->RemoveHead()));
    }

    TestHost host;
    /// What the objects start with.
    const CStroke model{TestHost::kBlue, 0, 100, 0};
};

struct Reader {
    const char* entity;
    const char* geometry;
    /// Whether the object goes by its layer when the entity has no line type of its own, rather
    /// than keeping the one it started with.
    bool goesByLayer;
};

// Just enough geometry for each reader to make one object; coordinates left out count as 0.
constexpr Reader kReaders[] = {
    {"LINE", "11|1|21|1", true},
    {"SOLID", "11|1|12|0|22|1", true},
    {"TRACE", "11|1|12|0|22|1", true},
    {"POLYLINE", "70|0|0|VERTEX|10|0|20|0|0|VERTEX|10|1|20|1|0|SEQEND", true},
    {"CIRCLE", "40|1", false},
    {"ARC", "40|1|50|0|51|90", false},
    {"ELLIPSE", "11|1|40|0.5", false},
    {"TEXT", "1|x|40|1", true},
    {"MTEXT", "1|x|40|1", true},
    {"SPLINE", "11|0|21|0|11|1|21|1|11|2|21|0", false},
};

// What ezdxf's drawing add-on resolves the colours and patterns to.
TEST_F(DxfAttributes, EveryReaderTakesFromTheLayerWhatTheEntityLeavesToIt)
{
    const struct {
        const char* name;
        const char* looks;
        int style;
        COLORREF colour;
        // Index 1 stands for an entity without a weight of its own, and also for group 370 with
        // -1.
        int widthIndex = 1;
    } cases[] = {
        {"a pattern of its own in the layer's colour", "8|LAYER2|62|256|6|DASHED", kStyleDashed,
         kRed},
        {"the same without a colour group", "8|LAYER2|6|HIDDEN", kStyleDashed, kRed},
        {"a colour of its own in the layer's pattern", "8|LAYER3|62|3", kStyleDashed, kGreen},
        {"the same with the pattern by layer", "6|ByLayer|8|LAYER3|62|3", kStyleDashed, kGreen},
        {"by block outside a block is black and solid", "8|LAYER3|62|0|6|BYBLOCK", kStyleSolid,
         kBlack},
        {"a weight with a colour", "8|LAYER3|62|3|370|70", kStyleDashed, kGreen, 6},
        {"a weight with a pattern", "8|LAYER2|370|200|6|DOT", kStyleDotted, kRed, 9},
        {"the weight by layer", "8|LAYER3|62|3|370|-1", kStyleDashed, kGreen, 1},
    };
    // LAYER2 supplies red where no colour is given, and LAYER3 the dashes where no pattern is.
    // Either attribute alone is enough to make a line type, and the layer fills in the other.
    for (const Reader& reader : kReaders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(reader.entity) + ": " + c.name);
            // The attributes have to come before the geometry: that of POLYLINE opens its own
            // VERTEX entities, and groups after them would no longer belong to the POLYLINE.
            const auto object = Read(reader.entity, CString(c.looks) + "|" + reader.geometry);
            ASSERT_NE(object, nullptr);
            const CLineType2* lineType = host.LineTypes().At(object->GetLineType());
            // An object that goes by its layer has no entry in the table, so a null here means
            // that the reader made no line type.
            ASSERT_NE(lineType, nullptr);
            EXPECT_EQ(lineType->Type, c.style);
            EXPECT_EQ(lineType->Color, c.colour);
            EXPECT_EQ(lineType->WidthIndex, c.widthIndex);
        }
    }
}

// A weight alone says nothing of the colour and the pattern.
TEST_F(DxfAttributes, ColourByLayerOrAWeightAloneIsNoLineTypeOfItsOwn)
{
    for (const Reader& reader : kReaders) {
        for (const char* looks :
             {"8|LAYER2|62|256", "8|LAYER2|62|256|6|BYLAYER", "8|LAYER2", "8|LAYER2|370|70"}) {
            SCOPED_TRACE(std::string(reader.entity) + ": " + looks);
            const auto object = Read(reader.entity, CString(looks) + "|" + reader.geometry);
            ASSERT_NE(object, nullptr);
            // With no line type of its own, the object is by layer or still has the model's blue,
            // depending on the reader. The layer is taken from the file in both cases.
            EXPECT_EQ(object->GetLineType(), reader.goesByLayer ? kByLayer : TestHost::kBlue);
            EXPECT_EQ(object->GetProperty(kPropLayer), 1);
        }
    }
    // Reading must not leave unused line types behind in the table either.
    EXPECT_EQ(host.LineTypes().GetSize(), TestHost::kLineTypeCount);
}

TEST_F(DxfAttributes, AnInvisibleEntityIsReadWholeAndLeftOut)
{
    // The copy lets LEADER and DIMENSION join this test without being run through the attribute
    // tables above.
    std::vector<Reader> readers(std::begin(kReaders), std::end(kReaders));
    readers.push_back({"LEADER", "10|0|20|0|10|1|20|1", false});
    readers.push_back({"DIMENSION", "70|32|10|0|20|1|13|0|23|0|14|1|24|0", false});
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.entity);
        DxfText text(reader.entity, CString("60|1|") + reader.geometry + "|0|NEXT");
        EXPECT_TRUE(dxf::ReadEntity(&text, host.Tables(), text.keyword)->IsEmpty());
        // Leaving out a POLYLINE includes its vertices and SEQEND. Had the reader stopped at the
        // first VERTEX, the keyword would say so.
        EXPECT_EQ(text.keyword, "NEXT");
        // The same geometry with group 60 at 0 yields an object, so the empty list above is due to
        // the flag and not to bad geometry.
        EXPECT_NE(Read(reader.entity, CString("60|0|") + reader.geometry), nullptr);
    }
}

TEST_F(DxfAttributes, ALayerThatTheTableLacksTakesAFreeLayerUnderItsName)
{
    // Only 254 and 255 are free. Walls takes 254, the second Walls finds it again, Doors takes
    // 255, and Roof finds none left and shares the last layer, which keeps the name Doors.
    host.Tables()->FreeLayer = 254;
    // The line itself is red, but that must not colour the new layer, which is checked to be black
    // below.
    const auto first = Read("LINE", "8|Walls|62|1|11|1");
    const auto again = Read("CIRCLE", "8|Walls|40|1");
    const auto second = Read("LINE", "8|Doors|11|1");
    const auto third = Read("LINE", "8|Roof|11|1");

    EXPECT_EQ(first->GetProperty(kPropLayer), 254);
    EXPECT_EQ(again->GetProperty(kPropLayer), 254);
    EXPECT_EQ(second->GetProperty(kPropLayer), 255);
    EXPECT_EQ(third->GetProperty(kPropLayer), 255);
    const CLayer* walls = host.Layers().GetLayer(254);
    EXPECT_EQ(walls->Name, "Walls");
    EXPECT_EQ(walls->ExportName, "Walls");
    EXPECT_EQ(host.Layers().GetLayer(255)->ExportName, "Doors");
    // A layer that no table describes is black and solid, whatever the layer had before.
    const CLineType2* ink = host.LineTypes().At(walls->GetDependLinetypeId());
    ASSERT_NE(ink, nullptr);
    EXPECT_EQ(ink->Type, kStyleSolid);
    EXPECT_EQ(ink->Color, kBlack);
    // One past the last index: the counter has used up both layers, and Roof did not move it
    // further.
    EXPECT_EQ(host.Tables()->FreeLayer, 256);
}

TEST_F(DxfAttributes, WithoutFreeLayersAnUnknownLayerIsTheLast)
{
    // The counter is left as the fixture has it, so no layer is handed out, and the last one keeps
    // its own name.
    EXPECT_EQ(Read("LINE", "8|Walls|11|1")->GetProperty(kPropLayer), 255);
    EXPECT_EQ(host.Layers().GetLayer(255)->ExportName, "LAYER256");
}

}  // namespace
