/*
 * Reads a canvas back pixel by pixel, each row from left to right and the rows from the top down.
 * The text, the count and the box all use the same walk and differ just in the visitor that they
 * hand to it.
 */
#include "support/canvas.h"

namespace {

char LetterOf(COLORREF colour)
{
    switch (colour) {
        case kWhite: return '.';
        case kBlack: return '#';
        case RGB(255, 0, 0): return 'R';
        case RGB(0, 255, 0): return 'G';
        case RGB(0, 0, 255): return 'B';
        default: return '?';
    }
}

template <class Visit>
void ForEachPixel(const Canvas& canvas, Visit visit)
{
    const CSize size = canvas.GetSize();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            visit(CPoint(x, y), canvas.GetPixel(x, y));
    }
}

}  // namespace

std::vector<std::string> Canvas::Rows() const
{
    std::vector<std::string> rows(GetSize().cy);
    ForEachPixel(*this, [&](CPoint at, COLORREF pixel) { rows[at.y] += LetterOf(pixel); });
    return rows;
}

int Canvas::Count(COLORREF colour) const
{
    int count = 0;
    ForEachPixel(*this, [&](CPoint, COLORREF pixel) { count += pixel == colour; });
    return count;
}

CRect Canvas::InkBox() const
{
    CRect box;
    ForEachPixel(*this, [&](CPoint at, COLORREF pixel) {
        // Each pixel is a box of one by one, so the right and bottom edges lie one past the ink:
        // pixels at (2, 3) and (5, 4) give (2, 3)-(6, 5).
        if (pixel != kWhite)
            box = box | CRect(at, CSize(1, 1));
    });
    return box;
}
