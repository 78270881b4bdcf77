#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/file.h"

/// The moves and pen marks of a glyph, as `GetSfont` hands them out.
using GlyphBody = std::vector<signed char>;

/// A stroke font file, read glyph by glyph.
///
/// It begins with a 32-bit offset for every code in three runs of double-byte codes. At its offset
/// a glyph is a row of 16-bit words, each a point on a grid of 128 steps: y in bits 0-6, x in bits
/// 7-13 and a pen code in bits 14-15. All numbers are little-endian.
class StrokeFontFile {
public:
    /// Null when the file cannot be opened.
    static std::unique_ptr<StrokeFontFile> Open(const CString& path);

    /// Empty for a code outside the runs. None for a glyph that cannot be read, or that would not
    /// fit a buffer of `kSfontBufferSize`.
    std::optional<GlyphBody> Read(unsigned code);

private:
    std::optional<GlyphBody> ReadEntry(unsigned entry);
    template <class Number>
    bool ReadNumber(Number& number);

    CFile file_;
};
