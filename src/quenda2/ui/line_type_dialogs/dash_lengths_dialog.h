#pragma once

#include "platform/windows/dialog.h"

class CLineType2;

/// Edits the lengths of a line type's first three dashes and gaps, under a diagram that names
/// them. A pattern that lacks a length gets its style's default as soon as the dialog opens.
class CLineTypeSummary : public CDialog {
public:
    explicit CLineTypeSummary(CWnd* parent = nullptr);

    /// `lineType` stays the caller's.
    void SetTargetLineType(CLineType2* lineType);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnPaint() override;

private:
    static constexpr int kPairs = 3;
    static constexpr int kLengths = 2 * kPairs;

    /// In the pattern's order: a dash, its gap, the next dash.
    double& Length(int position) { return (position % 2 == 0 ? L : S)[position / 2]; }
    void ReadTarget();

    /// How many lengths the target uses.
    int Count = 0;
    CLineType2* Target = nullptr;
    // The dashes and the gaps, in paper millimetres.
    double L[kPairs] = {};
    double S[kPairs] = {};
};
