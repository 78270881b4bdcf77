/*
 * Holds a device-independent bitmap as a header block with its colour table, plus pixels that may
 * lie in the same block, in an array of their own or in a section bitmap. Refer points the members
 * into that memory, and HeaderAlloc and BitsAlloc record what Empty has to free. Replacing the
 * contents goes through Empty first, so data still needed from the old picture must be copied
 * before. Drawing and compressing work on a CBitmap made from the header and pixels.
 */
#include "quenda2/objects/image/dib.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/graphics/device_context.h"
#include "platform/windows/message_box.h"

IMPLEMENT_SERIAL(CDib, CObject, 0)

namespace {

constexpr COLORREF kStandardColours[] = {
    RGB(0, 0, 0),     RGB(0, 0, 255),   RGB(255, 0, 0),     RGB(255, 0, 255),
    RGB(0, 255, 0),   RGB(0, 255, 255), RGB(255, 255, 0),   RGB(255, 255, 255),
    RGB(0, 0, 128),   RGB(128, 0, 0),   RGB(128, 0, 128),   RGB(0, 128, 0),
    RGB(0, 128, 128), RGB(128, 128, 0), RGB(128, 128, 128), RGB(180, 180, 180),
};

std::unique_ptr<BYTE[]> ArrayOf(std::span<const BYTE> bytes)
{
    auto array = std::make_unique<BYTE[]>(bytes.size());
    std::ranges::copy(bytes, array.get());
    return array;
}

}  // namespace

CDib::CDib(CSize size, int bitCount)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = size.cx;
    header.biHeight = size.cy;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    // A bit count that does not fit a WORD is refused too: 65544 would be stored as 8. The object
    // then gets no header.
    const auto layout = DibLayout::Of(header);
    if (!layout || header.biBitCount != bitCount)
        return;
    header.biClrUsed = header.biClrImportant = layout->colours;

    auto block = std::make_unique<BYTE[]>(layout->HeaderSize());
    std::memcpy(block.get(), &header, sizeof header);
    Own(std::move(block), nullptr, *layout);
    // In a table of 256 entries the first 16 are set here and the rest stay zero, which is black,
    // because the block was created zeroed.
    for (int i = 0; i < ColorTableEntries && i < std::ssize(kStandardColours); ++i) {
        const COLORREF colour = kStandardColours[i];
        DibColors[i] = {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
    }
    Palette.clear();  // The caller may change the table first, and then calls MakePalette.
}

CDib::~CDib()
{
    Empty();
}

void CDib::Empty()
{
    if (HeaderAlloc == kOwnedArray)
        delete[] reinterpret_cast<BYTE*>(InfoHeader);
    else if (HeaderAlloc == kOwnedGlobal)
        GlobalFree(GlobalHandle);
    // Pixels inside the header block or the section bitmap are not marked as owned, since they go
    // with what contains them.
    if (BitsAlloc == kOwnedArray)
        delete[] Bits;
    HeaderAlloc = BitsAlloc = kNotOwned;
    InfoHeader = nullptr;
    DibColors = nullptr;
    Bits = nullptr;
    GlobalHandle = nullptr;
    ImageSize = 0;
    ColorTableEntries = 0;
    SectionBitmap.reset();
    MapFile = {};
    Palette.clear();
}

CSize CDib::GetDimensions() const
{
    // The height keeps its sign, so a top-down picture reports a negative one.
    return InfoHeader ? CSize(InfoHeader->biWidth, InfoHeader->biHeight) : CSize();
}

int CDib::GetSizeHeader() const
{
    if (!InfoHeader)
        return sizeof(BITMAPINFOHEADER);
    // Measured to the end of the colour table: 16 entries of 4 bytes straight after a 40-byte
    // header make 104.
    const auto* end = reinterpret_cast<const BYTE*>(DibColors + ColorTableEntries);
    return static_cast<int>(end - reinterpret_cast<const BYTE*>(InfoHeader));
}

int CDib::AttachMemory(void* header, int own, HGLOBAL global)
{
    // The old contents go even when the new header is then refused, so the header must not lie in
    // memory that this object owns.
    Empty();
    const auto layout =
        header ? DibLayout::Of(*static_cast<BITMAPINFOHEADER*>(header)) : std::nullopt;
    if (!layout)
        return 0;
    auto* const block = static_cast<BYTE*>(header);
    Refer(block, block + layout->HeaderSize(), *layout);
    GlobalHandle = global;
    // Ownership passes only on success; after a return of 0 the block is still the caller's.
    // Without a global handle, an owned block must come from new BYTE[], as Empty uses delete[].
    if (own)
        HeaderAlloc = global ? kOwnedGlobal : kOwnedArray;
    return 1;
}

int CDib::Draw(CDC* dc, CPoint origin, CSize size) const
{
    if (!InfoHeader)
        return 0;
    UsePalette(dc, TRUE);
    if (Bits)
        dc->StretchBlt({origin, size}, CreateDIBitmap(InfoHeader, PixelBytes()));
    return 1;
}

