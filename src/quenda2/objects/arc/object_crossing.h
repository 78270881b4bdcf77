#pragma once

#include "quenda2/core/geometry/vect.h"

/// The answers of `GetObKind`.
enum ObjectKind : WORD { kOtherObject, kSegmentObject, kArcObject };
QUENDA2_API WORD GetObKind(const CObject* object);

/// The crossing of two objects that is nearest to `reference`, found on the pieces of their
/// `GetVect`. `code` is its `Crossing`; without one it is 0, and the result is `reference`.
QUENDA2_API CDPoint CrossAny(const CObject* first, const CObject* second, int& code,
                             const CDPoint* reference, double tolerance);
/// The same for the infinite line through `segment`.
QUENDA2_API CDPoint CrossAny(const CVect* segment, const CObject* object, int& code,
                             const CDPoint* reference, double tolerance);

/// `CArc::CrossAA` for two circles given by centre and radius.
QUENDA2_API int CrossAA(double x1, double y1, double r1, double x2, double y2, double r2,
                        double* firstX, double* firstY, double* secondX, double* secondY);
