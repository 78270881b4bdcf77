#pragma once

#include "platform/base/string.h"

// Both show all that lies on visible layers, as large as fits, and leave the document's views and
// its selection as they are.

namespace host {

class DrawingDocument;

/// Prints on one A3 sheet, with lines of their real widths.
void PrintToPdf(DrawingDocument& document, const CString& path);

/// Draws as on a screen that is an A3 sheet at 150 pixels to the inch.
void DrawToPng(DrawingDocument& document, const CString& path);

}  // namespace host
