#pragma once

#include <utility>

#include "platform/base/string.h"

constexpr int SHIFTJIS_CHARSET = 128;
constexpr int FIXED_PITCH = 1;

/// What is asked of a font. Sizes are in device units.
struct LOGFONT {
    /// Above 0 the height of a line, below 0 that of the em square; 0 is the size of dialog text.
    int lfHeight = 0;
    /// The width of a single-byte character; 0 keeps the face's own proportions.
    int lfWidth = 0;
    /// Tenths of a degree: counter-clockwise on the page where y runs down, clockwise where it runs
    /// up, as on the printer.
    int lfEscapement = 0;
    int lfCharSet = SHIFTJIS_CHARSET;  ///< Carried only: all text is code page 932.
    /// `FIXED_PITCH` decides what stands in for a face that is not installed.
    int lfPitchAndFamily = 0;
    CString lfFaceName = {};

    bool operator==(const LOGFONT&) const = default;
};

/// How text is drawn. A plain value: it needs no display, and a device context copies it.
class CFont {
public:
    /// The font of dialog text.
    CFont() = default;
    explicit CFont(LOGFONT font) : font_(std::move(font)) {}
    bool operator==(const CFont&) const = default;

    const LOGFONT& LogFont() const { return font_; }

private:
    LOGFONT font_;
};
