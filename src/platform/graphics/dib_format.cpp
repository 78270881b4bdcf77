/*
 * Checks a bitmap header, builds a `CBitmap` from it with its colour table and pixels, and turns a
 * bitmap back into stored bytes. `DibLayout::Of` is the gate: `CreateDIBSection` reads nothing
 * beyond the header until it has accepted it, and `CreateDIBitmap` goes on only with the bitmap
 * that results. Both take masks and colour table from the memory right behind the header, so
 * `HeaderSize()` bytes must be readable there.
 */
#include "platform/graphics/dib_format.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/graphics/private/run_length.h"

namespace {

constexpr DWORD kLongestHeader = 124;
constexpr DWORD kMostColours = 65536;

using ColourMasks = std::array<DWORD, 3>;

int RowCount(const BITMAPINFOHEADER& header)
{
    // Widened before `abs`, because the lowest 32-bit height, -2147483648, has no positive
    // counterpart in 32 bits.
    return SaturateToInt(std::abs(LONGLONG{header.biHeight}));
}

bool IsRunLength(DWORD compression)
{
    return compression == BI_RLE4 || compression == BI_RLE8;
}

bool CompressionFits(DWORD compression, int bitsPerPixel)
{
    switch (compression) {
        case BI_RGB: return true;
        case BI_RLE8: return bitsPerPixel == 8;
        case BI_RLE4: return bitsPerPixel == 4;
        case BI_BITFIELDS: return bitsPerPixel == 16 || bitsPerPixel == 32;
        default: return false;
    }
}

int ColourCount(const BITMAPINFOHEADER& header)
{
    // The cast relies on `Of` having refused counts above 65536 first. A count of 0 stands for a
    // full table up to 8 bits, so 4 bits give 16 colours, and for no table above that.
    if (header.biClrUsed != 0)
        return static_cast<int>(header.biClrUsed);
    return header.biBitCount <= 8 ? 1 << header.biBitCount : 0;
}

/// The masked bits, brought to the range 0 to 255.
int Component(DWORD pixel, DWORD mask)
{
    // No shift is needed, since pixel and mask sit at the same bit position: for mask 0x7E0 and
    // masked bits 0x400, 1024 * 255 / 2016 gives 129. The product needs 64 bits when the mask lies
    // in the top byte.
    return mask == 0 ? 0 : static_cast<int>(ULONGLONG{pixel & mask} * 255 / mask);
}

/// The picture of a bitmap whose pixels are still in the form that the masks describe.
CBitmap Unmasked(const CBitmap& masked, const BITMAPINFOHEADER* header)
{
    ColourMasks masks;
    // Copied rather than read through a pointer, as the header may lie at any address. Longer
    // headers hold their masks at this same offset of 40 bytes.
    std::memcpy(masks.data(), header + 1, sizeof masks);
    const std::size_t pixelSize = masked.GetBPP() / 8;
    CBitmap plain;
    plain.Create(masked.GetWidth(), masked.GetHeight(), 32);
    for (int y = 0; y < plain.GetHeight(); ++y) {
        for (int x = 0; x < plain.GetWidth(); ++x) {
            // Cleared for each pixel, because a 16-bit pixel fills only two of the four bytes.
            DWORD pixel = 0;
            std::memcpy(&pixel, &masked.Row(y)[x * pixelSize], pixelSize);
            plain.SetPixel(x, y,
                           RGB(Component(pixel, masks[0]), Component(pixel, masks[1]),
                               Component(pixel, masks[2])));
        }
    }
    return plain;
}

}  // namespace

std::optional<DibLayout> DibLayout::Of(const BITMAPINFOHEADER& header)
{
    // These checks come before the arithmetic below, which takes width, height and colour count as
    // they are.
    if (header.biSize < sizeof header || header.biSize > kLongestHeader ||
        !CBitmap::CanCreate(header.biWidth, RowCount(header), header.biBitCount) ||
        !CompressionFits(header.biCompression, header.biBitCount) ||
        header.biClrUsed > kMostColours)
        return std::nullopt;

    const auto plainSize =
        static_cast<DWORD>(CBitmap::RowSize(header.biWidth, header.biBitCount) * RowCount(header));
    const DWORD imageSize = header.biSizeImage != 0 ? header.biSizeImage : plainSize;
    // Only runs may take less room than plain rows; any other size below that contradicts the
    // dimensions. A size of 0 has already been replaced by the plain one.
    if (imageSize < plainSize && !IsRunLength(header.biCompression))
        return std::nullopt;

    // With masks, a 40-byte header puts the colour table at 52. A 108-byte header already contains
    // them, so the larger value, 108, wins.
    const DWORD masksEnd =
        sizeof header + (header.biCompression == BI_BITFIELDS ? sizeof(ColourMasks) : 0);
    const DWORD headerEnd = header.biSize;
    return DibLayout{static_cast<int>(std::max(headerEnd, masksEnd)), ColourCount(header),
                     imageSize};
}

CBitmap CreateDIBSection(const BITMAPINFOHEADER* header)
{
    CBitmap bitmap;
    const auto layout = DibLayout::Of(*header);
    if (!layout)
        return bitmap;
    bitmap.Create(header->biWidth, RowCount(*header), header->biBitCount,
                  header->biHeight < 0 ? CBitmap::topDown : CBitmap::bottomUp);

    const auto* given = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) +
                                                         layout->colourTableOffset);
    const std::span<COLORREF> table = bitmap.ColorTable();
    // The table's length and the number of stored colours can differ. With 16 colours given, entry
    // 16 and those after it turn black and nothing is read past the stored ones; surplus stored
    // colours are ignored.
    for (int i = 0; i < std::ssize(table); ++i)
        table[i] = i < layout->colours ? RGB(given[i].rgbRed, given[i].rgbGreen, given[i].rgbBlue)
                                       : kBlack;
    return bitmap;
}

CBitmap CreateDIBitmap(const BITMAPINFOHEADER* header, std::span<const BYTE> bits)
{
    CBitmap bitmap = CreateDIBSection(header);
    if (bitmap.IsNull())
        return bitmap;
    if (IsRunLength(header->biCompression))
        UnpackRuns(bits, bitmap);
    else
        std::copy_n(bits.begin(), std::min(bits.size(), bitmap.Bits().size()),
                    bitmap.Bits().begin());
    // Comes last because the masks apply to pixels already in place. The result has 32 bits a
    // pixel, even from 16-bit input.
    if (header->biCompression == BI_BITFIELDS)
        return Unmasked(bitmap, header);
    return bitmap;
}

std::vector<BYTE> GetDIBits(const CBitmap& bitmap, DWORD compression)
{
    // A compression that does not fit the depth, such as BI_RLE8 for 24 bits, falls through to
    // plain rows.
    if (IsRunLength(compression) && CompressionFits(compression, bitmap.GetBPP()))
        return PackRuns(bitmap);
    std::vector<BYTE> bits;
    for (int y = bitmap.GetHeight() - 1; y >= 0; --y)
        bits.insert(bits.end(), bitmap.Row(y).begin(), bitmap.Row(y).end());
    return bits;
}
