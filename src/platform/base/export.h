#pragma once

/// Marks what the platform library exports. Everything else in it is hidden.
#define PLATFORM_API [[gnu::visibility("default")]]
