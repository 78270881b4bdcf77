#include "quenda2/core/view/dashes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/device_context.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/view/shown_paper.h"
#include "quenda2/core/view/view_info.h"

// A period is one run through the pattern. Each segment is drawn in three stretches: the rest of
// the period that came round the corner, whole periods, and the last few up to the next corner. The
// whole periods leave the pattern where it was, so any of them that cannot be seen can be left out.

namespace {

using Stretch = PaperSegment::Stretch;

/// So few periods are drawn sooner than it is worked out which of them show.
constexpr double kFewPeriods = 8;
/// Enough to reach the corner after the whole periods, with one to spare for rounding.
constexpr int kLastPeriods = 4;

// Past any of these limits the dashes are far finer than the device or than a double can place
// them, and the stretch is drawn unbroken.
constexpr double kShortestPeriodInUnits = 1e-6;
constexpr double kMostPeriodsDrawn = 1e6;
constexpr double kLastCountablePeriod = 1e15;

class DashWalk {
public:
    DashWalk(CDC& dc, const CViewInfo& view, std::span<const double> pattern)
        : dc_(dc), view_(view), pattern_(pattern), remaining_(pattern.front() / 2)
    {
        for (const double length : pattern) {
            period_ += length;
            reach_ = std::max(reach_, period_);
        }
        periodInUnits_ = period_ * std::abs(view.UnitsPerMm());
    }

    bool Advances() const { return period_ > 0; }

    void Draw(const PaperSegment& segment)
    {
        double at = 0;
        if (!std::isfinite(segment.Length()) || !FinishPeriod(segment, at))
            return;
        const double whole =
            std::floor((segment.Length() - kPointTolerance - at - reach_) / period_);
        if (whole > kFewPeriods) {
            DrawPeriodsThatShow(segment, at, whole);
            at = std::min(at + whole * period_, segment.Length());
        }
        for (int i = 0; i < kFewPeriods + kLastPeriods; ++i) {
            if (!FinishPeriod(segment, at))
                return;
        }
    }

private:
    static bool IsDash(std::size_t position) { return position % 2 == 0; }

    /// Walks on from `at` to the end of the period. False when the segment ends first.
    bool FinishPeriod(const PaperSegment& segment, double& at)
    {
        const double length = segment.Length();
        do {
            const double end = std::min(length, at + remaining_);
            if (length < at + remaining_)
                remaining_ -= length - at;
            if (IsDash(position_))
                DrawPiece(segment, {at, end});
            at = end;
            // An element that ends just at the corner is not used up: it starts again after it.
            if (length - end < kPointTolerance)
                return false;
            position_ = position_ + 1 < pattern_.size() ? position_ + 1 : 0;
            remaining_ = pattern_[position_];
        } while (position_ != 0);
        return true;
    }

    void DrawPeriodsThatShow(const PaperSegment& segment, double start, double count)
    {
        const Stretch shown =
            segment.Within(ShownPaperOfPeriods(), {start, start + count * period_});
        if (shown.IsEmpty())
            return;
        const double first = std::floor((shown.from - start) / period_);
        const double end = std::min(count, std::ceil((shown.to - start) / period_));
        const bool resolvable = periodInUnits_ >= kShortestPeriodInUnits &&
                                end <= kLastCountablePeriod &&
                                (end - first) * std::min(periodInUnits_, 1.0) <= kMostPeriodsDrawn;
        if (!resolvable) {
            DrawPiece(segment, shown);
            return;
        }
        for (double index = first; index < end;) {
            const double at = start + index * period_;
            DrawPeriod(segment, at);
            index += PeriodsInOneUnit(segment, at, end - index);
        }
    }

    void DrawPeriod(const PaperSegment& segment, double at)
    {
        for (std::size_t position = 0; position < pattern_.size(); ++position) {
            if (IsDash(position))
                DrawPiece(segment, {at, at + pattern_[position]});
            at += pattern_[position];
        }
    }

    /// How many periods from `at` on, of at most `limit`, stay on one device point and so all draw
    /// the same. At least 1.
    double PeriodsInOneUnit(const PaperSegment& segment, double at, double limit) const
    {
        // Truncation makes the unit at 0 twice as wide and high as the others.
        constexpr double kLongestWayThroughUnit = 3;
        double inside = 1;
        double outside = std::min(limit, std::floor(kLongestWayThroughUnit / periodInUnits_)) + 1;
        const CPoint unit = OnDevice(segment, at);
        while (outside - inside > 1) {
            const double middle = std::floor((inside + outside) / 2);
            (OnDevice(segment, at + middle * period_) == unit ? inside : outside) = middle;
        }
        return inside;
    }

    /// Where on the paper a period can start or end and still leave a mark on the device.
    Extent ShownPaperOfPeriods() const { return ShownPaper(dc_, view_).Grown(reach_ - period_); }

    CPoint OnDevice(const PaperSegment& segment, double at) const
    {
        return view_.PapToView(segment.At(at));
    }

    void DrawPiece(const PaperSegment& segment, Stretch piece)
    {
        dc_.Polyline(std::array{OnDevice(segment, piece.from), OnDevice(segment, piece.to)});
    }

    CDC& dc_;
    const CViewInfo& view_;
    std::span<const double> pattern_;
    double period_ = 0;
    double reach_ = 0;  // of a period's farthest point; past its end only with a negative length
    double periodInUnits_ = 0;
    std::size_t position_ = 0;
    double remaining_;  // of the element at `position_`
};

}  // namespace

void DrawDashedPolyline(CDC* dc, const CViewInfo* view, PointRun points,
                        std::span<const double> pattern)
{
    if (!view || !dc->GetSafeHdc() || pattern.empty())
        return;
    DashWalk walk(*dc, *view, pattern);
    if (!walk.Advances())
        return;
    for (int i = 1; i < points.size(); ++i)
        walk.Draw({points[i - 1], points[i]});
}
