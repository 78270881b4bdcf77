// Reads the LAYER table.

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/group_reader.h"

namespace {

constexpr char kLayerKeyword[] = "LAYER";
/// A DXF file counts its layers in 16 bits, so a table is never filled up beyond this.
constexpr int kMostFilledLayers = 32767;

/// Puts the line types of the layers in place of what a table held before.
class LineTypeEntry {
public:
    explicit LineTypeEntry(CLTypeArray* table) : table_(table) {}

    // A null line type leaves the layer's indices as they are. The table is emptied only when the
    // first line type arrives, so a file that gives none leaves the old entries alone. When the
    // search finds an entry, that one is used and the new line type is freed on return.
    void Give(CLayer& layer, std::unique_ptr<CLineType2> lineType)
    {
        if (!table_ || !lineType)
            return;
        if (!std::exchange(emptied_, true))
            table_->InitLType();
        int index = table_->SerchIndex(lineType.get(), 0, FALSE, TRUE);
        if (index < 0)
            index = table_->Adopt(std::move(lineType));
        layer.LineTypeIndex = index;
        layer.DependLinetypeId = index;
    }

private:
    CLTypeArray* table_;
    bool emptied_ = false;
};

// Adds numbered layers until there are `count`: with 3 layers and a count of 5 it adds LAYER4 and
// LAYER5. A count of 0 or less adds none, but an empty table still gets one default layer.
void FillUp(CLayerActivation& layers, int count)
{
    while (layers.GetCount() < std::min(count, kMostFilledLayers)) {
        const CString name = CString::Formatted("LAYER%d", layers.GetCount() + 1);
        layers.AddNewLayer(name, name);
    }
    if (layers.GetCount() == 0)
        layers.AddNewLayer(std::make_unique<CLayer>().release());
}

/// `tables`, if given, tells the line types that the file defines.
std::unique_ptr<CLineType2> ReadLayer(CLayer& layer, CStdioFile* file, CString& keyword,
                                      const dxfLTypes* tables)
{
    dxf::LineTypeGroups looks(tables);
    dxf::GroupReader group(file, keyword);
    while (group.NextOfEntity()) {
        // A negative colour is the layer's own, switched off.
        if (group.Code() == dxf::kColour && group.Int() < 0 && group.Int() > INT_MIN) {
            // Colour -7 becomes 7. INT_MIN is kept out by the condition because its negation does
            // not fit in an int.
            looks.SetColourIndex(-group.Int());
        } else if (!looks.Take(group) && group.Code() == dxf::kName) {
            layer.Name = layer.ExportName = group.Text();
            layer.MakeShortName(CLayer::kShortNameBytes);
        }
    }
    std::unique_ptr<CLineType2> lineType = looks.MakeLineType();
    if (lineType)
        lineType->Name = layer.Name;
    return lineType;
}

}  // namespace

// The caller owns the line type returned, which may be null.
CLineType2* CLayer::SetFromDxf(CStdioFile* file, CString& keyword)
{
    return ReadLayer(*this, file, keyword, nullptr).release();
}

void CLayerActivation::SetFromDxf(CStdioFile* file, CLTypeArray* lineTypes, CString& keyword,
                                  int count)
{
    dxfLTypes tables;
    tables.LineTypes = lineTypes;
    SetFromDxf(file, &tables, keyword, count);
}

void CLayerActivation::SetFromDxf(CStdioFile* file, const dxfLTypes* tables, CString& keyword,
                                  int count)
{
    DeleteAll();
    LineTypeEntry entry(tables ? tables->LineTypes : nullptr);
    // Passes over the table's own groups, up to the keyword of its first entry.
    dxf::GroupReader(file, keyword).SkipEntity();
    while (keyword == kLayerKeyword) {
        auto layer = std::make_unique<CLayer>();
        // Reading a layer leaves the next keyword in `keyword`, which is what moves the loop on
        // and ends it.
        std::unique_ptr<CLineType2> lineType = ReadLayer(*layer, file, keyword, tables);
        // Layers beyond a positive `count` are read but dropped, so that the file still moves past
        // them. With a count of 2, a third LAYER adds neither a layer nor a line type.
        if (count > 0 && GetCount() >= count)
            continue;
        entry.Give(*layer, std::move(lineType));
        AddNewLayer(layer.release());
    }
    // The group reader empties the keyword at the end of the file, so a table that breaks off
    // there is not filled up.
    const bool cutOff = keyword.IsEmpty();
    if (!cutOff)
        FillUp(*this, count);
}
