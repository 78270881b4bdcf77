#pragma once

#include "platform/base/string.h"
#include "platform/graphics/bitmap.h"

/// A bitmap that can be read from a picture file.
class PLATFORM_API CImage : public CBitmap {
public:
    /// Reads PNG, JPEG, BMP, GIF, TIFF and whatever else there is a codec for, whatever the file's
    /// name ends in. A picture with transparency or a colour table gets 32 bits a pixel, any other
    /// 24. A failure leaves the image as it was.
    [[nodiscard]] bool Load(const CString& path);
};
