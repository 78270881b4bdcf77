/*
 * Breaks objects into straight pieces, crosses them pair by pair and keeps the crossing nearest to
 * a reference point. The general `CrossAny` hands over to the segment form when either object is a
 * segment, and otherwise compares boxed chunks first, then the pieces in them. Both forms feed one
 * `NearestCrossing` and take point and code from it. `CrossAA` stands apart: it builds two circles
 * and leaves the work to `CArc`.
 */
#include "quenda2/objects/arc/object_crossing.h"

#include <memory>
#include <vector>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/arc/arc.h"

namespace {

// Two objects of 640 pieces make 10 chunks each, so 100 box tests can stand in for 409600 piece
// pairs when they lie far apart.
constexpr std::size_t kPiecesPerChunk = 64;

struct Piece {
    CDPoint from;
    CDPoint to;
};

/// Neighbouring pieces under one box, which rules out most pairs at once.
struct Chunk {
    std::vector<Piece> pieces;
    Extent extent;
};

std::vector<Chunk> ChunksOf(const CObject* object)
{
    std::vector<Chunk> chunks;
    // Null, or an object that is no stroke, gives a null pointer here; the loop then never starts
    // and the result has no chunks.
    const auto* stroke = dynamic_cast<const CStroke*>(object);
    for (int index = 0; stroke; ++index) {
        const std::unique_ptr<CVect> piece(stroke->GetVect(index, 1));
        if (!piece)
            break;
        if (chunks.empty() || chunks.back().pieces.size() == kPiecesPerChunk)
            chunks.emplace_back();
        chunks.back().pieces.push_back({piece->StartPoint, piece->EndPoint});
        chunks.back().extent.Add(piece->StartPoint);
        chunks.back().extent.Add(piece->EndPoint);
    }
    return chunks;
}

/// Keeps the first of the crossings nearest to a point.
class NearestCrossing {
public:
    NearestCrossing(const CDPoint& reference, double tolerance)
        : reference_(reference), tolerance_(tolerance), point_(reference)
    {}

    /// Crosses two pieces, and considers the result when `accepts` its code.
    template <class Predicate>
    void Try(const Piece& a, const Piece& b, Predicate accepts)
    {
        CDPoint crossing = reference_;
        const int code = CrossLL(tolerance_, &a.from, &a.to, &b.from, &b.to, crossing);
        // The first accepted crossing is taken as it is, because `point_` still holds the
        // reference itself, which nothing could beat. Later ones must be nearer.
        if (!accepts(code) || (found_ && NearDist(&reference_, &crossing, &point_) != kFirstNearer))
            return;
        found_ = true;
        code_ = code;
        point_ = crossing;
    }

    void TryPairs(const Chunk& first, const Chunk& second)
    {
        // The box is grown so that pieces which meet only within the tolerance are not ruled out
        // along with their chunks.
        if (!first.extent.Grown(2 * std::max(tolerance_, kPointTolerance)).Meets(second.extent))
            return;
        for (const Piece& a : first.pieces) {
            for (const Piece& b : second.pieces)
                Try(a, b, [](int code) { return code == kOnBoth; });
        }
    }

    CDPoint Result(int& code) const
    {
        code = code_;
        return point_;
    }

private:
    CDPoint reference_;
    double tolerance_;
    bool found_ = false;
    int code_ = kOnNeither;
    CDPoint point_;
};

}  // namespace

WORD GetObKind(const CObject* object)
{
    if (object && object->IsKindOf(RUNTIME_CLASS(CVect)))
        return kSegmentObject;
    return object && object->IsKindOf(RUNTIME_CLASS(CArc)) ? kArcObject : kOtherObject;
}

CDPoint CrossAny(const CObject* first, const CObject* second, int& code, const CDPoint* reference,
                 double tolerance)
{
    if (GetObKind(first) == kSegmentObject)
        return CrossAny(static_cast<const CVect*>(first), second, code, reference, tolerance);
    // The arguments change places here, so the code that comes back counts the segment as the
    // first object.
    if (GetObKind(second) == kSegmentObject)
        return CrossAny(static_cast<const CVect*>(second), first, code, reference, tolerance);

    NearestCrossing nearest(*reference, tolerance);
    const std::vector<Chunk> secondChunks = ChunksOf(second);
    for (const Chunk& a : ChunksOf(first)) {
        for (const Chunk& b : secondChunks)
            nearest.TryPairs(a, b);
    }
    return nearest.Result(code);
}

CDPoint CrossAny(const CVect* segment, const CObject* object, int& code, const CDPoint* reference,
                 double tolerance)
{
    const bool bothAreLines = GetObKind(object) == kSegmentObject;
    // The crossing may lie beyond the ends of the segment but has to lie on the object's piece.
    // Between two segments whatever code `CrossLL` gives will do.
    const auto accepts = [&](int found) {
        return bothAreLines || found == kOnSecond || found == kOnBoth;
    };
    NearestCrossing nearest(*reference, tolerance);
    // A null segment yields no chunks, so it is not dereferenced below, and the result is the
    // reference with `kOnNeither`.
    for (const Chunk& chunk : ChunksOf(segment ? object : nullptr)) {
        for (const Piece& piece : chunk.pieces)
            nearest.Try({segment->StartPoint, segment->EndPoint}, piece, accepts);
    }
    return nearest.Result(code);
}

int CrossAA(double x1, double y1, double r1, double x2, double y2, double r2, double* firstX,
            double* firstY, double* secondX, double* secondY)
{
    const CDPoint centre1(x1, y1);
    const CDPoint centre2(x2, y2);
    const CArc circle1(&centre1, r1);
    const CArc circle2(&centre2, r2);
    CDPoint first;
    CDPoint second;
    // All four outputs are written whatever the count, so none may be null, and callers need the
    // count to know which points mean something.
    const int count = circle1.CrossAA(&circle2, first, second);
    *firstX = first.x;
    *firstY = first.y;
    *secondX = second.x;
    *secondY = second.y;
    return count;
}
