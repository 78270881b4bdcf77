#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

#include "platform/graphics/display.h"
#include "platform/graphics/graphics_device.h"

class QApplication;
class QFont;
class QPainter;

/// The process's one Qt application, started at the first call: offscreen when there is no display.
PLATFORM_API QApplication& QtApplication();

/// A device on `image`, of format RGB32, that draws within `clip`. Several may be open on one image
/// at a time, and the image may be read or assigned to meanwhile.
PLATFORM_API std::unique_ptr<GraphicsDevice> MakeImageDevice(std::shared_ptr<QImage> image,
                                                             const CRect& clip);
PLATFORM_API std::unique_ptr<GraphicsDevice> MakeImageDevice(std::shared_ptr<QImage> image);

/// A device that draws within `clip` through an active painter, which must outlive it and is then
/// left as it was found.
PLATFORM_API std::unique_ptr<GraphicsDevice> MakePainterDevice(QPainter& painter,
                                                               const CRect& clip);

PLATFORM_API QString ToQString(const CString& text);
PLATFORM_API CString FromQString(const QString& text);

/// The installed face that stands for the font, at its height. Width and escapement are left out.
PLATFORM_API QFont ToQFont(const CFont& font);

/// An opaque copy.
PLATFORM_API QImage ToQImage(const CBitmap& bitmap);

constexpr QRgb ToQRgb(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

inline QColor ToQColor(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

inline COLORREF FromQColor(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

inline QRect ToQRect(const CRect& box)
{
    return {box.left, box.top, box.Width(), box.Height()};
}

inline CRect FromQRect(const QRect& box)
{
    return {CPoint(box.x(), box.y()), CSize(box.width(), box.height())};
}
