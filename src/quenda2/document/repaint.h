#pragma once

#include "quenda2/core/object_list.h"

/// The area of the objects selected at `level`, or at any level for 0. Empty unless `redraw` is 1.
CRect AreaToRedraw(int redraw, const CMyObList& list, int level);

/// Has the current view, if there is one, erase and paint the area anew.
void Repaint(const CRect& area);
