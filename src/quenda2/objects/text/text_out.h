#pragma once

#include "quenda2/export.h"

class CDC;
class CText;
class CWnd;

/// Draws a text of one line with its pen for `mode`, and the symbol that encloses it, if any: such
/// a text is turned level for good. On the screen only the outline stands for the characters when
/// `asBox` is set or they are too small to read.
QUENDA2_API void MyTextOut(CDC* dc, CWnd* view, CText* text, int asBox, int mode);
