#pragma once

#include "platform/base/types.h"

// The resources that the library expects of its host, and their controls.

constexpr UINT kSettingsCaptionString = 103;
// The captions of the progress dialog.
constexpr UINT kBooleanProgressString = 130;
constexpr UINT kHatchProgressString = 131;

// The tool-bar buttons that combos take the place of. Each combo notifies under the same number.
constexpr UINT kPointModeCombo = 32804;
constexpr UINT kLineTypeCombo = 32816;
constexpr UINT kLayerCombo = 32818;
constexpr UINT kScaleCombo = 32863;
constexpr UINT kPaperCombo = 32890;

/// The first page of the settings sheet.
namespace color_page {
constexpr UINT kTemplate = 168;
constexpr int kBackColor = 1075;
constexpr int kGridColor = 1010;
constexpr int kRubberBandColor = 1011;
constexpr int kSnapColor = 1012;
constexpr int kFlag1 = 1015;
constexpr int kFlag2 = 1016;
constexpr int kPreview = 1076;
}  // namespace color_page

/// The second page.
namespace grid_page {
constexpr UINT kTemplate = 104;
constexpr int kFirstDistance = 1104;
constexpr int kSecondDistance = 1105;
constexpr int kFirstRadioGroup = 1006;
constexpr int kSecondRadioGroup = 1011;
constexpr int kCheck = 1017;
}  // namespace grid_page

/// The third page.
namespace limits_page {
constexpr UINT kTemplate = 186;
constexpr int kSlider = 1146;
constexpr int kFirstLimit = 1147;
constexpr int kSecondLimit = 1148;
constexpr int kDefaults = 1149;
constexpr int kFirstUnlimited = 1150;
constexpr int kSecondUnlimited = 1151;
constexpr int kCheck = 1152;
constexpr int kValue = 1189;
constexpr int kValueSwitch = 1190;
}  // namespace limits_page

/// The dialog of `CSizeInput1`.
namespace value_dialog {
constexpr UINT kTemplate = 180;
constexpr int kUnit = 1088;
constexpr int kValue = 1089;
constexpr int kReference = 1091;
constexpr int kValueLabel = 1092;
constexpr int kReferenceLabel = 1093;
}  // namespace value_dialog
