/*
 * Gives `RasterDevice` two places to draw: the memory of a shared image, or a painter that the
 * caller owns. Both can set single pixels or lend a painter. The combining mode is set anew each
 * time, since the painter stays open between calls and would keep the last one.
 */
#include "platform/graphics/private/surface.h"

#include <QPainter>

#include "platform/graphics/private/qt_bridge.h"
#include "platform/graphics/private/raster_device.h"

namespace {

void SetExclusiveOr(QPainter& painter, bool exclusiveOr)
{
    painter.setCompositionMode(exclusiveOr ? QPainter::RasterOp_SourceXorDestination
                                           : QPainter::CompositionMode_SourceOver);
}

class ImageSurface final : public Surface {
public:
    ImageSurface(std::shared_ptr<QImage> image, const CRect& clip)
        : image_(std::move(image)), clip_(clip)
    {}

    CRect Clip() const override { return clip_ & CRect(0, 0, image_->width(), image_->height()); }

    Pixels OpenPixels() override
    {
        // The stride counts whole pixels, so the image must have 32 bits to the pixel.
        constexpr std::ptrdiff_t kPixelSize = sizeof(QRgb);
        return {reinterpret_cast<QRgb*>(image_->bits()), image_->bytesPerLine() / kPixelSize,
                Clip()};
    }

private:
    QPainter& Painter() override
    {
        uchar* const bits = image_->bits();
        // `bits` detaches an image whose data is shared, which moves it, so the view is rebuilt
        // when the address or size differs. The painter ends first, as it still points at the old
        // view.
        if (bits != alias_.constBits() || image_->size() != alias_.size()) {
            if (painter_.isActive())
                painter_.end();
            QtApplication();
            alias_ = QImage(bits, image_->width(), image_->height(), image_->bytesPerLine(),
                            image_->format());
            painter_.begin(&alias_);
            painter_.setClipRect(ToQRect(Clip()));
        }
        return painter_;
    }

    // The order matters: members are destroyed in reverse, so the painter ends before its view
    // goes, and the view goes before the memory it borrows.
    std::shared_ptr<QImage> image_;
    CRect clip_;
    QImage alias_;  // An image admits one painter, so each surface paints on its own view of it.
    QPainter painter_;
};

class PainterSurface final : public Surface {
public:
    PainterSurface(QPainter& painter, const CRect& clip) : painter_(painter), clip_(clip)
    {
        // Undone by the destructor, along with later changes of mode, so the painter must outlive
        // the surface and any saves in between must be balanced.
        painter_.save();
        painter_.setClipRect(ToQRect(clip), Qt::IntersectClip);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    ~PainterSurface() override { painter_.restore(); }

    CRect Clip() const override { return clip_; }
    Pixels OpenPixels() override { return {painter_, clip_}; }

private:
    QPainter& Painter() override { return painter_; }

    QPainter& painter_;
    CRect clip_;
};

}  // namespace

void Pixels::PaintRun(int y, int left, int right, Ink ink) const
{
    SetExclusiveOr(*painter_, ink.exclusiveOr);
    painter_->fillRect(left, y, right - left, 1, QColor(ink.colour));
}

QPainter& Surface::OpenPainter(bool exclusiveOr)
{
    QPainter& painter = Painter();
    SetExclusiveOr(painter, exclusiveOr);
    return painter;
}

std::unique_ptr<GraphicsDevice> MakeImageDevice(std::shared_ptr<QImage> image, const CRect& clip)
{
    return std::make_unique<RasterDevice>(std::make_unique<ImageSurface>(std::move(image), clip));
}

std::unique_ptr<GraphicsDevice> MakeImageDevice(std::shared_ptr<QImage> image)
{
    // `Clip` cuts this down to the image's current size.
    constexpr int kAll = std::numeric_limits<int>::max();
    return MakeImageDevice(std::move(image), {0, 0, kAll, kAll});
}

std::unique_ptr<GraphicsDevice> MakePainterDevice(QPainter& painter, const CRect& clip)
{
    return std::make_unique<RasterDevice>(std::make_unique<PainterSurface>(painter, clip));
}
