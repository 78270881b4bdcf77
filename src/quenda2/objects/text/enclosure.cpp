/*
 * Recognises a leading symbol code and works out the shape that goes round the text. The
 * constructor measures the text once and keeps a shape, a centre and a radius; bounds, drawing and
 * conversion work from these alone, so later changes to the text do not reach an existing object.
 */
#include "quenda2/objects/text/enclosure.h"

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/text/text.h"

namespace {

/// The triangle is drawn tighter than it is measured and exploded.
constexpr double kDrawnTriangleScale = 0.8;

}  // namespace

std::string_view Enclosure::CodeOf(std::string_view text)
{
    const std::string_view code = text.substr(0, 2);
    return code == "\\c" || code == "\\r" || code == "\\t" ? code : std::string_view();
}

Enclosure::Enclosure(const CText& text) : shape_(static_cast<Shape>(text.String[1]))
{
    CDPoint size;
    text.CalcTotalWidthHight(&size.x, &size.y);
    // `Angle` plays no part, as an enclosed text lies level. The measured width leaves the code
    // out, so this is the centre of the visible characters.
    centre_ = AlignedCorner(text.Position, size.x, size.y) + size / 2 + text.Org;
    // Half the diagonal of the box: 30 by 40 gives 25.
    radius_ = std::hypot(size.x, size.y) / 2;
}

Extent Enclosure::Bounds() const
{
    const bool triangle = shape_ == Shape::kTriangle;
    // The triangle stands round the circle: for a radius of 10 its base is 10 below the centre,
    // its apex 20 above and its half width 17.3.
    const double halfWidth = triangle ? kSqrt3 * radius_ : radius_;
    const double top = triangle ? 2 * radius_ : radius_;
    return {centre_.x - halfWidth, centre_.y - radius_, centre_.x + halfWidth, centre_.y + top};
}

void Enclosure::Draw(CDC* dc, const CViewInfo* view) const
{
    if (shape_ == Shape::kCircle)
        MyCircle(dc, view, &centre_, radius_);
    else if (shape_ == Shape::kSquare)
        MyRect2(dc, view, &centre_, radius_);
    else
        MyTriangle(dc, view, &centre_, kDrawnTriangleScale * radius_);
}

std::unique_ptr<CStroke> Enclosure::MakeObject(const CStroke& model) const
{
    if (shape_ == Shape::kCircle) {
        auto circle = std::make_unique<CArc>(&centre_, radius_);
        circle->SetProperty(&model);
        return circle;
    }
    const auto [left, bottom, right, top] = Bounds();
    if (shape_ == Shape::kSquare) {
        return LineThrough(
            {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}}, model);
    }
    const CDPoint apex(centre_.x, top);
    return LineThrough({apex, {left, bottom}, {right, bottom}, apex}, model);
}
