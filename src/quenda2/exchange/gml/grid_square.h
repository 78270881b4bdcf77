#pragma once

#include "platform/base/string.h"

/// The south-west corner, in degrees, of a grid square of JIS X 0410. A code of 4 characters names
/// a first-level square, one of 6 a second-level square, and one of 9 a third-level square, whose
/// fifth character is a separator. For any other it writes nothing and returns false.
bool MeshCodeToLatLon(const CString& code, double* latitude, double* longitude);
