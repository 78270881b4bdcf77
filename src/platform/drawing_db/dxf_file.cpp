/*
 * Writes a whole DXF R2000 file from a drawing database. Constructing DxfFile does the gathering:
 * the tables collect names, the entities are filtered and measured, and the handles shared between
 * sections are taken. Write then emits the sections in their fixed order through one DxfOutput.
 * Sections refer to each other by handle, so a record may name another that appears further down.
 * The helpers that open a table or record leave the output ready for the groups that follow.
 */
#include <cmath>
#include <initializer_list>

#include "platform/drawing_db/database.h"
#include "platform/drawing_db/private/dxf_entities.h"
#include "platform/drawing_db/private/dxf_values.h"

namespace {

using Handle = DxfOutput::Handle;

/// A block that every drawing has.
struct Space {
    std::string_view name;
    // The handle of the block record, which owns the marks of the block and, for the model space,
    // the entities.
    Handle handle;
    bool isPaper;
};

/// The sections of an R2000 file, with the records that readers insist on.
class DxfFile {
public:
    DxfFile(const OdDbDatabase& database, CFile& file)
        : database_(database), tables_(database), entities_(database, tables_), out_(file)
    {}

    /// Returns the number of entities left out.
    int Write()
    {
        // The header comes first although it needs the extent and the record counts; those are
        // ready because the constructor has gathered them.
        WriteSection("HEADER", [this] { WriteHeader(); });
        WriteSection("CLASSES", [this] { WriteClasses(); });
        WriteSection("TABLES", [this] { WriteTables(); });
        WriteSection("BLOCKS", [this] { WriteBlocks(); });
        WriteSection("ENTITIES", [this] { entities_.Write(out_, modelSpace_.handle); });
        WriteSection("OBJECTS", [this] { WriteObjects(); });
        out_.Finish();
        // With 10 entities in the database and 8 kept, the result is 2.
        return static_cast<int>(database_.entities().size() - entities_.Count());
    }

private:
    template <class Contents>
    void WriteSection(std::string_view name, Contents contents)
    {
        out_.BeginSection(name);
        contents();
        out_.EndSection();
    }

    DxfOutput& Variable(std::string_view name)
    {
        // Writes the name and hands back the output, so that the value can follow in the same
        // statement.
        out_.Word(9, name);
        return out_;
    }

    void WriteHeader()
    {
        constexpr int kLastUnit = 20;
        // Room for the handles of table heads, block marks, dictionaries and the like. Raise it if
        // the fixed records ever come near this number.
        constexpr Handle kFixedRecords = 64;  // more than this class writes
        const int units = database_.getINSUNITS();

        Variable("$ACADVER").Word(1, "AC1015");
        Variable("$DWGCODEPAGE").Word(3, "ANSI_932");
        // An empty drawing gets no extent variables at all.
        if (const DrawingExtent& extent = entities_.Extent(); !extent.IsEmpty()) {
            Variable("$EXTMIN").Point(10, OdGePoint3d(extent.min.x, extent.min.y));
            Variable("$EXTMAX").Point(10, OdGePoint3d(extent.max.x, extent.max.y));
        }
        // A scale that is zero, negative or not finite is not written, which leaves the reader its
        // default.
        if (const double scale = database_.getLTSCALE(); std::isfinite(scale) && scale > 0)
            Variable("$LTSCALE").Real(40, scale);
        Variable("$HANDSEED")
            .Reference(5, kFixedRecords + tables_.RecordCount() + entities_.RecordCount());
        Variable("$MEASUREMENT").Integer(70, 1);  // metric
        // A unit outside 0 to 20 is written as 0, no unit.
        Variable("$INSUNITS").Integer(70, units >= 0 && units <= kLastUnit ? units : 0);
    }

    void WriteClasses()
    {
        // Both types occur in the OBJECTS section and are not built into the format, so they are
        // declared here.
        WriteClass("ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault");
        WriteClass("ACDBPLACEHOLDER", "AcDbPlaceHolder");
    }

    void WriteClass(std::string_view type, std::string_view subclass)
    {
        out_.Word(0, "CLASS");
        out_.Word(1, type);
        out_.Word(2, subclass);
        out_.Word(3, "ObjectDBX Classes");
        for (const int flag : {90, 280, 281})
            out_.Integer(flag, 0);
    }

    void WriteTables()
    {
        WriteViewport();
        // Each layer refers to the plot style by handle, though its record follows only in the
        // OBJECTS section.
        tables_.Write(out_, plotStyle_);
        for (const std::string_view type : {"VIEW", "UCS"}) {
            BeginTable(out_, type, 0);
            EndTable(out_);
        }

        // The inner call runs first: it writes the table head, and its handle becomes the owner of
        // the record.
        out_.BeginRecord("APPID", BeginTable(out_, "APPID", 1));
        NameTableRecord(out_, "AcDbRegAppTableRecord", "ACAD");
        EndTable(out_);

        WriteDimensionStyle();

        const Handle blocks = BeginTable(out_, "BLOCK_RECORD", 2);
        for (const Space& space : {modelSpace_, paperSpace_}) {
            // These handles were taken at construction, as the blocks and entities name them as
            // owner; a fresh one here would break those links.
            out_.BeginRecord("BLOCK_RECORD", space.handle, blocks);
            out_.Subclass("AcDbSymbolTableRecord");
            out_.Subclass("AcDbBlockTableRecord");
            out_.Word(2, space.name);
        }
        EndTable(out_);
    }

