#include "platform/graphics/private/typeface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/graphics/private/qt_bridge.h"

namespace {

constexpr int kDialogEm = 12;  // 9 points at 96 pixels to the inch

/// Larger text, and all text on paper, is this size scaled.
constexpr int kReferenceEm = 256;

// FreeType renders glyphs of a few pixels up to a few hundred, at a moderate stretch. Qt hands it
// the whole transform of a stretched or turned text, and it fails on one far from the square: a
// glyph that would be 2000 pixels wide and 1 high crashes it. Text beyond these bounds is drawn
// without glyph images.

/// Smaller on either axis, a character is no more than the cell it covers.
constexpr double kSmallestGlyphEm = 2;
/// Larger on either axis, a character is filled from its outline.
constexpr double kLargestGlyphEm = kReferenceEm;
/// So is one whose em is more than this many times as wide as it is high, or as high as wide.
constexpr double kMostGlyphStretch = 16;

/// The part of a stand-in's em square that lies above the baseline.
constexpr double kStandInAscent = 0.88;

/// The free faces that stand in for those that drawings name.
QString StandInFor(const QString& name, bool fixedPitch)
{
    static const std::map<QString, QString> standIns = {
        {"ＭＳ ゴシック", "IPAGothic"},    {"MS Gothic", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"},
        {"ＭＳ 明朝", "IPAMincho"},        {"MS Mincho", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"MS PMincho", "IPAPMincho"},
    };
    const auto found = standIns.find(name);
    if (found != standIns.end() && QFontDatabase::hasFamily(found->second))
        return found->second;
    return fixedPitch ? "IPAGothic" : "IPAPGothic";
}

/// An installed face at one size.
struct Face {
    QFont font;
    QFontMetricsF metrics;
    /// Parts of the em. The metrics have them rounded to pixels.
    double ascent = 0;
    double descent = 0;
};

Face LoadFace(const LOGFONT& request, int em, TextTarget target)
{
    QtApplication();
    const QString name = ToQString(request.lfFaceName);
    const QString standIn = StandInFor(name, request.lfPitchAndFamily & FIXED_PITCH);
    const bool installed = name != standIn && QFontDatabase::hasFamily(name);
    QFont font(installed ? QStringList{name, standIn} : QStringList{standIn});
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(kReferenceEm);
    // In the faces that are stood in for, a line is exactly one em high.
    const QFontMetricsF designed(font);
    const double ascent = installed ? designed.ascent() / kReferenceEm : kStandInAscent;
    const double descent = installed ? designed.descent() / kReferenceEm : 1 - kStandInAscent;

    if (target == TextTarget::kScreen)
        font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(em);
    return {font, QFontMetricsF(font), ascent, descent};
}

const Face& FindFace(const LOGFONT& request, int em, TextTarget target)
{
    using Key = std::tuple<int, TextTarget, bool, CString>;
    // Never destroyed, like the application that the fonts belong to.
    static auto& faces = *new std::map<Key, Face>;

    Key key{em, target, request.lfPitchAndFamily & FIXED_PITCH, request.lfFaceName};
    auto found = faces.find(key);
    if (found == faces.end())
        found = faces.emplace(std::move(key), LoadFace(request, em, target)).first;
    return found->second;
}

/// A face, and the factors that bring it to the size asked for.
struct ScaledFace {
    const Face& face;
    double scaleX;
    double scaleY;

    /// The em square on the device.
    double EmWidth() const { return face.font.pixelSize() * scaleX; }
    double EmHeight() const { return face.font.pixelSize() * scaleY; }

    double Ascent() const { return face.ascent * face.font.pixelSize() * scaleY; }
    double Height() const { return Ascent() + face.descent * face.font.pixelSize() * scaleY; }
    double Width(const QString& text) const
    {
        return face.metrics.horizontalAdvance(text) * scaleX;
    }
};

double EmOf(const LOGFONT& request)
{
    if (request.lfHeight <= 0)
        return request.lfHeight == 0 ? kDialogEm : -static_cast<double>(request.lfHeight);
    const Face& face = FindFace(request, kReferenceEm, TextTarget::kPaper);
    const double line = face.ascent + face.descent;
    return line > 0 ? request.lfHeight / line : request.lfHeight;
}

int WholeEm(double em)
{
    return std::clamp(TruncateToInt(std::round(em)), 1, kReferenceEm);
}

ScaledFace Resolve(const LOGFONT& request, TextTarget target)
{
    const double em = EmOf(request);
    const int loadedEm = target == TextTarget::kScreen ? WholeEm(em) : kReferenceEm;
    // A single-byte character takes half an em.
    const double emWidth = request.lfWidth == 0 ? em : 2 * std::abs(1.0 * request.lfWidth);
    return {FindFace(request, loadedEm, target), emWidth / loadedEm, em / loadedEm};
}

/// How text of a size is drawn.
enum class TextForm {
    kGlyphs,   ///< Images that FreeType renders.
    kOutline,  ///< The glyphs' outlines, filled.
    kCell,     ///< The box that it covers, filled.
};

TextForm FormOf(const ScaledFace& scaled, TextTarget target)
{
    // On paper glyphs are kept as shapes, whatever their size.
    if (target == TextTarget::kPaper)
        return TextForm::kGlyphs;
    const double narrow = std::min(scaled.EmWidth(), scaled.EmHeight());
    const double wide = std::max(scaled.EmWidth(), scaled.EmHeight());
    // Comparisons that NaN fails fall through to the outline, which any size can be.
    if (narrow < kSmallestGlyphEm)
        return TextForm::kCell;
    if (wide <= kLargestGlyphEm && wide <= narrow * kMostGlyphStretch)
        return TextForm::kGlyphs;
    return TextForm::kOutline;
}

/// The outlines of the glyphs, from the baseline at their start, at the size of `scaled`.
QPainterPath OutlineOf(const LOGFONT& request, const ScaledFace& scaled, const QString& text)
{
    // The outlines come unhinted from the face that paper uses, which is never turned or stretched.
    const Face& designed = FindFace(request, kReferenceEm, TextTarget::kPaper);
    QPainterPath outline;
    outline.addText(QPointF(), designed.font, text);
    return QTransform::fromScale(scaled.EmWidth() / kReferenceEm, scaled.EmHeight() / kReferenceEm)
        .map(outline);
}

/// The text's cell, seen from the point that `alignment` names, with y down.
QRectF AlignedCell(const ScaledFace& scaled, const QString& text, UINT alignment)
{
    const double width = scaled.Width(text);
    const double left = alignment & TA_CENTER ? width / 2 : 0;
    const double above = alignment & TA_BOTTOM ? scaled.Height() : 0;
    return {-left, -above, width, scaled.Height()};
}

/// From the text's own axes, with y down, to the device's.
QTransform Placement(CPoint at, int escapement, TextTarget target)
{
    QTransform placement = QTransform::fromTranslate(at.x, at.y);
    placement.rotate(-(escapement % 3600) / 10.0);
    return target == TextTarget::kPaper ? placement.scale(1, -1) : placement;
}

}  // namespace

QFont ToQFont(const CFont& font)
{
    return Resolve(font.LogFont(), TextTarget::kScreen).face.font;
}

CSize MeasureText(const CFont& font, const CString& text, TextTarget target)
{
    const ScaledFace scaled = Resolve(font.LogFont(), target);
    return {TruncateToInt(std::round(scaled.Width(ToQString(text)))),
            TruncateToInt(std::round(scaled.Height()))};
}

void PaintText(QPainter& painter, TextTarget target, const DrawingState& state, CPoint at,
               const CString& text, const CRect& clip)
{
    const LOGFONT& request = state.font.LogFont();
    const ScaledFace scaled = Resolve(request, target);
    const QString characters = ToQString(text);
    const QRectF cell = AlignedCell(scaled, characters, state.textAlign);
    const QTransform placement = Placement(at, request.lfEscapement, target);

    const double overhang = cell.height();  // Glyphs may reach out of their cell.
    const QRectF reach = placement.mapRect(cell.adjusted(-overhang, -overhang, overhang, overhang));
    if (!reach.intersects(ToQRect(clip)))
        return;

    painter.save();
    painter.setTransform(placement, true);
    if (state.bkMode == OPAQUE)
        painter.fillRect(cell, ToQColor(state.bkColor));
    const QColor colour = ToQColor(state.textColor);
    switch (FormOf(scaled, target)) {
        case TextForm::kGlyphs:
            painter.translate(cell.left(), cell.top() + scaled.Ascent());
            painter.scale(scaled.scaleX, scaled.scaleY);
            painter.setFont(scaled.face.font);
            painter.setPen(colour);
            painter.drawText(QPointF(), characters);
            break;
        case TextForm::kOutline:
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(cell.left(), cell.top() + scaled.Ascent());
            painter.fillPath(OutlineOf(request, scaled, characters), colour);
            break;
        case TextForm::kCell: painter.fillRect(cell, colour); break;
    }
    painter.restore();
}
