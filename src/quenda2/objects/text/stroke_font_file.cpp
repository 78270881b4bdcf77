/*
 * Finds a glyph by its code and unpacks its words into moves and pen marks. `Read` maps the code
 * to a table entry, `ReadEntry` follows the offset stored there, and `GlyphBuilder` takes the
 * words one by one until one ends the glyph. An empty body means that the code has no entry, while
 * no value means that reading failed.
 */
#include "quenda2/objects/text/stroke_font_file.h"

#include "platform/base/device_geometry.h"
#include "quenda2/objects/text/stroke_font.h"

namespace {

struct CodeRun {
    unsigned first;
    unsigned last;
};
constexpr CodeRun kCodeRuns[] = {{0x8140, 0x84BE}, {0x8740, 0x9FFC}, {0xE040, 0xEAA2}};

enum PenCode : unsigned { kGoOn, kEndStroke, kEndGlyph, kCloseHere };

constexpr std::size_t kMaxBodySize = kSfontBufferSize - kSfontLengthBytes;

std::optional<unsigned> EntryOf(unsigned code)
{
    unsigned entriesBefore = 0;
    for (const CodeRun& run : kCodeRuns) {
        if (code >= run.first && code <= run.last)
            return entriesBefore + code - run.first;
        // The runs lie back to back in the table: the first holds 895 codes, so 0x8740 is entry
        // 895 and its offset stands at byte 3580.
        entriesBefore += run.last - run.first + 1;
    }
    return std::nullopt;
}

/// From the file's 128 steps to 96, so that no move is as long as a pen mark.
int Coordinate(unsigned bits)
{
    // The highest step, 127, becomes 95, so the difference of two coordinates stays within -95 to
    // 95.
    return static_cast<int>(bits & 0x7F) * 96 / 128;
}

/// Turns the words of a glyph into its body.
class GlyphBuilder {
public:
    GlyphBody body;

    /// Returns whether the word ends the glyph.
    bool Add(WORD word)
    {
        // The move to the first point of a stroke precedes the pen-down mark, so it draws nothing.
        // In a new glyph, a stroke from (32, 32) to (96, 32) becomes 24, 24, 100, 48, 0, -100.
        MoveTo({Coordinate(word >> 7), Coordinate(word)});
        if (!inStroke_)
            body.push_back(kSfontPenDown);
        inStroke_ = true;

        const unsigned pen = word >> 14;
        // The point is only remembered here; the line back to it is added when the stroke ends.
        closes_ = closes_ || pen == kCloseHere;
        if (pen == kCloseHere)
            closeAt_ = at_;
        else if (pen != kGoOn)
            EndStroke();
        return pen == kEndGlyph;
    }

private:
    void MoveTo(CPoint p)
    {
        body.push_back(static_cast<signed char>(p.x - at_.x));
        body.push_back(static_cast<signed char>(p.y - at_.y));
        at_ = p;
    }

    void EndStroke()
    {
        if (closes_)
            MoveTo(closeAt_);
        body.push_back(kSfontPenUp);
        closes_ = false;
        inStroke_ = false;
    }

    CPoint at_;
    CPoint closeAt_;
    bool closes_ = false;
    bool inStroke_ = false;
};

}  // namespace

std::unique_ptr<StrokeFontFile> StrokeFontFile::Open(const CString& path)
{
    auto font = std::make_unique<StrokeFontFile>();
    return font->file_.Open(path, CFile::modeRead | CFile::typeBinary) ? std::move(font) : nullptr;
}

template <class Number>
bool StrokeFontFile::ReadNumber(Number& number)
{
    // The bytes are taken as they are, which relies on a little-endian processor. A short read
    // counts as failure.
    return file_.Read(&number, sizeof number) == sizeof number;
}

std::optional<GlyphBody> StrokeFontFile::Read(unsigned code)
{
    const auto entry = EntryOf(code);
    if (!entry)
        return GlyphBody();
    try {
        return ReadEntry(*entry);
    } catch (const CFileException&) {
        return std::nullopt;
    }
}

std::optional<GlyphBody> StrokeFontFile::ReadEntry(unsigned entry)
{
    DWORD offset = 0;
    file_.Seek(static_cast<LONGLONG>(entry * sizeof offset), CFile::begin);
    if (!ReadNumber(offset))
        return std::nullopt;
    file_.Seek(offset, CFile::begin);

    GlyphBuilder glyph;
    for (WORD word = 0; ReadNumber(word);) {
        const bool isComplete = glyph.Add(word);
        // Tested after every word, so a glyph without an end mark stops here or at the end of the
        // file, and gives no value.
        if (glyph.body.size() > kMaxBodySize)
            break;
        if (isComplete)
            return std::move(glyph.body);
    }
    return std::nullopt;
}
