#pragma once

#include "platform/windows/window.h"

class CDC;
class CDocument;

/// A window that shows a document.
class PLATFORM_API CView : public CWnd {
public:
    DECLARE_DYNAMIC(CView)

    CView() = default;
    ~CView() override;

    /// Makes the native window, which fills the client area of `frame`.
    BOOL Create(CWnd* frame);

    /// Null until a document's `AddView`.
    CDocument* GetDocument() const { return document_; }

    /// The document has changed.
    virtual void OnUpdate() { Invalidate(); }
    /// Draws the document. A paint calls it only for a native window, clipped to `GetPaintRect`.
    virtual void OnDraw(CDC* /*dc*/) {}

protected:
    void OnPaint() override;

private:
    friend class CDocument;

    CDocument* document_ = nullptr;
};
