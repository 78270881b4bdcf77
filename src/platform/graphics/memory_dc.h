#pragma once

#include <memory>

#include "platform/graphics/device_context.h"

class QImage;

/// A device context on pixels of its own. It needs no display.
class PLATFORM_API MemoryDC : public CDC {
public:
    /// Raises `CInvalidArgException` for a size that is empty or that memory cannot hold.
    explicit MemoryDC(CSize size, COLORREF background = kWhite);

    CSize GetSize() const;
    /// `kNoColor` outside the picture.
    COLORREF GetPixel(int x, int y) const;
    /// Raises `CFileException` when the file cannot be written.
    void SavePng(const CString& path) const;

private:
    std::shared_ptr<QImage> image_;
};
