// The stored form of a block. It has a version of its own, in a first string of three characters.

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/base/numbers.h"
#include "platform/base/scoped_value.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/objects/block/block.h"

namespace {

// The versions of a block's form, named for what each brought.
constexpr int kFormWithPatterns = 150;
constexpr int kFormWithReverseColours = 300;
constexpr int kFormWithInsertionPoint = 301;
constexpr int kFormWithTransform = 500;
constexpr int kLastForm = 999;

constexpr int kVersionLength = 3;

/// Whether a reader would take this name, coming first, for the version of another form.
bool LooksLikeVersion(std::string_view name)
{
    return name.size() == kVersionLength && ParseInt(name) >= kFormWithPatterns;
}

/// A closing zero byte makes such a name too long for a version, and no reader shows it.
CString Disguised(const CString& name)
{
    return LooksLikeVersion(name.View()) ? CString(std::string(name.View()) + '\0') : name;
}

CString Undisguised(const CString& stored)
{
    const std::string_view name = stored.View().substr(0, kVersionLength);
    return Disguised(CString(name)).View() == stored.View() ? CString(name) : stored;
}

int ReadInt(CArchive& ar)
{
    int value = 0;
    ar >> value;
    return value;
}

void StoreLineType(CArchive& ar, const CLineType2& lineType, int form)
{
    ar << lineType.Name << lineType.Type << lineType.WidthIndex << lineType.Color;
    if (form >= kFormWithReverseColours)
        ar << lineType.RevColor;
    if (form < kFormWithPatterns)
        return;
    ar << lineType.WidthMm << static_cast<int>(lineType.Pattern().size());
    for (const double length : lineType.Pattern())
        ar << length;
}

/// Lengths that a line type has no room for are dropped.
void LoadPattern(CArchive& ar, CLineType2& lineType)
{
    const int count = ReadInt(ar);
    lineType.SegCount = std::clamp(count, 0, CLineType2::kMaxSegments);
    double dropped = 0;
    for (int i = 0; i < count; ++i)
        ar >> (i < lineType.SegCount ? lineType.Segment[i] : dropped);
}

std::unique_ptr<CLineType2> LoadLineType(CArchive& ar, int form)
{
    CLineType2 read;
    ar >> read.Name >> read.Type >> read.WidthIndex >> read.Color;
    read.RevColor = CLineType2::AutoReverseColor(read.Color);
    if (form < kFormWithPatterns)
        return std::make_unique<CLineType2>(read.Name, read.Type, read.WidthIndex, read.Color,
                                            read.RevColor, 0);
    if (form >= kFormWithReverseColours)
        ar >> read.RevColor;
    ar >> read.WidthMm;
    LoadPattern(ar, read);
    return std::make_unique<CLineType2>(&read);
}

/// The early forms keep the reverse colours in a table of their own.
void TakeReverseColours(CLTypeArray& table, const CLTypeArray& reversed)
{
    for (int i = 0; i < std::min(table.GetSize(), reversed.GetSize()); ++i) {
        table.At(i)->RevColor = reversed.At(i)->Color;
        table.At(i)->CreatePenDirect(FALSE);
    }
}

void StoreMembers(CArchive& ar, CMyObList* members)
{
    CMyObList none;
    (members ? *members : none).Serialize(ar);
}

}  // namespace

void CBlock::Serialize(CArchive& ar)
{
    CStroke::Serialize(ar);
    if (ar.IsLoading())
        Load(ar);
    else if (CurrentDocumentVersion() >= kFormWithTransform)
        Store(ar);
    else
        StoreOldestForm(ar);
}

void CBlock::Store(CArchive& ar)
{
    Version = std::min(CurrentDocumentVersion(), kLastForm);
    ar << CString::Formatted("%3d", Version) << Name;
    StoreMembers(ar, SourceList);
    TransferTransform(ar);
    StoreTables(ar);
}

void CBlock::StoreOldestForm(CArchive& ar)
{
    const ScopedValue form(Version, kVersionOldest);
    ar << Disguised(Name);
    if (HasTransform()) {
        const auto placed = std::make_shared<const OwnedList>(PlacedMembers());
        ar.Retain(placed);
        StoreMembers(ar, placed->get());
    } else {
        StoreMembers(ar, SourceList);
    }
    StoreTables(ar);
}

void CBlock::StoreTables(CArchive& ar)
{
    ar << (LTypeArray ? TRUE : FALSE);
    if (LTypeArray)
        SerializeLType(ar, LTypeArray);
    if (Version < kFormWithReverseColours)
        ar << FALSE;
    ar << (LayerTable ? TRUE : FALSE);
    if (LayerTable)
        LayerTable->Serialize(ar);
}

void CBlock::TransferTransform(CArchive& ar)
{
    if (Version >= kFormWithInsertionPoint)
        ar.Transfer(InsertOffset.x, InsertOffset.y);
    if (Version >= kFormWithTransform)
        ar.Transfer(XScale, YScale, Angle, BaseOffset.x, BaseOffset.y);
}

void CBlock::Load(CArchive& ar)
{
    LoadNameAndVersion(ar);
    OwnedList members;
    members->Serialize(ar);
    const OwnedList old(std::exchange(SourceList, members.release()));

    InsertOffset = BaseOffset = kOrigin;
    XScale = YScale = 1;
    Angle = 0;
    TransferTransform(ar);
    LoadTables(ar);
}

void CBlock::LoadNameAndVersion(CArchive& ar)
{
    CString first;
    ar >> first;
    Version = first.GetLength() == kVersionLength ? ParseInt(first.View()) : kVersionOldest;
    // An older document cannot hold the newer form, so there such a number is a name.
    if (Version >= kFormWithTransform && CurrentDocumentVersion() < kFormWithTransform)
        Version = kVersionOldest;
    if (Version >= kFormWithTransform)
        ar >> Name;
    else
        Name = Undisguised(first);
}

void CBlock::LoadTables(CArchive& ar)
{
    ReplaceLineTypes(LoadLineTypesIfPresent(ar));
    if (Version < kFormWithReverseColours) {
        if (const OwnedLineTypes reversed = LoadLineTypesIfPresent(ar); reversed && LTypeArray)
            TakeReverseColours(*LTypeArray, *reversed);
    }
    ReplaceLayers(ReadInt(ar) ? std::make_unique<CLayerActivation>() : nullptr);
    if (LayerTable)
        LayerTable->Serialize(ar);
}

CBlock::OwnedLineTypes CBlock::LoadLineTypesIfPresent(CArchive& ar)
{
    if (!ReadInt(ar))
        return nullptr;
    OwnedLineTypes table(std::make_unique<CLTypeArray>().release());
    SerializeLType(ar, table.get());
    return table;
}

void CBlock::SerializeLType(CArchive& ar, CLTypeArray* table)
{
    int count = table->GetSize();
    ar.Transfer(count);
    if (ar.IsStoring()) {
        // A gap in the table keeps its place, because members name line types by index.
        for (int i = 0; i < count; ++i)
            StoreLineType(ar, CLineType2(table->At(i)), Version);
    } else if (count > 0) {
        table->InitLType();
        for (int i = 0; i < count; ++i)
            table->Adopt(LoadLineType(ar, Version));
    }
}
