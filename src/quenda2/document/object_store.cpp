/*
 * Adds objects to a document, stores them, renumbers their groups and marks the line types in use.
 * An added object is stamped with the number of its operation, which undo and redo later compare
 * with the current one. Group numbers are handled across StrokeList and UndoList together, since
 * an undone deletion brings objects back with the group they carry. The view is reached through
 * messages and may be absent, in which case the steps that need it are skipped.
 */
#include "quenda2/document/object_store.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/windows/document.h"
#include "platform/windows/view.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"

IMPLEMENT_SERIAL(CObjManage, CObject, 1)

int CObjManage::nMaxUndoTimes = 10;
double CObjManage::printBai = 1;

namespace {

/// An index outside the table protects nothing.
void Protect(const CLTypeArray& lineTypes, int index)
{
    if (CLineType2* lineType = lineTypes.At(index))
        lineType->NoDelete = 1;
}

void ProtectLineTypesOf(CStroke& stroke, const CLTypeArray& lineTypes)
{
    if (stroke.GetLineType() < kByLayer || stroke.GetLineType() >= lineTypes.GetSize())
        stroke.SetProperty(kPropLineType, kByLayer);
    // The index is read again, so an object that was just repaired protects the entry it has now
    // and not the one it had.
    Protect(lineTypes, stroke.GetLineType());

    if (stroke.GetStrokeType() != kKindDimension && stroke.GetStrokeType() != kKindLeader)
        return;
    const int second = stroke.Get2ndProperty(kPropLineType);
    // In a table of 5 entries, a second line type of 7 falls back to kByLayer, while 3 is
    // protected.
    if (second >= lineTypes.GetSize())
        stroke.Set2ndProperty(kPropLineType, kByLayer);
    else if (second > 0)
        Protect(lineTypes, second);
}

// What the view answers and what its layers depend on counts as used, even when no object has that
// line type.
void ProtectLineTypesOf(CWnd& view, const CLTypeArray& lineTypes)
{
    for (const UINT question : {WM_GETSIZELTYPE, WM_GETSIZETEXTLTYPE})
        Protect(lineTypes, static_cast<int>(view.SendMessage(question)));
    const CLayerActivation* layers = LayersOf(&view);
    for (int i = 0; layers && i < layers->GetCount(); ++i)
        Protect(lineTypes, layers->GetLayer(i)->GetDependLinetypeId());
}

}  // namespace

CObjManage::~CObjManage()
{
    // RgnList is left out because its objects belong to StrokeList, and deleting them through both
    // would free them twice.
    StrokeList.DeleteAll();
    UndoList.DeleteAll();
}

void CObjManage::Serialize(CArchive& ar)
{
    StrokeList.Serialize(ar);
}

POSITION CObjManage::AddTail(CStroke* stroke, int operation)
{
    if (!stroke)
        return nullptr;
    // With OpCount 5 and UndoCount 2 the current operation is 3, so a default stamp is 4.
    stroke->SetAddID(operation != 0 ? operation : NextOperation());
    POSITION place = StrokeList.AddTail(stroke);
    RgnList.AddTail(stroke);
    return place;
}

void CObjManage::AddTailList(CMyObList* list, int operation)
{
    if (!list)
        return;
    // The stamp is set while the new objects are still a list of their own; set on StrokeList
    // afterwards, it would mark the whole drawing as new.
    list->SetAddID(operation != 0 ? operation : NextOperation());
    StrokeList.AddTailList(list, 0);
    if (CWnd* view = _GetCurrentView())
        view->SendMessage(WM_STROKEADDED);
}

void CObjManage::SetModifiedFlag(int operation)
{
    // A null window or one that is not a CView ends up as null here, and no document is marked.
    // Undoing the first operation passes 0, which marks the document as unmodified.
    const auto* view = dynamic_cast<const CView*>(_GetCurrentView());
    if (CDocument* document = view ? view->GetDocument() : nullptr)
        document->SetModifiedFlag(operation > 0);
}

int CObjManage::GetMaxGroupID() const
{
    int largest = 0;
    for (const CMyObList* list : {&StrokeList, &UndoList}) {
        for (const CStroke* stroke : *list)
            largest = std::max(largest, stroke->GetGroupID());
    }
    return largest;
}

void CObjManage::TidyGroupID()
{
    // The members of both lists are gathered before any number changes, so a new number cannot be
    // mistaken for an old one that is still to be read.
    std::vector<std::pair<int, CStroke*>> members;
    for (CMyObList* list : {&StrokeList, &UndoList}) {
        for (CStroke* stroke : *list) {
            if (stroke->GetGroupID() > 0)
                members.emplace_back(stroke->GetGroupID(), stroke);
        }
    }
    std::sort(members.begin(), members.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    // Ids here are above 0, so the first differs from `previous` and starts group 1: 3, 7, 7, 12
    // become 1, 2, 2, 3.
    int previous = 0;
    int number = 0;
    for (const auto& [group, stroke] : members) {
        if (std::exchange(previous, group) != group)
            ++number;
        stroke->SetGroupID(number);
    }
}

void CObjManage::UsedLineType(CLTypeArray* lineTypes)
{
    if (!lineTypes)
        return;
    // Marks from an earlier call are cleared first, or a line type that has since gone out of use
    // would stay protected.
    for (CLineType2* lineType : ItemsAs<CLineType2>(*lineTypes))
        lineType->NoDelete = 0;
    for (CStroke* stroke : StrokeList)
        ProtectLineTypesOf(*stroke, *lineTypes);
    if (CWnd* view = _GetCurrentView())
        ProtectLineTypesOf(*view, *lineTypes);
}

CMyObList* CObjManage::MakeClipList(CLine* boundary) const
{
    return StrokeList.MakeClipList(boundary, nullptr, 0, 100);
}
