#pragma once

#include <optional>

#include "quenda2/core/contour_settings.h"
#include "quenda2/core/object_list.h"
#include "quenda2/exchange/gml/positions.h"

namespace gml {

/// Makes contour lines and spot heights of the nodes of an FG-GML file, in the selected plane zone.
/// In these files a feature's height follows its geometry.
class MapBuilder {
public:
    /// `origin`, in the zone's metres, becomes the origin of the paper.
    MapBuilder(const CDPoint& origin, double scale);

    /// `type` is an `XmlNodeType`.
    void Take(int type, const CString& text);

    OwnedList& Objects() { return objects_; }

private:
    enum class Element { kOther, kFeature, kPosition, kPositionList, kHeight };
    static Element ElementNamed(const CString& name);

    void StartElement(Element element);
    void TakeText(const CString& text);
    void AddContour(const CString& positions);
    void AddSpotHeight(const CDPoint& spot, const CString& height);
    std::optional<CDPoint> ToPaper(const Position& position) const;

    CDPoint origin_;
    double scale_;
    CContourSettings settings_;
    OwnedList objects_;
    Element element_ = Element::kOther;

    // The geometry that waits for its height, if any.
    CLine* contour_ = nullptr;
    std::optional<CDPoint> spot_;
};

}  // namespace gml
