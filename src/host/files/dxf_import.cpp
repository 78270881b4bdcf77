#include "host/files/dxf_import.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "host/drawing_document.h"
#include "host/files/drawing_scale.h"
#include "host/files/dxf_input_file.h"
#include "host/files/dxf_units.h"
#include "host/files/rescaling.h"
#include "platform/base/code_page.h"
#include "platform/base/scoped_value.h"
#include "quenda2/exchange/dxf/entity_reader.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/exchange/dxf/line_type_reader.h"
#include "quenda2/objects/block/block.h"

namespace host {
namespace {

constexpr int kVariableName = 9;
/// The `$ACADVER` of R2007.
constexpr std::string_view kFirstUtf8Version = "AC1021";

/// Counts by a keyword as the file spells it, so that counting converts nothing.
using KeywordTally = std::map<CString, std::size_t>;

Tally InUtf8(const KeywordTally& counts)
{
    Tally tally;
    for (const auto& [keyword, count] : counts)
        tally[sjis::ToUtf8(keyword.View())] += count;
    return tally;
}

/// Walks the sections of one file, and hands each table and entity to its reader.
class SectionWalk {
public:
    SectionWalk(DrawingDocument& document, DxfInputFile& file, std::optional<double> givenUnit)
        : document_(document), file_(file), givenUnit_(givenUnit)
    {}

    Report Run()
    {
        document_.DxfUnit = givenUnit_.value_or(kMillimetresPerMetre);
        // Until a LAYER table comes, every layer is free for a name that the file uses.
        document_.DxfTables()->FreeLayer = 0;
        const ScopedValue names(document_.DxfTables()->LineTypeNames, &lineTypeNames_);
        group_.SkipEntity();
        if (keyword_ != "SECTION")
            throw std::runtime_error("not text DXF: it does not start with a section");
        // Many programs leave out the closing EOF, and some write rubbish after it.
        while (!file_.IsExhausted() && keyword_ != "EOF") {
            if (keyword_ == "SECTION")
                ReadSection();
            group_.SkipEntity();
        }
        CountLostCopies();
        CountSkipped("characters outside code page 932", file_.Seen().lostCharacters);
        return {InUtf8(taken_), InUtf8(skipped_), std::nullopt};
    }

private:
    void ReadSection()
    {
        group_.Next();
        if (IsEmptyAtTheEnd())
            return;
        section_ = CString(keyword_).Trim();
        if (section_ == "HEADER") {
            ReadHeader();
        } else if (group_.Code() != dxf::kKeyword) {
            group_.SkipEntity();
            if (IsEmptyAtTheEnd())
                return;
        }

        if (section_ == "TABLES")
            ReadTables();
        else if (section_ == "BLOCKS")
            ReadBlocks();
        else if (section_ == "ENTITIES")
            ReadEach(&SectionWalk::ReadEntity);
        while (IsInSection())
            group_.SkipEntity();
    }

    /// Whether the section, read up to the keyword, ends the file without holding anything. Some
    /// programs write such a section last, without its ENDSEC.
    bool IsEmptyAtTheEnd() const { return group_.Code() == dxf::kKeyword && keyword_ == "EOF"; }

    /// Whether the keyword starts another item of the section.
    bool IsInSection() const
    {
        if (file_.IsExhausted() || keyword_ == "EOF" || keyword_ == "SECTION")
            throw std::runtime_error("the file is cut off inside " + NameOfSection());
        return keyword_ != "ENDSEC";
    }

    std::string NameOfSection() const
    {
        for (const char* name : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}) {
            if (section_ == name)
                return std::string("its ") + name + " section";
        }
        return "a section";
    }

    void ReadHeader()
    {
        CString variable;
        while (group_.NextOfEntity()) {
            if (group_.Code() == kVariableName)
                variable = CString(group_.Text()).Trim();
            else if (variable == "$ACADVER" && group_.Code() == dxf::kText)
                TakeVersion(group_.Text().View());
            else if (variable == "$INSUNITS" && group_.Code() == dxf::kFlags && !givenUnit_)
                document_.DxfUnit = MillimetresOfUnit(group_.Int()).value_or(document_.DxfUnit);
        }
    }

