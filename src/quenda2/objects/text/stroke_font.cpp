/*
 * Turns a string into strokes, glyph by glyph, from one font and one string position held for the
 * whole process. After `OpenSfont` has succeeded, either `RegSfont` and repeated calls of
 * `GetSfont` hand out glyph bodies, or `Kv_disp` draws a whole string itself. Both find glyphs by
 * full-width code. Nothing here locks the shared state, so calls from several threads must not
 * overlap.
 */
#include "quenda2/objects/text/stroke_font.h"

#include <algorithm>
#include <memory>

#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/objects/text/alignment.h"
#include "quenda2/objects/text/full_width.h"
#include "quenda2/objects/text/stroke_font_file.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = -1;
constexpr double kCellSize = 100;

std::unique_ptr<StrokeFontFile> font;
/// What is left of the registered string.
const char* cursor = "";

/// Empty at the end of the string, which half a character is too.
std::string_view TakeCharacter()
{
    const std::size_t size = sjis::IsLeadByte(*cursor) ? 2 : 1;
    // The cursor stays put at the end, so further calls keep finding the end.
    if (cursor[0] == '\0' || cursor[size - 1] == '\0')
        return {};
    const std::string_view character(cursor, size);
    cursor += size;
    return character;
}

/// `place` maps a point of the cell to the paper.
template <class Place>
void DrawGlyph(CDC* dc, const CViewInfo* view, const GlyphBody& body, Place place)
{
    CDPoint at;
    bool penIsDown = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == kSfontPenDown || body[i] == kSfontPenUp) {
            penIsDown = body[i] == kSfontPenDown;
            continue;
        }
        const CDPoint from = place(at);
        // Moves are relative, so those with the pen up count as well: they set where the next
        // stroke begins.
        at.x += body[i];
        at.y += body[++i];
        const CDPoint to = place(at);
        if (penIsDown)
            MyLine(dc, view, &from, &to);
    }
}

}  // namespace

int OpenSfont(const char* path)
{
    if (!font) {
        font = StrokeFontFile::Open(path);
        cursor = "";
    }
    return font ? kSuccess : kFailure;
}

int CloseSfont()
{
    font.reset();
    return kSuccess;
}

int RegSfont(const char* text)
{
    cursor = text ? text : "";
    return kSuccess;
}

int GetSfont(int* kind, char* buffer)
{
    if (!font)
        return kFailure;
    // The character is taken before its glyph is read, so after a damaged glyph the next call goes
    // on with the following character.
    const std::string_view character = TakeCharacter();
    const auto body = character.empty() ? GlyphBody() : font->Read(FullWidthCode(character));
    if (!body)
        return kFailure;

    if (character.empty())
        *kind = kSfontEndOfString;
    else
        *kind = body->empty() ? kSfontNoGlyph : kSfontGlyph;
    // A body of 300 bytes gives 0x2C, 0x01. `Read` has already limited the body to what fits
    // behind these two bytes.
    buffer[0] = static_cast<char>(body->size() & 0xFF);
    buffer[1] = static_cast<char>(body->size() >> 8);
    std::copy(body->begin(), body->end(), buffer + kSfontLengthBytes);
    return kSuccess;
}

void Kv_disp(const CViewInfo* view, CDC* dc, const char* text, int draw, double x, double y,
             double charWidth, double charHeight, double space, double yStep, double angleDegrees,
             UINT position, double totalWidth)
{
    RegSfont("");
    if (!font || !text || !draw)
        return;

    const CDPoint origin(x, y);
    // The corner advances along a level line; the turn about `origin` is applied to each finished
    // point, so it covers the spacing and `yStep` too.
    CDPoint corner = origin + AlignedCorner(position, totalWidth, charHeight);
    for (const std::string_view character : sjis::Characters(text)) {
        const auto body = font->Read(FullWidthCode(character));
        if (!body)
            return;
        // A half-width character squeezes its full-width glyph: at a `charWidth` of 10, x = 50 in
        // the cell lies 2.5 from the corner instead of 5.
        const CDPoint size(character.size() == 2 ? charWidth : charWidth / 2, charHeight);
        DrawGlyph(dc, view, *body, [&](const CDPoint& inCell) {
            return Rotated(corner + inCell * size / kCellSize, ToRadians(angleDegrees), origin);
        });
        corner += CDPoint(size.x + space, yStep);
    }
}
