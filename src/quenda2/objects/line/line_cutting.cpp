/*
 * Divides a line into new lines that take its properties, while its own vertices stay as they are.
 * `Cut` works at free points and relies on `SortPoints` for the segment index that each one
 * carries in its flag. The other methods divide at vertices, and copy the vertex at a division
 * into both parts.
 */
#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/line/run_geometry.h"

namespace {

/// The vertices from `first` to `last`, both included.
std::unique_ptr<CLine> PartOf(const CLine& line, int first, int last)
{
    auto part = std::make_unique<CLine>(&line);
    for (int i = first; i <= last; ++i)
        part->AddPt(*line.GetPt(i));
    return part;
}

}  // namespace

CMyObList* CLine::Cut(CDPArray* points)
{
    OwnedList pieces;
    if (points && !points->IsEmpty() && GetSize() >= 2) {
        SortPoints(points);
        std::vector<RunCut> cuts;
        for (const CDPoint* cut : *points)
            cuts.push_back({static_cast<int>(cut->flag), *cut});
        for (const std::vector<CDPoint>& piece : PiecesOf(Points, cuts))
            pieces.Add(LineThrough(piece, *this));
    }
    if (pieces->IsEmpty())
        pieces.Add(CopyOf(*this));
    return pieces.release();
}

void CLine::MakeCut(int index, CStroke*& first, CStroke*& second)
{
    const int last = GetSize() - 1;
    if (last < 1)
        return;
    if (last == 1 || index == 0 || index == last) {
        first = Copy(&kOrigin);
        second = nullptr;
        return;
    }
    // With four vertices and an `index` of 1, the parts run from 0 to 1 and from 1 to 3. An index
    // outside the line raises its exception here, before either output is set.
    std::unique_ptr<CLine> head = PartOf(*this, 0, index);
    second = PartOf(*this, index, last).release();
    first = head.release();
}

void CLine::Separate(CMyObList* list) const
{
    OwnedList segments;
    for (int i = 1; i < GetSize(); ++i)
        segments.Add(PartOf(*this, i - 1, i));
    segments.MoveTo(*list);
}

void CLine::Separate2(CPtrArray* array) const
{
    OwnedList segments;
    Separate(segments.get());
    // Adds before it removes, so that the segment still has an owner if `Add` throws.
    for (; !segments->IsEmpty(); segments->RemoveHead())
        array->Add(static_cast<CLine*>(segments->GetFirstStroke()));
}
