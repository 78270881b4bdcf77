#pragma once

#include <array>

#include "platform/base/dynamic_creation.h"
#include "platform/windows/property_sheet.h"
#include "quenda2/ui/pickers/color_combos.h"
#include "quenda2/ui/settings/config_params.h"

/// The settings page with four colours, two switches and a preview of them.
class CMyPropertyPage1 : public CPropertyPage {
public:
    DECLARE_DYNCREATE(CMyPropertyPage1)

    CONFIGPARAMS Config;
    int ShowRulers = 0;  ///< In the preview.

    CMyPropertyPage1();

    BOOL OnCommand(UINT id, UINT code) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;

private:
    /// A combo and the field of `Config` that it edits.
    struct ColorChoice {
        UINT id;
        CDrawCombo& combo;
        COLORREF& colour;
    };

    std::array<ColorChoice, 4> Choices();
    void DrawPreview();

    CBackColorCombo backCombo_;
    CGridColorCombo gridCombo_;
    CRubColorCombo rubberBandCombo_;
    CSnapColorCombo snapCombo_;
};
