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
    struct Entry {
        double distance;
        CDPoint point;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < std::min(count, GetSize()); ++i) {
        // NaN has no place in an order, so such points go last.
        const double distance = Hypot(GetPt(i), reference);
        entries.push_back({std::isnan(distance) ? HUGE_VAL : distance, *GetPt(i)});
    }
    std::ranges::stable_sort(entries, {}, &Entry::distance);

    auto slot = begin();
    for (const Entry& entry : entries)
        **slot++ = entry.point;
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
