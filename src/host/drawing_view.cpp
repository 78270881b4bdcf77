/*
 * Answers the messages through which the library asks for the state of the current drawing.
 * Tables, pens and the mapping go out as addresses of live data, so the library works on the
 * members themselves, while versions, scales and property values go out as numbers. An announced
 * version can stand in front of the document's own for a time.
 */
#include "host/drawing_view.h"

#include "host/drawing_document.h"
#include "quenda2/core/host_link/view_messages.h"

namespace host {
namespace {

constexpr CPen kPreviewPen(PS_SOLID, 1, DrawingView::kPreviewColour);
constexpr CPen kHighlightPen(PS_SOLID, 1, DrawingView::kHighlightColour);
/// For an object whose line type is missing: it should be seen all the same.
constexpr CPen kPlainPen(PS_SOLID, 1, kBlack);

// The pointer travels as an integer, and the receiver has to cast it back to the very type that
// was sent.
LRESULT Answer(const void* pointer)
{
    return reinterpret_cast<LRESULT>(pointer);
}

template <class T>
const T* Argument(WPARAM pointer)
{
    return reinterpret_cast<const T*>(pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

DrawingView::DrawingView(DrawingDocument& document) : document_(document)
{
    document.AddView(this);
    // These are held by address, so a sheet or an origin that is changed later needs no further
    // step here. The scale is a copy, which ViewInfo renews at each call.
    viewInfo_.Paper = &document.Sheet;
    viewInfo_.PaperOrigin = &document.PaperOrigin;
    viewInfo_.RealOrigin = &document.RealOrigin;
}

CViewInfo& DrawingView::ViewInfo()
{
    viewInfo_.Scale = document_.Scale;
    return viewInfo_;
}

void DrawingView::ZoomToFit(CSize client)
{
    const Extent extent = document_.VisibleExtent();
    // The size has to be set first: the zoom is given only the area, and fits it to the stored
    // client size.
    viewInfo_.ClientSize = client;
    viewInfo_.ZoomModelArea({extent.minX, extent.minY}, {extent.maxX, extent.maxY});
}

LRESULT DrawingView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_GETPEN: return Answer(PenFor(static_cast<int>(wParam), static_cast<int>(lParam)));
        case WM_GETVIEWINFO: return Answer(&ViewInfo());
        case WM_GETLAYERACT: return Answer(&document_.Layers);
        case WM_GETLTYPEARRAY: return Answer(&document_.LineTypes);
        case WM_GETPROPERTY: return NewObjectProperty(static_cast<UINT>(wParam));
        case WM_GETSIZELTYPE: return document_.AnnotationLineType;
        case WM_GETSIZETEXTLTYPE: return document_.AnnotationTextLineType;
        // The document keeps its own version meanwhile, and it counts again once the announced one
        // is reset.
        case WM_GETVERSION: return announcedVersion_.value_or(document_.Version);
        case WM_SETVERSIONHEADER: TakeVersionHeader(Argument<char>(wParam)); return 0;
        case WM_STROKEADDED: OnObjectsAdded(); return 0;
        case WM_SIZEVALUE:
            if (const auto* value = Argument<double>(wParam))
                OnValueEntered(*value, static_cast<int>(lParam));
            return 0;
        default: return CView::WindowProc(message, wParam, lParam);
    }
}

const CPen* DrawingView::PenFor(int mode, int lineType)
{
    // The mode goes before the line type, so previews and highlighted objects look alike whatever
    // their line type is.
    if (mode == kDrawPreview)
        return &kPreviewPen;
    if (mode == kDrawHighlighted)
        return &kHighlightPen;
    const CLineType2* found = document_.LineTypes.At(lineType);
    return found ? &found->Pen : &kPlainPen;
}

int DrawingView::NewObjectProperty(UINT property) const
{
    switch (property) {
        case kPropLineType: return document_.NewLineType;
        case kPropLayer: return document_.Layers.GetActive();
        case kPropScale: return document_.Scale;
        default: return 0;
    }
}

void DrawingView::TakeVersionHeader(const CString& header)
{
    // The closing header names version 300, but means that the foreign data is over. Taken at its
    // word, the next save would use that form and drop whatever it has no room for.
    if (header == kOldVersionHeader)
        announcedVersion_ = kVersionOldest;
    else
        announcedVersion_.reset();
}

}  // namespace host
