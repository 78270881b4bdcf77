#pragma once

#include <memory>
#include <vector>

#include "platform/windows/list_controls.h"
#include "quenda2/core/combo_entry.h"
#include "quenda2/ui/bars/tool_bar.h"

/// The tool bar whose combo chooses how a point on a line is picked. The user adds divisions
/// ("/3") and distances ("250mm", "1.5m") by typing them.
class QUENDA2_API CPointToolBar : public CMyToolBar {
public:
    /// After `MyCreate`. Returns 0 on failure.
    int CreateCombo1();
    /// Leaves only the built-in entries, none of them selected.
    void InitComboInfo();
    /// For the host to call when the combo notifies `kComboTextEntered`. Selects the first entry
    /// that begins with the typed text, or adds one, or tells the user why not.
    void OnKeyEnter();

    /// The caption of the selected entry; empty without one.
    CString GetComboStr() const;
    /// 2 when the end-point entry is selected, else 3.
    int OnChangeOnlineMode() const;
    /// The selected entry, or null. It lives until the entries are reset.
    CCombo1Info* GetComboInfo() const;

private:
    // Each returns the item to select.
    int Append(const CString& caption, int kind, double value);
    int FindOrAppend(const CString& text);

    CComboBox combo_;
    std::vector<std::unique_ptr<CCombo1Info>> entries_;  ///< One for each item of the combo.
};
