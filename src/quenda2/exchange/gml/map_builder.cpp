/*
 * Turns a stream of XML nodes into contour lines and spot heights on paper. `Take` remembers the
 * element that started last and reads a text node as that element's content. Geometry is kept
 * pending in `contour_` or `spot_` until a height arrives to complete it. A contour joins the
 * object list as soon as its points are read, even if no height follows, but a spot height makes
 * no objects without one.
 */
#include "quenda2/exchange/gml/map_builder.h"

#include <cmath>

#include "platform/base/numbers.h"
#include "platform/xml/xml_reader.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/point_mark/point_mark.h"
#include "quenda2/objects/text/text.h"

namespace gml {
namespace {

// The figures of a spot height, in paper millimetres.
constexpr double kFigureGap = 1;
// Serves as both the height and the width of a figure.
constexpr double kFigureSize = 1.8;

}  // namespace

MapBuilder::MapBuilder(const CDPoint& origin, double scale) : origin_(origin), scale_(scale)
{
    // Read once, so the whole import uses the same contour settings.
    CLine::GetContourParam(&settings_);
}

void MapBuilder::Take(int type, const CString& text)
{
    // Any other node, such as an end tag, closes the element, so white space between tags is not
    // taken for content.
    if (type == XmlNodeType_Element)
        StartElement(ElementNamed(text));
    else if (type == XmlNodeType_Text)
        TakeText(text);
    else
        element_ = Element::kOther;
}

MapBuilder::Element MapBuilder::ElementNamed(const CString& name)
{
    // Names must match exactly, so "gml:pos" would count as `kOther`.
    if (name == "pos")
        return Element::kPosition;
    if (name == "posList")
        return Element::kPositionList;
    if (name == "alti")
        return Element::kHeight;
    // The features that have a height: contours, spot heights and control points.
    return name == "Cntr" || name == "ElevPt" || name == "GCP" ? Element::kFeature
                                                               : Element::kOther;
}

void MapBuilder::StartElement(Element element)
{
    element_ = element;
    // New geometry or a new feature drops what was pending, so a height cannot attach to an
    // earlier feature. A height or an unrelated element in between leaves it waiting. At most one
    // of the two is therefore pending.
    if (element != Element::kOther && element != Element::kHeight) {
        contour_ = nullptr;
        spot_.reset();
    }
}

void MapBuilder::TakeText(const CString& text)
{
    if (element_ == Element::kPositionList) {
        AddContour(text);
    } else if (element_ == Element::kPosition) {
        const std::optional<Position> position = ParsePosition(text.View());
        spot_ = position ? ToPaper(*position) : std::nullopt;
    } else if (element_ == Element::kHeight && spot_) {
        AddSpotHeight(*spot_, text);
        // A second height for the same spot would otherwise add a second figure and dot.
        spot_.reset();
    } else if (element_ == Element::kHeight && contour_) {
        contour_->SetEntName(text);
        // The name keeps the height as written; the line type is looked up by its number.
        contour_->SetLineType(settings_.GetLinetype(ParseDouble(text.View())));
    }
}

void MapBuilder::AddContour(const CString& positions)
{
    contour_ = nullptr;
    for (const Position& position : ParsePositionList(positions.View())) {
        const std::optional<CDPoint> point = ToPaper(position);
        if (!point)
            continue;
        // Made at the first point that can be projected, so a list without one adds no empty line.
        // `objects_` owns the line and `contour_` merely points to it.
        if (!contour_)
            contour_ = objects_.Add(std::make_unique<CLine>());
        contour_->AddPt(*point);
    }
}

void MapBuilder::AddSpotHeight(const CDPoint& spot, const CString& height)
{
    // Anchored at its left middle, the figure stands beside the dot and level with it.
    objects_.Add(std::make_unique<CText>(height, CDPoint(spot.x + kFigureGap, spot.y), kFigureSize,
                                         kFigureSize, 0.0, 0.0, kAlignLeft | kAlignMiddle));
    CPointMark* mark = objects_.Add(std::make_unique<CPointMark>());
    mark->SetPoint(0, &spot);
    mark->SetMarkType(kPointMarkDot);
}

std::optional<CDPoint> MapBuilder::ToPaper(const Position& position) const
{
    const std::optional<CDPoint> metres = Project(position);
    if (!metres)
        return std::nullopt;
    // At a scale of 2500, a point 50 m east of the origin lies at 50 / 2500 * 1000 = 20 mm.
    const CDPoint paper((metres->x - origin_.x) / scale_ * kMillimetresPerMetre,
                        (metres->y - origin_.y) / scale_ * kMillimetresPerMetre);
    return std::isfinite(paper.x) && std::isfinite(paper.y) ? std::optional(paper) : std::nullopt;
}

}  // namespace gml
