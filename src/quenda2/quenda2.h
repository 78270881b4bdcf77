#pragma once

// The whole exported interface of the library.

#include "quenda2/core/document_version.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/point.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/geometry/vect.h"
#include "quenda2/core/host_link/view_messages.h"
#include "quenda2/core/stroke.h"
#include "quenda2/core/tables/dxf_tables.h"
#include "quenda2/core/tables/layer.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/core/view/paper.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/arc/arc_primitives.h"
#include "quenda2/objects/arc/object_crossing.h"
#include "quenda2/objects/ellipse/ellipse.h"
