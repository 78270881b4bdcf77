#pragma once

#include <iosfwd>
#include <vector>

#include "platform/graphics/device_context.h"

/// One thing drawn, with the tools and modes that were in force: `call.pen`, `call.brush`, ...
struct DrawCall : DrawingState {
    enum Kind {
        kLine,
        kPolyline,
        kPolygon,
        kRectangle,
        kEllipse,
        kArc,
        kFill,
        kFocus,
        kText,
        kBitmap
    };

    Kind kind = kLine;
    /// A line's two ends, the vertices, an arc's start and end, or the place of a text.
    std::vector<CPoint> points;
    /// As it was given.
    CRect box;
    CString text;
    Blend blend;
};

struct DrawnSegment {
    CPoint from;
    CPoint to;

    bool operator==(const DrawnSegment&) const = default;
};

/// A device context that records what is drawn on it. Each byte of a text measures half the font's
/// height, or 6 by 12 in the dialog font.
class RecordingDC : public CDC {
public:
    RecordingDC();

    std::vector<DrawCall> Calls(DrawCall::Kind kind) const;
    /// The segments of all lines and polylines, in order.
    std::vector<DrawnSegment> Segments() const;
    /// The points of all calls; of a call that has none, the corners of its box.
    std::vector<CPoint> Points() const;
    /// All texts, joined.
    CString Text() const;

    std::vector<DrawCall> calls;
    bool printing = false;
    CRect clipBox;  ///< What `RectVisible` tests against: at first, everything.
};

void PrintTo(const DrawCall& call, std::ostream* out);
void PrintTo(const DrawnSegment& segment, std::ostream* out);
