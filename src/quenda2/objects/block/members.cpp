/*
 * Copies, magnifies, draws and weighs lists of drawing objects. Copied and Magnified take
 * ownership of each new object at once and report its origin through Note, which keeps the sources
 * in step with the copies. WeightOf and WeightOfContents call each other, so what lies in nested
 * blocks and hatches is counted at every depth.
 */
#include "quenda2/objects/block/members.h"

#include <algorithm>
#include <cmath>

#include "platform/base/archive.h"
#include "platform/base/numbers.h"
#include "platform/base/scoped_value.h"
#include "quenda2/core/list_walk.h"
#include "quenda2/objects/block/block.h"
#include "quenda2/objects/curve/spline.h"
#include "quenda2/objects/hatch/hatch.h"
#include "quenda2/objects/text/text.h"

namespace members {
namespace {

// A line of two points then weighs 8 + 2 = 10, which is kWeightOfALine.
constexpr double kWeightOfAnObject = kWeightOfALine - 2;

std::unique_ptr<CStroke> MagnifiedCopy(const CStroke& member, const CDPoint& factor,
                                       const CDPoint& base, int adapt)
{
    std::unique_ptr<CStroke> copy(member.CopyMagnify(factor, &base, adapt));
    if (!copy)
        return nullptr;
    // The scale is an integer and has no sign: 100 magnified by -2 becomes 50. A zero factor would
    // divide by zero, so the copy then keeps the scale it has.
    if (factor.x != 0)
        copy->SetProperty(kPropScale, TruncateToInt(copy->GetScale() / std::abs(factor.x)));
    if (member.GetStrokeType() == kKindBlock) {
        const auto& inner = static_cast<const CBlock&>(member);
        auto& placed = static_cast<CBlock&>(*copy);
        placed.XScale *= inner.XScale;
        placed.YScale *= inner.YScale;
        // A reflection makes the block turn the other way.
        if (factor.x * factor.y < 0)
            placed.Angle = -inner.Angle;
    }
    return copy;
}

/// For objects whose parts, such as a path, a text or pixels, may be of any size.
double WeightByStoredSize(const CStroke& member)
{
    // A stored byte takes about two in memory.
    constexpr double kStoredBytesPerPoint = sizeof(CDPoint) / 2.0;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&member);
    // Closing writes out what the archive still buffers; the length read before that could be too
    // small.
    ar.Close();
    // If a CDPoint takes 24 bytes, 12 stored bytes count as one point, and an object stored in
    // 1,200 bytes weighs 100.
    return static_cast<double>(file.GetLength()) / kStoredBytesPerPoint;
}

double WeightOfContents(const CStroke& member)
{
    switch (member.GetStrokeType()) {
        case kKindLine: return static_cast<const CLine&>(member).GetSize();
        case kKindCurve:
            return static_cast<double>(static_cast<const CSpline&>(member).Locus().size());
        case kKindEllipse: {
            // It is exported as these points.
            const std::unique_ptr<CLine> edge(CopyOf(member)->GetEdgeLine());
            // The edge is asked of a copy because GetEdgeLine is not const. Without an edge line
            // only the object's fixed weight is left.
            return edge ? edge->GetSize() : 0;
        }
        case kKindText: return static_cast<const CText&>(member).String.GetLength();
        case kKindLeader:
        case kKindDimension:
        case kKindImage: return WeightByStoredSize(member);
        case kKindHatch: {
            const auto& hatch = static_cast<const CHatch&>(member);
            // The hatch's own points count as well as the objects in its list, each with its fixed
            // weight.
            return hatch.GetSize() + WeightOf(*hatch.HatchLines);
        }
        case kKindBlock: {
            const CMyObList* list = static_cast<const CBlock&>(member).SourceList;
            return list ? WeightOf(*list) : 0;
        }
        default: return 0;
    }
}

// A failed copy is skipped here, so that entry i of the sources still belongs to copy i.
void Note(const CStroke* copy, const CStroke* member, Sources* sources)
{
    if (copy && sources)
        sources->push_back(member);
}

}  // namespace

OwnedList Copied(const CMyObList& list, const CDPoint& displacement, Sources* sources)
{
    OwnedList copies;
    for (const CStroke* member : list)
        Note(copies.Add(std::unique_ptr<CStroke>(member->Copy(&displacement))), member, sources);
    copies->SpareFactors = list.SpareFactors;
    return copies;
}

OwnedList Magnified(const CMyObList& list, const CDPoint& factor, const CDPoint& base, int adapt,
                    Sources* sources)
{
    // With both factors 1 the base point has no influence, so a plain copy without displacement
    // gives the same places and also keeps SpareFactors.
    if (factor.x == 1 && factor.y == 1)
        return Copied(list, kOrigin, sources);
    OwnedList copies;
    for (const CStroke* member : list)
        Note(copies.Add(MagnifiedCopy(*member, factor, base, adapt)), member, sources);
    return copies;
}

void Draw(CMyObList& list, CDC* dc, CWnd* view, const CDPoint* offset, int mode)
{
    // The drawing loop would take the list for corrupt, and empty it.
    if (!std::all_of(list.begin(), list.end(), [](CStroke* each) { return HasValidLayer(*each); }))
        return;
    // The flag is shared by all strokes, so it is off just for this call and gets its old value
    // back on return.
    const ScopedValue noMarks(CStroke::bShowVertex, 0);
    list.SetStop(0);
    list.Draw(dc, view, offset, mode, 0);
}

// An empty list weighs 0. A two-point line beside a block that holds two such lines weighs 10 + (8
// + 20) = 38.
double WeightOf(const CMyObList& list)
{
    double weight = 0;
    for (const CStroke* member : list)
        weight += kWeightOfAnObject + WeightOfContents(*member);
    return weight;
}

}  // namespace members