    /// Makes the drawing open with all of it in sight, however far from the origin it lies.
    void WriteViewport()
    {
        constexpr double kMargin = 1.1;
        const auto [min, max] = entities_.Extent();
        // The view is square, so the longer side decides. A box of 200 by 100 has size 200 and is
        // shown 220 high.
        const double size = std::max(max.x - min.x, max.y - min.y);

        out_.BeginRecord("VPORT", BeginTable(out_, "VPORT", 1));
        NameTableRecord(out_, "AcDbViewportTableRecord", "*Active");
        out_.Point(10, OdGePoint2d(0, 0));  // the corners of the whole window
        out_.Point(11, OdGePoint2d(1, 1));
        // Each end is halved before the sum, so that two very large coordinates do not overflow on
        // the way to their middle.
        out_.Point(12, OdGePoint2d(min.x / 2 + max.x / 2, min.y / 2 + max.y / 2));
        out_.Point(16, OdGePoint3d(0, 0, 1));  // seen from above
        out_.Real(40, PositiveOr(size * kMargin, 1));
        out_.Real(41, 1);  // as wide as high
        EndTable(out_);
    }

    void WriteDimensionStyle()
    {
        const Handle table = BeginTable(out_, "DIMSTYLE", 1);
        out_.Subclass("AcDbDimStyleTable");
        // Spelled out because BeginRecord would put the handle under code 5.
        out_.Word(0, "DIMSTYLE");
        out_.Reference(105, out_.NewHandle());  // in this record, 5 is not the handle
        out_.Reference(330, table);
        NameTableRecord(out_, "AcDbDimStyleTableRecord", "STANDARD");
        EndTable(out_);
    }

    void WriteBlocks()
    {
        // Both blocks are written without content; the entities of the model space go to the
        // ENTITIES section.
        for (const Space& space : {modelSpace_, paperSpace_}) {
            BeginBlockMark("BLOCK", space, "AcDbBlockBegin");
            out_.Word(2, space.name);
            out_.Integer(70, 0);
            out_.Point(10, OdGePoint3d());
            out_.Word(3, space.name);
            out_.Word(1, "");  // refers to no other file
            BeginBlockMark("ENDBLK", space, "AcDbBlockEnd");
        }
    }

    void BeginBlockMark(std::string_view type, const Space& space, std::string_view subclass)
    {
        // The mark gets a new handle of its own and is owned by the block record of its space.
        out_.BeginRecord(type, space.handle);
        out_.Subclass("AcDbEntity");
        if (space.isPaper)
            out_.Integer(67, 1);
        // This layer exists in any file, since the tables define it before all others.
        out_.Word(8, "0");
        out_.Subclass(subclass);
    }

    void WriteObjects()
    {
        // All three are taken before the first record, because the root dictionary lists the two
        // others ahead of their own records.
        const Handle root = out_.NewHandle();
        const Handle groups = out_.NewHandle();
        const Handle plotStyles = out_.NewHandle();

        out_.BeginRecord("DICTIONARY", root, DxfOutput::kNoOwner);
        WriteEntries({{"ACAD_GROUP", groups}, {"ACAD_PLOTSTYLENAME", plotStyles}});
        out_.BeginRecord("DICTIONARY", groups, root);
        WriteEntries({});
        out_.BeginRecord("ACDBDICTIONARYWDFLT", plotStyles, root);
        WriteEntries({{"Normal", plotStyle_}});
        out_.Subclass("AcDbDictionaryWithDefault");
        // The default entry, which is the same placeholder as "Normal".
        out_.Reference(340, plotStyle_);
        // Uses the handle that the layers already refer to, instead of a new one.
        out_.BeginRecord("ACDBPLACEHOLDER", plotStyle_, plotStyles);
    }

    void WriteEntries(std::initializer_list<std::pair<std::string_view, Handle>> entries)
    {
        out_.Subclass("AcDbDictionary");
        for (const auto& [name, handle] : entries) {
            out_.Word(3, name);
            out_.Reference(350, handle);
        }
    }

    const OdDbDatabase& database_;
    // The order of these members matters. The entities register their names in the tables while
    // being constructed, and the handles below are drawn from the output, so each must be declared
    // after what it uses.
    DxfTables tables_;
    DxfEntities entities_;
    DxfOutput out_;
    Space modelSpace_{"*Model_Space", out_.NewHandle(), false};
    Space paperSpace_{"*Paper_Space", out_.NewHandle(), true};
    Handle plotStyle_ = out_.NewHandle();
};

}  // namespace

int OdDbDatabase::writeDxf(CFile& file) const
{
    // The writer lives for this one call, and an exception from the file passes through to the
    // caller.
    return DxfFile(*this, file).Write();
}
