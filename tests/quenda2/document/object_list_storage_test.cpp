/*
 * Stores object lists as bytes and loads them again, both as the program writes them and as
 * damaged or hostile data might look. The helpers build the bytes through the archive itself, so
 * back references and null tags come out as the real format has them. A small nesting class stands
 * in for objects that hold others, to test limits on depth and on total size. The host's version
 * decides what is written, so tests that depend on it set it first.
 */
#include <algorithm>

#include "quenda2/document/object_store.h"
#include "quenda2/objects/curve/bezier_curve.h"
#include "quenda2/objects/curve/closed_bezier_curve.h"
#include "quenda2/objects/image/image_object.h"
#include "quenda2/objects/point_mark/point_mark.h"
#include "support/polylines.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;

/// The least object that holds others.
class CNestingStroke : public CStroke {
public:
    DECLARE_SERIAL(CNestingStroke)

    void Serialize(CArchive& ar) override { members->Serialize(ar); }
    CStroke* Copy(const CDPoint* displacement) const override
    {
        // The unique_ptr frees the members copied so far if a later copy throws.
        auto copy = std::make_unique<CNestingStroke>();
        for (const CStroke* member : members)
            copy->members->AddTail(member->Copy(displacement));
        return copy.release();
    }

    OwnedList members;
};

IMPLEMENT_SERIAL(CNestingStroke, CStroke, 1)

struct TreeSize {
    int objects = 0;
    int depth = 0;
};

TreeSize SizeOf(const CMyObList& list)
{
    TreeSize size;
    for (const CStroke* stroke : list) {
        const auto* nest = dynamic_cast<const CNestingStroke*>(stroke);
        const TreeSize inner = nest ? SizeOf(*nest->members) : TreeSize{};
        // A stroke without members counts as one object of depth 1. A nest with two of them gives
        // 3 objects and depth 2.
        size = {size.objects + inner.objects + 1, std::max(size.depth, inner.depth + 1)};
    }
    return size;
}

template <class Curve>
std::unique_ptr<Curve> CurveFrom(double x)
{
    auto curve = std::make_unique<Curve>();
    curve->AddPoints({{x, 0}, {x, 10}, {x + 10, 10}, {x + 10, 0}});
    return curve;
}

OwnedList Loaded(std::string_view bytes)
{
    OwnedList list;
    LoadFromBytes(*list, bytes);
    return list;
}

std::string ListBytes(const std::vector<const CObject*>& objects)
{
    return BytesWrittenBy([&](CArchive& ar) {
        // This follows the layout of a list, a count and then the objects, but takes any CObject,
        // null or repeated pointer, which a list of strokes would not hold. An object written
        // again becomes a mere reference to the first.
        ar.WriteCount(static_cast<DWORD>(objects.size()));
        for (const CObject* object : objects)
            ar.WriteObject(object);
    });
}

/// A list of objects of which each holds `repeats` references to the one before it.
std::string ChainBytes(int length, int repeats)
{
    // The vector has its full size from the start, so the links never move and &link - 1 is the
    // one before. With two repeats the links unfold to 1, 3, 7 objects and so on, although the
    // bytes grow only by a few words each.
    std::vector<CNestingStroke> chain(static_cast<std::size_t>(length));
    std::vector<const CObject*> objects;
    for (CNestingStroke& link : chain) {
        for (int i = 0; i < repeats && !objects.empty(); ++i)
            link.members->AddTail(&link - 1);
        objects.push_back(&link);
    }
    std::string bytes = ListBytes(objects);
    // The members lists would delete their contents when destroyed, but here they point into the
    // vector, so they must be emptied first.
    for (CNestingStroke& link : chain)
        link.members->RemoveAll();
    return bytes;
}

class ListStorage : public testing::Test {
protected:
    TestHost host;
};

TEST_F(ListStorage, WritesTheCountAndTaggedObjects)
{
    host.SetVersion(100);
    const std::string expected = BytesWrittenBy([](CArchive& ar) {
        // The count 2 comes first. 0xFFFF announces a new class with its schema 1, the length of
        // its name and the name.
        ar << WORD{2} << WORD{0xFFFF} << WORD{1} << WORD{5};
        ar.Write("CLine", 5);
        ar << 0 << 0 << 0 << 100 << 1 << 1.0 << 2.0;
        // 0x8001 refers back to the class stored under index 1, so the second line needs no name.
        // Its last number is its point count, 0.
        ar << WORD{0x8001} << 0 << 0 << 0 << 100 << 0;
    });
    EXPECT_EQ(StoredBytes(*ListOfLines({{{1, 2}}, {}})), expected);
    EXPECT_THAT(PathsOf(*Loaded(expected)), ElementsAre(Path{{1, 2}}, Path{}));
}

TEST_F(ListStorage, HoldsOnlyWhatEachVersionKnows)
{
    OwnedList list;
    list.Add(std::make_unique<CPointMark>());
    list.Add(std::make_unique<CImageObject>());
    list.Add(CurveFrom<CBezeirCurve>(0));
    list.Add(CurveFrom<CClosedBezeirCurve>(0));

    const std::vector<UINT> all = {kKindPointMark, kKindImage, kKindCurve, kKindCurve};
    const std::vector<UINT> converted = {kKindPointMark, kKindLine, kKindCurve};
    // The versions stand on both sides of each change: 149 and 150, 399 and 400, 599 and 600. From
    // 400 to 599 the four objects come back as three, one of them a line.
    const std::pair<int, std::vector<UINT>> cases[] = {
        {149, {kKindImage, kKindCurve, kKindCurve}},
        {150, all},
        {399, all},
        {400, converted},
        {599, converted},
        {600, all},
    };
    for (const auto& [version, expected] : cases) {
        host.SetVersion(version);
        std::vector<UINT> kinds;
        for (CStroke* stroke : Loaded(StoredBytes(*list))) {
            kinds.push_back(stroke->GetStrokeType());
            if (stroke->GetStrokeType() == kKindCurve) {
                EXPECT_EQ(stroke->Correct(), 1) << "It has no locus.";
            }
        }
        EXPECT_EQ(kinds, expected) << version;
    }
}

