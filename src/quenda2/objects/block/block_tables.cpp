// The line types and layers that a block carries for its members.

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/objects/block/block.h"

namespace {

/// From an index in the document's table to the first entry for it in the block's.
class Renumbering {
public:
    // A line type may have several entries, and `try_emplace` keeps the first: with entries 4, 5
    // and 6 it stays 4.
    void Add(int documentIndex, int ownIndex) { own_.try_emplace(documentIndex, ownIndex); }

    std::optional<int> Of(int documentIndex) const
    {
        const auto found = own_.find(documentIndex);
        return found == own_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::unordered_map<int, int> own_;
};

// Dimensions and leaders have a second line type, for their texts; other kinds answer `kByLayer`.
int SecondLineTypeOf(const CStroke& member)
{
    const UINT kind = member.GetStrokeType();
    return kind == kKindDimension || kind == kKindLeader ? member.Get2ndProperty(kPropLineType)
                                                         : kByLayer;
}

/// The texts of each dimension and leader get an entry, up to the first member drawn with it.
int EntriesFor(int lineType, const CMyObList& members)
{
    // Take two dimensions with texts in line type 3, then a line drawn in 3, then another such
    // dimension. The result is 3, because counting ends at the line.
    int entries = 0;
    for (const CStroke* member : members) {
        if (SecondLineTypeOf(*member) == lineType)
            ++entries;
        if (member->GetLineType() == lineType)
            return entries + 1;
    }
    return entries;
}

bool AnyLiesOn(int layer, const CMyObList& members)
{
    return std::any_of(members.begin(), members.end(), [&](const CStroke* member) {
        return member->GetProperty(kPropLayer) == layer;
    });
}

std::unique_ptr<CLayer> NamesakeOf(const CLayer& layer)
{
    // Only these three fields are taken over; the rest stays as a new layer has it.
    auto namesake = std::make_unique<CLayer>();
    namesake->Name = layer.Name;
    namesake->ExportName = layer.ExportName;
    namesake->DependLinetypeId = layer.DependLinetypeId;
    return namesake;
}

}  // namespace

void CBlock::LineTypesDeleter::operator()(CLTypeArray* table) const
{
    // The line types are cleared through the table before it is deleted itself. A `unique_ptr`
    // does not call its deleter for null, so there is a table here.
    const std::unique_ptr<CLTypeArray> owned(table);
    owned->InitLType();
}

CBlock::OwnedLineTypes CBlock::ReplaceLineTypes(OwnedLineTypes table)
{
    // The caller decides how long the old table lives: dropping the result deletes it at once,
    // keeping it delays that.
    return OwnedLineTypes(std::exchange(LTypeArray, table.release()));
}

std::unique_ptr<CLayerActivation> CBlock::ReplaceLayers(std::unique_ptr<CLayerActivation> table)
{
    return std::unique_ptr<CLayerActivation>(std::exchange(LayerTable, table.release()));
}

void CBlock::AddLineType(const CLTypeArray* documentTable, int index, int& count)
{
    const CLineType2* lineType = documentTable ? documentTable->At(index) : nullptr;
    // A gap in the document's table adds nothing and leaves `count` alone, so `count` stays equal
    // to the entries appended.
    if (!lineType)
        return;
    if (!LTypeArray)
        LTypeArray = std::make_unique<CLTypeArray>().release();
    LTypeArray->Adopt(std::make_unique<CLineType2>(lineType));
    ++count;
}

void CBlock::SetLineTypeArray(CLTypeArray* documentTable)
{
    if (!documentTable)
        return;
    // Makes each `Id` equal to the position in the document's table; the copies carry it along for
    // the renumbering below.
    documentTable->SetSequentialID();
    // It lives to the end, because it may be the very table that was given.
    const OwnedLineTypes old =
        ReplaceLineTypes(OwnedLineTypes(std::make_unique<CLTypeArray>().release()));

    int count = 0;
    // If the members need one entry for line type 1 and two for 3, the own table holds 1, 3, 3,
    // and the renumbering sends 1 to 0 and 3 to 1.
    for (int index = 0; index < documentTable->GetSize(); ++index) {
        for (int entries = EntriesFor(index, Members()); entries > 0; --entries)
            AddLineType(documentTable, index, count);
    }
    Renumbering renumbering;
    for (int own = 0; own < count; ++own)
        renumbering.Add(LTypeArray->At(own)->Id, own);
    // This must follow the renumbering, since it overwrites the document positions that the copies
    // brought with them.
    LTypeArray->SetSequentialID();

    for (CStroke* member : Members()) {
        // Both old numbers are looked up before either is written, so a new number is not mistaken
        // for a document index.
        const std::optional<int> first = renumbering.Of(member->GetLineType());
        const std::optional<int> second = renumbering.Of(SecondLineTypeOf(*member));
        if (first)
            member->SetProperty(kPropLineType, *first);
        if (second)
            member->Set2ndProperty(kPropLineType, *second);
    }
}

void CBlock::SetLayers(CLayerActivation* documentLayers)
{
    if (!documentLayers)
        return;
    documentLayers->SetSequentialID();
    auto table = std::make_unique<CLayerActivation>();
    // Emptied first, so that own numbers start at 0.
    table->DeleteAll();

    Renumbering renumbering;
    for (int index = 0; index < documentLayers->GetCount(); ++index) {
        if (!AnyLiesOn(index, Members()))
            continue;
        // Before the layer is added, the count is the number it will get: if only layers 2 and 5
        // are used, they become 0 and 1.
        renumbering.Add(index, table->GetCount());
        table->AddNewLayer(NamesakeOf(*documentLayers->GetLayer(index)).release());
    }
    for (CStroke* member : Members()) {
        if (const std::optional<int> own = renumbering.Of(member->GetProperty(kPropLayer)))
            member->SetProperty(kPropLayer, *own);
    }
    // The old table goes only now, so `documentLayers` could be the block's own table and still be
    // read above.
    ReplaceLayers(std::move(table));
}
