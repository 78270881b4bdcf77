#pragma once

#include <limits>
#include <memory>

#include "platform/windows/property_sheet.h"
#include "quenda2/export.h"
#include "quenda2/ui/settings/config_params.h"

/// The settings dialog: colours, grid and limits. It only carries values, whose meaning is that of
/// the labels in the host's templates. The host sets them, calls `DoModal`, and on OK gets them.
class QUENDA2_API CMyPropertySheet : public CPropertySheet {
public:
    DECLARE_DYNAMIC(CMyPropertySheet)

    /// A limit that is switched off.
    static constexpr int kUnlimited = std::numeric_limits<int>::max();
    /// The page on which the last sheet was closed, and on which the next one opens.
    static int Page;

    explicit CMyPropertySheet(CWnd* parent = nullptr);
    ~CMyPropertySheet() override;

    void SetConfig(const CONFIGPARAMS* config);
    void GetConfig(CONFIGPARAMS* config) const;

    /// The distances are 0 to 1000. A radio group's value is the place of its chosen button, or -1.
    void SetGridSettings(double firstDistance, double secondDistance, int firstRadio,
                         int secondRadio, int check);
    void GetGridSettings(double& firstDistance, double& secondDistance, int& firstRadio,
                         int& secondRadio, int& check) const;

    /// The limits are 0 to 999 and 1 to 9999, or `kUnlimited`; the slider is 0 to 10, and the value
    /// 1 to 30.
    void SetPage3Settings(int firstLimit, int secondLimit, int sliderPosition, int valueSwitch,
                          int value, int check);
    void GetPage3Settings(int& firstLimit, int& secondLimit, int& sliderPosition, int& valueSwitch,
                          int& value, int& check) const;

protected:
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    struct Pages;
    std::unique_ptr<Pages> pages_;
};
