#pragma once

#include <utility>

#include "platform/base/object.h"
#include "platform/base/string.h"
#include "quenda2/export.h"

/// The ways to pick a point on a line: the kinds of the point-mode entries.
enum PointMode : int {
    kPickEndPoint,
    kPickFree,
    kPickDivision,  ///< The value is the number of equal parts.
    kPickDistance,  ///< The value is a real length in millimetres.
    kPickPerpendicular,
    kPickIntersection,
    kPickEndPointOrIntersection,
};

/// An entry of the point-mode combo or of the scale combo.
class QUENDA2_API CCombo1Info : public CObject {
public:
    /// The kind of a scale entry, whose value is the scale's denominator.
    static constexpr int kScaleKind = 1;

    CString Caption;
    int Kind;  ///< A `PointMode`, or `kScaleKind`.
    double Value;

    CCombo1Info(CString caption, int kind, double value)
        : Caption(std::move(caption)), Kind(kind), Value(value)
    {}

    /// Takes the kind and value from a caption such as "/3", "250mm" or "1.5m". Returns 0 for a
    /// caption of no such form.
    int TranseCaption();
    /// The same for a scale such as "1:50" or "50". It rewrites the caption in the first form.
    int TranseCaption2();
    double GetScaleFromInfo() const { return Value; }
};
