#include "quenda2/core/geometry/point_array.h"

#include <algorithm>
#include <vector>

#include "quenda2/core/geometry/geometry.h"

int CDPArray::AddPt(const CDPArray* other, int count)
{
    if (!other)
        return GetSize();
    const int taken = count == -1 ? other->GetSize() : count;
    for (int i = 0; i < taken; ++i)
        Add(other->GetPt(i));
    return GetSize();
}

void CDPArray::DeleteAll()
{
    for (CDPoint* p : *this)
        delete p;
    RemoveAll();
}

int CDPArray::Serch(const CDPoint* p) const
{
    for (int i = 0; p && i < GetSize(); ++i) {
        if (*GetPt(i) == *p)
            return i;
    }
    return -1;
}

CDPoint* CDPArray::SerchNear(const CDPoint* p) const
{
    if (!p)
        return nullptr;
    CDPoint* nearest = nullptr;
    double least = kFarAway;
    for (CDPoint* candidate : *this) {
        const double distance = Hypot(candidate, p);
        if (distance < least) {
            least = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

void CDPArray::SortPoints(const CDPoint* reference, int count)
{
    std::vector<double> distances;
    for (int i = 0; i < std::min(count, GetSize()); ++i)
        distances.push_back(Hypot(GetPt(i), reference));

    // An exchange sort, whose order for equally distant points no library sort gives.
    for (int i = 0; i < std::ssize(distances); ++i) {
        for (int later = i + 1; later < std::ssize(distances); ++later) {
            if (distances[i] > distances[later]) {
                std::swap(distances[i], distances[later]);
                Swap(GetPt(i), GetPt(later));
            }
        }
    }
}

void CDPArray::SetFlag(INT_PTR flag)
{
    for (CDPoint* p : *this)
        p->flag = flag;
}

int CDPArray::GetFlagMatching(CDPArray* out, int /*unused*/) const
{
    out->RemoveAll();
    for (int i = 0; i < GetSize(); ++i) {
        if (GetPt(i)->flag == i)
            out->AddPt(GetPt(i));
    }
    return out->GetSize();
}
