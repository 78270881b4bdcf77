#pragma once

#include <string>
#include <vector>

#include "platform/graphics/memory_dc.h"

/// Real pixels to draw on, white at first.
class Canvas : public MemoryDC {
public:
    Canvas(int width, int height) : MemoryDC({width, height}) {}

    /// The picture as text, a string for each row: '.' white, '#' black, 'R', 'G' and 'B' the pure
    /// colours, '?' any other.
    std::vector<std::string> Rows() const;
    int Count(COLORREF colour) const;
    /// The smallest box round all that is not white; empty when there is nothing.
    CRect InkBox() const;
};
