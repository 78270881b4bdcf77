#pragma once

#include <array>
#include <memory>

#include "platform/windows/controls.h"
#include "quenda2/export.h"

class CColorBtnDlg;

/// Shows a colour, and on a click a popup to pick another. It takes the place of a dialog's
/// owner-drawn button.
///
/// All buttons share the popup's colours and the order in which they were last used. The host
/// keeps those between runs, with `Load` and `Store` or with `Serialize`.
class QUENDA2_API CColorBtn : public CButton {
public:
    static constexpr int kCellCount = 20;
    using ColorTable = std::array<COLORREF, kCellCount>;
    using RankTable = std::array<BYTE, kCellCount>;

    /// A `CurrentColor` that is shown as dashes, as for objects that differ in colour.
    static constexpr COLORREF kUndefinedColor = 0xFFFFFFFE;

    /// The popup's cells.
    static ColorTable Colors;
    /// Each cell's rank, from 1 for the one used last to `kCellCount`; no two are the same.
    static RankTable MruRanks;

    /// May be `kNoColor` or `kUndefinedColor`.
    COLORREF CurrentColor = kWhite;

    CColorBtn();
    ~CColorBtn() override;

    /// Runs the popup and takes the colour picked there.
    void OnClicked();
    void DrawItem(DRAWITEMSTRUCT* item) override;

    /// Fills the tables with the standard colours.
    static void Reset();
    /// Reads the tables from the application's profile. When they are missing or damaged it calls
    /// `Reset` and returns 0.
    static int Load();
    /// Writes the tables to the application's profile. Returns whether it could.
    static int Store();
    /// Stores or loads the tables, and nothing of this button. Damaged ones load as `Reset`.
    void Serialize(CArchive& ar) override;

protected:
    BOOL OnReflectedCommand(UINT code) override;

private:
    std::unique_ptr<CColorBtnDlg> popup_;
};
