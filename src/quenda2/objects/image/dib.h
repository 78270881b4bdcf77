#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/base/mapped_file.h"
#include "platform/base/object.h"
#include "platform/graphics/dib_format.h"
#include "platform/graphics/palette.h"
#include "quenda2/export.h"

class CDC;
class CFile;

/// A device-independent bitmap, held as the parts of a BMP file: a header block (the info header
/// and the colour table) and the pixel bytes. They lie in its own memory, the caller's, or a mapped
/// file.
///
/// A file operation that fails says so in a message box and returns 0.
class QUENDA2_API CDib : public CObject {
public:
    DECLARE_SERIAL(CDib)

    /// Who frees a block.
    enum Allocation : int {
        kNotOwned,
        kOwnedArray,   ///< This object, as an array of bytes.
        kOwnedGlobal,  ///< This object, through `GlobalHandle`.
    };

    /// The most pixels that a run-length bitmap may have. A few bytes of runs can ask for a bitmap
    /// of any size, which the file does not back; the readers and `Compress` refuse one larger.
    static constexpr LONGLONG kMostRunLengthPixels = LONGLONG{1} << 24;
    /// Whether a bitmap of this header is plain, or run-length within that limit.
    static bool IsWithinRunLengthLimit(const BITMAPINFOHEADER& header);

    RGBQUAD* DibColors = nullptr;  ///< Within the header block.
    std::unique_ptr<CBitmap> SectionBitmap;
    BYTE* Bits = nullptr;
    BITMAPINFOHEADER* InfoHeader = nullptr;  ///< The start of the header block.
    HGLOBAL GlobalHandle = nullptr;
    int HeaderAlloc = kNotOwned;
    int BitsAlloc = kNotOwned;
    DWORD ImageSize = 0;  ///< The number of pixel bytes.
    int ColorTableEntries = 0;
    MappedFile MapFile;
    CPalette Palette;

    CDib() = default;
    /// A header with the 16 standard colours, any others black, and no pixels yet. Empty for a size
    /// or depth that no bitmap has.
    CDib(CSize size, int bitCount);
    ~CDib() override;

    /// Lets go of everything.
    void Empty();

    CSize GetDimensions() const;
    int GetSizeHeader() const;
    DWORD GetSizeImage() const { return ImageSize; }

    /// Uses the header block at `header`, and the pixels behind it, where they are. With `own` set
    /// it frees them: through `global` if that is given, else as an array of bytes. It refuses a
    /// header that is no bitmap's, which then stays the caller's.
    int AttachMemory(void* header, int own = 0, HGLOBAL global = nullptr);

    // Files

    /// Uses a BMP file where it is. The system has no mandatory locks, so `share` has no effect.
    int AttachMapFile(const CString& path, int share = 0);
    /// Writes a BMP file and from then on uses that: changes to `Bits` reach the file.
    int CopyToMapFile(const CString& path);
    /// Reads a BMP file from the current position. Empty after a failure.
    int Read(CFile* file);
    /// Writes a BMP file at the current position; pixels that do not exist yet are written as 0.
    int Write(CFile* file) const;
    /// `Write` or `Read`. A failure raises too, because what follows would be out of place.
    void Serialize(CArchive& ar) override;

    // Devices

    /// Stretches the whole bitmap into the box.
    int Draw(CDC* dc, CPoint origin, CSize size) const;
    /// Makes black pixels for a header that has none, and returns the bitmap that holds them. It
    /// stays this object's.
    CBitmap* CreateSection(CDC* dc = nullptr);
    /// The picture as a new bitmap, which the caller owns; null when this one is empty.
    CBitmap* CreateBitmap(CDC* dc) const;
    /// Packs the pixels of a 4-bit or 8-bit bitmap into runs, or with `compress` 0 unpacks them.
    int Compress(CDC* dc, int compress = 1);

    /// Returns the number of colours that the device shows.
    UINT UsePalette(CDC* dc, int background = 0) const;
    /// Makes `Palette` from the colour table.
    int MakePalette();
    /// Takes the colours of a palette-based device, for a bitmap that has no colour table.
    int SetSystemPalette(CDC* dc);

private:
    /// Makes the blocks this bitmap's, which must be empty. It owns neither yet.
    void Refer(BYTE* headerBlock, BYTE* bits, const DibLayout& layout);
    /// Makes a mapped BMP file this bitmap's, unless it is damaged.
    bool Refer(MappedFile file);
    void Own(std::unique_ptr<BYTE[]> headerBlock, std::unique_ptr<BYTE[]> bits,
             const DibLayout& layout);
    std::span<const BYTE> HeaderBlock() const;
    std::span<const BYTE> PixelBytes() const;
    std::vector<BYTE> FileImage() const;
};
