#pragma once

#include <memory>
#include <string_view>

#include "quenda2/core/geometry/point.h"

class CDC;
class CStroke;
class CText;
class CViewInfo;
struct Extent;

/// The circle, square or triangle round a text whose string begins with a symbol code. Each is
/// built on the circle through the corners of the text's box, with the text lying level.
class Enclosure {
public:
    /// The symbol code that `text` begins with, or nothing.
    static std::string_view CodeOf(std::string_view text);

    /// `text` has a symbol code.
    explicit Enclosure(const CText& text);

    Extent Bounds() const;
    void Draw(CDC* dc, const CViewInfo* view) const;
    /// A circle or a closed line, with the properties of `model`.
    std::unique_ptr<CStroke> MakeObject(const CStroke& model) const;

private:
    enum class Shape : char { kCircle = 'c', kSquare = 'r', kTriangle = 't' };

    Shape shape_;
    CDPoint centre_;
    double radius_ = 0;
};
