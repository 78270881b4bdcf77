#pragma once

/// Marks what the library exports. Everything else in it is hidden.
#define QUENDA2_API [[gnu::visibility("default")]]
