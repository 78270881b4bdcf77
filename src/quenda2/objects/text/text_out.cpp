#include "quenda2/objects/text/text_out.h"

#include "platform/base/code_page.h"
#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/text/enclosure.h"
#include "quenda2/objects/text/stroke_font.h"
#include "quenda2/objects/text/text.h"

namespace {

constexpr double kSmallestLegiblePixels = 4;

/// In tenths of a degree. A device whose y runs up turns its fonts the other way.
int Escapement(double angle, const CViewInfo& info)
{
    const bool clockwise = info.DcType != kDeviceScreen && info.DcType != kDeviceYDown;
    return TruncateToInt(ToDegrees(angle) * (clockwise ? -10 : 10));
}

LOGFONT FontOf(const CText& text, const CViewInfo& info)
{
    return {.lfHeight = TruncateToInt(text.CharHeight * info.UnitsPerMm()),
            .lfWidth = TruncateToInt(text.CharWidth * info.UnitsPerMm() / 2),
            .lfEscapement = Escapement(text.Angle, info),
            .lfCharSet = text.CharSet & 0xFF,
            .lfPitchAndFamily = FIXED_PITCH,
            .lfFaceName = text.FontName};
}

/// Each character is placed on its own, so that the text is as long as its outline in any font.
void DrawInNamedFont(CDC* dc, const CViewInfo& info, const CText& text)
{
    LOGFONT font = FontOf(text, info);
    if (font.lfHeight < 1 || font.lfWidth < 1)
        return;
    const ScopedSelection selection(dc, CFont(std::move(font)));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextAlign(TA_BOTTOM);

    const CDPoint along = UnitVector(text.Angle);
    const CDPoint corner = AlignedCorner(text.Position, text.GetWidth(), text.CharHeight);
    CDPoint at = text.Org + Rotated(corner, text.Angle);
    const CString shown = text.WithoutSymbolCode();
    for (const std::string_view character : sjis::Characters(shown.View())) {
        const CPoint place = info.PapToView(at);
        dc->TextOut(place.x, place.y, CString(character));
        const double width = character.size() == 2 ? text.CharWidth : text.CharWidth / 2;
        at += along * (width + text.CharSpace);
    }
}

void DrawInStrokeFont(CDC* dc, const CViewInfo& info, const CText& text)
{
    Kv_disp(&info, dc, text.WithoutSymbolCode(), 1, text.Org.x, text.Org.y, text.CharWidth,
            text.CharHeight, text.CharSpace, 0, ToDegrees(text.Angle), text.Position,
            text.GetWidth());
}

}  // namespace

void MyTextOut(CDC* dc, CWnd* view, CText* text, int asBox, int mode)
{
    const CViewInfo* info = text->GetViewInfo(view);
    if (!info || text->String.IsEmpty())
        return;
    text->SelectPen(dc, view, mode);
    if (text->IsTextWithSymbol()) {
        text->SetAngle(0.0);
        Enclosure(*text).Draw(dc, info);
    }

    const bool tooSmall = text->CharHeight * info->UnitsPerMm() < kSmallestLegiblePixels;
    if (info->DcType == kDeviceScreen && (asBox || tooSmall))
        text->GetRect()->Draw(dc, view, mode, &kOrigin, 1);
    else if (text->CharSet == kCharsetStrokeFont)
        DrawInStrokeFont(dc, *info, *text);
    else
        DrawInNamedFont(dc, *info, *text);
}
