#pragma once

#include "host/drawing_document.h"
#include "host/drawing_view.h"
#include "platform/windows/application.h"

namespace host {

/// An application of one document and one view that needs no display. For as long as it is the
/// newest application, its view is the current one.
template <class View = DrawingView>
class WindowlessHost {
public:
    WindowlessHost()
    {
        application_.AddDocTemplate(&documents_);
        documents_.AddDocument(&document_);
    }

    DrawingDocument& Document() { return document_; }
    View& GetView() { return view_; }

private:
    CWinApp application_;
    CDocTemplate documents_;
    DrawingDocument document_;
    View view_{document_};
};

}  // namespace host
