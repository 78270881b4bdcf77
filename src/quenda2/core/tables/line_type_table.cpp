/*
 * Finds, registers and copies the line types of a table, matching them by colour, width, style and
 * dashes. The searches share `FindFrom`, which gives the first match or -1. Those named `find_`,
 * and `RegistLineType` through them, also move `Current`; the `SerchIndex` overloads and
 * `MakeConvertTable` leave it alone. When `Current` names no entry, `GetLtype` falls back to the
 * line type of the active layer. The table owns its entries: `Adopt` takes one over and
 * `InitLType` deletes them.
 */
#include "quenda2/core/tables/line_type_table.h"

#include <algorithm>
#include <vector>

#include "platform/base/items_as.h"
#include "platform/base/numbers.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/tables/layer_table.h"

namespace {

constexpr int kNotFound = -1;
// Three pairs take six of the eight lengths, as many as the longest default pattern.
constexpr int kMostRegisteredPairs = 3;

// Skips empty slots. A start past the end finds nothing; a negative one has to be kept out by the
// caller.
template <class Fits>
int FindFrom(const CLTypeArray& table, int start, Fits fits)
{
    for (int index = start; index < table.GetSize(); ++index) {
        if (const CLineType2* candidate = table.At(index); candidate && fits(*candidate))
            return index;
    }
    return kNotFound;
}

template <class Fits>
int FindMovingCurrent(CLTypeArray& table, Fits fits)
{
    const int found = FindFrom(table, 0, fits);
    // After a miss the last entry becomes current. An empty table keeps its `Current`.
    if (!table.IsEmpty())
        table.SetCurrent(found == kNotFound ? table.GetSize() - 1 : found);
    return found;
}

// Leaves out name, width class and dash lengths; callers add what else they need. Widths must be
// exactly equal.
bool LookAlike(const CLineType2& a, const CLineType2& b)
{
    return a.Color == b.Color && a.RevColor == b.RevColor && a.WidthMm == b.WidthMm &&
           a.Type == b.Type;
}

// `RegistLineType` stores white as black, so the search has to make the same change to find such
// an entry again.
COLORREF BlackForWhite(COLORREF colour)
{
    return colour == kWhite ? kBlack : colour;
}

double LengthAt(std::size_t position, const double* dashes, const double* gaps)
{
    // Positions 0, 1, 2, 3 are dashes[0], gaps[0], dashes[1], gaps[1].
    return (position % 2 == 0 ? dashes : gaps)[position / 2];
}

bool HasPairs(const CLineType2& lineType, int pairs, const double* dashes, const double* gaps)
{
    const std::span<const double> pattern = lineType.Pattern();
    // Doubled in 64 bits, so that a huge `pairs` cannot overflow. A negative one matches nothing.
    if (std::ssize(pattern) != 2 * LONGLONG{pairs})
        return false;
    for (std::size_t position = 0; position < pattern.size(); ++position) {
        if (pattern[position] != LengthAt(position, dashes, gaps))
            return false;
    }
    return true;
}

int StyleOfPairs(int pairs, const double* dashes)
{
    constexpr double kShortestDash = 2.0;
    switch (pairs) {
        case 0: return kStyleSolid;
        // A dash of 1.5 mm makes a dotted line, one of 2 mm a dashed one. With no pairs the arrays
        // are not read and may be null.
        case 1: return dashes[0] < kShortestDash ? kStyleDotted : kStyleDashed;
        case 2: return kStyleDashDot;
        default: return kStyleDashDotDot;
    }
}

}  // namespace

CLineType2* CLTypeArray::GetLtype() const
{
    if (Current >= 0 && Current < GetSize())
        return At(Current);
    // Reached after `InitLType`, for one, which sets `Current` to -1. Without layers or an active
    // layer the result is null.
    const CLayerActivation* layers = LayersOf(_GetCurrentView());
    const CLayer* active = layers ? layers->GetLayer(layers->GetActive()) : nullptr;
    return active ? At(active->GetDependLinetypeId()) : nullptr;
}

CLineType2* CLTypeArray::GetLtype(int index)
{
    // Stored even when there is no such entry; the active layer's line type is then returned.
    Current = index;
    return GetLtype();
}

int CLTypeArray::Adopt(std::unique_ptr<CLineType2> lineType)
{
    // The slot is made while `lineType` still owns the object, so a failure to grow the table does
    // not leak it.
    const int index = Add(nullptr);
    SetAt(index, lineType.release());
    return index;
}

void CLTypeArray::InitLType()
{
    for (const CObject* lineType : *this)
        delete lineType;
    RemoveAll();
    // The old index would otherwise pick an entry of whatever is filled in next.
    Current = -1;
}