CBitmap* CDib::CreateSection(CDC* /*dc*/)
{
    if (!InfoHeader || Bits)
        return nullptr;
    auto section = std::make_unique<CBitmap>(CreateDIBSection(InfoHeader));
    if (section->IsNull())
        return nullptr;
    // The pixels now live in the section bitmap. It stays with this object and ends with Empty,
    // whereas the result of CreateBitmap belongs to the caller.
    Bits = section->Bits().data();
    ImageSize = static_cast<DWORD>(section->Bits().size());
    SectionBitmap = std::move(section);
    return SectionBitmap.get();
}

CBitmap* CDib::CreateBitmap(CDC* /*dc*/) const
{
    if (ImageSize == 0)
        return nullptr;
    return std::make_unique<CBitmap>(CreateDIBitmap(InfoHeader, PixelBytes())).release();
}

bool CDib::IsWithinRunLengthLimit(const BITMAPINFOHEADER& header)
{
    const bool isRunLength = header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8;
    // Widened before taking the absolute value and multiplying: 100000 by 100000 is 10000000000,
    // too much for 32 bits.
    const LONGLONG pixels =
        std::abs(LONGLONG{header.biWidth}) * std::abs(LONGLONG{header.biHeight});
    return !isRunLength || pixels <= kMostRunLengthPixels;
}

int CDib::Compress(CDC* /*dc*/, int compress)
{
    const int depth = InfoHeader ? InfoHeader->biBitCount : 0;
    if ((depth != 4 && depth != 8) || SectionBitmap)
        return 0;
    // Zero for compress turns a run-length picture back into plain rows. Both directions work
    // alike, by decoding to a bitmap and encoding that.
    const DWORD compression = !compress ? BI_RGB : depth == 4 ? BI_RLE4 : BI_RLE8;
    BITMAPINFOHEADER packed = *InfoHeader;
    packed.biCompression = compression;
    // What the readers would refuse is not written either.
    const CBitmap picture =
        IsWithinRunLengthLimit(packed) ? CreateDIBitmap(InfoHeader, PixelBytes()) : CBitmap();
    if (picture.IsNull()) {
        AfxMessageBox("Unable to compress this DIB");
        return 0;
    }
    const std::vector<BYTE> bits = GetDIBits(picture, compression);

    // The header and colours are copied because Own frees the old block. Until that call the
    // picture is unchanged, so a failure before it loses nothing.
    auto block = ArrayOf(HeaderBlock());
    auto* const header = reinterpret_cast<BITMAPINFOHEADER*>(block.get());
    header->biHeight = picture.GetHeight();  // The bottom row comes first now.
    header->biCompression = compression;
    header->biSizeImage = static_cast<DWORD>(bits.size());
    const DibLayout layout = DibLayout::Of(*header).value();
    Own(std::move(block), ArrayOf(bits), layout);
    return 1;
}

UINT CDib::UsePalette(CDC* dc, int background) const
{
    if (Palette.empty())
        return 0;
    dc->SelectPalette(&Palette, background);
    return dc->RealizePalette();
}

int CDib::MakePalette()
{
    if (ColorTableEntries == 0)
        return 0;
    Palette.clear();
    // The palette is a copy, so a change to DibColors shows in it only after another call.
    for (const RGBQUAD& colour : std::span(DibColors, ColorTableEntries))
        Palette.push_back(RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue));
    return 1;
}

int CDib::SetSystemPalette(CDC* dc)
{
    CPalette colours = dc->GetSystemPalette();
    // A picture with a colour table keeps the palette made from it.
    if (ColorTableEntries != 0 || colours.empty())
        return 0;
    Palette = std::move(colours);
    return 1;
}

void CDib::Refer(BYTE* headerBlock, BYTE* bits, const DibLayout& layout)
{
    InfoHeader = reinterpret_cast<BITMAPINFOHEADER*>(headerBlock);
    DibColors = reinterpret_cast<RGBQUAD*>(headerBlock + layout.colourTableOffset);
    ColorTableEntries = layout.colours;
    Bits = bits;
    ImageSize = layout.imageSize;
    MakePalette();
}

void CDib::Own(std::unique_ptr<BYTE[]> headerBlock, std::unique_ptr<BYTE[]> bits,
               const DibLayout& layout)
{
    Empty();
    // Marked as owned before Refer runs, so that if building the palette throws, Empty can still
    // free both arrays.
    HeaderAlloc = kOwnedArray;
    BitsAlloc = bits ? kOwnedArray : kNotOwned;
    Refer(headerBlock.release(), bits.release(), layout);
}

std::span<const BYTE> CDib::HeaderBlock() const
{
    return {reinterpret_cast<const BYTE*>(InfoHeader), static_cast<std::size_t>(GetSizeHeader())};
}

std::span<const BYTE> CDib::PixelBytes() const
{
    // ImageSize can be set while there are no pixels, as after the sizing constructor, so the
    // pointer decides.
    return {Bits, Bits ? ImageSize : 0};
}
