/*
 * Draws into a `QImage` that is also handed to the device, so that what was drawn can be read back
 * and saved.
 */
#include "platform/graphics/memory_dc.h"

#include <QBuffer>
#include <cerrno>

#include "platform/base/file.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/private/qt_bridge.h"

MemoryDC::MemoryDC(CSize size, COLORREF background) : image_(std::make_shared<QImage>())
{
    if (CBitmap::CanCreate(size.cx, size.cy, 32))
        *image_ = QImage(size.cx, size.cy, QImage::Format_RGB32);
    // One test covers both a refused size and failed allocation, as each leaves the image null.
    if (image_->isNull())
        AfxThrowInvalidArgException();
    image_->fill(ToQRgb(background));
    Attach(MakeImageDevice(image_));
}

CSize MemoryDC::GetSize() const
{
    return {image_->width(), image_->height()};
}

COLORREF MemoryDC::GetPixel(int x, int y) const
{
    return image_->valid(x, y) ? FromQColor(image_->pixel(x, y)) : kNoColor;
}

void MemoryDC::SavePng(const CString& path) const
{
    // The PNG is encoded in memory first, so a failure there leaves an existing file untouched.
    QBuffer png;
    if (!image_->save(&png, "PNG"))
        throw CFileException(ENOMEM);
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(png.data().constData(), static_cast<UINT>(png.size()));
    file.Close();
}
