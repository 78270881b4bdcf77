#include "platform/graphics/image.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "platform/base/path.h"
#include "platform/graphics/dib_format.h"

namespace {

/// The fewest bytes that can hold the pixels of a BMP file with that header, sound or not.
double FewestPixelBytes(const BITMAPINFOHEADER& info)
{
    constexpr DWORD kOldestHeaderSize = 12;
    double width = std::abs(static_cast<double>(info.biWidth));
    double height = std::abs(static_cast<double>(info.biHeight));
    int depth = info.biBitCount;
    if (info.biSize == kOldestHeaderSize) {
        // Its fields are half as wide: width, height, planes and depth.
        width = static_cast<WORD>(info.biWidth);
        height = static_cast<WORD>(info.biWidth >> 16);
        depth = static_cast<WORD>(info.biHeight >> 16);
    } else if (info.biCompression == BI_RLE4 || info.biCompression == BI_RLE8) {
        // Runs may leave pixels out, but a few bytes must not ask for a gigabyte that way.
        constexpr double kPixelsLeftOut = 1 << 22;
        constexpr double kMostPixelsPerByte = 128;
        return (width * height - kPixelsLeftOut) / kMostPixelsPerByte;
    }
    return std::ceil(width * depth / 32) * 4 * height;
}

/// Qt reads a BMP file that is cut off without complaint, and leaves the missing rows unset.
bool IsCutOffBitmap(QFile& file)
{
    struct {
        BITMAPFILEHEADER file;
        BITMAPINFOHEADER info;
    } head{};
    file.peek(reinterpret_cast<char*>(&head), sizeof head);
    if (head.file.bfType != kBitmapFileType)
        return false;
    if (head.info.biCompression == BI_RGB)
        head.info.biSizeImage = 0;  // Not every program gets it right.
    const auto layout = DibLayout::Of(head.info);
    const double needed =
        std::max<double>(layout ? layout->imageSize : 0, FewestPixelBytes(head.info));
    return head.file.bfOffBits + needed > static_cast<double>(file.size());
}

QImage Decode(const CString& path)
{
    QFile file(QFile::decodeName(ToNativePath(path).c_str()));
    if (!file.open(QIODevice::ReadOnly) || IsCutOffBitmap(file))
        return {};
    constexpr int kMaxMegabytes = CBitmap::kMaxPixels * 4 >> 20;
    QImageReader::setAllocationLimit(kMaxMegabytes);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

}  // namespace

bool CImage::Load(const CString& path)
{
    QImage decoded = Decode(path);
    const bool wide = decoded.hasAlphaChannel() || decoded.depth() <= 8;
    decoded.convertTo(wide ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    if (!Create(decoded.width(), decoded.height(), decoded.depth()))
        return false;
    const auto rowBytes = static_cast<std::size_t>(GetWidth()) * GetBPP() / 8;
    for (int y = 0; y < GetHeight(); ++y)
        std::copy_n(decoded.constScanLine(y), rowBytes, Row(y).begin());
    return true;
}
