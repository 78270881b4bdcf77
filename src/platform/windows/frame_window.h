#pragma once

#include "platform/windows/window.h"

/// A top-level window with a menu and control bars, whose commands reach its `OnCommand`.
class PLATFORM_API CFrameWnd : public CWnd {
public:
    DECLARE_DYNAMIC(CFrameWnd)

    /// Makes the native window, hidden. `menuId` is a menu of the resource chain, or 0.
    virtual BOOL Create(const CString& title, UINT menuId = 0);
};

class CMDIChildWnd;

/// A main window whose client window holds a child frame for each view.
class PLATFORM_API CMDIFrameWnd : public CFrameWnd {
public:
    DECLARE_DYNAMIC(CMDIFrameWnd)

    CMDIFrameWnd();

    BOOL Create(const CString& title, UINT menuId = 0) override;

    /// The parent of the child frames.
    CWnd* GetMDIClient() { return &client_; }
    /// The topmost child frame, or null.
    CMDIChildWnd* MDIGetActive() const;

    /// Another child frame has come to the top.
    virtual void OnMDIActivate() {}

private:
    CWnd client_;
};

/// The frame round one view of an MDI frame. Its close button posts it WM_CLOSE.
class PLATFORM_API CMDIChildWnd : public CWnd {
public:
    DECLARE_DYNAMIC(CMDIChildWnd)

    /// Joins `frame` as its topmost child. It gets a native window, maximised, if `frame` has one.
    BOOL Create(const CString& title, CMDIFrameWnd* frame);
    /// One that goes while maximised leaves the next child frame maximised.
    BOOL DestroyWindow() override;
    void MDIActivate();
};
