#pragma once

#include "quenda2/export.h"

class CMyObList;

/// Appends to `faces` the closed, counter-clockwise line round each area that `strokes` enclose.
/// The new lines are the caller's and have the host's properties for new objects.
///
/// Only polylines bound a face, and objects that are cut into polylines. A shape inside another
/// gives a face of its own and makes no hole in the outer one.
QUENDA2_API void MakePolygon(const CMyObList* strokes, int /*unused*/, CMyObList* faces);
