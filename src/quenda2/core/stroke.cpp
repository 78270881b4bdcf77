/*
 * Keeps the properties that drawing objects have in common, and a register of the addresses of
 * live objects. The constructor enters the address and the destructor takes it out, so `IsAlive`
 * can judge a pointer without reading through it; `ListWalk` depends on this. The properties are
 * set one at a time, copied from another object, asked of the current view, or read from an
 * archive.
 */
#include "quenda2/core/stroke.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/windows/window.h"
#include "quenda2/core/document_version.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/private/address_set.h"

IMPLEMENT_SERIAL(CStroke, CObject, 1)

int CStroke::bAbleSnap = 1;
int CStroke::bShowVertex = 0;
int CStroke::current_version_use_for_ocx = kVersionEntityNames;
CWnd* CStroke::viewpointer_use_for_ocx = nullptr;

namespace {

AddressSet& LiveStrokes()
{
    // Never destroyed: a host's static objects may delete their drawings after ours are gone.
    static auto* strokes = new AddressSet;
    return *strokes;
}

}  // namespace

bool CStroke::IsAlive(const CObject* address)
{
    // Tells that some object lives at the address now, which may be a newer one that reuses the
    // memory of a deleted one.
    return LiveStrokes().Contains(address);
}

CStroke::CStroke()
{
    LiveStrokes().Insert(this);
}

CStroke::CStroke(int lineType, int layer, int scale, int group) : CStroke()
{
    // The qualified calls run this class's own version, since no derived part exists yet. A
    // negative layer is stored as 0.
    CStroke::SetProperty(kPropLineType, lineType);
    CStroke::SetProperty(kPropLayer, layer);
    CStroke::SetProperty(kPropScale, scale);
    CStroke::SetProperty(kPropGroup, group);
}

CStroke::~CStroke()
{
    if (tracked_)
        LiveStrokes().Erase(this);
}

void CStroke::Serialize(CArchive& ar)
{
    const int version = CurrentDocumentVersion();
    // The same calls store and load, so their order is the layout of the data and must not change.
    // When older data is loaded, the fields below that it lacks keep the values they had.
    ar.Transfer(GroupID, LineTypeId, LayerIndex, Scale);
    if (version >= kVersionFillsAndPointMarks)
        ar.Transfer(FillColor);
    if (version >= kVersionEntityNames)
        ar.Transfer(EntName);
}

int CStroke::GetProperty(UINT property) const
{
    switch (property) {
        case kPropLineType: return LineTypeId;
        case kPropLayer: return LayerIndex;
        case kPropScale: return Scale;
        case kPropGroup: return GroupID;
        // An unknown property reads as 0, which cannot be told from a real 0.
        default: return 0;
    }
}

void CStroke::SetProperty(UINT property, int value)
{
    switch (property) {
        case kPropLineType: LineTypeId = value; break;
        // Raises a negative layer to 0; the upper limit is tested by `HasValidLayer`.
        case kPropLayer: LayerIndex = std::max(value, 0); break;
        case kPropScale: SetScale(value); break;
        case kPropGroup: GroupID = value; break;
        default: break;
    }
}

void CStroke::SetProperty()
{
    CWnd* view = _GetCurrentView();
    const auto ask = [view](StrokeProperty property) {
        // `SendMessage` returns once the view has answered. Without a view each property is 0, and
        // the scale then becomes 1 below.
        return view ? static_cast<int>(view->SendMessage(WM_GETPROPERTY, property)) : 0;
    };
    LineTypeId = ask(kPropLineType);
    LayerIndex = ask(kPropLayer);
    Scale = ask(kPropScale);
    if (Scale == 0)
        Scale = 1;
    if (!view)
        FillColor = kNoColor;
}

void CStroke::SetProperty(const CStroke* from)
{
    if (from)
        CStroke::CopyData(*from);
}

// `Snap`, `AddID` and `DelID` are not copied, so selection and edit marks stay with the object
// they were set on.
void CStroke::CopyData(const CStroke& from)
{
    LineTypeId = from.LineTypeId;
    LayerIndex = from.LayerIndex;
    Scale = from.Scale;
    GroupID = from.GroupID;
    FillColor = from.FillColor;
    EntName = from.EntName;
}

void CStroke::SetFillColor(COLORREF colour)
{
    // Anything but a polygon gets `kNoColor`, so colouring a mixed list does not give its open
    // lines a fill.
    FillColor = IsPolygon() == 1 ? colour : kNoColor;
}

int CStroke::Correct()
{
    // `Serialize` writes `Scale` directly; this passes the loaded value through the setter. The
    // result 1 tells `CMyObList::CorrectStroke` to keep the object.
    SetScale(Scale);
    return 1;
}

void CStroke::SetSnap(int level)
{
    Snap = level;
    if (level == 0)
        ResetPointCapture();
}

int CStroke::IsAreaKangaeruka(int set, int value) const
{
    switch (set) {
        case kSetAll: return 1;
        // A `value` of 0 asks for any selection level above 0. An object at level 2 matches 0 and
        // 2, but not 1.
        case kSetSelected: return value == 0 ? Snap > 0 : Snap == value;
        case kSetAddedBy: return AddID == value;
        case kSetDeletedBy: return DelID == value;
        default: return 0;
    }
}
