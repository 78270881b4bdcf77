#pragma once

#include "platform/base/types.h"

// The numbers of the library's own resources and of their controls. Hosts rely on them.

constexpr UINT kProductNameString = 1;

constexpr UINT kProgressDialog = 234;
constexpr int kProgressBar = 1003;
constexpr int kProgressPercentage = 1004;
constexpr int kProgressStatus = 1005;

constexpr UINT kColorPopup = 5100;
constexpr int kFirstColorCell = 5101;  ///< The others follow, row by row.
constexpr int kOtherColorButton = 5121;
constexpr int kNoColorButton = 5122;

constexpr UINT kLineTypeListDialog = 236;
constexpr int kAddLineTypeButton = 1001;
constexpr int kDeleteLineTypeButton = 1002;
constexpr int kUseForNewDrawingsCheck = 1003;
constexpr int kChangeLineTypeButton = 1015;
constexpr int kLineTypeList = 1200;

constexpr UINT kLineTypeDialog = 133;
constexpr int kLineWidthCombo = 1004;
constexpr int kLineStyleCombo = 1005;
constexpr int kLineTypeNameEdit = 1006;
constexpr int kDashLengthsButton = 1018;
constexpr int kLineColorButton = 1027;
constexpr int kReverseColorButton = 1028;

constexpr UINT kDashLengthsDialog = 135;
constexpr int kFirstLengthEdit = 1019;  ///< The other five follow in the pattern's order.
constexpr int kDashDiagramFrame = 1025;

// The states of a layer.
constexpr UINT kEditableIcon = 137;
constexpr UINT kVisibleIcon = 138;
constexpr UINT kHiddenIcon = 139;
constexpr UINT kLockedIcon = 140;
