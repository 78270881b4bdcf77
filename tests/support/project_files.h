#pragma once

/// The path of the `quenda-host` that was built with the tests.
extern const char* const kHostProgram;
/// The path of the example floor plan.
extern const char* const kExample;
