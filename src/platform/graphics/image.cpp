#include "platform/graphics/image.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>

#include "platform/base/path.h"
#include "platform/graphics/dib_format.h"

namespace {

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
    return layout && qint64{head.file.bfOffBits} + layout->imageSize > file.size();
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
