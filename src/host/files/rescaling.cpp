#include "host/files/rescaling.h"

#include <memory>

#include "host/drawing_document.h"
#include "quenda2/annotations/dimensions/angle_dimension.h"
#include "quenda2/core/geometry/geometry.h"

namespace host {
namespace {

/// The last argument of `CopyMagnify`: whether texts and marks grow with what holds them.
constexpr int kKeepSizes = 0;
constexpr int kAdaptSizes = 1;

/// Whether a ray of an angle dimension is shown by a point within the gap at its vertex. For a line
/// that does not go beyond the vertex, the reader puts such a point a fixed way behind it on paper,
/// which is another way in the real world at another scale.
bool HasPointAtTheVertex(const CSizeObj& dimension)
{
    if (dimension.GetSizeType() != kDimensionAngle)
        return false;
    const auto& angle = static_cast<const CSizeAngle&>(dimension);
    if (!angle.SizeArc)
        return false;
    const CDPoint& vertex = angle.SizeArc->Ori;
    return Hypot(angle.SubS, vertex) <= angle.SubBlk || Hypot(angle.SubE, vertex) <= angle.SubBlk;
}

/// Whether what reading `object` at another scale gives follows from what it is: its kind is one
/// that the DXF readers make, and its scale that of the reading.
bool IsRescalable(const CStroke& object, int readAt)
{
    if (object.GetScale() != readAt)
        return false;
    switch (object.GetStrokeType()) {
        case kKindLine:
        case kKindArc:
        case kKindEllipse:
        case kKindCurve:
        case kKindText:
        case kKindLeader: return true;
        case kKindDimension: return !HasPointAtTheVertex(static_cast<const CSizeObj&>(object));
        default: return false;
    }
}

/// A copy of `object` at `factor` times its size, which keeps what has the same size on paper at
/// every scale. Null for the kinds that change in place.
std::unique_ptr<CStroke> RescaledCopy(const CStroke& object, double factor)
{
    const CDPoint both(factor, factor);
    switch (object.GetStrokeType()) {
        case kKindLine:
        case kKindArc: return nullptr;
        case kKindText:
            return std::unique_ptr<CStroke>(object.CopyMagnify(both, &kOrigin, kAdaptSizes));
        case kKindDimension: {
            // Magnifying a dimension, as an edit, magnifies the lengths of its style as well.
            const auto& dimension = static_cast<const CSizeObj&>(object);
            std::unique_ptr<CStroke> copy(object.CopyMagnify(both, &kOrigin, kKeepSizes));
            auto& copied = static_cast<CSizeObj&>(*copy);
            copied.SizeExt = dimension.SizeExt;
            copied.SubExt = dimension.SubExt;
            copied.SubBlk = dimension.SubBlk;
            return copy;
        }
        default: return std::unique_ptr<CStroke>(object.CopyMagnify(both, &kOrigin, kKeepSizes));
    }
}

}  // namespace

std::optional<Extent> RescaleReadObjects(DrawingDocument& document, int scale)
{
    CMyObList& objects = document.Store.StrokeList;
    const int readAt = document.Scale;
    if (scale < 1)
        return std::nullopt;
    const double factor = static_cast<double>(readAt) / scale;
    Extent extent;
    // One pass, since the objects of a large drawing do not stay in the cache from one to the next.
    for (POSITION at = objects.GetHeadPosition(); at;) {
        const POSITION here = at;
        auto* object = static_cast<CStroke*>(objects.GetNext(at));
        if (!IsRescalable(*object, readAt))
            return std::nullopt;
        if (std::unique_ptr<CStroke> copy = RescaledCopy(*object, factor)) {
            const std::unique_ptr<CStroke> original(object);
            object = copy.release();
            objects.SetAt(here, object);
        } else {
            object->Stretch(factor, factor, 0);
        }
        object->SetProperty(kPropScale, scale);
        extent.Add(document.VisibleExtentOf(*object));
    }
    document.Scale = scale;
    return extent;
}

}  // namespace host
