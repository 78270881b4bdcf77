#pragma once

#include "platform/graphics/device_context.h"
#include "platform/windows/messages.h"

class CWnd;

/// Draws on a view, a dialog or a dialog's frame control at any time, with the window's font
/// selected. On any other native window it only measures text; without one it has no device.
class PLATFORM_API CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

protected:
    CClientDC(CWnd* window, const CRect& clip);

private:
    HWND window_;
};

/// The context of a paint handler: clipped to `GetPaintRect`, which it first erases.
class PLATFORM_API CPaintDC : public CClientDC {
public:
    explicit CPaintDC(CWnd* window);
};
