#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/bitmap.h"

// Device-independent bitmaps: the records of a BMP file, and its pixels in their stored forms.

constexpr WORD kBitmapFileType = 0x4D42;  ///< "BM"

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;  ///< The masks of red, green and blue follow the first 40 bytes.

// The records may lie at any address.
#pragma pack(push, 1)

struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};

struct BITMAPINFOHEADER {
    DWORD biSize;  ///< Later versions of the header are longer, and begin with this one.
    LONG biWidth;
    LONG biHeight;  ///< Negative when the top row comes first.
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

#pragma pack(pop)

/// The sizes of the parts of a bitmap, as its header gives them.
struct PLATFORM_API DibLayout {
    int colourTableOffset = 0;  ///< From the start of the header.
    int colours = 0;
    DWORD imageSize = 0;

    /// None for a header that contradicts itself, or that no bitmap can be made from.
    static std::optional<DibLayout> Of(const BITMAPINFOHEADER& header);

    /// The header with its masks and colour table.
    int HeaderSize() const { return colourTableOffset + colours * int{sizeof(RGBQUAD)}; }
};

/// A black bitmap with the size, depth, row order and colours of `header`, which its masks and
/// colour table follow. Null when the header has no layout.
PLATFORM_API CBitmap CreateDIBSection(const BITMAPINFOHEADER* header);

/// The same with the pixels `bits`. Damaged runs leave pixels at colour 0.
PLATFORM_API CBitmap CreateDIBitmap(const BITMAPINFOHEADER* header, std::span<const BYTE> bits);

/// The pixels with the bottom row first: as they are, or in runs if the depth fits `compression`.
PLATFORM_API std::vector<BYTE> GetDIBits(const CBitmap& bitmap, DWORD compression);