void CLTypeArray::SetSequentialID()
{
    for (int index = 0; index < GetSize(); ++index) {
        // Empty slots use up a number, so an id is always the position.
        if (CLineType2* lineType = At(index))
            lineType->Id = index;
    }
}

CLTypeArray* CLTypeArray::Copy()
{
    // The table would not delete the copies if making a later one failed.
    std::vector<std::unique_ptr<CLineType2>> copies;
    copies.reserve(static_cast<std::size_t>(GetSize()));
    // An empty slot is copied as a default line type without pens, which keeps the positions the
    // same in both tables.
    for (int index = 0; index < GetSize(); ++index)
        copies.push_back(std::make_unique<CLineType2>(GetLtype(index)));

    auto table = std::make_unique<CLTypeArray>();
    table->Reserve(copies.size());
    for (auto& copy : copies)
        table->Adopt(std::move(copy));
    table->Current = Current;
    // The caller owns the new table.
    return table.release();
}

int CLTypeArray::SerchIndex2(const CLineType2* like) const
{
    return SerchIndex(like, 0, TRUE, FALSE);
}

int CLTypeArray::SerchIndex(const CLineType2* like, int start, int withPattern, int withName) const
{
    if (!like || start < 0)
        return kNotFound;
    // Any `withPattern` but 0 counts, while `withName` has to be 1. To find the next match, start
    // one past the last.
    return FindFrom(*this, start, [&](const CLineType2& candidate) {
        return LookAlike(candidate, *like) && (withName != 1 || candidate.Name == like->Name) &&
               (!withPattern || candidate.HasPatternOf(*like));
    });
}

int CLTypeArray::SerchIndex(int id, int /*unused*/) const
{
    // Ids need not be unique, since registered line types begin with 0; the first match wins.
    return FindFrom(*this, 0, [id](const CLineType2& candidate) { return candidate.Id == id; });
}

void CLTypeArray::MakeConvertTable(const CLTypeArray* other, int* table) const
{
    if (!other)
        return;
    // `table` needs room for one number per entry of `other`; -1 marks those without a
    // counterpart. Only the number of lengths is compared, so 5, 1 matches 3, 2.
    for (const CLineType2* like : ItemsAs<CLineType2>(*other)) {
        *table++ = FindFrom(*this, 0, [like](const CLineType2& candidate) {
            return like && LookAlike(candidate, *like) && candidate.SegCount == like->SegCount;
        });
    }
}

int CLTypeArray::find_samecolor_linetype(COLORREF colour, int reverse)
{
    return FindMovingCurrent(*this, [&](const CLineType2& candidate) {
        // Looks at the pen, so a changed colour field counts only after `CreatePenDirect`.
        return (reverse ? candidate.RevPen : candidate.Pen).Color() == colour;
    });
}

int CLTypeArray::find_same_linetype(const CString& /*name*/, COLORREF colour, double widthMm,
                                    int pairs, const double* dashes, const double* gaps)
{
    return FindMovingCurrent(*this, [&](const CLineType2& candidate) {
        return candidate.Pen.Color() == BlackForWhite(colour) && candidate.WidthMm == widthMm &&
               HasPairs(candidate, pairs, dashes, gaps);
    });
}

int CLTypeArray::RegistLineType(const CString& name, COLORREF colour, double widthMm, int pairs,
                                const double* dashes, const double* gaps)
{
    // Before the search, so that it looks for what would be stored. Otherwise a line type with
    // five pairs would never be found again, and each call would add another.
    pairs = std::clamp(pairs, 0, kMostRegisteredPairs);
    const int found = find_same_linetype(name, colour, widthMm, pairs, dashes, gaps);
    if (found != kNotFound)
        return found;

    const int count = 2 * pairs;
    double lengths[CLineType2::kMaxSegments] = {};
    for (std::size_t position = 0; position < static_cast<std::size_t>(count); ++position)
        lengths[position] = LengthAt(position, dashes, gaps);
    constexpr int kWidestClass = 5;
    // 0.35 mm gives 0, raised to 1; 1 mm gives 2; 3 mm gives 6, lowered to 5. The exact width is
    // kept beside it.
    const int widthIndex = std::clamp(TruncateToInt(widthMm * 2), 1, kWidestClass);
    // Black and white both end up as black with white in reverse; other colours are their own
    // reverse.
    const COLORREF revColour = colour == kBlack ? kWhite : colour;
    return Adopt(std::make_unique<CLineType2>(name, StyleOfPairs(pairs, dashes), widthIndex,
                                              widthMm, BlackForWhite(colour), revColour, count,
                                              lengths, 0));
}
