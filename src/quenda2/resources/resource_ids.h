#pragma once

#include "platform/base/types.h"

// The numbers of the library's own resources and of their controls. Hosts rely on them.

constexpr UINT kProductNameString = 1;

constexpr UINT kProgressDialog = 234;
constexpr int kProgressBar = 1003;
constexpr int kProgressPercentage = 1004;
constexpr int kProgressStatus = 1005;
