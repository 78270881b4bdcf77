/*
 * Keeps pixels in one block of padded rows and reads or changes them by coordinates. `RowOffset`
 * alone knows the order of rows in memory; pixel access and the block copies reach it through
 * `Row`, so they work alike for both orders. Depths up to 8 bits go through `IndexPlace` and the
 * colour table, deeper ones straight to the bytes. `Create` has to succeed before rows or indices
 * are used, since these are not checked against the size.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>

namespace {

constexpr int kMaxIndexBits = 8;
constexpr BYTE kOpaque = 0xFF;

std::vector<COLORREF> GreyScale(int count)
{
    std::vector<COLORREF> colours;
    for (int i = 0; i < count; ++i) {
        // Needs at least two entries. With 16 the step is 17, giving 0, 17, 34 and so on to 255.
        const int level = i * 255 / (count - 1);
        colours.push_back(RGB(level, level, level));
    }
    return colours;
}

COLORREF FromFiveBitComponents(int pixel)
{
    // Stretches 0 to 31 over 0 to 255, rounding down: 16 gives 131.
    const auto component = [pixel](int shift) { return (pixel >> shift & 31) * 255 / 31; };
    return RGB(component(10), component(5), component(0));
}

/// Where an index lies in its row: the leftmost pixel has the high bits of a byte.
struct IndexPlace {
    // At 4 bits, x = 3 gives byte 1, shift 0 and mask 15: the low half of the second byte.
    IndexPlace(int x, int bits)
        : byte(static_cast<std::size_t>(x) * bits / 8),
          shift(8 - bits - x % (8 / bits) * bits),
          mask((1 << bits) - 1)
    {}

    std::size_t byte;
    int shift;
    int mask;
};

// Never more than `RowSize`, so a copy of this length stays within a row. Three pixels of 24 bits
// take 10 bytes here and 12 there.
std::size_t WordAlignedRowSize(int width, int bitsPerPixel)
{
    return (static_cast<std::size_t>(width) * bitsPerPixel + 15) / 16 * 2;
}

}  // namespace

bool CBitmap::CanCreate(int width, int height, int bitsPerPixel)
{
    constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
    // The product is formed in 64 bits, since two large `int` sides would overflow before the
    // comparison.
    return width > 0 && height > 0 && LONGLONG{width} * height <= kMaxPixels &&
           std::ranges::count(kDepths, bitsPerPixel) > 0;
}

std::size_t CBitmap::RowSize(int width, int bitsPerPixel)
{
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

BOOL CBitmap::Create(int width, int height, int bitsPerPixel, RowOrder order)
{
    if (!CanCreate(width, height, bitsPerPixel))
        return FALSE;
    // Built aside and moved in last, so an exception from an allocation also leaves the old
    // picture intact.
    CBitmap created;
    created.size_ = {width, height};
    created.order_ = order;
    created.bitsPerPixel_ = bitsPerPixel;
    created.bits_.resize(RowSize(width, bitsPerPixel) * height);
    if (bitsPerPixel <= kMaxIndexBits)
        created.colours_ = GreyScale(1 << bitsPerPixel);
    *this = std::move(created);
    return TRUE;
}

std::span<BYTE> CBitmap::Row(int y)
{
    return {&bits_[RowOffset(y)], RowSize(size_.cx, bitsPerPixel_)};
}

std::span<const BYTE> CBitmap::Row(int y) const
{
    return {&bits_[RowOffset(y)], RowSize(size_.cx, bitsPerPixel_)};
}

COLORREF CBitmap::GetPixel(int x, int y) const
{
    if (!CRect({}, size_).PtInRect({x, y}))
        return kNoColor;
    if (bitsPerPixel_ <= kMaxIndexBits)
        return colours_[GetIndex(x, y)];
    const BYTE* pixel = &Row(y)[static_cast<std::size_t>(x) * bitsPerPixel_ / 8];
    return bitsPerPixel_ == 16 ? FromFiveBitComponents(pixel[0] | pixel[1] << 8)
                               : RGB(pixel[2], pixel[1], pixel[0]);
}

void CBitmap::SetPixel(int x, int y, COLORREF colour)
{
    if (bitsPerPixel_ < 24 || !CRect({}, size_).PtInRect({x, y}))
        return;
    // At 24 bits only the first three bytes are copied, which drops the opaque one.
    const BYTE bytes[] = {GetBValue(colour), GetGValue(colour), GetRValue(colour), kOpaque};
    const std::size_t size = bitsPerPixel_ == 24 ? 3 : 4;
    std::copy_n(bytes, size, &Row(y)[x * size]);
}

BYTE CBitmap::GetIndex(int x, int y) const
{
    const IndexPlace place(x, bitsPerPixel_);
    return Row(y)[place.byte] >> place.shift & place.mask;
}

void CBitmap::SetIndex(int x, int y, BYTE index)
{
    const IndexPlace place(x, bitsPerPixel_);
    BYTE& byte = Row(y)[place.byte];
    // Clears the pixel's own bits first, so its neighbours in the byte survive; index bits beyond
    // the mask are dropped.
    byte = (byte & ~(place.mask << place.shift)) | (index & place.mask) << place.shift;
}

// Rows of 32 bits have no padding, so every fourth byte belongs to a pixel.
bool CBitmap::HasAlpha() const
{
    // Programs that know no transparency leave all the fourth bytes 0.
    for (std::size_t i = 3; bitsPerPixel_ == 32 && i < bits_.size(); i += 4) {
        if (bits_[i] != 0)
            return true;
    }
    return false;
}

BYTE CBitmap::GetAlpha(int x, int y) const
{
    return Row(y)[static_cast<std::size_t>(x) * 4 + 3];
}

void CBitmap::WidenTo32Bits()
{
    CBitmap wide;
    // `Create` refuses the zero size of an empty bitmap, which therefore stays empty. The widened
    // one is top-down, whatever the order was before.
    if (bitsPerPixel_ == 32 || !wide.Create(size_.cx, size_.cy, 32))
        return;
    for (int y = 0; y < size_.cy; ++y) {
        for (int x = 0; x < size_.cx; ++x)
            wide.SetPixel(x, y, GetPixel(x, y));
    }
    *this = std::move(wide);
}

void CBitmap::GetBitmapBits(std::span<BYTE> bytes) const
{
    for (int y = 0; y < size_.cy; ++y) {
        const std::size_t count =
            std::min(WordAlignedRowSize(size_.cx, bitsPerPixel_), bytes.size());
        std::copy_n(Row(y).begin(), count, bytes.begin());
        // The span shrinks by what was copied; once it is empty, the remaining rows copy nothing.
        bytes = bytes.subspan(count);
    }
}

void CBitmap::SetBitmapBits(std::span<const BYTE> bytes)
{
    for (int y = 0; y < size_.cy; ++y) {
        const std::size_t count =
            std::min(WordAlignedRowSize(size_.cx, bitsPerPixel_), bytes.size());
        std::copy_n(bytes.begin(), count, Row(y).begin());
        bytes = bytes.subspan(count);
    }
}

std::size_t CBitmap::RowOffset(int y) const
{
    // Bottom-up with three rows of 12 bytes, row 0 starts at byte 24.
    return RowSize(size_.cx, bitsPerPixel_) * (order_ == topDown ? y : size_.cy - 1 - y);
}
