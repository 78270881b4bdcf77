/*
 * Rebuilds the list of visible objects from the whole drawing, and draws it. With a box, the
 * rebuild dispatches messages after each object, and one of these may start another rebuild before
 * the first has ended. The counter rebuilds_ lets the outer walk notice that and give way to the
 * inner result.
 */
#include "platform/base/exception.h"
#include "platform/graphics/device_context.h"
#include "platform/windows/view.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/list_walk.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/document/object_store.h"

namespace {

constexpr int kComplete = 0;
constexpr int kIncomplete = 1;

bool IsShown(CStroke& stroke, const CVect* box, const CLayerActivation& layers)
{
    // The layer is tested first, so an object on a hidden layer is not measured.
    return layers.IsVisible(stroke.GetProperty(kPropLayer)) &&
           !(box && stroke.GetMinMax().IsRectOuter(box));
}

}  // namespace

int CObjManage::SetWndRgnList(const CVect* box, CLayerActivation* layers, CWnd* view)
{
    if (!view)
        view = _GetCurrentView();
    // A draw in progress is walking RgnList, and emptying the list now would pull the entries from
    // under it.
    if (!view || !view->IsKindOf(RUNTIME_CLASS(CView)) || RgnList.IsDrawing())
        return kIncomplete;

    RgnList.RemoveAll();
    try {
        return CollectVisible(box, layers, *view) ? kComplete : kIncomplete;
    } catch (const CFileException&) {
        // What could be measured is shown.
        return kComplete;
    }
}

/// False when the walk was stopped.
bool CObjManage::CollectVisible(const CVect* box, const CLayerActivation* layers, const CWnd& view)
{
    const WatchedWindows windows{.view = view.GetSafeHwnd(), .deafToMouse = view.GetSafeHwnd()};
    // If this rebuild is number 8 and a message starts number 9, the comparison below fails and
    // the walk ends without touching the newer list.
    const unsigned rebuild = ++rebuilds_;
    for (ListWalk walk(StrokeList); walk.Advance();) {
        CStroke* stroke = walk.Current();
        if (!stroke || (layers && stroke->GetStrokeType() == kKindNone)) {
            // One unusable entry voids the whole result: the list is emptied and the caller gets
            // kIncomplete.
            RgnList.RemoveAll();
            return false;
        }
        if (!layers || IsShown(*stroke, box, *layers))
            RgnList.AddTail(stroke);

        if (!box)
            continue;
        const Interruption interruption = PumpMessagesDuringWalk(windows);
        if (interruption == Interruption::kNewPaint)
            RgnList.RemoveAll();
        // A message may have had the list rebuilt, and going on would enter objects twice.
        if (interruption != Interruption::kNone || rebuilds_ != rebuild)
            return false;
    }
    return true;
}

int CObjManage::Draw(CDC* dc, CWnd* view, const CDPoint* offset)
{
    // A null device context counts as not printing, so that walk may be stopped.
    RgnList.SetStop(dc && dc->IsPrinting() ? 0 : 1);
    return RgnList.Draw(dc, view, offset, kDrawNormal, 0);
}
