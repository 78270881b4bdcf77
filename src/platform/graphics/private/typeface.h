#pragma once

#include "platform/graphics/graphics_device.h"

class QPainter;

/// What text is drawn on.
enum class TextTarget {
    kScreen,  ///< Glyphs are fitted to the pixels; y runs down.
    kPaper,   ///< Glyphs keep their designed shape; y runs up.
};

CSize MeasureText(const CFont& font, const CString& text, TextTarget target);

/// Draws with the state's font, colours and alignment. Text that lies outside `clip` costs little.
void PaintText(QPainter& painter, TextTarget target, const DrawingState& state, CPoint at,
               const CString& text, const CRect& clip);
