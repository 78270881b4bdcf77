#pragma once

#include <QIODevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <exception>

#include "platform/base/file.h"
#include "platform/graphics/graphics_device.h"

struct EllipticArc;

/// A file for Qt to write. Qt's PDF writer ignores failures, so they are kept for `Commit`.
class CheckedOutput final : public QIODevice {
public:
    explicit CheckedOutput(const CString& path);

    /// Closes the file, and raises the first failure.
    void Commit();

private:
    qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

    CFile file_;
    std::exception_ptr failure_;
};

/// One page of a PDF file, in tenths of a millimetre from its centre, with y up. Paper has no
/// pixels to leave out, and knows no XOR.
class PdfDevice final : public GraphicsDevice {
public:
    PdfDevice(const CString& path, QSizeF millimetres);
    ~PdfDevice() override;

    /// Raises when the file is not complete.
    void Finish();

    bool IsPrinter() const override { return true; }
    CRect ClipBox() const override { return sheet_; }
    CSize TextExtent(const CFont& font, const CString& text) const override;

    void Line(const DrawingState& state, CPoint from, CPoint to) override;
    void Polyline(const DrawingState& state, std::span<const CPoint> points) override;
    void Polygon(const DrawingState& state, std::span<const CPoint> points) override;
    void Rectangle(const DrawingState& state, const CRect& box) override;
    void Ellipse(const DrawingState& state, const CRect& box) override;
    void Arc(const DrawingState& state, const CRect& box, CPoint start, CPoint end) override;
    void Fill(const DrawingState& state, const CRect& box) override;
    void FocusRect(const CRect& /*box*/) override {}
    void Text(const DrawingState& state, CPoint at, const CString& text) override;
    void Bitmap(const CRect& to, const CBitmap& bitmap, Blend blend) override;

private:
    /// Makes `strokes_` ready for more of `pen`. False when the pen draws nothing.
    bool UsePen(const CPen& pen);
    void FlushStrokes();
    void StrokePolyline(const CPen& pen, const QPolygonF& points);
    void StrokeArc(const CPen& pen, const EllipticArc& arc);
    void FillPath(const DrawingState& state, const QPainterPath& path);

    CheckedOutput output_;
    QPdfWriter writer_;
    QPainter painter_;
    CRect sheet_;

    // Lines of one pen are gathered into one path: that is much faster, and the file is smaller.
    CPen pen_;
    QRectF reach_;
    QPainterPath strokes_;
};
