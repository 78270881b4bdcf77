#pragma once

#include "quenda2/export.h"

/// Puts the library's resources at the head of the libraries in the resource chain. They join it
/// when the library is loaded, so only a host that is itself a library needs to call this.
extern "C" QUENDA2_API void InitQuenda2Dll();
