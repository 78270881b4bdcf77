// The BLOCK and INSERT readers, and the export of a block.

#include <algorithm>

#include "platform/drawing_db/database.h"
#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/entity_reader.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/exchange/dxf/object_plane.h"
#include "quenda2/objects/block/block.h"
#include "quenda2/objects/block/members.h"

namespace {

constexpr int kRefused = -1;

enum BlockFlag : int {
    kAnonymous = 1,
    kExternal = 4,
    kOverlay = 8,
    kDependent = 16,
    kResolved = 32,
};
constexpr int kRefusedFlags = kAnonymous | kExternal | kOverlay | kDependent | kResolved;

enum InsertCode : int {
    kXFactor = 41,
    kYFactor = 42,
    kColumnSpacing = 44,
    kRowSpacing = 45,
    kRotation = 50,
    kColumns = 70,
    kRows = 71,
};

struct Insert {
    CString name;
    CDPoint point;
    CDPoint factor{1, 1};
    /// Along the drawing's axes, whatever the angle.
    CDPoint spacing;
    double angle = 0;
    int columns = 1;
    int rows = 1;
};

Insert ReadInsert(CStdioFile* file, CString& keyword)
{
    Insert insert;
    dxf::ObjectPlane plane;
    dxf::GroupReader group(file, keyword, CBlock().GetScale());
    while (group.NextOfEntity()) {
        if (plane.Take(group))
            continue;
        switch (group.Code()) {
            case dxf::kName: insert.name = group.Text(); break;
            case kXFactor: insert.factor.x = group.Number(); break;
            case kYFactor: insert.factor.y = group.Number(); break;
            case kColumnSpacing: insert.spacing.x = group.Length(); break;
            case kRowSpacing: insert.spacing.y = group.Length(); break;
            case kRotation: insert.angle = NormalizeAngle(group.Angle()); break;
            case kColumns: insert.columns = group.Int(); break;
            case kRows: insert.rows = group.Int(); break;
            default: group.TakePoint(dxf::kFirstPoint, insert.point); break;
        }
    }
    if (insert.columns <= 0 || insert.rows <= 0)
        insert.columns = insert.rows = 0;
    if (plane.IsMirrored()) {
        // Its own x is the world's -x: a mirror about the y axis after the turn, which is the
        // mirror before a turn the other way.
        insert.point = plane.ToWorld(insert.point);
        insert.factor.x = -insert.factor.x;
        insert.spacing.x = -insert.spacing.x;
        insert.angle = NormalizeAngle(-insert.angle);
    }
    return insert;
}

OwnedList CopiesFor(const Insert& insert, const CBlock& block)
{
    OwnedList all;
    for (int column = 0; column < insert.columns; ++column) {
        for (int row = 0; row < insert.rows; ++row) {
            const CDPoint at = insert.point + insert.spacing * CDPoint(column, row);
            OwnedList copies(block.GetListCopy(&at, insert.factor.x, insert.factor.y));
            copies->Rot(&at, insert.angle);
            all.Append(std::move(copies));
        }
    }
    all->SetMinMax();
    return all;
}

CBlock* FindBlock(const CObList* blocks, const CString& name)
{
    if (!blocks)
        return nullptr;
    for (CBlock* block : ItemsAs<CBlock>(*blocks)) {
        if (block->Name == name)
            return block;
    }
    return nullptr;
}

}  // namespace

int CBlock::SetBlockFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword, CObList* blocks)
{
    dxf::GroupReader group(file, keyword, GetScale());
    dxf::EntityAttributes attributes(*this, tables);
    CDPoint base;
    while (group.NextOfEntity()) {
        if (attributes.Take(group) || group.TakePoint(dxf::kFirstPoint, base))
            continue;
        if (group.Code() == dxf::kFlags && (group.Int() & kRefusedFlags))
            return kRefused;
        if (group.Code() == dxf::kName) {
            if (FindBlock(blocks, group.Text()))
                return kRefused;
            Name = group.Text();
        }
    }

    int result = 0;
    while (!keyword.IsEmpty() && keyword != "ENDBLK" && keyword != "ENDSEC")
        result = ReadDxfMember(file, tables, keyword, blocks);
    if (SourceList)
        SourceList->Offset(&base, 1);
    if (keyword.IsEmpty())
        return result;
    attributes.ApplyLineTypeIfGiven();
    return 0;
}

/// Returns the result of the entity's reader; 0 when it has none.
int CBlock::ReadDxfMember(CStdioFile* file, dxfLTypes* tables, CString& keyword, CObList* blocks)
{
    const CString entity = keyword;
    int result = 0;
    if (entity == "INSERT") {
        if (CMyObList* inserted = GetDxfInsertBlock(file, tables, keyword, blocks)) {
            for (const OwnedList copies(inserted); !copies->IsEmpty();)
                AddStroke(static_cast<CStroke*>(copies->RemoveHead()), 0);
            return 0;
        }
    } else if (OwnedList members = dxf::ReadEntity(file, tables, keyword, this, &result);
               !members->IsEmpty()) {
        while (!members->IsEmpty())
            AddStroke(static_cast<CStroke*>(members->RemoveHead()), 0);
        return result;
    }
    if (entity != "SEQEND")
        ++SkippedEntities[entity];
    return result;
}

CMyObList* CBlock::GetDxfInsertBlock(CStdioFile* file, dxfLTypes* /*tables*/, CString& keyword,
                                     CObList* blocks)
{
    const Insert insert = ReadInsert(file, keyword);
    CBlock* block = FindBlock(blocks, insert.name);
    if (!block)
        return nullptr;

    // The limit is on the sum, since a short file can hold any number of large inserts.
    double spent = 0;
    for (const CBlock* each : ItemsAs<CBlock>(*blocks))
        spent += each->insertedPoints_;
    const double cost =
        std::max(members::WeightOf(block->Members()), 1.0) * insert.columns * insert.rows;
    if (spent + cost > nMaxInsertedPoints)
        return nullptr;
    block->insertedPoints_ += cost;
    return CopiesFor(insert, *block).release();
}

void CBlock::WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                      const CDPoint* base, const CString& layer, CPen* pen, CLineType2* lineType)
{
    for (CStroke* member : OwnedList(CreateShowStrokes()))
        member->WriteDxf(database, scale, origin, base, layer, pen, lineType);
}
