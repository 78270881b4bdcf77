#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "quenda2/core/document_version.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/tables/dxf_tables.h"
#include "quenda2/core/tables/layer_table.h"

class CLTypeArray;

/// A named group of objects that is shown through a transform.
///
/// The members are kept as they were given. A member's point p is shown at
/// Rotated((p + `BaseOffset`) * (`XScale`, `YScale`), `Angle`) - `InsertOffset`, in the line type
/// and on the layer of the block. Nothing is cached: each query works on placed copies. A block
/// does not mirror.
class QUENDA2_API CBlock : public CStroke {
public:
    DECLARE_SERIAL(CBlock)

    /// How much all the inserts from one list of DXF blocks may make together, nested ones
    /// included. It is counted in points; a straight line weighs ten.
    static int nMaxInsertedPoints;

    CString Name;
    /// The members. The block owns them and the list; set this to null to take both away.
    CMyObList* SourceList = nullptr;
    /// The block's own tables, for members that travel without their document, or null. It owns
    /// them, and the line types.
    CLTypeArray* LTypeArray = nullptr;
    CLayerActivation* LayerTable = nullptr;
    double XScale = 1;
    double YScale = 1;
    /// In radians.
    double Angle = 0;
    /// The base point and the insertion point, both negated.
    CDPoint BaseOffset;
    CDPoint InsertOffset;
    /// The version of the form in which the block was last loaded, or stored with its transform.
    int Version = kVersionOldest;
    /// How many entities of each keyword `SetBlockFromDxf` had to leave out. It is not stored.
    std::map<CString, std::size_t> SkippedEntities;
    /// How many copies of members the DXF inserts of this block could not make. It is not stored.
    std::size_t LostDxfCopies = 0;

    /// Takes over `list` and its objects. The properties are those for new objects.
    explicit CBlock(const CString& name = "", CMyObList* list = nullptr);
    ~CBlock() override;

    /// The forms below version 500 have no place for the transform, so they get placed members.
    void Serialize(CArchive& ar) override;

    // Members

    CMyObList* GetSourceList() const { return SourceList; }
    /// Deletes the members and takes over `list` and its objects in their place.
    void SetStrokeList(CMyObList* list);
    /// Takes over an object from a DXF reader; a negative `result` of that reader deletes it.
    void AddStroke(CStroke* stroke, int result);
    /// Copies of the members as they are shown.
    CMyObList* CreateShowStrokes() const;
    /// Copies of the members, scaled about the origin and then moved by `at`. A negative factor
    /// mirrors. The block's own transform plays no part. Null without a member list.
    CMyObList* GetListCopy(const CDPoint* at, double xFactor, double yFactor) const;

    // Own tables. Both operations number the document's table by position.

    /// Copies the line types that the members use, and makes the members index the copies.
    void SetLineTypeArray(CLTypeArray* documentTable);
    /// The same for their layers.
    void SetLayers(CLayerActivation* documentLayers);
    /// Appends a copy of a document's line type to the own table, and counts it.
    void AddLineType(const CLTypeArray* documentTable, int index, int& count);

    // Measuring and picking

    UINT GetStrokeType() const override;
    CVect GetMinMax() override;
    /// The answer of the nearest member.
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    /// The insertion point is the only defining point.
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    int IsStrokeCross(const CVect* segment, double tolerance) const override;
    /// A part is never enough.
    int IsStrokeRgnRect(CVect* box, int whole) override;
    /// Every member has to pass.
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;

    // Editing and copying. A copy has no tables of its own.

    void Offset(const CDPoint* displacement, int whole) override;
    void Rot(const CDPoint* centre, double angle) override;
    CStroke* Copy(const CDPoint* displacement) const override;
    /// `factor` replaces the block's own factors.
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    /// A copy with that transform; `base` and `insert` are negated already.
    CBlock* Clone(CDPoint base, CDPoint insert, double angle, double scale) const;

    // Drawing

    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;

    // DXF. `blocks` holds the `CBlock` objects that were read before, and stays the caller's.

