#include <utility>

#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"

namespace {

/// Gathers the pieces of a line as it is walked from start to end.
class PieceBuilder {
public:
    explicit PieceBuilder(const CLine& line)
        : line_(line), piece_(LineThrough({*line.GetFirstPoint()}, line))
    {}

    bool IsAt(const CDPoint& p) const { return p == *piece_->GetLastPoint(); }
    void GoTo(const CDPoint& p)
    {
        if (!IsAt(p))
            piece_->AddPt(p);
    }
    void CutHere()
    {
        if (piece_->GetSize() > 1)
            pieces_.Add(std::exchange(piece_, LineThrough({*piece_->GetLastPoint()}, line_)));
    }
    /// A line that has no length at all still gives a piece.
    OwnedList Finish() &&
    {
        if (piece_->GetSize() > 1 || pieces_->IsEmpty())
            pieces_.Add(std::move(piece_));
        return std::move(pieces_);
    }

private:
    const CLine& line_;
    std::unique_ptr<CLine> piece_;
    OwnedList pieces_;
};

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
    if (!points || points->IsEmpty() || GetSize() < 2) {
        OwnedList whole;
        whole.Add(CopyOf(*this));
        return whole.release();
    }

    SortPoints(points);
    PieceBuilder pieces(*this);
    auto cut = points->begin();
    for (int vertex = 0; vertex < GetSize(); ++vertex) {
        pieces.GoTo(*GetPt(vertex));
        const bool isInner = 0 < vertex && vertex < GetSize() - 1;
        if (isInner && cut != points->end() && pieces.IsAt(**cut)) {
            pieces.CutHere();
            ++cut;
        }
        for (; cut != points->end() && (*cut)->flag <= vertex; ++cut) {
            if (!pieces.IsAt(**cut)) {
                pieces.GoTo(**cut);
                pieces.CutHere();
            }
        }
    }
    return std::move(pieces).Finish().release();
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
    for (; !segments->IsEmpty(); segments->RemoveHead())
        array->Add(static_cast<CLine*>(segments->GetFirstStroke()));
}
