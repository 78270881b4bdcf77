#pragma once

#include <memory>

#include "platform/graphics/graphics_device.h"
#include "platform/graphics/private/surface.h"

class QPolygonF;
struct EllipticArc;

/// Draws on pixels. Thin lines and fills are set pixel by pixel: Qt's rules for the ends of lines
/// and the edges of shapes are not the platform's, and changing its pen costs more than a line.
class RasterDevice final : public GraphicsDevice {
public:
    explicit RasterDevice(std::unique_ptr<Surface> surface) : surface_(std::move(surface)) {}

    CRect ClipBox() const override { return surface_->Clip(); }
    CSize TextExtent(const CFont& font, const CString& text) const override;

    void Line(const DrawingState& state, CPoint from, CPoint to) override;
    void Polyline(const DrawingState& state, std::span<const CPoint> points) override;
    void Polygon(const DrawingState& state, std::span<const CPoint> points) override;
    void Rectangle(const DrawingState& state, const CRect& box) override;
    void Ellipse(const DrawingState& state, const CRect& box) override;
    void Arc(const DrawingState& state, const CRect& box, CPoint start, CPoint end) override;
    void Fill(const DrawingState& state, const CRect& box) override;
    void FocusRect(const CRect& box) override;
    void Text(const DrawingState& state, CPoint at, const CString& text) override;
    void Bitmap(const CRect& to, const CBitmap& bitmap, Blend blend) override;

private:
    void Stroke(const DrawingState& state, std::span<const CPoint> points, bool closed);
    void StrokeWide(const DrawingState& state, const QPolygonF& points);
    void StrokeWide(const DrawingState& state, const EllipticArc& arc);

    std::unique_ptr<Surface> surface_;
};