    /// Reads a BLOCK up to the keyword ENDBLK or ENDSEC, moves its base point to the origin and
    /// returns 0. It returns -1 at once, in the middle of the BLOCK, for one that is anonymous or
    /// external or whose name is taken. When the file ends first, the result is that of the reader
    /// of the last entity.
    int SetBlockFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword, CObList* blocks);
    /// Reads an INSERT and returns placed copies of the block's members. Those on the layer "0"
    /// go onto the insert's layer, and those drawn by block in the insert's colour or pattern.
    /// Rows and columns run along the insert's turned axes. Null when there is no such block, when
    /// the insert is invisible, or when the copies would pass `nMaxInsertedPoints`. The tables'
    /// `Looks`, if set, receives how the insert said it looks. A member that cannot be copied
    /// counts in its block's `LostDxfCopies`.
    static CMyObList* GetDxfInsertBlock(CStdioFile* file, dxfLTypes* tables, CString& keyword,
                                        CObList* blocks);
    /// Places the inserts inside the blocks of `blocks` that name a block read after them, or one
    /// that held such inserts. Call it once every block is read. Each that names no block of
    /// `blocks`, or that would place a block inside itself, counts in `SkippedEntities`.
    static void PlaceLateDxfInserts(CObList* blocks, dxfLTypes* tables);
    void WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                  const CDPoint* base, const CString& layer, CPen* pen,
                  CLineType2* lineType) override;

protected:
    /// Stores or loads a table in the form of `Version`.
    void SerializeLType(CArchive& ar, CLTypeArray* table);

private:
    struct LineTypesDeleter {
        void operator()(CLTypeArray* table) const;
    };
    using OwnedLineTypes = std::unique_ptr<CLTypeArray, LineTypesDeleter>;

    /// An empty list when the members were taken away.
    const CMyObList& Members() const;
    bool HasTransform() const;
    /// Transformed copies of the members, with their own line types and layers.
    OwnedList PlacedMembers() const;
    /// What `GetListCopy` returns, and in `sources`, if given, the member of each copy.
    OwnedList CopiesAt(const CDPoint& at, double xFactor, double yFactor,
                       std::vector<const CStroke*>* sources) const;
    /// A copy whose members are not measured yet.
    std::unique_ptr<CBlock> Duplicate() const;
    void MeasureMembers();
    /// Each returns the table that the block had.
    OwnedLineTypes ReplaceLineTypes(OwnedLineTypes table);
    std::unique_ptr<CLayerActivation> ReplaceLayers(std::unique_ptr<CLayerActivation> table);

    void Store(CArchive& ar);
    void StoreOldestForm(CArchive& ar);
    void StoreTables(CArchive& ar);
    void Load(CArchive& ar);
    void LoadNameAndVersion(CArchive& ar);
    void LoadTables(CArchive& ar);
    OwnedLineTypes LoadLineTypesIfPresent(CArchive& ar);
    void TransferTransform(CArchive& ar);

    /// An INSERT as it was read.
    struct DxfInsert {
        CString name;
        CDPoint point;
        CDPoint factor{1, 1};
        /// Along the insert's own axes.
        CDPoint spacing;
        double angle = 0;
        int columns = 1;
        int rows = 1;
        DxfLooks looks;
    };

    /// `unsaid` is how a member looks where its groups say nothing.
    int ReadDxfMember(CStdioFile* file, dxfLTypes* tables, CString& keyword, CObList* blocks,
                      const DxfLooks& unsaid);
    static DxfInsert ReadDxfInsert(CStdioFile* file, dxfLTypes* tables, CString& keyword,
                                   const CStroke& model, const DxfLooks& unsaid);
    /// Copies of the members for the insert, and how each looks there, in `looks` if given.
    /// Nothing when they would pass `nMaxInsertedPoints`.
    std::optional<OwnedList> PlaceDxfInsert(const DxfInsert& insert, const CObList* blocks,
                                            dxfLTypes* tables, std::vector<DxfLooks>* looks);
    /// Makes the copies of `block` for the insert members of this block. False when there are
    /// none to be had.
    bool AddDxfInsert(CBlock& block, const DxfInsert& insert, const CObList* blocks,
                      dxfLTypes* tables, const CDPoint& displacement);
    void PlaceLateDxfInserts(CObList* blocks, dxfLTypes* tables, std::vector<const CBlock*>& path);

    /// The weight of the copies that DXF inserts have made of the members.
    double insertedPoints_ = 0;
    /// How the members read from DXF said they look, for the inserts that place them.
    std::unordered_map<const CStroke*, DxfLooks> dxfLooks_;
    /// The inserts that wait for a block read later, and the base point that the members left.
    std::vector<DxfInsert> lateInserts_;
    CDPoint dxfBase_;
};
