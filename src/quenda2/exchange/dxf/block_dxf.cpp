// The BLOCK and INSERT readers, and the export of a block.

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/scoped_value.h"
#include "platform/drawing_db/database.h"
#include "quenda2/core/tables/line_type.h"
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
// The sum is 61, so a block flagged 2 passes and one flagged 3 is refused for its lowest bit.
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

/// How deep late inserts may nest: deeper than real drawings go, and shallow enough for the stack.
constexpr std::size_t kDeepestLateNesting = 256;

/// DXF counts rows and columns from 1, and so takes 0 for 1.
int CountOf(int count)
{
    // A negative count passes through unchanged; `ReadDxfInsert` then empties the whole grid.
    return count == 0 ? 1 : count;
}

// Returns the first block of that name, or null when there is none or no list.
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

// Reads the block's own groups, then its members up to ENDBLK or ENDSEC. Returns `kRefused` for a
// refused flag or a name already taken, in which case the members are left unread. Otherwise it
// returns 0, or the last member's result if the keyword runs empty before an end is found.
int CBlock::SetBlockFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword, CObList* blocks)
{
    dxf::GroupReader group(file, keyword, GetScale());
    DxfLooks unsaid;
    {
        // Collects what the block's own groups say, for its line type and its members' layer.
        std::optional<ScopedValue<DxfLooks*>> listening;
        if (tables)
            listening.emplace(tables->Looks, &unsaid);
        // Hands its looks to `unsaid` as it is destroyed. It is declared after `listening` so that
        // it goes first, while the tables still point there.
        dxf::EntityAttributes attributes(*this, tables);
        while (group.NextOfEntity()) {
            if (attributes.Take(group) || group.TakePoint(dxf::kFirstPoint, dxfBase_))
                continue;
            if (group.Code() == dxf::kFlags && (group.Int() & kRefusedFlags))
                return kRefused;
            if (group.Code() == dxf::kName) {
                if (FindBlock(blocks, group.Text()))
                    return kRefused;
                Name = group.Text();
            }
        }
    }
    // The members start from default looks, not from the block's colour or line type. All they
    // take over is whether the block is on layer "0", which holds for members that name no layer.
    const DxfLooks header = unsaid;
    unsaid = DxfLooks();
    unsaid.isOnLayerZero = header.isOnLayerZero;

    int result = 0;
    while (!keyword.IsEmpty() && keyword != "ENDBLK" && keyword != "ENDSEC")
        result = ReadDxfMember(file, tables, keyword, blocks, unsaid);
    // One shift by the base point serves all the members read so far. Inserts that are placed late
    // miss it and get the same shift in `PlaceLateDxfInserts`.
    if (SourceList)
        SourceList->Offset(&dxfBase_, 1);
    if (keyword.IsEmpty())
        return result;
    if (header.HasOwnLineType())
        SetLineType(tables, dxf::LineTypeOf(header, tables).release());
    return 0;
}

/// Returns the result of the entity's reader; 0 when it has none.
int CBlock::ReadDxfMember(CStdioFile* file, dxfLTypes* tables, CString& keyword, CObList* blocks,
                          const DxfLooks& unsaid)
{
    // A copy, because the readers change `keyword` to the next entity before the skipped one is
    // counted.
    const CString entity = keyword;
    int result = 0;
    bool isInvisible = false;
    if (entity == "INSERT") {
        const DxfInsert insert = ReadDxfInsert(file, tables, keyword, *this, unsaid);
        isInvisible = insert.looks.isInvisible;
        CBlock* block = FindBlock(blocks, insert.name);
        // The insert waits if its block is not read yet, or is itself waiting for late inserts:
        // copies made now would lack those members.
        if (!isInvisible && (!block || !block->lateInserts_.empty())) {
            lateInserts_.push_back(insert);
            return 0;
        }
        // No displacement here, since `SetBlockFromDxf` shifts the copies with the other members.
        // An insert over the point limit falls through and is counted as skipped.
        if (!isInvisible && AddDxfInsert(*block, insert, blocks, tables, kOrigin))
            return 0;
    } else {
        DxfLooks looks = unsaid;
        OwnedList members = dxf::ReadEntity(file, tables, keyword, this, &result, &looks);
        isInvisible = looks.isInvisible;
        if (!members->IsEmpty()) {
            while (!members->IsEmpty()) {
                // Each member leaves the list before the block takes it, so that it has one owner.
                // Its looks are kept by its address for the time when this block is inserted.
                auto* member = static_cast<CStroke*>(members->RemoveHead());
                dxfLooks_[member] = looks;
                AddStroke(member, 0);
            }
            return result;
        }
    }
    // Reached when the entity gave no member. SEQEND only closes a sequence, so nothing is lost
    // with it.
    if (isInvisible)
        ++SkippedEntities[dxf::InvisibleKind(entity)];
    else if (entity != "SEQEND")
        ++SkippedEntities[entity];
    return result;
}

