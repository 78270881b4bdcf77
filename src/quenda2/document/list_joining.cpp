#include <deque>

#include "quenda2/core/geometry/box_index.h"
#include "quenda2/core/object_list.h"
#include "quenda2/document/line_work.h"
#include "quenda2/document/progress_stage.h"
#include "quenda2/objects/line/joint.h"

namespace {

using Lines = std::vector<std::unique_ptr<CLine>>;

/// A line that grows as by `CLine::Connect`. It turns round without moving a point: that would
/// make a long chain of shuffled pieces take quadratic time.
class Chain {
public:
    explicit Chain(const CLine& first)
    {
        for (const CDPoint* p : first.Vertices())
            points_.push_back(*p);
    }

    LineEnds Ends() const
    {
        return reversed_ ? LineEnds{points_.back(), points_.front()}
                         : LineEnds{points_.front(), points_.back()};
    }

    void Join(const CLine& piece, Joint joint)
    {
        reversed_ ^= joint.reverseFirst;
        const int last = piece.GetSize() - 1;
        for (int i = 1; i <= last; ++i) {
            CDPoint p = *piece.GetPt(joint.reverseSecond ? last - i : i);
            p.flag = piece.GetLineType();
            points_.insert(reversed_ ? points_.begin() : points_.end(), p);
        }
    }

    void WriteTo(CLine& line) const
    {
        line.DeleteAllPoints();
        for (const CDPoint& p : points_)
            line.AddPt(p);
        if (reversed_)
            line.ReversePoints();
    }

private:
    std::deque<CDPoint> points_;
    bool reversed_ = false;
};

/// The start of line n is at 2n, and its end at 2n + 1.
std::vector<Extent> EndBoxesOf(const Lines& lines)
{
    std::vector<Extent> boxes(2 * lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]->GetSize() > 0) {
            boxes[2 * i].Add(*lines[i]->GetFirstPoint());
            boxes[2 * i + 1].Add(*lines[i]->GetLastPoint());
        }
    }
    return boxes;
}

/// The lines that wait to be joined.
class Pieces {
public:
    Pieces(Lines lines, double tolerance)
        : lines_(std::move(lines)),
          taken_(lines_.size()),
          ends_(EndBoxesOf(lines_)),
          tolerance_(tolerance)
    {}

    std::size_t Count() const { return lines_.size(); }

    /// Takes line `first`, and joins to it the earliest line that fits for as long as one does.
    std::unique_ptr<CLine> TakeChainFrom(std::size_t first)
    {
        if (taken_[first])
            return nullptr;
        taken_[first] = true;
        std::unique_ptr<CLine> line = std::move(lines_[first]);
        if (line->GetSize() == 0)
            return line;
        Chain chain(*line);
        while (const auto fit = EarliestFit(chain.Ends())) {
            chain.Join(*lines_[fit->line], fit->joint);
            taken_[fit->line] = true;
        }
        chain.WriteTo(*line);
        return line;
    }

private:
    struct Fit {
        int line;
        Joint joint;
    };

    std::optional<Fit> EarliestFit(const LineEnds& chain)
    {
        const auto atStart = EarliestFitAt(chain.start, chain);
        const auto atEnd = EarliestFitAt(chain.end, chain);
        return !atEnd || (atStart && atStart->line < atEnd->line) ? atStart : atEnd;
    }

    std::optional<Fit> EarliestFitAt(const CDPoint& p, const LineEnds& chain)
    {
        const Extent reach = Extent{p.x, p.y, p.x, p.y}.Grown(tolerance_ + kPointTolerance);
        for (const int end : ends_.Meeting(reach)) {
            const CLine* line = taken_[end / 2] ? nullptr : lines_[end / 2].get();
            if (const auto joint =
                    line ? FindJoint(chain, EndsOf(*line), tolerance_) : std::nullopt)
                return Fit{end / 2, *joint};
        }
        return {};
    }

    // A line that has been joined to another is deleted only with the rest, in their order: on a
    // large plan that is quicker than one at a time, all over the memory, as they are found.
    Lines lines_;
    std::vector<bool> taken_;  // by line
    BoxIndex ends_;
    double tolerance_;
};

}  // namespace

CMyObList* CMyObList::MakeConnectList(CProgressDlg* progress, int from, int to,
                                      double tolerance) const
{
    Lines lines;
    OwnedList others;
    for (CStroke* stroke : *this) {
        if (!IsLineWork(*stroke))
            others.Add(CopyOf(*stroke));
        else if (auto line = PolylineOf(*stroke))
            lines.push_back(std::move(line));
    }

    const ProgressStage stage{progress, from, to};
    stage.Begin(JoiningStatus());
    if (lines.empty())
        return nullptr;

    Pieces pieces(std::move(lines), tolerance);
    OwnedList result;
    for (std::size_t i = 0; i < pieces.Count(); ++i) {
        if (!stage.CarryOn(i, pieces.Count()))
            return nullptr;
        result.Add(pieces.TakeChainFrom(i));
    }
    result.Append(std::move(others));
    return result.release();
}
