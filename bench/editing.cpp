/*
 * Times erasing, undoing, regrouping, joining, crossing and removing repeats at sizes that the
 * caller chooses. Each function makes its input untimed, measures the one operation, and then
 * checks a count that follows from how the input was made. The answers stay empty, so those checks
 * with `Require` are what shows a wrong result.
 */
#include "comparisons.h"
#include "host/windowless_host.h"
#include "shapes.h"

// These have no peer to agree with, so each input is made such that the result is known.

namespace {

constexpr double kRoomOfEach = 100;

Paths Segments(int count)
{
    return ScatteredWalks(count, SquareFor(count, kRoomOfEach), 2, 3);
}

CObjManage& Fill(CObjManage& store, int count)
{
    for (const Path& segment : Segments(count))
        store.AddTail(LineOf(segment).release());
    // Ends the filling as a step of its own, so that the single `OnUndo` in `UndoErasing` takes
    // back the erasing and not the filling too.
    store.CountOneUp();
    return store;
}

Cost EraseAll(CObjManage& store)
{
    // The erasing works on snapped objects, so all are marked first, outside the timing.
    store.StrokeList.SetSnapAll(1);
    const Cost cost = CostOf([&] {
        store.DelUpperCount();
        store.ResetDelCount(store.GetSubOpCount() + 1);
        store.EraseSnapedStroke(0, 0, 0);
        store.CountOneUp();
    });
    Require(store.StrokeList.IsEmpty(), "objects are left");
    return cost;
}

Outcome Erase(int count)
{
    host::WindowlessHost host;
    return {EraseAll(Fill(host.Document().Store, count)), {}};
}

Outcome UndoErasing(int count)
{
    host::WindowlessHost host;
    CObjManage& store = Fill(host.Document().Store, count);
    EraseAll(store);
    const Cost cost = CostOf([&] { store.OnUndo(); });
    Require(store.StrokeList.GetCount() == count, "objects are missing");
    return {cost, {}};
}

Outcome TidyGroups(int count)
{
    host::WindowlessHost host;
    CObjManage& store = Fill(host.Document().Store, count);
    // Groups of two whose members lie far apart in the list, numbered out of order and with gaps.
    constexpr LONGLONG kPrime = 7919;
    // With 1,000,000 objects there are 500,000 groups, and objects i and i + 500,000 share one.
    // Object 0 gets 3 and object 1 gets 3 * 7920 = 23,760. No group is left out as long as
    // `groups` is not a multiple of `kPrime`. The product passes the range of int, hence
    // `LONGLONG`.
    const int groups = count / 2;
    int index = 0;
    for (CStroke* object : store.StrokeList)
        object->SetGroupID(3 * static_cast<int>(1 + kPrime * index++ % groups));
    const Cost cost = CostOf([&] { store.TidyGroupID(); });
    Require(store.GetMaxGroupID() == groups, "the groups have gaps");
    return {cost, {}};
}

/// The lower left corners of `count` squares of `kRoomOfEach`.
Path Plots(int count)
{
    // Rounded down, so the last rows go past a square: 50,000 plots make 223 columns and 225 rows.
    const int columns = TruncateToInt(std::sqrt(count));
    Path corners;
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        corners.push_back(CDPoint(column, row) * std::sqrt(kRoomOfEach));
    }
    return corners;
}

OwnedList Shuffled(Paths paths)
{
    // `paths` is a copy, so the caller's order stays as it was.
    Dice().Shuffle(paths);
    return LinesOf(paths);
}

Outcome Join(int count)
{
    constexpr int kLinks = 20;
    Paths segments;
    for (const Path& chain :
         ScatteredWalks(count / kLinks, SquareFor(count, kRoomOfEach), kLinks + 1, 3)) {
        // 21 points give 20 segments that share end points. From 100,000 segments, 5,000 chains
        // must come back, although shuffling has parted the neighbours.
        for (int i = 0; i < kLinks; ++i)
            segments.push_back({chain[i], chain[i + 1]});
    }
    const OwnedList lines = Shuffled(segments);
    OwnedList chains;
    const Cost cost =
        CostOf([&] { chains = OwnedList(lines->MakeConnectList(nullptr, 0, 0, kPointTolerance)); });
    Require(chains->GetCount() == count / kLinks, "the chains are not whole");
    return {cost, {}};
}

Outcome FindCrossings(int count)
{
    Paths crosses;
    // A cross is 8 wide on a plot of side 10, so it cannot touch the next one. Its two lines meet
    // once, in the middle, which makes `count / 2` crossings.
    for (const CDPoint& corner : Plots(count / 2)) {
        crosses.push_back({corner, corner + CDPoint(8, 8)});
        crosses.push_back({corner + CDPoint(0, 8), corner + CDPoint(8, 0)});
    }
    const OwnedList lines = Shuffled(crosses);
    OwnedPoints crossings;
    const Cost cost = CostOf([&] { crossings = OwnedPoints(lines->MakeCrossPointArray()); });
    Require(crossings->GetSize() == count / 2, "not every cross has its crossing");
    return {cost, {}};
}

Outcome RemoveRepeats(int count)
{
    // The second of each pair runs backwards, so the removal must know a shape whatever its
    // direction.
    Paths twice;
    for (const Path& segment : Segments(count / 2))
        twice.insert(twice.end(), {segment, {segment.back(), segment.front()}});
    const OwnedList lines = Shuffled(twice);
    const Cost cost = CostOf([&] { lines->RemoveSameShape(0); });
    Require(lines->GetCount() == count / 2, "not one of each pair is left");
    return {cost, {}};
}

}  // namespace

std::vector<Comparison> EditingComparisons()
{
    return {
        Scaling("store/erase", 1'000'000, Erase),
        Scaling("store/undo", 1'000'000, UndoErasing),
        Scaling("store/tidy-groups", 1'000'000, TidyGroups),
        Scaling("list/join", 100'000, Join),
        Scaling("list/crossings", 100'000, FindCrossings),
        Scaling("list/same-shapes", 100'000, RemoveRepeats),
    };
}