// The insert's looks arrive through `tables->Looks`, which is pointed at them while the groups are
// read. Without tables they stay as `unsaid`.
CBlock::DxfInsert CBlock::ReadDxfInsert(CStdioFile* file, dxfLTypes* tables, CString& keyword,
                                        const CStroke& model, const DxfLooks& unsaid)
{
    DxfInsert insert;
    insert.looks = unsaid;
    std::optional<ScopedValue<DxfLooks*>> listening;
    if (tables)
        listening.emplace(tables->Looks, &insert.looks);
    {
        // Only for its layer and its scale.
        CBlock probe;
        probe.SetProperty(&model);
        // Tells the looks when it goes, at the end of this block.
        dxf::EntityAttributes attributes(probe, tables);
        dxf::ObjectPlane plane;
        dxf::GroupReader group(file, keyword, probe.GetScale());
        while (group.NextOfEntity()) {
            if (attributes.Take(group) || plane.Take(group))
                continue;
            switch (group.Code()) {
                case dxf::kName: insert.name = group.Text(); break;
                case kXFactor: insert.factor.x = group.Number(); break;
                case kYFactor: insert.factor.y = group.Number(); break;
                case kColumnSpacing: insert.spacing.x = group.Length(); break;
                case kRowSpacing: insert.spacing.y = group.Length(); break;
                case kRotation: insert.angle = NormalizeAngle(group.Angle()); break;
                case kColumns: insert.columns = CountOf(group.Int()); break;
                case kRows: insert.rows = CountOf(group.Int()); break;
                default: group.TakePoint(dxf::kFirstPoint, insert.point); break;
            }
        }
        if (plane.IsMirrored()) {
            // Its own x is the world's -x: a mirror about the y axis after the turn, which is the
            // mirror before a turn the other way.
            insert.point = plane.ToWorld(insert.point);
            // An x factor of 2, a column spacing of 10 and a quarter turn become -2, -10 and a
            // quarter turn the other way.
            insert.factor.x = -insert.factor.x;
            insert.spacing.x = -insert.spacing.x;
            insert.angle = NormalizeAngle(-insert.angle);
        }
    }
    // With -2 columns and 3 rows the grid becomes 0 by 0, which costs nothing and places nothing.
    if (insert.columns <= 0 || insert.rows <= 0)
        insert.columns = insert.rows = 0;
    return insert;
}

// Copies this block's members to every place of the insert's grid. Returns nothing when the copies
// would exceed the point limit. `blocks` must not be null; `looks`, if given, gets one entry for
// each copy, in the order of the copies.
std::optional<OwnedList> CBlock::PlaceDxfInsert(const DxfInsert& insert, const CObList* blocks,
                                                dxfLTypes* tables, std::vector<DxfLooks>* looks)
{
    /// The copies at one place of the grid, with the member that each was made of.
    struct Placed {
        OwnedList copies;
        members::Sources sources;
    };
    const auto placedAt = [&](int column, int row) {
        // The grid turns with the insert: with a spacing of 10 by 5, column 2 and row 1 lie (20,
        // 5) away before the turn.
        CDPoint step = insert.spacing * CDPoint(column, row);
        Rotate(step, insert.angle, &kOrigin);
        const CDPoint at = insert.point + step;
        Placed placed;
        placed.copies = CopiesAt(at, insert.factor.x, insert.factor.y, &placed.sources);
        // Each copy is scaled at its own place first and then turned about it, as the mirrored
        // case in `ReadDxfInsert` relies on.
        placed.copies->Rot(&at, insert.angle);
        return placed;
    };
    // Every copy weighs what the first does, which may be far more than the members: a factor can
    // make an arc of one entity an ellipse of thousands of points. The limit is on the sum, since
    // a short file can hold any number of large inserts.
    Placed first = insert.columns > 0 ? placedAt(0, 0) : Placed();
    double spent = 0;
    for (const CBlock* each : ItemsAs<CBlock>(*blocks))
        spent += each->insertedPoints_;
    // Each place costs at least 1, so an empty block in a grid of 1000 by 1000 still costs
    // 1,000,000. The product is taken in doubles, where large counts do not overflow an int.
    const double cost =
        std::max(members::WeightOf(*first.copies), 1.0) * insert.columns * insert.rows;
    // Checked when only the first place has been copied, before the rest of the grid takes up
    // memory. The cost is charged to the block that is inserted, not to the one that receives the
    // copies.
    if (spent + cost > nMaxInsertedPoints)
        return std::nullopt;
    insertedPoints_ += cost;

    // How each member said it looks, and how it looks through this insert.
    std::unordered_map<const CStroke*, std::pair<DxfLooks, DxfLooks>> settled;
    // Looks depend on the member and the insert but not on the place, so they are settled once for
    // the whole grid. A member without recorded looks gets the defaults.
    for (const CStroke* member : Members()) {
        const auto found = dxfLooks_.find(member);
        const DxfLooks said = found != dxfLooks_.end() ? found->second : DxfLooks();
        settled.try_emplace(member, said, dxf::Settled(said, insert.looks, tables));
    }
    OwnedList all;
    const auto take = [&](Placed placed) {
        // Counts the members that gave no copy: 5 members with 4 copies add 1.
        LostDxfCopies += static_cast<std::size_t>(Members().GetCount() - placed.copies->GetCount());
        auto source = placed.sources.begin();
        // The sources run in step with the copies. Members may be missing among the copies, so a
        // copy's place in the list does not tell which member it came from.
        for (CStroke* copy : placed.copies) {
            const auto& [said, looksHere] = settled.at(*source++);
            dxf::Apply(said, looksHere, *copy, tables);
            if (looks)
                looks->push_back(looksHere);
        }
        all.Append(std::move(placed.copies));
    };
    if (insert.columns > 0)
        take(std::move(first));
    for (int column = 0; column < insert.columns; ++column) {
        // The place at column 0 and row 0 was made for the estimate, so the first column starts at
        // row 1. A grid of 2 by 3 takes 1 + 2 + 3 = 6 places.
        for (int row = column == 0 ? 1 : 0; row < insert.rows; ++row)
            take(placedAt(column, row));
    }
    all->SetMinMax();
    return all;
}

