#pragma once

#include "platform/base/types.h"
#include "quenda2/export.h"

class CDC;
class CViewInfo;

// The stroke font draws characters as lines, for plotters. The host supplies the font file and
// opens it; there is one for the whole process. Results are 0 for success and -1 for failure.

/// The size of the buffer that `GetSfont` fills.
constexpr int kSfontBufferSize = 4096;

// A glyph in that buffer is the length of its body, in two bytes with the low one first, and then
// the body: signed moves (dx, dy) from the corner of a cell 100 units square, and these two marks.
constexpr int kSfontLengthBytes = 2;
constexpr signed char kSfontPenDown = 100;
constexpr signed char kSfontPenUp = -100;

/// What `GetSfont` found.
enum SfontKind : int { kSfontGlyph = 1, kSfontEndOfString, kSfontNoGlyph };

/// Leaves a font that is open already as it is.
QUENDA2_API int OpenSfont(const char* path);
QUENDA2_API int CloseSfont();

/// Makes `text` the string that `GetSfont` walks. It is not copied, and must live that long.
QUENDA2_API int RegSfont(const char* text);
/// Reads the glyph of the next character into `buffer`, of `kSfontBufferSize` bytes. A half-width
/// character has the glyph of its full-width form. Fails without an open font, and for a glyph
/// that is damaged or too long for the buffer.
QUENDA2_API int GetSfont(int* kind, char* buffer);

/// Draws `text` with the selected pen, if `draw` is set. The string of `GetSfont` is at its end
/// afterwards.
///
/// Lengths are paper millimetres. The text is aligned to (x, y) by the `TextAlignment` bits and its
/// `totalWidth`, and turned about that point. Each character stands `yStep` above the one before.
QUENDA2_API void Kv_disp(const CViewInfo* view, CDC* dc, const char* text, int draw, double x,
                         double y, double charWidth, double charHeight, double space, double yStep,
                         double angleDegrees, UINT position, double totalWidth);