TEST_F(ListStorage, PiecesOfManyListsInOneArchiveStayApart)
{
    constexpr int kLists = 5;
    host.SetVersion(500);
    std::vector<OwnedList> lists(kLists);
    const std::string bytes = BytesWrittenBy([&](CArchive& ar) {
        for (int x = 0; OwnedList & list : lists) {
            list.Add(CurveFrom<CBezeirCurve>(x++));
            list->Serialize(ar);
        }
    });
    ReadBytesWith(bytes, [&](CArchive& ar) {
        OwnedList loaded;
        for (int x = 0; x < kLists; ++x) {
            // The same list takes every load, so back() looks at the object that came last. Its
            // first point shows which list it belongs to.
            loaded->Serialize(ar);
            EXPECT_THAT(PathsOf(*loaded).back().front(), IsAt(x, 0));
        }
    });
}

TEST_F(ListStorage, ANullTagEndsTheList)
{
    const auto line = LineOf(kSquareOfTen);
    // The count promises three objects, but the null ends the reading and the third is not taken.
    EXPECT_THAT(PathsOf(*Loaded(ListBytes({line.get(), nullptr, LineOf({}).get()}))),
                ElementsAre(kSquareOfTen));
}

TEST_F(ListStorage, AnObjectNamedTwiceLoadsAsTwo)
{
    const auto line = LineOf(kSquareOfTen);
    const OwnedList loaded = Loaded(ListBytes({line.get(), line.get()}));
    EXPECT_THAT(PathsOf(*loaded), ElementsAre(kSquareOfTen, kSquareOfTen));
    // The list deletes each of its entries, so a shared object would be deleted twice.
    EXPECT_NE(loaded->GetHead(), loaded->GetTail());
}

TEST_F(ListStorage, RepeatsCannotBlowUpASmallFile)
{
    // In full, the first would be 2 to the power 60 objects and the second 200 deep.
    const OwnedList wide = Loaded(ChainBytes(60, 2));
    EXPECT_EQ(wide->GetCount(), 60);
    EXPECT_LT(SizeOf(*wide).objects, 1'000'000);

    const OwnedList deep = Loaded(ChainBytes(200, 1));
    EXPECT_EQ(deep->GetCount(), 200);
    // Objects nested beyond the limit are left out, yet all 200 links remain in the list itself.
    // What was loaded must also be shallow enough to be stored again.
    EXPECT_EQ(SizeOf(*deep).depth, CArchive::kMaxNesting);
    EXPECT_NO_THROW(StoredBytes(*deep));

    // Each copy of this curve takes 2 MB.
    CSpline curve;
    for (int x = 0; x < 100; ++x)
        curve.AddPt(x, x % 2);
    // The bytes hold one curve and 999 references to it. Loading them all would take about 2 GB,
    // so it has to stop early.
    EXPECT_LT(Loaded(ListBytes(std::vector<const CObject*>(1000, &curve)))->GetCount(), 100);
}

TEST_F(ListStorage, RefusesWhatIsNoDrawingObjectOrIsCutOff)
{
    const auto line = LineOf(kSquareOfTen);
    const CMyObList list;
    const CObjManage store;
    // The first file starts with a proper line, so the check for an empty list below also proves
    // that objects read before the error are removed.
    std::vector<std::string> files = {ListBytes({line.get(), &list}), ListBytes({&store})};
    const std::string whole = StoredBytes(*ListOfLines({kSquareOfTen, kSquareOfTen}));
    // Every shorter beginning of a good file is tried, down to no bytes at all.
    for (std::size_t size = 0; size < whole.size(); ++size)
        files.push_back(whole.substr(0, size));

    const CNestingStroke nest;
    std::string bottomless = ListBytes({&nest});
    // The last word is the empty nest's own count, 0. Each round replaces it with a count of 1 and
    // a new object of the same class, so 100,000 nests open and none is finished. Loading must
    // fail with an exception and not exhaust the stack.
    bottomless.resize(bottomless.size() - sizeof(WORD));
    for (int i = 0; i < 100'000; ++i)
        bottomless += BytesWrittenBy([](CArchive& ar) { ar << WORD{1} << WORD{0x8001}; });
    files.push_back(bottomless);

    for (const std::string& bytes : files) {
        CMyObList loaded;
        EXPECT_THROW(LoadFromBytes(loaded, bytes), CArchiveException) << bytes.size();
        EXPECT_TRUE(loaded.IsEmpty());
    }
}

TEST_F(ListStorage, AStoreHoldsItsLiveObjectsWithoutTheirHistory)
{
    CObjManage& store = host.Store();
    store.AddTail(LineOf({{0, 0}, {1, 1}}).release());
    store.StrokeList.SetSnapAll(1);
    // The erased line must not come back on loading, and the square must lose its place in the
    // undo history: its add ID is 0 and the undo list is empty.
    store.EraseSnapedStroke(0, 1, 0);
    store.AddTail(LineOf(kSquareOfTen).release());

    CObjManage loaded;
    LoadFromBytes(loaded, StoredBytes(store));
    EXPECT_THAT(PathsOf(loaded.StrokeList), ElementsAre(kSquareOfTen));
    EXPECT_EQ(loaded.StrokeList.GetFirstStroke()->GetAddID(), 0);
    EXPECT_TRUE(loaded.UndoList.IsEmpty());
}

}  // namespace