// Adds the copies of `block` to this block, or returns false and adds nothing when they exceed the
// limit. The settled looks are recorded with them, so that an insert of this block can settle them
// further.
bool CBlock::AddDxfInsert(CBlock& block, const DxfInsert& insert, const CObList* blocks,
                          dxfLTypes* tables, const CDPoint& displacement)
{
    std::vector<DxfLooks> looks;
    std::optional<OwnedList> copies = block.PlaceDxfInsert(insert, blocks, tables, &looks);
    if (!copies)
        return false;
    (*copies)->Offset(&displacement, 1);
    auto said = looks.begin();
    while (!(*copies)->IsEmpty()) {
        auto* copy = static_cast<CStroke*>((*copies)->RemoveHead());
        dxfLooks_[copy] = *said++;
        AddStroke(copy, 0);
    }
    return true;
}

// The caller owns the returned list. Null stands for an invisible insert, an unknown block or one
// over the point limit.
CMyObList* CBlock::GetDxfInsertBlock(CStdioFile* file, dxfLTypes* tables, CString& keyword,
                                     CObList* blocks)
{
    const DxfInsert insert = ReadDxfInsert(file, tables, keyword, CBlock(), DxfLooks());
    // `ReadDxfInsert` listened with looks of its own, so the caller's listener has to be told
    // here.
    if (tables && tables->Looks)
        *tables->Looks = insert.looks;
    CBlock* block = insert.looks.isInvisible ? nullptr : FindBlock(blocks, insert.name);
    if (!block)
        return nullptr;
    std::optional<OwnedList> copies = block->PlaceDxfInsert(insert, blocks, tables, nullptr);
    return copies ? copies->release() : nullptr;
}

// Needs the finished list of blocks, since an insert whose block is still not found is now counted
// as skipped.
void CBlock::PlaceLateDxfInserts(CObList* blocks, dxfLTypes* tables)
{
    if (!blocks)
        return;
    std::vector<const CBlock*> path;
    for (CBlock* block : ItemsAs<CBlock>(*blocks))
        block->PlaceLateDxfInserts(blocks, tables, path);
}

/// `path` holds the blocks whose late inserts are being placed, which none may insert again.
void CBlock::PlaceLateDxfInserts(CObList* blocks, dxfLTypes* tables,
                                 std::vector<const CBlock*>& path)
{
    if (lateInserts_.empty())
        return;
    // The list is emptied before any recursion, so a block that is reached again through another
    // one does not place its inserts twice.
    const std::vector<DxfInsert> late = std::exchange(lateInserts_, {});
    path.push_back(this);
    for (const DxfInsert& insert : late) {
        CBlock* block = FindBlock(blocks, insert.name);
        // If A inserts B and B inserts A, the insert of A within B finds A on the path and is
        // counted as skipped, which ends the recursion.
        if (block && path.size() < kDeepestLateNesting &&
            std::ranges::find(path, block) == path.end()) {
            // The inner block is completed first, because `AddDxfInsert` copies the members that
            // it has at that moment.
            block->PlaceLateDxfInserts(blocks, tables, path);
            // This block's members were shifted by its base point when it was read, so the late
            // copies are shifted to match.
            if (AddDxfInsert(*block, insert, blocks, tables, dxfBase_))
                continue;
        }
        ++SkippedEntities["INSERT"];
    }
    path.pop_back();
}

// Exports the block as separate strokes, without a block reference. The temporary list owns the
// strokes and lives until the loop ends.
void CBlock::WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                      const CDPoint* base, const CString& layer, CPen* pen, CLineType2* lineType)
{
    for (CStroke* member : OwnedList(CreateShowStrokes()))
        member->WriteDxf(database, scale, origin, base, layer, pen, lineType);
}
