#pragma once

#include <optional>

#include "platform/graphics/pen.h"
#include "platform/windows/view.h"
#include "quenda2/core/view/view_info.h"

namespace host {

class DrawingDocument;

/// A view of a drawing. It answers every message of the library, with or without a window.
class DrawingView : public CView {
public:
    static constexpr COLORREF kPreviewColour = RGB(128, 128, 128);
    static constexpr COLORREF kHighlightColour = RGB(255, 0, 255);

    /// The document outlives the view.
    explicit DrawingView(DrawingDocument& document);

    DrawingDocument& Document() const { return document_; }
    /// The mapping to the device, with the document's present scale.
    CViewInfo& ViewInfo();
    /// Makes all that is visible fit a client area of that size.
    void ZoomToFit(CSize client);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// The pen for a `DrawMode` and a line type; it lasts until the next call.
    virtual const CPen* PenFor(int mode, int lineType);
    /// The store has taken objects that its visible list does not hold yet.
    virtual void OnObjectsAdded() { Invalidate(); }
    /// The value dialog was confirmed. `unit` is 0 to 3, or -1 when it offered none.
    virtual void OnValueEntered(double /*value*/, int /*unit*/) {}

private:
    int NewObjectProperty(UINT property) const;
    void TakeVersionHeader(const CString& header);

    DrawingDocument& document_;
    CViewInfo viewInfo_;
    /// In force in place of the document's version while the library reads a pattern file.
    std::optional<int> announcedVersion_;
};

}  // namespace host
