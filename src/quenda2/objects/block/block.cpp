/*
 * Applies a block's scale, turn and shifts to copies of its members, made anew for each request.
 * `PlacedMembers` carries out the transform, and `CreateShowStrokes` measures its result and gives
 * it the block's line type and layer. `Offset` and `Rot` change only the transform fields, while
 * the copying methods build on `Duplicate`. The shared flag `isInsideBlock` keeps nested blocks
 * from measuring while an outer one copies or places them.
 */
#include "quenda2/objects/block/block.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "platform/base/scoped_value.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/objects/block/members.h"

IMPLEMENT_SERIAL(CBlock, CStroke, 1)

int CBlock::nMaxInsertedPoints = 30'000'000;

namespace {

/// Texts and marks change their size with the block.
constexpr int kAdaptSizes = 1;

/// Set while a block copies or places its members. Blocks among them then leave their member boxes
/// alone: measuring one places its own members, so each level of nesting would double the work.
bool isInsideBlock = false;

}  // namespace

CBlock::CBlock(const CString& name, CMyObList* list) : Name(name)
{
    // Holds the list until the constructor is nearly done, since the destructor does not run if
    // `SetProperty` throws.
    OwnedList owned(list);
    CStroke::SetProperty();
    SourceList = owned.release();
}

CBlock::~CBlock()
{
    const OwnedList members(SourceList);
    // Each call hands back the table that the block had, and dropping that result deletes it.
    ReplaceLineTypes(nullptr);
    ReplaceLayers(nullptr);
}

UINT CBlock::GetStrokeType() const
{
    return kKindBlock;
}

const CMyObList& CBlock::Members() const
{
    static const CMyObList none;
    return SourceList ? *SourceList : none;
}

void CBlock::SetStrokeList(CMyObList* list)
{
    // Giving the block its own list again only measures it; without this test the exchange would
    // delete the list still in use.
    if (list != SourceList) {
        const OwnedList old(std::exchange(SourceList, list));
        // The looks are keyed by member address, and those members are gone.
        dxfLooks_.clear();
    }
    MeasureMembers();
}

void CBlock::AddStroke(CStroke* stroke, int result)
{
    // Ownership is taken before the checks, so a rejected stroke is deleted on return.
    std::unique_ptr<CStroke> owned(stroke);
    if (!owned || result < 0)
        return;
    owned->SetAddID(0);
    owned->SetDelID(0);
    if (!SourceList)
        SourceList = OwnedList().release();
    SourceList->AddTail(owned.get());
    std::ignore = owned.release();
}

void CBlock::MeasureMembers()
{
    if (SourceList && !isInsideBlock)
        SourceList->SetMinMax();
}

bool CBlock::HasTransform() const
{
    return XScale != 1 || YScale != 1 || Angle != 0 || !ExactlyEqual(BaseOffset, kOrigin) ||
           !ExactlyEqual(InsertOffset, kOrigin);
}

OwnedList CBlock::PlacedMembers() const
{
    const ScopedValue inside(isInsideBlock, true);
    const CDPoint base = -BaseOffset;
    // `Offset` subtracts its argument, so scaling about the base and then offsetting by it leaves
    // (p - base) * scale. With `BaseOffset` -1, `XScale` 2, no angle and `InsertOffset` -10, a
    // member at x = 3 goes to 5, then 4, and at last 14.
    OwnedList placed = members::Magnified(Members(), {XScale, YScale}, base, kAdaptSizes);
    placed->Offset(&base, 1);
    if (Angle != 0)
        placed->Rot(&kOrigin, Angle);
    placed->Offset(&InsertOffset, 1);
    return placed;
}

CMyObList* CBlock::CreateShowStrokes() const
{
    OwnedList shown = PlacedMembers();
    shown->SetMinMax();
    shown->SetProperty(kPropLineType, LineTypeId);
    shown->SetProperty(kPropLayer, LayerIndex);
    return shown.release();
}

CMyObList* CBlock::GetListCopy(const CDPoint* at, double xFactor, double yFactor) const
{
    return SourceList ? CopiesAt(*at, xFactor, yFactor, nullptr).release() : nullptr;
}

OwnedList CBlock::CopiesAt(const CDPoint& at, double xFactor, double yFactor,
                           members::Sources* sources) const
{
    if (!SourceList)
        return {};
    // Scaling uses the sizes alone, and the mirrors below supply the signs. With `xFactor` -2 and
    // `at` 10, x = 3 becomes 6, then -6, then 4.
    const CDPoint size(std::abs(xFactor), std::abs(yFactor));
    OwnedList copies = members::Magnified(*SourceList, size, kOrigin, kAdaptSizes, sources);
    if (const CVect yAxis(0, 0, 0, 1); xFactor < 0)
        copies->Mirror(&yAxis);
    if (const CVect xAxis(0, 0, 1, 0); yFactor < 0)
        copies->Mirror(&xAxis);
    const CDPoint back = -at;
    copies->Offset(&back, 1);
    // A host may have noted on the list the scale that all members share, as a fraction.
    if (const double noted = SourceList->SpareFactors[0]; noted != 1 && noted * size.x > 0)
        copies->SetItemPropScale(1 / (noted * size.x));
    return copies;
}

void CBlock::Offset(const CDPoint* displacement, int /*whole*/)
{
    // The insertion point is kept negated, so adding moves the block against the displacement:
    // with 5, an insertion point at x = 20 goes to 15.
    InsertOffset += *displacement;
}

void CBlock::Rot(const CDPoint* centre, double angle)
{
    // The insertion point travels round the centre, and the added angle turns the members about
    // it. The sum is not brought back into one full turn.
    InsertOffset = -Rotated(-InsertOffset, angle, *centre);
    Angle += angle;
    MeasureMembers();
}

std::unique_ptr<CBlock> CBlock::Duplicate() const
{
    // Nested blocks are copied with the flag set and skip their measuring. The version, DXF looks,
    // waiting inserts and counts stay behind with the original.
    const ScopedValue inside(isInsideBlock, true);
    auto copy = std::make_unique<CBlock>(Name, members::Copied(Members()).release());
    copy->SetProperty(this);
    copy->XScale = XScale;
    copy->YScale = YScale;
    copy->Angle = Angle;
    copy->BaseOffset = BaseOffset;
    copy->InsertOffset = InsertOffset;
    return copy;
}

CStroke* CBlock::Copy(const CDPoint* displacement) const
{
    auto copy = Duplicate();
    copy->Offset(displacement, 1);
    // Measuring has to wait until `Duplicate` has returned, because the flag it sets would
    // suppress it.
    copy->MeasureMembers();
    return copy.release();
}

CStroke* CBlock::CopyMagnify(CDPoint factor, const CDPoint* base, int /*adapt*/) const
{
    auto copy = CopyOf(*this);
    copy->XScale = factor.x;
    copy->YScale = factor.y;
    // The insertion point is scaled about the base, or the origin if that is null: with factor 2
    // and base 4, x = 10 goes to 16.
    copy->InsertOffset = -Magnified(-InsertOffset, factor, base ? *base : kOrigin);
    return copy.release();
}

CBlock* CBlock::Clone(CDPoint base, CDPoint insert, double angle, double scale) const
{
    auto copy = CopyOf(*this);
    copy->BaseOffset = base;
    copy->InsertOffset = insert;
    copy->Angle = angle;
    copy->XScale = copy->YScale = scale;
    return copy.release();
}
