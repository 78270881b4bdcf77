#include "quenda2/core/geometry/vect.h"

#include <algorithm>

#include "quenda2/core/geometry/geometry.h"

// A test for the kind CStroke finds drawing objects, and a segment is none.
IMPLEMENT_DYNAMIC(CVect, CObject)

namespace {

bool OrderAndHold(double& low, double& high, double value)
{
    if (low > high)
        std::swap(low, high);
    return low <= value && value <= high;
}

}  // namespace

CVect& CVect::operator=(const CVect& other)
{
    StartPoint = other.StartPoint;
    EndPoint = other.EndPoint;
    return *this;
}

bool CVect::operator==(const CVect& other) const
{
    return StartPoint == other.StartPoint && EndPoint == other.EndPoint;
}

CVect& CVect::operator+=(const CDPoint& d)
{
    return *this = {StartPoint + d, EndPoint + d};
}

void CVect::Reverse()
{
    std::swap(StartPoint, EndPoint);
}

double CVect::GetLength() const
{
    return Hypot(StartPoint, EndPoint);
}

double CVect::GetWidth() const
{
    return std::abs(EndPoint.x - StartPoint.x);
}

double CVect::GetHeigt() const
{
    return std::abs(EndPoint.y - StartPoint.y);
}

double CVect::GetAngle() const
{
    return std::atan2(EndPoint.y - StartPoint.y, EndPoint.x - StartPoint.x);
}

double CVect::GetDistance(const CDPoint* p) const
{
    CDPoint foot;
    if (CrossLP(&StartPoint, &EndPoint, p, foot))
        return Hypot(*p, foot);
    return std::min(Hypot(*p, StartPoint), Hypot(*p, EndPoint));
}

int CVect::VectRgn(const CDPoint* p)
{
    const CDPoint tested = *p;  // which may be a corner of this box
    return OrderAndHold(StartPoint.x, EndPoint.x, tested.x) &&
           OrderAndHold(StartPoint.y, EndPoint.y, tested.y);
}

int CVect::VectRgn(const CVect* box)
{
    // The other two corners have the same coordinates.
    return VectRgn(&box->StartPoint) && VectRgn(&box->EndPoint);
}

int CVect::IsRectOuter(const CVect* other) const
{
    return StartPoint.x > other->EndPoint.x || other->StartPoint.x > EndPoint.x ||
           StartPoint.y > other->EndPoint.y || other->StartPoint.y > EndPoint.y;
}

CVect* CVect::GetVect(int index, int /*count*/) const
{
    return index <= 0 ? new CVect(*this) : nullptr;
}

CDPoint CVect::BunkatuP(double parts, const CDPoint* p) const
{
    CDPoint division;
    BunkatuGrv(this, parts, p, division);
    return division;
}

CDPoint CVect::GetMidPoint() const
{
    return Midpoint(StartPoint, EndPoint);
}
