#pragma once

#include <memory>

#include "platform/base/archive.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/text/text.h"

class CLTypeArray;
class CMarkPoint;

// What dimensions and leaders do alike with their parts: the marks, texts and lines that they own
// through public pointers, any of which may be null.

/// Centred, and standing on the origin.
constexpr UINT kAnnotationAlignment = kAlignCentre | UINT{kAlignBottom};

/// An empty text in the font of the `CSizeObj` defaults, at `size` times their character size.
std::unique_ptr<CText> NewAnnotationText(double spacing, double size = 1);

/// Gives `owner` the current view's line type for the lines of annotations, if there is a view.
void TakeHostLineType(CStroke& owner);
/// The same for the second line type: that of texts and marks.
void TakeHostSecondLineType(CStroke& owner);
/// Turns the second line type of `owner` from a position in `table` into the ID found there.
void ConvertSecondLineTypeToId(CStroke& owner, CLTypeArray* table);

/// A copy of a mark or a text, which the caller owns; null for null.
template <class Part>
Part* CopyOfPart(const Part* part)
{
    return part ? std::make_unique<Part>(part).release() : nullptr;
}
/// The same for a line, whose constructor would leave out the vertices.
CLine* CopyOfPart(const CLine* part);

/// Deletes `part` and puts `replacement` in its place.
template <class Part>
void ReplacePart(Part*& part, std::unique_ptr<Part> replacement)
{
    const std::unique_ptr<Part> old(part);
    part = replacement.release();
}

/// Replaces a text or a line with its own `CopyMagnify`.
template <class Part>
void MagnifyPart(Part*& part, const CDPoint& factor, const CDPoint& base, int adapt)
{
    if (part) {
        auto* magnified = static_cast<Part*>(part->CopyMagnify(factor, &base, adapt));
        ReplacePart(part, std::unique_ptr<Part>(magnified));
    }
}

/// Changes the size of a mark. A factor that reflects does not turn it inside out.
void MagnifyMark(CMarkPoint* mark, double factor);

/// A part in an archive: a flag that says whether it is there and, further on, its record.
///
///     StoredPart text(SizeText);
///     ar.Transfer(text.isPresent, TextDist);
///     text.Serialize(ar);
///
/// Loading leaves a part as it is when the archive has none.
template <class Part>
class StoredPart {
public:
    int isPresent;

    explicit StoredPart(Part*& part) : isPresent(part != nullptr), part_(part) {}

    void Serialize(CArchive& ar)
    {
        if (!isPresent)
            return;
        if (!part_)
            ReplacePart(part_, std::make_unique<Part>());
        part_->Serialize(ar);
    }

private:
    Part*& part_;
};

/// Appends the pieces of `part`, and puts the first of them into `group`.
void AppendExploded(OwnedList& pieces, CStroke* part, int group);

inline bool HasString(const CText* text)
{
    return text && !text->String.IsEmpty();
}

/// Whether `p` lies in the outline of `text`, which it first brings up to date.
bool IsInsideText(CText* text, const CDPoint& p);

/// The `TextDist` of a text at `p` beside the line from `a` to `b`: its distance from that line,
/// positive on the upper side as the text is read. `readsForwards` says that the layout runs the
/// text from `a` towards `b`; asking the layout's own rule keeps a text where it was dropped.
double TextDistanceFrom(const CDPoint& a, const CDPoint& b, const CDPoint& p, bool readsForwards);
