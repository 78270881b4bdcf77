/*
 * Applies one operation to a whole list: sharing or deleting its objects, setting a property,
 * renumbering groups, or counting layers, names and fonts. The setters pass the same value to each
 * object and leave it to the object what to store. Lists may share objects, so the functions here
 * drop pointers without deleting what they point to, except `DeleteAll`, which is for the owner.
 */
#include "quenda2/core/object_list.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/base/numbers.h"
#include "quenda2/core/list_walk.h"

IMPLEMENT_SERIAL(CMyObList, CObList, 1)

int CMyObList::ViewRectCount = 200;
int CMyObList::bBreakDraw = 0;

namespace {

/// The objects by group. The groups and the objects within each are ordered from the tail.
std::vector<std::vector<CStroke*>> GroupsFromTail(const CMyObList& list)
{
    std::vector<std::vector<CStroke*>> groups;
    std::unordered_map<int, std::size_t> placeOfGroup;
    for (POSITION at = list.GetTailPosition(); at;) {
        auto* stroke = static_cast<CStroke*>(list.GetPrev(at));
        // `groups.size()` is read before the group is added, so a new group is mapped to the index
        // that `emplace_back` is about to fill.
        const auto [place, isNew] = placeOfGroup.try_emplace(stroke->GetGroupID(), groups.size());
        if (isNew)
            groups.emplace_back();
        groups[place->second].push_back(stroke);
    }
    return groups;
}

}  // namespace

void CMyObList::AddTailList(CMyObList* source, int del)
{
    if (!source)
        return;
    AddTail(source);
    // Deletes just the container, whose objects now stand in this list too. A list given to itself
    // must survive the call.
    if (del == 1 && source != this)
        delete source;
}

void CMyObList::DeleteAll()
{
    // Each object leaves the list before it is deleted, so the list never holds a dead pointer,
    // even while a destructor runs.
    while (!IsEmpty())
        delete RemoveTail();
}

CStroke* CMyObList::GetFirstStroke() const
{
    return IsEmpty() ? nullptr : *begin();
}

int CMyObList::GetTypeCount(UINT kind) const
{
    return static_cast<int>(std::count_if(
        begin(), end(), [&](const CStroke* stroke) { return stroke->GetStrokeType() == kind; }));
}

int CMyObList::MakeListFromEntName(const CString& name, CMyObList* out) const
{
    if (!out)
        return 0;
    out->RemoveAll();
    for (CStroke* stroke : *this) {
        if (stroke->GetEntName() == name)
            out->AddTail(stroke);
    }
    return out->GetCount();
}

void CMyObList::SetEntName(const CString& name)
{
    for (CStroke* stroke : *this)
        stroke->SetEntName(name);
}

void CMyObList::SetProperty(UINT property, int value)
{
    for (CStroke* stroke : *this)
        stroke->SetProperty(property, value);
}

void CMyObList::SetItemPropScale(double scale)
{
    // Adding 0.5 before truncating rounds a positive scale to the nearest whole number: 2.4 gives
    // 2 and 2.5 gives 3.
    SetProperty(kPropScale, TruncateToInt(scale + 0.5));
}

void CMyObList::ChangeFillcolor(COLORREF colour)
{
    for (CStroke* stroke : *this)
        stroke->SetFillColor(colour);
}

void CMyObList::SetGroupID(int group)
{
    for (CStroke* stroke : *this)
        stroke->SetGroupID(group);
}

void CMyObList::SetAnotherGroupID(int last)
{
    // The objects change places within the nodes that are there, so that nothing can fail midway.
    POSITION at = GetTailPosition();
    // Fills the nodes from the tail. With A(5) B(0) C(5) D(7) and `last` 10, the groups come as
    // {D}, {C, A}, {B}, and the list becomes B(0) C(11) A(11) D(0). There are as many objects as
    // nodes, so `at` turns null just after the last one is placed.
    for (const std::vector<CStroke*>& members : GroupsFromTail(*this)) {
        // Group 0 means ungrouped. Those objects are gathered like a group here, but keep 0 and
        // use up no number.
        const bool isGroup = members.size() > 1 && members.front()->GetGroupID() != 0;
        if (isGroup)
            last = SaturatingAdd(last, 1);
        for (auto member = members.rbegin(); member != members.rend(); ++member) {
            (*member)->SetGroupID(isGroup ? last : 0);
            SetAt(at, *member);
            GetPrev(at);
        }
    }
}

void CMyObList::SetAddID(int operation)
{
    for (CStroke* stroke : *this)
        stroke->SetAddID(operation);
}

void CMyObList::SetSnapAll(int level)
{
    for (CStroke* stroke : *this)
        stroke->SetSnap(level);
}

void CMyObList::CountStrokeEachLayer(int counts[CLayerActivation::kMaxLayers]) const
{
    std::fill_n(counts, CLayerActivation::kMaxLayers, 0);
    for (const CStroke* stroke : *this) {
        // The layer is used as an index into `counts`, so an object on an invalid layer must be
        // left out. The counts may then add up to less than the size of the list.
        if (HasValidLayer(*stroke))
            ++counts[stroke->GetProperty(kPropLayer)];
    }
}

int CMyObList::ListupUsedFontName(CStringArray* names) const
{
    if (!names)
        return 0;
    names->RemoveAll();
    for (const CStroke* stroke : *this) {
        const CString font = stroke->GetFontName();
        // A font is added when the search does not find it, so the names stand in order of first
        // use.
        if (!font.IsEmpty() && GetFontIndex(names, font) < 0)
            names->Add(font);
    }
    return names->GetSize();
}

int CMyObList::GetFontIndex(const CStringArray* names, const CString& font)
{
    if (!names || font.IsEmpty())
        return -1;
    const auto found = std::find(names->begin(), names->end(), font);
    return found == names->end() ? -1 : static_cast<int>(found - names->begin());
}
