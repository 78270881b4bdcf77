#pragma once

#include "platform/drawing_db/entities.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/stroke.h"
#include "quenda2/exchange/dxf/line_data.h"

namespace dxf {

/// What every `WriteDxf` does alike: it appends entities with the object's attributes to the model
/// space, and maps paper millimetres to the units of the database.
///
///     const dxf::EntityWriter writer(*this, database, scale, origin, base, layer, pen, lineType);
///     const auto circle = writer.Append<OdDbCircle>();
///     circle->setCenter(writer.Point<OdGePoint3d>(Center));
///     circle->setRadius(writer.Length(Rad));
class EntityWriter {
public:
    /// After the object come the arguments of its `WriteDxf`. A null point is (0, 0).
    EntityWriter(const CStroke& object, const OdSmartPtr<OdDbDatabase>& database, double scale,
                 const CDPoint* origin, const CDPoint* base, const CString& layer, CPen* pen,
                 CLineType2* lineType);

    /// A new entity at the end of the model space, which has all but its geometry. Without a
    /// database it belongs to none.
    template <class Entity>
    OdSmartPtr<Entity> Append() const
    {
        OdSmartPtr<Entity> entity = Entity::createObject();
        AppendToModelSpace(entity);
        return entity;
    }

    /// `Result` is `OdGePoint2d`, or `OdGePoint3d` with z 0.
    template <class Result>
    Result Point(const CDPoint& paper) const
    {
        Result point;
        point.x = (paper.x - origin_.x) * scale_ / _dxf_mm_m() + base_.x;
        point.y = (paper.y - origin_.y) * scale_ / _dxf_mm_m() + base_.y;
        return point;
    }

    double Length(double paperMillimetres) const { return paperMillimetres / _dxf_mm_m() * scale_; }

private:
    void AppendToModelSpace(const OdDbEntityPtr& entity) const;

    OdDbDatabase* database_;
    double scale_;
    CDPoint origin_;
    CDPoint base_;
    LINE_DATA attributes_;
};

}  // namespace dxf
