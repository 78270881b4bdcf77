#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/archive.h"
#include "platform/windows/message_box.h"
#include "quenda2/objects/image/dib.h"

namespace {

constexpr const char* kInvalidFile = "Invalid bitmap file";
constexpr const char* kWriteError = "write error";

int Fail(const char* message)
{
    AfxMessageBox(message);
    return 0;
}

/// The size of what lies between the file header and the pixels; 0 unless it can hold a header.
DWORD HeaderBlockSize(const BITMAPFILEHEADER& file)
{
    const bool sound =
        file.bfType == kBitmapFileType && file.bfOffBits >= sizeof file + sizeof(BITMAPINFOHEADER);
    return sound ? file.bfOffBits - DWORD{sizeof file} : 0;
}

/// None unless the block holds all of the colour table, and the pixels are within the limit.
std::optional<DibLayout> LayoutOfBlock(const BYTE* block, DWORD size)
{
    const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(block);
    const auto layout = DibLayout::Of(header);
    const bool sound = layout && static_cast<DWORD>(layout->HeaderSize()) <= size &&
                       CDib::IsWithinRunLengthLimit(header);
    return sound ? layout : std::nullopt;
}

/// Raises when the file is too short, before any memory is taken.
std::unique_ptr<BYTE[]> ReadBlock(CFile& file, DWORD size)
{
    if (file.GetPosition() + size > file.GetLength())
        throw CFileException(ENODATA);
    auto block = std::make_unique<BYTE[]>(size);
    if (file.Read(block.get(), size) != size)
        throw CFileException(ENODATA);
    return block;
}

}  // namespace

int CDib::AttachMapFile(const CString& path, int /*share*/)
{
    MappedFile file = MappedFile::Open(path);
    if (!file.IsOpen())
        return Fail("Empty bitmap file");
    return Refer(std::move(file)) ? 1 : Fail(kInvalidFile);
}

int CDib::CopyToMapFile(const CString& path)
{
    // The image is a copy, because the file may be the one that is mapped now.
    return InfoHeader && Refer(MappedFile::Create(path, FileImage())) ? 1 : Fail(kWriteError);
}

int CDib::Read(CFile* file)
{
    Empty();
    try {
        BITMAPFILEHEADER fileHeader;
        if (file->Read(&fileHeader, sizeof fileHeader) != sizeof fileHeader)
            return Fail("read error 1");
        const DWORD blockSize = HeaderBlockSize(fileHeader);
        if (blockSize == 0)
            return Fail(kInvalidFile);
        auto block = ReadBlock(*file, blockSize);
        const auto layout = LayoutOfBlock(block.get(), blockSize);
        if (!layout)
            return Fail(kInvalidFile);
        Own(std::move(block), ReadBlock(*file, layout->imageSize), *layout);
        return 1;
    } catch (const CFileException&) {
        return Fail("Read error 1");
    }
}

int CDib::Write(CFile* file) const
{
    if (!InfoHeader)
        return Fail(kWriteError);
    try {
        const std::vector<BYTE> image = FileImage();
        file->Write(image.data(), static_cast<UINT>(image.size()));
        file->Flush();
        return 1;
    } catch (const CFileException&) {
        return Fail(kWriteError);
    }
}

void CDib::Serialize(CArchive& ar)
{
    ar.Flush();
    if (ar.IsStoring() && !Write(ar.GetFile()))
        throw CFileException(EIO);
    if (ar.IsLoading() && !Read(ar.GetFile()))
        throw CArchiveException(CArchiveException::badValue);
}

bool CDib::Refer(MappedFile file)
{
    const std::span<BYTE> bytes = file.Bytes();
    if (bytes.size() < sizeof(BITMAPFILEHEADER))
        return false;
    const auto& fileHeader = *reinterpret_cast<const BITMAPFILEHEADER*>(bytes.data());
    const DWORD blockSize = HeaderBlockSize(fileHeader);
    if (blockSize == 0 || fileHeader.bfOffBits > bytes.size())
        return false;
    BYTE* const block = &bytes[sizeof fileHeader];
    const auto layout = LayoutOfBlock(block, blockSize);
    if (!layout || layout->imageSize > bytes.size() - fileHeader.bfOffBits)
        return false;

    Empty();
    MapFile = std::move(file);
    Refer(block, block + blockSize, *layout);
    return true;
}

std::vector<BYTE> CDib::FileImage() const
{
    const DWORD pixelOffset = sizeof(BITMAPFILEHEADER) + GetSizeHeader();
    const BITMAPFILEHEADER fileHeader{kBitmapFileType, pixelOffset + ImageSize, 0, 0, pixelOffset};
    std::vector<BYTE> image(std::size_t{pixelOffset} + ImageSize);
    std::memcpy(image.data(), &fileHeader, sizeof fileHeader);
    std::ranges::copy(HeaderBlock(), image.begin() + sizeof fileHeader);
    std::ranges::copy(PixelBytes(), image.begin() + pixelOffset);
    return image;
}
