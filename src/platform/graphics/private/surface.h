#pragma once

#include <QRgb>
#include <cstddef>

#include "platform/base/device_geometry.h"

class QPainter;

/// A colour, and how it combines with what is there.
struct Ink {
    QRgb colour;
    bool exclusiveOr = false;
};

/// Sets the pixels of a surface, for the length of one drawing call.
class Pixels {
public:
    /// Straight in memory, with rows `stride` pixels apart.
    Pixels(QRgb* memory, std::ptrdiff_t stride, const CRect& clip)
        : memory_(memory), stride_(stride), clip_(clip)
    {}
    /// Through a painter, which is much slower.
    Pixels(QPainter& painter, const CRect& clip) : painter_(&painter), clip_(clip) {}

    /// All that is set lies within this box.
    const CRect& Clip() const { return clip_; }

    void Set(int x, int y, Ink ink) const { SetRun(y, x, x + 1, ink); }
    void SetRun(int y, int left, int right, Ink ink) const
    {
        if (painter_) {
            PaintRun(y, left, right, ink);
            return;
        }
        QRgb* const row = memory_ + y * stride_;
        for (int x = left; x < right; ++x)
            row[x] = ink.exclusiveOr ? row[x] ^ (ink.colour & RGB_MASK) : ink.colour;
    }

private:
    void PaintRun(int y, int left, int right, Ink ink) const;

    QRgb* memory_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    QPainter* painter_ = nullptr;
    CRect clip_;
};

/// Where the pixels of a raster device are.
class Surface {
public:
    virtual ~Surface() = default;

    virtual CRect Clip() const = 0;
    virtual Pixels OpenPixels() = 0;
    /// For what Qt draws better: text, wide lines and blending. Only while `Clip` is not empty.
    QPainter& OpenPainter(bool exclusiveOr = false);

private:
    virtual QPainter& Painter() = 0;
};
