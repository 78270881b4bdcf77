#pragma once

#include "quenda2/core/object_list.h"

class TestHost;

namespace fuzz {

/// An object or more of every class, between (10, 10) and (90, 90).
OwnedList SampleObjects(TestHost& host);

}  // namespace fuzz
