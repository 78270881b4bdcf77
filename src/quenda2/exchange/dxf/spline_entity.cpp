// The SPLINE entity, of which only the fit points are read.

#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/objects/curve/spline.h"

namespace {

constexpr int kFitPoint = dxf::kSecondPoint;

}  // namespace

int CSpline::SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    bool closed = false;
    CDPoint fitPoint;
    int coordinates = 0;
    dxf::EntityAttributes attributes(*this, tables);
    for (dxf::GroupReader group(file, keyword, GetScale()); group.NextOfEntity();) {
        if (attributes.Take(group))
            continue;
        if (group.Code() == dxf::kFlags) {
            closed = (group.Int() & dxf::kClosedFlag) != 0;
        } else if (group.TakePoint(kFitPoint, fitPoint) && ++coordinates == 2) {
            AddPt(fitPoint);
            coordinates = 0;
        }
    }
    if (GetSize() < 2)
        return kDxfNoSpline;
    attributes.ApplyLineTypeIfGiven();
    return closed ? kDxfClosedSpline : kDxfOpenSpline;
}
