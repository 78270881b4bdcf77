#pragma once

#include "quenda2/export.h"

// The versions of the stored form, named for what each brought.
constexpr int kVersionOldest = 100;
constexpr int kVersionFillsAndPointMarks = 150;
constexpr int kVersionLayerSettings = 300;
constexpr int kVersionThirdLayerOption = 304;
constexpr int kVersionBalloons = 400;
constexpr int kVersionEntityNames = 500;
constexpr int kVersionNewest = 600;

/// The version to store or load now: the current view's answer, or else
/// `CStroke::current_version_use_for_ocx`. It can change between two objects, so never keep it.
int CurrentDocumentVersion();
