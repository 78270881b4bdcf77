#include "quenda2/objects/arc/arc_path.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/device_context.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "quenda2/objects/line/run_drawing.h"

namespace {

// A last chord shorter than this part of a step comes only from rounding.
constexpr double kStepRounding = 1e-9;
// In device units: a chord that strays no further from its arc looks the same.
constexpr double kUnseenError = 0.1;

/// Halves the chords that stray visibly from their arc.
class ChordDivider {
public:
    ChordDivider(const ArcPath& path, double finestStep, const Extent& visible, double tolerance)
        : path_(path), finestStep_(finestStep), visible_(visible), tolerance_(tolerance)
    {}

    /// Appends `to`, after the angles that divide the chord from the last of `angles`.
    void Extend(std::vector<double>& angles, double to)
    {
        const double from = angles.back();
        const double middle = (from + to) / 2;
        if (divisionsLeft_ > 0 && to - from > finestStep_ && Strays(from, middle, to) &&
            from < middle && middle < to) {
            --divisionsLeft_;
            Extend(angles, middle);
            Extend(angles, to);
        } else {
            angles.push_back(to);
        }
    }

private:
    bool Strays(double from, double middle, double to) const
    {
        const CDPoint first = path_.PointAt(from);
        const CDPoint last = path_.PointAt(to);
        const double error = Hypot(Midpoint(first, last), path_.PointAt(middle));
        Extent chord;
        chord.Add(first);
        chord.Add(last);
        return error > tolerance_ && chord.Grown(error).Meets(visible_);
    }

    const ArcPath& path_;
    double finestStep_;
    Extent visible_;
    double tolerance_;
    int divisionsLeft_ = AngleRange::kMaxChords;
};

}  // namespace

double ChordAngle(double radius, int extraChords)
{
    const double resolution = std::max(0, CEllipse::nLocusPoints);
    return kPi / (9 * resolution + extraChords + std::max(0.0, radius) / 10);
}

ArcPath::ArcPath(const CDPoint& centre, const CDPoint& firstAxis, const CDPoint& secondAxis,
                 AngleRange range, double step, Spacing spacing)
    : centre_(centre.x, centre.y),
      firstAxis_(firstAxis),
      secondAxis_(secondAxis),
      range_(range.Rising()),
      step_(step),
      spacing_(spacing)
{}

ArcPath ArcPath::OfCircle(const CDPoint& centre, double radius, AngleRange range, double step)
{
    return {centre, {radius, 0}, {0, radius}, range, step, kStepsFromStart};
}

CDPoint ArcPath::PointAt(double angle) const
{
    return centre_ + firstAxis_ * std::cos(angle) + secondAxis_ * std::sin(angle);
}

std::vector<CDPoint> ArcPath::Corners() const
{
    return PointsAt(Angles());
}

std::vector<CDPoint> ArcPath::CornersFor(CDC* dc, const CViewInfo& view) const
{
    const GraphicsDevice* device = dc->GetSafeHdc();
    const double boundedStep = range_.BoundedStep(step_);
    if (!device || boundedStep == step_)
        return Corners();
    const Extent visible = view.PaperUnder(device->ClipBox());
    // Every chord lies inside the box of the arc, so when that is out of sight, so is the
    // one chord between the ends.
    if (!Box().Meets(visible))
        return PointsAt({range_.start, range_.end});
    const double tolerance = kUnseenError / view.UnitsPerMm();
    ChordDivider divider(*this, step_, visible, tolerance);
    const std::vector<double> coarse = Angles(std::max(boundedStep, UnseenStep(tolerance)));
    std::vector<double> angles{coarse.front()};
    // The same holds for a stretch of chords, which one chord then stands for.
    constexpr std::size_t kChordsInStretch = 64;
    for (std::size_t first = 0; first + 1 < coarse.size(); first += kChordsInStretch) {
        const std::size_t last = std::min(first + kChordsInStretch, coarse.size() - 1);
        if (!BoxOf({coarse[first], coarse[last]}).Meets(visible)) {
            angles.push_back(coarse[last]);
            continue;
        }
        for (std::size_t i = first + 1; i <= last; ++i)
            divider.Extend(angles, coarse[i]);
    }
    return PointsAt(angles);
}

void ArcPath::Draw(CDC* dc, const CViewInfo& view, const CLineType2* lineType) const
{
    DrawInLineType(dc, &view, lineType, CornersFor(dc, view));
}

Extent ArcPath::Box() const
{
    return BoxOf(range_);
}

Extent ArcPath::BoxOf(AngleRange range) const
{
    // Each coordinate is furthest out where its derivative is 0, at two opposite angles; the arc
    // reaches no further than its ends and those of the four angles that it holds.
    Extent box;
    box.Add(PointAt(range.start));
    box.Add(PointAt(range.end));
    for (const double extreme :
         {std::atan2(secondAxis_.x, firstAxis_.x), std::atan2(secondAxis_.y, firstAxis_.y)}) {
        for (const double angle : {extreme, extreme + kPi}) {
            if (range.Holds(angle))
                box.Add(PointAt(angle));
        }
    }
    return box;
}

double ArcPath::UnseenStep(double tolerance) const
{
    // No point of the curve is further from the centre than this, and a chord of the angle t
    // strays from its piece of the curve by at most that times 1 - cos(t / 2).
    const double reach = Hypot(firstAxis_, kOrigin) + Hypot(secondAxis_, kOrigin);
    constexpr double kCoarsest = kPi / 8;
    return std::min(kCoarsest, 2 * std::acos(std::max(-1.0, 1 - tolerance / reach)));
}

std::vector<double> ArcPath::Angles() const
{
    return Angles(range_.BoundedStep(step_));
}

std::vector<double> ArcPath::Angles(double step) const
{
    const auto [start, end] = range_;
    const double base = spacing_ == kMultiplesOfStep ? start - std::fmod(start, step) : start;
    const int chords = TruncateToInt(std::ceil((end - base) / step - kStepRounding));

    std::vector<double> angles;
    angles.reserve(static_cast<std::size_t>(std::max(chords, 1)) + 1);
    angles.push_back(start);
    for (int i = 1; i < chords; ++i)
        angles.push_back(base + i * step);
    angles.push_back(end);
    return angles;
}

std::vector<CDPoint> ArcPath::PointsAt(const std::vector<double>& angles) const
{
    std::vector<CDPoint> points;
    points.reserve(angles.size());
    for (const double angle : angles)
        points.push_back(PointAt(angle));
    return points;
}
