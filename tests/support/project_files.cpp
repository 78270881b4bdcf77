/*
 * Fixes two paths from build macros, which must be string literals.
 */
#include "support/project_files.h"

const char* const kHostProgram = QUENDA2_HOST;
const char* const kExample = QUENDA2_EXAMPLES "/floor_plan.dxf";