    void TakeVersion(std::string_view version)
    {
        if (version.starts_with("AC1") && version >= kFirstUtf8Version)
            file_.ExpectUtf8();
    }

    void ReadTables()
    {
        while (IsInSection()) {
            if (keyword_ == "TABLE")
                ReadTable();
            else
                group_.SkipEntity();
        }
    }

    void ReadTable()
    {
        while (group_.NextOfEntity()) {
            // The new tables would change the meaning of the indexes that objects already hold.
            if (group_.Code() == dxf::kName && keyword_ == "LAYER" && !HasObjects()) {
                ReadLayers();
                return;
            }
            if (group_.Code() == dxf::kName && keyword_ == "LTYPE") {
                dxf::ReadLineTypes(&file_, keyword_, lineTypeNames_);
                return;
            }
        }
    }

    bool HasObjects() const { return !taken_.empty() || !blocks_->IsEmpty(); }

    void ReadLayers()
    {
        constexpr int kRoom = CLayerActivation::kMaxLayers;
        const std::size_t before = file_.Seen().layers;
        document_.Layers.SetFromDxf(&file_, document_.DxfTables(), keyword_, kRoom);
        const std::size_t entries = file_.Seen().layers - before;
        document_.DxfTables()->FreeLayer = static_cast<int>(std::min<std::size_t>(entries, kRoom));
        if (file_.Seen().layers > kRoom)
            CountSkipped("LAYER", file_.Seen().layers - kRoom);
    }

    void ReadEach(void (SectionWalk::*readItem)())
    {
        const ScopedDxfUnit unit(document_.DxfUnit);
        const std::size_t bulgesBefore = file_.Seen().bulges;
        while (IsInSection())
            (this->*readItem)();
        CountSkipped("polyline bulges", file_.Seen().bulges - bulgesBefore);
    }

    void ReadBlocks()
    {
        ReadEach(&SectionWalk::ReadBlock);
        CBlock::PlaceLateDxfInserts(blocks_.get(), document_.DxfTables());
        for (CBlock* block : ItemsAs<CBlock>(*blocks_)) {
            for (const auto& [entity, count] : block->SkippedEntities)
                skipped_[entity + " in blocks"] += count;
            block->SkippedEntities.clear();
        }
    }

    /// What is left of a refused block is passed over as items that are no BLOCK.
    void ReadBlock()
    {
        if (keyword_ != "BLOCK") {
            group_.SkipEntity();
            return;
        }
        auto block = std::make_unique<CBlock>();
        if (block->SetBlockFromDxf(&file_, document_.DxfTables(), keyword_, blocks_.get()) < 0) {
            group_.SkipEntity();
            return;
        }
        blocks_.Add(std::move(block));
    }

    void ReadInsert()
    {
        DxfLooks said;
        const ScopedValue listening(document_.DxfTables()->Looks, &said);
        OwnedList copies(
            CBlock::GetDxfInsertBlock(&file_, document_.DxfTables(), keyword_, blocks_.get()));
        if (said.isInvisible)
            ++skipped_[dxf::InvisibleKind("INSERT")];
        else if (copies->IsEmpty())
            ++skipped_["INSERT (no usable block, or too many copies)"];
        else
            ++taken_["INSERT"];
        copies.MoveTo(document_.Store.StrokeList);
    }

    void ReadEntity()
    {
        const CString entity = keyword_;
        if (entity == "INSERT") {
            ReadInsert();
            return;
        }
        DxfLooks said;
        OwnedList objects =
            dxf::ReadEntity(&file_, document_.DxfTables(), keyword_, nullptr, nullptr, &said);
        if (!objects->IsEmpty()) {
            objects.MoveTo(document_.Store.StrokeList);
            ++taken_[entity];
        } else if (said.isInvisible) {
            ++skipped_[dxf::InvisibleKind(entity)];
        } else if (entity != "SEQEND") {
            ++skipped_[entity];
        }
    }

    /// The copies that inserts could not make of block members, which leave the others whole.
    void CountLostCopies()
    {
        std::size_t lost = 0;
        for (CBlock* block : ItemsAs<CBlock>(*blocks_))
            lost += std::exchange(block->LostDxfCopies, 0);
        CountSkipped("copies of block members that could not be made", lost);
    }

