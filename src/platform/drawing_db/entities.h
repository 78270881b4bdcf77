#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing_db/object.h"

// Lengths are in drawing units; angles are in radians, counter-clockwise.

struct OdGePoint2d {
    constexpr OdGePoint2d(double xValue = 0, double yValue = 0) : x(xValue), y(yValue) {}
    friend bool operator==(const OdGePoint2d&, const OdGePoint2d&) = default;

    double x;
    double y;
};

struct OdGePoint3d {
    constexpr OdGePoint3d(double xValue = 0, double yValue = 0, double zValue = 0)
        : x(xValue), y(yValue), z(zValue)
    {}
    friend bool operator==(const OdGePoint3d&, const OdGePoint3d&) = default;

    double x;
    double y;
    double z;
};

namespace OdDb {

constexpr int kColorByLayer = 256;
constexpr int kLnWtByLayer = -1;

enum TextHorzMode : std::uint8_t { kTextLeft, kTextCenter, kTextRight };
enum TextVertMode : std::uint8_t { kTextBase, kTextBottom, kTextVertMid, kTextTop };

}  // namespace OdDb

/// Something drawn. A new entity is on layer "0" and takes its looks from its layer. A layer or a
/// line type that the database lacks is defined when the drawing is saved.
class PLATFORM_API OdDbEntity : public OdDbObject {
public:
    /// Returns the attributes to those of a new entity, which are the same in every database.
    void setDatabaseDefaults(const OdDbDatabase* database);

    const OdString& layer() const { return layer_; }
    void setLayer(const OdString& name) { layer_ = name; }
    const OdString& linetype() const { return linetype_; }
    void setLinetype(const OdString& name) { linetype_ = name; }
    double linetypeScale() const { return linetypeScale_; }
    void setLinetypeScale(double scale) { linetypeScale_ = scale; }
    int colorIndex() const { return colorIndex_; }
    void setColorIndex(int index) { colorIndex_ = index; }
    /// In hundredths of a millimetre. The nearest standard weight is saved.
    int lineWeight() const { return lineWeight_; }
    void setLineWeight(int weight) { lineWeight_ = weight; }

protected:
    OdDbEntity() { setDatabaseDefaults(nullptr); }

private:
    OdString layer_;
    OdString linetype_;
    double linetypeScale_ = 0;
    int colorIndex_ = 0;
    int lineWeight_ = 0;
};
using OdDbEntityPtr = OdSmartPtr<OdDbEntity>;

/// An open chain of straight segments without width.
class PLATFORM_API OdDbPolyline : public OdCreatable<OdDbPolyline, OdDbEntity> {
public:
    /// Inserts before `index`, or at the end when there is no such vertex. Raises `OdError` for a
    /// bulge or a width above zero. The identifier is not kept.
    void addVertexAt(unsigned index, const OdGePoint2d& point, double bulge = 0,
                     double startWidth = -1, double endWidth = -1, int identifier = 0);
    /// Makes room for exactly `count` vertices.
    void reserveVerts(unsigned count) { vertices_.reserve(count); }

    unsigned numVerts() const { return static_cast<unsigned>(vertices_.size()); }
    const std::vector<OdGePoint2d>& vertices() const { return vertices_; }

private:
    std::vector<OdGePoint2d> vertices_;
};
using OdDbPolylinePtr = OdSmartPtr<OdDbPolyline>;

/// What circles and arcs share.
class PLATFORM_API OdDbRoundEntity : public OdDbEntity {
public:
    OdGePoint3d center() const { return center_; }
    void setCenter(const OdGePoint3d& center) { center_ = center; }
    double radius() const { return radius_; }
    void setRadius(double radius) { radius_ = radius; }

protected:
    OdDbRoundEntity() = default;

private:
    OdGePoint3d center_;
    double radius_ = 0;
};

/// A whole circle.
class PLATFORM_API OdDbCircle : public OdCreatable<OdDbCircle, OdDbRoundEntity> {};
using OdDbCirclePtr = OdSmartPtr<OdDbCircle>;

/// An arc of a circle, counter-clockwise from its start angle to its end angle.
class PLATFORM_API OdDbArc : public OdCreatable<OdDbArc, OdDbRoundEntity> {
public:
    double startAngle() const { return startAngle_; }
    void setStartAngle(double angle) { startAngle_ = angle; }
    double endAngle() const { return endAngle_; }
    void setEndAngle(double angle) { endAngle_ = angle; }

private:
    double startAngle_ = 0;
    double endAngle_ = 0;
};
using OdDbArcPtr = OdSmartPtr<OdDbArc>;

/// One line of text in a text style.
class PLATFORM_API OdDbText : public OdCreatable<OdDbText, OdDbEntity> {
public:
    const OdString& textString() const { return text_; }
    void setTextString(const OdString& text) { text_ = text; }
    /// A null id stands for the style "STANDARD".
    const OdDbObjectId& textStyle() const { return style_; }
    void setTextStyle(const OdDbObjectId& style) { style_ = style; }

    /// The start of the baseline.
    OdGePoint3d position() const { return position_; }
    void setPosition(const OdGePoint3d& position) { position_ = position; }
    /// The point that the two modes refer to.
    OdGePoint3d alignmentPoint() const { return alignmentPoint_; }
    void setAlignmentPoint(const OdGePoint3d& point) { alignmentPoint_ = point; }
    OdDb::TextHorzMode horizontalMode() const { return horizontalMode_; }
    void setHorizontalMode(OdDb::TextHorzMode mode) { horizontalMode_ = mode; }
    OdDb::TextVertMode verticalMode() const { return verticalMode_; }
    void setVerticalMode(OdDb::TextVertMode mode) { verticalMode_ = mode; }

    double height() const { return height_; }
    void setHeight(double height) { height_ = height; }
    double widthFactor() const { return widthFactor_; }
    void setWidthFactor(double factor) { widthFactor_ = factor; }
    double rotation() const { return rotation_; }
    void setRotation(double angle) { rotation_ = angle; }
    double oblique() const { return oblique_; }
    void setOblique(double angle) { oblique_ = angle; }

private:
    OdString text_;
    OdDbObjectId style_;
    OdGePoint3d position_;
    OdGePoint3d alignmentPoint_;
    double height_ = 1;
    double widthFactor_ = 1;
    double rotation_ = 0;
    double oblique_ = 0;
    OdDb::TextHorzMode horizontalMode_ = OdDb::kTextLeft;
    OdDb::TextVertMode verticalMode_ = OdDb::kTextBase;
};
using OdDbTextPtr = OdSmartPtr<OdDbText>;
