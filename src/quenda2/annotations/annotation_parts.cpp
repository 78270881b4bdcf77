/*
 * Does the work that annotations share on their texts, marks and lines: creating, copying,
 * resizing and exploding them, setting their line types and testing points against them. Pieces
 * and copies pass to the caller, who owns them from then on.
 */
#include "quenda2/annotations/annotation_parts.h"

#include <cmath>
#include <limits>

#include "platform/windows/window.h"
#include "quenda2/annotations/dimensions/dimension.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/tables/line_type_table.h"

std::unique_ptr<CText> NewAnnotationText(double spacing, double size)
{
    constexpr CDPoint kUnplaced(std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::max());
    auto text =
        std::make_unique<CText>("", kUnplaced, CSizeObj::defTextXSize * size,
                                CSizeObj::defTextYSize * size, spacing, 0, kAnnotationAlignment);
    text->FontName = CSizeObj::defTextFont;
    text->CharSet = CSizeObj::defTextCharset;
    return text;
}

void TakeHostLineType(CStroke& owner)
{
    // Without a view, `owner` keeps the line type it had.
    if (CWnd* view = _GetCurrentView())
        owner.SetProperty(kPropLineType, static_cast<int>(view->SendMessage(WM_GETSIZELTYPE)));
}

void TakeHostSecondLineType(CStroke& owner)
{
    if (CWnd* view = _GetCurrentView()) {
        owner.Set2ndProperty(kPropLineType,
                             static_cast<int>(view->SendMessage(WM_GETSIZETEXTLTYPE)));
    }
}

void ConvertSecondLineTypeToId(CStroke& owner, CLTypeArray* table)
{
    if (!table)
        return;
    // A position past the end falls back to entry 0: in a table of 5, position 4 finds its own
    // entry and 7 finds the first. Run this once only, since a second run would take the ID for a
    // position.
    const int position = owner.Get2ndProperty(kPropLineType);
    const CLineType2* lineType = table->At(position < table->GetSize() ? position : 0);
    owner.Set2ndProperty(kPropLineType, lineType ? lineType->Id : kByLayer);
}

CLine* CopyOfPart(const CLine* part)
{
    return part ? CopyOf(*part).release() : nullptr;
}

void MagnifyMark(CMarkPoint* mark, double factor)
{
    if (mark)
        mark->MarkLength *= std::abs(factor);
}

void AppendExploded(OwnedList& pieces, CStroke* part, int group)
{
    if (!part)
        return;
    OwnedList own(part->TransformIntoLines());
    // The group has to be set before `Append`, which takes the pieces out of `own`. A part may
    // also explode into nothing, and then there is no first piece.
    if (!own->IsEmpty())
        (*own.begin())->SetProperty(kPropGroup, group);
    pieces.Append(std::move(own));
}

bool IsInsideText(CText* text, const CDPoint& p)
{
    if (!HasString(text))
        return false;
    text->RecalcRect();
    return text->Rect.Encloses(p);
}

double TextDistanceFrom(const CDPoint& a, const CDPoint& b, const CDPoint& p, bool readsForwards)
{
    CDPoint foot;
    CrossLP(&a, &b, &p, foot);
    // For `a` (0, 0), `b` (10, 0) and `p` (5, 3) the cross product is 30, so `p` is on the left.
    // The result is 3 if the text reads forwards and -3 if it reads backwards.
    const bool isOnLeft = Cross(b - a, p - a) >= 0;
    return isOnLeft == readsForwards ? Hypot(p, foot) : -Hypot(p, foot);
}
