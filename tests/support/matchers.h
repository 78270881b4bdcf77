/*
 * Makes failed expectations show strings, points and rectangles in readable form, and compares
 * points by distance. GoogleTest finds `PrintTo` through the namespace of the argument, so the
 * overloads stand beside their types in the global one.
 */
#pragma once

#include <cmath>
#include <ostream>

#include <gmock/gmock.h>

#include "platform/base/code_page.h"
#include "platform/base/device_geometry.h"
#include "platform/base/string.h"
#include "quenda2/core/geometry/vect.h"

inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << sjis::ToUtf8(text.View()) << '"';
}

inline void PrintTo(const CPoint& p, std::ostream* out)
{
    *out << '(' << p.x << ", " << p.y << ')';
}

inline void PrintTo(const CRect& r, std::ostream* out)
{
    *out << '(' << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ')';
}

inline void PrintTo(const CDPoint& p, std::ostream* out)
{
    // The usual six digits would print 1234.5678 as 1234.57 and hide small differences.
    out->precision(12);
    *out << '(' << p.x << ", " << p.y << ')';
}

inline void PrintTo(const CVect& v, std::ostream* out)
{
    PrintTo(v.StartPoint, out);
    *out << '-';
    PrintTo(v.EndPoint, out);
}

/// A point within 1e-6 mm of (x, y): much closer than the points' own `==` asks for.
MATCHER_P2(IsAt, x, y, "")
{
    // Measures the straight distance: 6e-7 off in both x and y passes, 8e-7 off in both does not.
    return std::hypot(arg.x - x, arg.y - y) < 1e-6;
}
