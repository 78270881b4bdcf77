#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/base/device_geometry.h"
#include "platform/base/export.h"

/// Pixels in memory, laid out as in a BMP file: 1, 4 or 8 bits index the colour table, 16 are five
/// per component, 24 and 32 have blue first. Rows are padded to four bytes. Row 0 is the top one,
/// wherever it lies in memory. It needs no display.
class PLATFORM_API CBitmap {
public:
    /// The most pixels that a bitmap may have: a gigabyte at 32 bits.
    static constexpr LONGLONG kMaxPixels = LONGLONG{1} << 28;

    enum RowOrder { topDown, bottomUp };

    static bool CanCreate(int width, int height, int bitsPerPixel);
    static std::size_t RowSize(int width, int bitsPerPixel);

    /// All black, with a grey scale for a colour table. A failure leaves the bitmap as it was.
    BOOL Create(int width, int height, int bitsPerPixel, RowOrder order = topDown);
    bool operator==(const CBitmap&) const = default;

    bool IsNull() const { return bits_.empty(); }
    int GetWidth() const { return size_.cx; }
    int GetHeight() const { return size_.cy; }
    CSize GetSize() const { return size_; }
    int GetBPP() const { return bitsPerPixel_; }

    /// All rows, in their order in memory.
    std::span<BYTE> Bits() { return bits_; }
    /// The bytes of a row that the bitmap has, with their padding.
    std::span<BYTE> Row(int y);
    std::span<const BYTE> Row(int y) const;
    std::span<COLORREF> ColorTable() { return colours_; }
    std::span<const COLORREF> ColorTable() const { return colours_; }

    /// `kNoColor` outside the bitmap.
    COLORREF GetPixel(int x, int y) const;
    /// For bitmaps of 24 and 32 bits. The pixel becomes opaque.
    void SetPixel(int x, int y, COLORREF colour);
    // For a pixel that a bitmap with a colour table has.
    BYTE GetIndex(int x, int y) const;
    void SetIndex(int x, int y, BYTE index);

    /// Whether the pixels have a fourth byte that is in use. It is not multiplied into the colour.
    bool HasAlpha() const;
    /// For a pixel that a bitmap of 32 bits has.
    BYTE GetAlpha(int x, int y) const;
    /// Gives the same picture 32 bits a pixel.
    void WidenTo32Bits();

    // These copy as much as both sides hold, in rows from the top that are padded to two bytes.
    void GetBitmapBits(std::span<BYTE> bytes) const;
    void SetBitmapBits(std::span<const BYTE> bytes);

private:
    std::size_t RowOffset(int y) const;

    CSize size_;
    RowOrder order_ = topDown;
    int bitsPerPixel_ = 0;
    std::vector<BYTE> bits_;
    std::vector<COLORREF> colours_;
};
