/*
 * Checks layers and the table that holds them, CLayerActivation: names, visibility, order, merging
 * and storage. A table starts with 256 layers, which is also the most it takes, so LetteredLayers
 * empties it first and adds one layer per letter. Letters() then shows names and order as one
 * string. Storage depends on the static version in CStroke, which has to be the same for saving
 * and loading.
 */
#include "quenda2/core/tables/layer_table.h"

#include <string>

#include "platform/base/scoped_value.h"
#include "quenda2/core/tables/dxf_tables.h"
#include "quenda2/core/tables/line_type_table.h"
#include "support/matchers.h"
#include "support/stored_bytes.h"

namespace {

using namespace std::string_literals;

/// A table with one layer for each letter.
struct LetteredLayers : CLayerActivation {
    explicit LetteredLayers(const std::string& letters)
    {
        // The base class has already filled itself with numbered layers, which would come before
        // the letters.
        DeleteAll();
        for (const char letter : letters)
            AddNewLayer(CString(letter, 1), "x");
    }

    CString Letters() const
    {
        CString letters;
        for (int i = 0; i < GetCount(); ++i)
            letters += GetLayer(i)->Name;
        return letters;
    }
};

TEST(LayerShortName, CutsBetweenCharacters)
{
    // Names may have 12 bytes before the mark, at two bytes to a kana. In the second name byte 12
    // is the first half of a character, so the cut moves back to 11. The last name has exactly 12
    // and stays whole.
    const std::pair<CString, CString> cases[] = {
        {"あいうえおかき"_sjis, "あいうえおか…"_sjis},
        {"1あいうえおか"_sjis, "1あいうえお…"_sjis},
        {"もももももも1"_sjis, "もももももも…"_sjis},  // the second byte of も could lead
        {"あいうえおか"_sjis, "あいうえおか"_sjis},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(CLayer(name).GetShortName(), expected);
    // A negative length counts as 0 and leaves only the mark.
    EXPECT_EQ(CLayer("abc").MakeShortName(-1), "…"_sjis);
}

TEST(LayerColour, IsTheExportColourOfItsLineType)
{
    CLineType2 lineType("", kStyleSolid, 1, RGB(255, 0, 0), RGB(0, 0, 255), 0);
    CLTypeArray lineTypes;
    const dxfLTypes tables{&lineTypes, nullptr};
    const CLayer layer;
    // The line-type table is still empty, so the layer's line type cannot be looked up and the
    // code is 0.
    EXPECT_EQ(layer.GetColorCode(&tables), 0);
    lineTypes.Add(&lineType);
    EXPECT_EQ(layer.GetColorCode(&tables), 1);
    // Kind 1 switches to the second colour. In DXF colour numbers red is 1 and blue is 5.
    lineType.SetDXFColorKind(1);
    EXPECT_EQ(layer.GetColorCode(&tables), 5);
}

TEST(LayerTable, StartsWithNumberedLayers)
{
    const CLayerActivation layers;
    EXPECT_EQ(layers.GetCount(), 256);
    // The names count from 1 and the ids from 0.
    EXPECT_EQ(layers.GetLayer("レイヤ256"_sjis)->Id, 255);
    // GetLayerIndex also finds a layer by this second name, in matching case, whereas IsSameName
    // does not take it into account.
    EXPECT_EQ(layers.GetLayerIndex("LAYER1"), 0);
    EXPECT_EQ(layers.GetLayerIndex("layer1"), -1);
    EXPECT_FALSE(layers.IsSameName("LAYER1"));
}

TEST(LayerTable, ActiveLayerIsAlwaysVisibleAndEnabled)
{
    LetteredLayers layers("ab");
    // Layer 0 is active and ignores being switched off. The indexes -1 and 300 do not exist and
    // have to read as off.
    for (const int index : {-1, 0, 1, 300}) {
        layers.SetVisible(index, FALSE);
        layers.SetEnable(index, FALSE);
        EXPECT_EQ(layers.IsVisible(index), index == 0) << index;
        EXPECT_EQ(layers.IsEnable(index), index == 0) << index;
    }
}

TEST(LayerTable, MovesALayerOnlyBetweenPositionsThatExist)
{
    const struct {
        int from;
        int to;
        // The target is the position after the move: taking a out of abcd and putting it at 2
        // gives bcad.
        const char* expected;
    } cases[] = {{0, 2, "bcad"}, {3, 1, "adbc"}, {1, 1, "abcd"}, {0, 4, "abcd"}, {-1, 2, "abcd"}};
    for (const auto& c : cases) {
        LetteredLayers layers("abcd");
        layers.MovePos(c.from, c.to);
        EXPECT_EQ(layers.Letters(), c.expected);
        // The id travels with the layer and is not its position, so things that refer to a layer
        // by id are not affected by a move.
        EXPECT_EQ(layers.GetLayer("a")->Id, 0);
    }
}

TEST(LayerTable, CopiesSettingsAsFarAsTheSourceHasLayers)
{
    LetteredLayers source("xy");
    source.SetLayerCaption(0, "");
    source.SetVisible(1, FALSE);
    source.Option3 = 5;
    LetteredLayers layers("abc");

    layers.CopySettings(&source, FALSE);
    // With FALSE an empty name in the source does not overwrite the a; with TRUE it does. The
    // third layer has no counterpart and keeps its settings either way.
    EXPECT_EQ(layers.Letters(), "ayc");
    EXPECT_FALSE(layers.IsVisible(1));
    EXPECT_EQ(layers.Option3, 5);
    layers.CopySettings(&source, TRUE);
    EXPECT_EQ(layers.Letters(), "yc");
}

TEST(LayerTable, MergesNewNamesUntilItIsFull)
{
    LetteredLayers layers(std::string(253, '-') + "a");
    LetteredLayers other("xayz");
    layers.AddLayerActivation(&other);
    // Two places are free after 254 layers. The a is already there, x and y take the places, and z
    // is dropped.
    EXPECT_EQ(layers.Letters().Mid(253), "axy");
    EXPECT_EQ(layers.GetLayer(254)->ExportName, "");
    // The layer found in both tables takes on the id it has in the target, while y, which was
    // added, keeps its own in the source.
    EXPECT_EQ(other.GetLayer("a")->Id, 253);
    EXPECT_EQ(other.GetLayer("y")->Id, 2);
}

TEST(LayerStorage, HoldsTheFieldsOfItsVersion)
{
    const std::string names = "\1\0\0\0\1a"s;
    // For each layer: export name, line type 7, visible 0 and enabled 1. Then, once for the table,
    // the active layer 3 and Option1. Option3 is not yet there at 300 but is at 304.
    const std::string settings = "\1x\7\0\0\0\0\0\0\0\1\0\0\0"s + "\3\0\0\0\4\0\0\0\1\0\0\0"s;
    const std::pair<int, std::string> cases[] = {
        {150, names}, {300, names + settings}, {304, names + settings + "\6\0\0\0"s}};
    for (const auto& [version, bytes] : cases) {
        const ScopedValue inForce(CStroke::current_version_use_for_ocx, version);
        LetteredLayers layers("a");
        layers.GetLayer(0)->SetDependLinetypeId(7);
        layers.SetVisible(0, FALSE);
        layers.SetActive(3);
        layers.Option1 = 4;
        layers.Option3 = 6;
        EXPECT_EQ(StoredBytes(layers), bytes) << version;

        CLayerActivation loaded;
        LoadFromBytes(loaded, bytes);
        EXPECT_EQ(StoredBytes(loaded), bytes) << version;
        // The oldest form has no export name, so the plain name takes its place.
        EXPECT_EQ(loaded.GetLayer(0)->ExportName, version < 300 ? "a" : "x");
        // The short name is not among the stored bytes and has to be made again on loading.
        EXPECT_EQ(loaded.GetLayer(0)->ShortName, "a");
    }
}

TEST(LayerStorage, FailedLoadLeavesTheTableAsItWas)
{
    LetteredLayers other("xyz");
    other.SetActive(2);
    const std::string whole = StoredBytes(other);
    LetteredLayers layers("ab");
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 1), "\xFF\xFF\xFF\x7F"s, "\xFF\xFF\xFF\xFF"s}) {
        EXPECT_THROW(LoadFromBytes(layers, bytes), CArchiveException);
        EXPECT_EQ(layers.Letters(), "ab");
        EXPECT_EQ(layers.GetActive(), 0);
    }
}

}  // namespace
