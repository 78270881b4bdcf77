#pragma once

#include <span>
#include <vector>

#include "platform/graphics/bitmap.h"

// The run-length forms RLE4 and RLE8, for bitmaps of 4 and 8 bits. They start at the bottom row.

std::vector<BYTE> PackRuns(const CBitmap& bitmap);

/// Pixels outside the bitmap are dropped, and data that is cut off ends there.
void UnpackRuns(std::span<const BYTE> packed, CBitmap& bitmap);
