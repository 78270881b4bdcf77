#pragma once

#include <optional>

#include "platform/base/object.h"

/// How the menu entry and the tool-bar button of a command are to look.
struct CCmdUI {
    UINT m_nID = 0;
    bool enabled = true;
    std::optional<bool> checked;

    void Enable(BOOL on = TRUE) { enabled = on != FALSE; }
    void SetCheck(int on = 1) { checked = on != 0; }
};

/// What commands are routed to: windows, documents and the application.
class PLATFORM_API CCmdTarget : public CObject {
public:
    /// A menu entry or button was chosen (`code` 0), or control `id` notifies `code`. Returns
    /// whether it was handled; an override ends with its base class's.
    virtual BOOL OnCommand(UINT /*id*/, UINT /*code*/) { return FALSE; }

    /// Asked before a command is offered to the user.
    virtual void OnUpdateCommand(CCmdUI& /*command*/) {}
};
