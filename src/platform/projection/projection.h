#pragma once

#include "platform/base/export.h"

// The classic calls of PROJ, on the installed PROJ, which no longer has them. PROJ starts at the
// first `pj_init_plus`. They are for one thread.

struct Projection;
using projPJ = Projection*;

/// The coordinate system of a definition such as "+proj=tmerc ...", to be released with `pj_free`.
/// Null when PROJ refuses it. Its own parameters win over those of an init file: one that names its
/// projection reads no init file at all.
PLATFORM_API projPJ pj_init_plus(const char* definition);

/// Accepts null.
PLATFORM_API void pj_free(projPJ projection);

/// Transforms `count` points in place, whose coordinates lie `offset` doubles apart. Longitude is
/// x and latitude y, in radians; `z` may be null. Returns 0, or else an error: a handle is null, or
/// a point has no image and is no longer finite.
PLATFORM_API int pj_transform(projPJ source, projPJ target, long count, int offset, double* x,
                              double* y, double* z);

/// `finder` turns the name of a data file into a path, in the library's form. Where there is no
/// such file, PROJ uses its own.
PLATFORM_API void pj_set_finder(const char* (*finder)(const char* name));
