/*
 * Runs the LAYER table of a DXF file through CLayerActivation::SetFromDxf, which fills the layers
 * and the table of line types together. Read passes the number of layers wanted: 0 takes as many
 * as the file has, a higher number pads the list and a lower one cuts it. A line type named
 * "earlier" is put in beforehand to show whether the old ones were replaced or kept.
 */
#include <climits>
#include <memory>

#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "support/dxf_text.h"
#include "support/matchers.h"

namespace {

// PLAIN has neither colour nor pattern and gets no line type, so three layers make two line types
// and AXIS refers to index 1. The TABLE after ENDTAB must stay unread.
constexpr char kThreeLayers[] = "70|3|"
                                "0|LAYER|2|WALL|70|0|62|1|6|HIDDEN|"
                                "0|LAYER|2|PLAIN|"
                                "0|LAYER|2|AXIS|62|7|"
                                "0|ENDTAB|0|TABLE";

class DxfLayerTable : public testing::Test {
protected:
    DxfLayerTable() { lineTypes.Adopt(std::make_unique<CLineType2>("0 0 1 0 earlier")); }
    ~DxfLayerTable() override { lineTypes.InitLType(); }

    /// Returns the keyword at which the reader stopped.
    CString Read(const CString& groups, int count)
    {
        DxfText text("LAYER", groups);
        layers.SetFromDxf(&text, &lineTypes, text.keyword, count);
        return text.keyword;
    }

    CLayerActivation layers;
    CLTypeArray lineTypes;
};

TEST_F(DxfLayerTable, ReplacesTheLayersAndTheirLineTypes)
{
    EXPECT_EQ(Read(kThreeLayers, 0), "ENDTAB");
    ASSERT_EQ(layers.GetCount(), 3);
    ASSERT_EQ(lineTypes.GetSize(), 2);
    // A COLORREF keeps red in its lowest byte, so 0xFF is the red of colour 1.
    EXPECT_TRUE(*lineTypes.At(0) == CLineType2("WALL", kStyleDashed, 1, 0xFF, 0xFF, 0));
    EXPECT_TRUE(*lineTypes.At(1) == CLineType2("AXIS", kStyleSolid, 1, kBlack, kWhite, 0));
    EXPECT_EQ(layers.GetLayerIndex("AXIS"), 2);
    EXPECT_EQ(layers.GetLayer("AXIS")->GetDependLinetypeId(), 1);
    EXPECT_EQ(layers.GetLayer("AXIS")->LineTypeIndex, 1);
}

TEST_F(DxfLayerTable, ALayerSwitchedOffKeepsItsColour)
{
    // A negative colour marks a layer that is off; -3 is still green. The value -2147483648 has no
    // positive counterpart in an int, so here it is only required that the layer gets a line type.
    Read("0|LAYER|2|OFF|62|-3|0|LAYER|2|ODD|62|-2147483648|0|ENDTAB", 0);
    ASSERT_EQ(lineTypes.GetSize(), 2);
    EXPECT_EQ(lineTypes.At(layers.GetLayer("OFF")->GetDependLinetypeId())->Color, RGB(0, 255, 0));
}

TEST_F(DxfLayerTable, FillsUpToTheCount)
{
    Read(kThreeLayers, 256);
    ASSERT_EQ(layers.GetCount(), 256);
    // The file fills indices 0 to 2, and the names of the added layers count from 1.
    EXPECT_EQ(layers.GetLayer(3)->Name, "LAYER4");
    EXPECT_EQ(layers.GetLayer("LAYER256")->Id, 255);
    // A second read starts afresh, and the count is capped at 32767.
    Read(kThreeLayers, INT_MAX);
    EXPECT_EQ(layers.GetCount(), 32767);
}

TEST_F(DxfLayerTable, DropsEntriesBeyondTheCount)
{
    // WALL and PLAIN remain, yet the reader goes on to ENDTAB, so the caller finds the file at the
    // same place.
    EXPECT_EQ(Read(kThreeLayers, 2), "ENDTAB");
    EXPECT_EQ(layers.GetCount(), 2);
    EXPECT_EQ(lineTypes.GetSize(), 1);
}

TEST_F(DxfLayerTable, WithoutEntriesGivesOneLayerAndKeepsTheLineTypes)
{
    Read("70|0|0|ENDTAB", 0);
    ASSERT_EQ(layers.GetCount(), 1);
    EXPECT_EQ(layers.GetLayer(0)->Name, "LAYER");
    EXPECT_EQ(lineTypes.At(0)->Name, "earlier");
}

TEST_F(DxfLayerTable, KeepsWhatACutFileHolds)
{
    // The data break off after a group code and ENDTAB never comes, so the list is not padded to
    // 256. The two layers agree in name and colour and make a single line type.
    Read("0|LAYER|2|A|62|3|0|LAYER|2|A|62|3|2", 256);
    EXPECT_EQ(layers.GetCount(), 2);
    EXPECT_EQ(lineTypes.GetSize(), 1);
}

}  // namespace
