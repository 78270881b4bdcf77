#pragma once

#include "quenda2/core/object_list.h"

/// The tile of a pattern file. Its objects are centred on the origin.
struct PatternTile {
    OwnedList objects;
    CDPoint size;
};

/// Reads a pattern file: a preview bitmap, the tile's box and an object list of version 100. It
/// raises when it cannot. Either way the host is back at its own version afterwards.
PatternTile ReadPatternFile(const CString& path);
