#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/list.h"
#include "platform/base/string.h"

class CDocTemplate;
class CWnd;
struct ResourceTable;

/// The application. The newest one that lives is the one that `AfxGetApp` gives; a program that
/// only computes needs none. It owns neither its main window nor its templates.
class PLATFORM_API CWinApp : public CObject {
public:
    /// `name` titles message boxes and names the profile. `resources`, which outlives the
    /// application, heads the resource chain.
    explicit CWinApp(CString name = {}, const ResourceTable* resources = nullptr);
    ~CWinApp() override;

    /// Cleared when that window is destroyed, which also ends `Run`.
    CWnd* m_pMainWnd = nullptr;

    const CString& GetName() const { return name_; }
    const ResourceTable* GetResources() const { return resources_; }

    /// The template takes itself off the list when it is destroyed.
    void AddDocTemplate(CDocTemplate* docTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& position) const;

    /// Dispatches messages until `PostQuitMessage` or the main window's end. Returns the exit code.
    int Run();

    // The profile lasts between runs, in the user's configuration folder.

    std::optional<std::vector<BYTE>> GetProfileBinary(const CString& section,
                                                      const CString& entry) const;
    BOOL WriteProfileBinary(const CString& section, const CString& entry,
                            std::span<const BYTE> bytes) const;

private:
    friend class CDocTemplate;

    CString name_;
    const ResourceTable* resources_;
    CObList templates_;
};

/// Null when the program has no application object.
PLATFORM_API CWinApp* AfxGetApp();
/// Null when there is no application or it has no main window.
PLATFORM_API CWnd* AfxGetMainWnd();
