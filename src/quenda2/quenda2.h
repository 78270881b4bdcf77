#pragma once

// The whole exported interface of the library.

#include "quenda2/core/document_version.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/point.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/geometry/vect.h"
#include "quenda2/core/host_link/view_messages.h"
#include "quenda2/core/stroke.h"
