/*
 * Draws a text line by line through `MyTextOut`, or just its outline while it is being turned or
 * mirrored. `Draw` displaces the text itself for the time of the drawing, so that layout and line
 * splitting need no offset of their own.
 */
#include "platform/base/scoped_value.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/text/text.h"
#include "quenda2/objects/text/text_out.h"

namespace {

void DrawLines(CText& text, CDC* dc, CWnd* view, int mode)
{
    const int asBox = mode == kDrawPreview;
    if (!text.IsMultilineText()) {
        MyTextOut(dc, view, &text, asBox, mode);
        return;
    }
    const OwnedList lines(text.SeparateByLRLF());
    for (CStroke* line : lines)
        MyTextOut(dc, view, static_cast<CText*>(line), asBox, mode);
}

}  // namespace

void CText::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int /*whole*/)
{
    {
        // `Org` is restored at the closing brace, before the second `RecalcRect`, which then takes
        // the outline back with it.
        const ScopedValue displaced(Org, Org + *offset);
        RecalcRect();
        DrawLines(*this, dc, view, mode);
    }
    RecalcRect();
}

void CText::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole)
{
    Rect.DrawRot(dc, view, centre, angle, whole);
}

void CText::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole)
{
    Rect.DrawMirror(dc, view, axis, whole);
}
