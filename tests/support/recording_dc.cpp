/*
 * Turns what is drawn on a context into a list of records that tests can query. The constructor
 * attaches a `Recorder`, which holds a reference back to its `RecordingDC` and appends one
 * `DrawCall` to `calls` for each drawing operation. The query methods walk that list in drawing
 * order and return copies. Nothing here empties the list, so a test that wants only the later
 * calls has to clear it first.
 */
#include "support/recording_dc.h"

#include <climits>
#include <cstdlib>
#include <ostream>

namespace {

class Recorder : public GraphicsDevice {
public:
    explicit Recorder(RecordingDC& dc) : dc_(dc) {}

    // `printing` and `clipBox` are read afresh at each query, so a test may change them between
    // two drawings.
    bool IsPrinter() const override { return dc_.printing; }
    CRect ClipBox() const override { return dc_.clipBox; }
    CSize TextExtent(const CFont& font, const CString& text) const override
    {
        // A font height may be negative, hence `abs`; 0 stands for the default of 12. The half is
        // rounded down before it is multiplied: a height of -15 and three bytes give 7 * 3 = 21 by
        // 15.
        const int height = font.LogFont().lfHeight ? std::abs(font.LogFont().lfHeight) : 12;
        return {height / 2 * text.GetLength(), height};
    }

    void Line(const DrawingState& state, CPoint from, CPoint to) override
    {
        Add(DrawCall::kLine, state).points = {from, to};
    }
    void Polyline(const DrawingState& state, std::span<const CPoint> points) override
    {
        Add(DrawCall::kPolyline, state).points.assign(points.begin(), points.end());
    }
    void Polygon(const DrawingState& state, std::span<const CPoint> points) override
    {
        Add(DrawCall::kPolygon, state).points.assign(points.begin(), points.end());
    }
    void Rectangle(const DrawingState& state, const CRect& box) override
    {
        Add(DrawCall::kRectangle, state, box);
    }
    void Ellipse(const DrawingState& state, const CRect& box) override
    {
        Add(DrawCall::kEllipse, state, box);
    }
    void Arc(const DrawingState& state, const CRect& box, CPoint start, CPoint end) override
    {
        Add(DrawCall::kArc, state, box).points = {start, end};
    }
    void Fill(const DrawingState& state, const CRect& box) override
    {
        Add(DrawCall::kFill, state, box);
    }
    // This call and `Bitmap` are handed no state, so they record the one that the context has at
    // that moment.
    void FocusRect(const CRect& box) override { Add(DrawCall::kFocus, dc_.State(), box); }
    void Text(const DrawingState& state, CPoint at, const CString& text) override
    {
        DrawCall& call = Add(DrawCall::kText, state);
        call.points = {at};
        call.text = text;
    }
    void Bitmap(const CRect& to, const CBitmap& /*bitmap*/, Blend blend) override
    {
        Add(DrawCall::kBitmap, dc_.State(), to).blend = blend;
    }

private:
    // The reference points into `calls`, so it holds only until the next call is added. Callers
    // fill in the points or the text at once.
    DrawCall& Add(DrawCall::Kind kind, const DrawingState& state, const CRect& box = {})
    {
        // The values follow the order of `DrawCall`: its base, then kind, points, box, text and
        // blend. A new member there has to be matched here.
        return dc_.calls.emplace_back(DrawCall{state, kind, {}, box, {}, {}});
    }

    RecordingDC& dc_;
};

std::ostream& Print(std::ostream& out, CPoint point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace

RecordingDC::RecordingDC() : clipBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX)
{
    Attach(std::make_unique<Recorder>(*this));
}

std::vector<DrawCall> RecordingDC::Calls(DrawCall::Kind kind) const
{
    std::vector<DrawCall> found;
    for (const DrawCall& call : calls) {
        if (call.kind == kind)
            found.push_back(call);
    }
    return found;
}

std::vector<DrawnSegment> RecordingDC::Segments() const
{
    std::vector<DrawnSegment> segments;
    for (const DrawCall& call : calls) {
        if (call.kind != DrawCall::kLine && call.kind != DrawCall::kPolyline)
            continue;
        // Starting at 1 gives one segment fewer than there are points, and none for an empty or
        // single-point polyline. (0, 0), (5, 0), (5, 5) give two segments.
        for (std::size_t i = 1; i < call.points.size(); ++i)
            segments.push_back({call.points[i - 1], call.points[i]});
    }
    return segments;
}

std::vector<CPoint> RecordingDC::Points() const
{
    std::vector<CPoint> points;
    for (const DrawCall& call : calls) {
        // An arc has both a box and points, and so gives its start and end, not its corners.
        if (call.points.empty())
            points.insert(points.end(), {call.box.TopLeft(), call.box.BottomRight()});
        else
            points.insert(points.end(), call.points.begin(), call.points.end());
    }
    return points;
}

CString RecordingDC::Text() const
{
    CString text;
    for (const DrawCall& call : calls)
        text += call.text;
    return text;
}

// GoogleTest finds these overloads by the argument's type and uses them in failure messages. A
// line prints as "line (1, 2) (3, 4)", a rectangle as "rectangle (0, 0)-(10, 5)".
void PrintTo(const DrawCall& call, std::ostream* out)
{
    // Indexed by `DrawCall::Kind`, so the names must stay in the order of that enum.
    constexpr const char* kNames[] = {"line", "polyline", "polygon", "rectangle", "ellipse",
                                      "arc",  "fill",     "focus",   "text",      "bitmap"};
    *out << kNames[call.kind];
    if (call.box != CRect())
        Print(Print(*out << ' ', call.box.TopLeft()) << '-', call.box.BottomRight());
    for (const CPoint point : call.points)
        Print(*out << ' ', point);
}

void PrintTo(const DrawnSegment& segment, std::ostream* out)
{
    Print(Print(*out, segment.from) << '-', segment.to);
}