    void CountSkipped(const char* kind, std::size_t count)
    {
        if (count > 0)
            skipped_[kind] += count;
    }

    DrawingDocument& document_;
    DxfInputFile& file_;
    std::optional<double> givenUnit_;
    CString keyword_;
    dxf::GroupReader group_{&file_, keyword_};
    CString section_;
    DxfLineTypeNames lineTypeNames_;
    OwnedList blocks_;
    KeywordTally taken_;
    KeywordTally skipped_;
};

/// The tables of a document as they were before a reading, to read again from.
class TablesBefore {
public:
    explicit TablesBefore(const DrawingDocument& document)
    {
        CopyLineTypes(document.LineTypes, lineTypes_);
        CopyLayers(document.Layers, layers_);
    }
    ~TablesBefore() { lineTypes_.InitLType(); }
    TablesBefore(const TablesBefore&) = delete;
    TablesBefore& operator=(const TablesBefore&) = delete;

    /// Takes away what the reading added.
    void Restore(DrawingDocument& document) const
    {
        document.Store.StrokeList.DeleteAll();
        document.LineTypes.InitLType();
        CopyLineTypes(lineTypes_, document.LineTypes);
        CopyLayers(layers_, document.Layers);
    }

private:
    static void CopyLineTypes(const CLTypeArray& from, CLTypeArray& to)
    {
        for (int index = 0; index < from.GetSize(); ++index)
            to.Adopt(std::make_unique<CLineType2>(from.At(index)));
        to.Current = from.Current;
    }

    static void CopyLayers(const CLayerActivation& from, CLayerActivation& to)
    {
        to.DeleteAll();
        for (int index = 0; index < from.GetCount(); ++index)
            to.AddNewLayer("", "");
        to.CopySettings(&from, 1);
    }

    CLTypeArray lineTypes_;
    CLayerActivation layers_;
};

Report ReadAt(int scale, DrawingDocument& document, const CString& path,
              const ImportOptions& options, const Progress& progress)
{
    DxfInputFile file(path, progress);
    document.Scale = scale;
    return SectionWalk(document, file, options.dxfUnit).Run();
}

/// The number of scales that may be tried in finding the one at which a drawing fits.
constexpr int kMostTries = 4;

/// Reads the drawing at the smallest standard scale at which it fits the sheet, or at the largest
/// one tried. Its size on paper at one scale tells the scale, but for parts whose size on paper is
/// fixed, which may call for the next one. The drawing is read once, and then rescaled for each
/// scale tried, unless what it holds at another scale can only be read.
Report ReadFitted(DrawingDocument& document, const CString& path, const ImportOptions& options,
                  const Progress& progress)
{
    const TablesBefore before(document);
    int scale = DrawingDocument::kDefaultScale;
    Report report = ReadAt(scale, document, path, options, progress);
    Extent extent = document.ExtentOfVisibleObjects();
    if (extent.IsEmpty())
        return report;
    const double width = document.Sheet.Width;
    const double height = document.Sheet.Height;
    std::optional<int> next = FittingStandardScale(extent, scale, width, height);
    for (int tried = 1; next && *next != scale && tried < kMostTries; ++tried) {
        scale = *next;
        if (const std::optional<Extent> rescaled = RescaleReadObjects(document, scale)) {
            extent = *rescaled;
        } else {
            before.Restore(document);
            report = ReadAt(scale, document, path, options, progress);
            extent = document.ExtentOfVisibleObjects();
        }
        next = Fits(extent, width, height) ? scale : NextStandardScale(scale);
    }
    report.fittedScale = scale;
    report.fitsSheet = Fits(extent, width, height);
    return report;
}

}  // namespace

Report ImportDxf(DrawingDocument& document, const CString& path, const ImportOptions& options,
                 const Progress& progress)
{
    Report report = options.scale ? ReadAt(*options.scale, document, path, options, progress)
                                  : ReadFitted(document, path, options, progress);
    document.CentreSheetOnObjects();
    return report;
}

}  // namespace host
