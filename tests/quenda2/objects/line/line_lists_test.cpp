/*
 * Checks the removal of repeated polylines from a list against a plain model that tries every
 * pair. Both start from the same seeded random strokes, built twice, and must end with the same
 * strokes in the same order, byte for byte. Circles are mixed in, and both sides must pass over
 * them.
 */
#include <random>

#include "quenda2/objects/arc/arc.h"
#include "support/polylines.h"
#include "support/stored_bytes.h"

namespace {

using Strokes = std::vector<std::unique_ptr<CStroke>>;

const CLine* AsPolyline(const std::unique_ptr<CStroke>& stroke)
{
    return stroke->GetStrokeType() == kKindLine ? static_cast<const CLine*>(stroke.get()) : nullptr;
}

/// Compares each polyline with every later one that is still there.
void RemoveRepeatsPlainly(Strokes& strokes, int all)
{
    for (std::size_t first = 0; first < strokes.size(); ++first) {
        const CLine* line = AsPolyline(strokes[first]);
        if (!line)
            continue;
        bool repeated = false;
        for (std::size_t later = first + 1; later < strokes.size();) {
            const CLine* other = AsPolyline(strokes[later]);
            if (other && line->IsSameLine(other)) {
                strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(later));
                repeated = true;
            } else {
                ++later;
            }
        }
        // With all set to 1 the first of the repeats goes too. The index steps back because the
        // next stroke slides into its place. At 0 it wraps around, which is defined for an
        // unsigned type, and the loop's increment brings it back to 0.
        if (all == 1 && repeated)
            strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(first--));
    }
}

/// Short lines among few points, some a hair apart and some far out, with circles among them.
Strokes CrowdedStrokes(unsigned seed)
{
    std::mt19937 random(seed);
    const auto number = [&](int least, int most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    const auto point = [&] {
        if (number(0, 20) == 0)
            return CDPoint(1e308, -1e308);
        // Points meant to be near each other end up 0, 0.00006 or 0.00012 apart, so one line may
        // match two others that do not match each other.
        const double hair = number(0, 3) == 0 ? number(-1, 1) * 0.00006 : 0;
        return CDPoint(number(0, 2) + hair, number(0, 1));
    };
    Strokes strokes;
    for (int i = number(2, 30); i > 0; --i) {
        if (number(0, 6) == 0) {
            strokes.push_back(std::make_unique<CArc>(&kOrigin, 1));
            continue;
        }
        Path path;
        for (int k = number(0, 3); k > 0; --k)
            path.push_back(point());
        strokes.push_back(LineOf(path));
    }
    return strokes;
}

TEST(PolylineLists, RemoveTheRepeatsThatComparingEveryPairWould)
{
    for (unsigned seed = 0; seed < 800; ++seed) {
        const int all = static_cast<int>(seed % 2);
        Strokes expected = CrowdedStrokes(seed);
        RemoveRepeatsPlainly(expected, all);

        OwnedList list;
        for (auto& stroke : CrowdedStrokes(seed))
            list.Add(std::move(stroke));
        list->RemoveSameShape(all);

        // Equal counts must be established first, or the iterator below could run past the end of
        // the expected strokes.
        ASSERT_EQ(list->GetCount(), std::ssize(expected)) << "seed " << seed;
        auto stroke = expected.begin();
        for (CStroke* kept : *list)
            ASSERT_EQ(StoredBytes(*kept), StoredBytes(**stroke++)) << "seed " << seed;
    }
}

}  // namespace
