#pragma once

#include <vector>

#include "platform/windows/dialog.h"

/// The sheet's Apply button.
constexpr int ID_APPLY_NOW = 12321;

/// A page of a property sheet; its template's caption names its tab. Its window is created when
/// it is first shown, so a page that the user never visits keeps its fields as they were.
class PLATFORM_API CPropertyPage : public CDialog {
public:
    DECLARE_DYNAMIC(CPropertyPage)

    explicit CPropertyPage(UINT templateId) : CDialog(templateId) {}

protected:
    /// Before another page is shown, and before OK or Apply. FALSE keeps the page open.
    virtual BOOL OnKillActive() { return UpdateData(TRUE); }
    /// OK or Apply, for each page that has been shown. FALSE keeps the sheet open.
    virtual BOOL OnApply() { return TRUE; }

private:
    friend class CPropertySheet;
};

/// A modal dialog of tabbed pages with OK, Cancel and Apply.
class PLATFORM_API CPropertySheet : public CDialog {
public:
    DECLARE_DYNAMIC(CPropertySheet)

    /// `captionId` is a string resource.
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr);

    /// Before `DoModal`. The page stays the caller's and lives as long as the sheet is used.
    void AddPage(CPropertyPage* page) { pages_.push_back(page); }
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    /// Null for an index that is not there.
    CPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return active_; }
    /// FALSE when there is no such page or the active one refuses to be left.
    BOOL SetActivePage(int index);

    BOOL OnCommand(UINT id, UINT code) override;

protected:
    BOOL CreateModal(CWnd* owner) override;
    void OnOK() override;

private:
    void CreateTabs(const CRect& area);
    void ShowActivePage();
    bool Apply();

    UINT captionId_;
    int active_ = 0;
    std::vector<CPropertyPage*> pages_;
};
