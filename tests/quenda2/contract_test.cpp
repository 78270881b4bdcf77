// What lists and the store expect of every drawing class. A class joins with a row in `kSamples`.

#include <memory>
#include <string>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/quenda2.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/sample_dimensions.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

using Object = std::unique_ptr<CStroke>;

// Rows are filled by aggregate initialisation, so a row that stops early takes the defaults: kept
// at each version, no overhang, the name "sample". `make` is a function and not an object because
// the table is built before any test has a host. It also gives each caller an object of its own.
struct Sample {
    const char* name;
    /// A typical object between (10, 10) and (90, 90). The test host is alive.
    Object (*make)();
    /// The document versions whose lists store the class as itself.
    bool (*isKeptAt)(int version) = [](int) { return true; };
    /// Millimetres by which the drawing may pass the extent, beyond the rounding to pixels.
    double overhang = 0;
    /// Empty for a class whose copies do not take the name along.
    const char* entityName = "sample";
};

// GoogleTest finds this by argument-dependent lookup, and `PrintToStringParamName` turns its
// output into the end of the test's name. Row names must therefore be unique and hold only
// letters, digits and underscores.
void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.name;
}

constexpr CDPoint kCentre(50, 45);

template <class Line>
Object Zigzag()
{
    // The last point repeats the first, so the path is closed and can also serve `Hatch` as a
    // boundary. Its points span 20 to 80 in x and 20 to 75 in y.
    auto line = std::make_unique<Line>();
    line->AddPoints({{20, 20}, {35, 70}, {55, 40}, {80, 75}, {70, 25}, {20, 20}});
    return line;
}

Object Text(const CString& string, double angle)
{
    auto text =
        std::make_unique<CText>(string, kCentre, 5, 6, 1, angle, kAlignRight | kAlignMiddle);
    if (text->IsMultilineText())
        text->SetMultitextLType(1, TestHost::kBlue);
    return text;
}

Object PointMark()
{
    auto mark = std::make_unique<CPointMark>();
    mark->SetPoint(0, &kCentre);
    mark->SetMarkType(kPointMarkTriangle);
    return mark;
}

Object Image()
{
    auto image = std::make_unique<CImageObject>();
    image->Image.Create(2, 2, 24);
    // The three channels differ, so an exchange of red and blue would give another colour.
    image->Image.SetPixel(1, 1, RGB(1, 2, 3));
    // The square bitmap is placed in a frame of 50 by 30, so its two directions are scaled
    // differently.
    image->SetLeftBottom({20, 30});
    image->SetRightTop({70, 60});
    return image;
}

/// The extent of a dimension leaves out its marks.
Sample Dimension(const char* name, Object (*make)())
{
    // In millimetres. `TheExtentHoldsWhatIsDrawn` adds it to its own 0.2, so a dimension may pass
    // its extent by 0.7.
    constexpr double kBarbSpread = 0.5;
    return {.name = name, .make = make, .overhang = kBarbSpread};
}

template <class Leader, class... Arguments>
Object LeaderWith(Arguments... arguments)
{
    // The path is a local that ends with this function, so a leader has to take over what it needs
    // in its constructor. The arguments come by value, which turns string literals into plain
    // pointers to static text.
    CLine path;
    path.AddPoints({{20, 20}, {40, 30}, {50, 50}, {70, 55}});
    return std::make_unique<Leader>(&path, arguments...);
}

Object Hatch()
{
    // Stays owned here and is deleted on return, after `Create` has used it. The cast below is
    // valid because this call of `Zigzag` makes a `CLine`.
    const Object boundary = Zigzag<CLine>();
    // A copy gives the boundary the name of the hatch.
    boundary->SetEntName("sample");
    auto hatch = std::make_unique<CHatch>();
    hatch->Create(static_cast<CLine*>(boundary.get()), kHatchRect, 20, 7, 0);
    return hatch;
}

Object Block()
{
    // Takes over the released strokes. It is a local itself, so the caller gets a clone, which
    // must not depend on it.
    CBlock block("block");
    block.AddStroke(Zigzag<CSpline>().release(), 0);
    block.AddStroke(Text("A", 0).release(), 0);
    block.AddStroke(std::make_unique<CArc>(&kCentre, 40, kOpenArc, 4.5, 2).release(), 0);
    return Object(block.Clone(-kCentre, {-45, -55}, 0.5, 0.75));
}

// The order of the rows counts: `GoesThroughEveryVersion` walks the strokes shown by a block in
// step with this table. Lambdas here cannot capture, as a row holds plain function pointers.
const Sample kSamples[] = {
    {"Line", Zigzag<CLine>},
    {"Circle", []() -> Object { return std::make_unique<CArc>(&kCentre, 25); }},
    {"SmallCircle", []() -> Object { return std::make_unique<CArc>(&kCentre, 4); }},
    {"Arc", []() -> Object { return std::make_unique<CArc>(&kCentre, 25, kOpenArc, 4.5, 2); }},
    {"Ellipse",
     []() -> Object {
         return std::make_unique<CEllipse>(&kCentre, 0.5, kFullTurn, 0, kTwoPi, 30, 12);
     }},
    {"EllipticArc",
     []() -> Object { return std::make_unique<CEllipse>(&kCentre, 0.5, kOpenArc, 5, 2, 30, 12); }},
    {"Spline", Zigzag<CSpline>},
    {"ClosedSpline", Zigzag<CClosedSpline>},
    {"Bezier", Zigzag<CBezeirCurve>,
     [](int version) { return version < kVersionBalloons || version >= kVersionNewest; }},
    {"ClosedBezier", Zigzag<CClosedBezeirCurve>},
    {"Text", [] { return Text("表示A"_sjis, 0.5); }},
    {"TextOfTwoLines", [] { return Text("日本\r\nABCDE"_sjis, 2); }},
    {"EnclosedText", [] { return Text("\\t12", 0); }},
    {"Leader", [] { return LeaderWith<CPulloutLine>("NOTE"); }},
    {"CircleLeader", [] { return LeaderWith<CPulloutIron>(2, "NOTE", "AB", "1"); }},
    {"Balloon", [] { return LeaderWith<CPulloutBalloon>(2, "NOTE", "12"); },
     [](int version) { return version >= kVersionBalloons; }},
    {"PointMark", PointMark, [](int version) { return version >= kVersionFillsAndPointMarks; }},
    {"Image", Image,
     [](int version) { return version < kVersionBalloons || version >= kVersionNewest; }, 0, ""},
    {"Hatch", Hatch},
    {"Block", Block},
    Dimension("RadiusDimension", []() -> Object { return SampleRadius(); }),
    Dimension("LinearDimension", []() -> Object { return SampleLinear(); }),
    Dimension("PathDimension", []() -> Object { return SamplePath(); }),
    Dimension("ArcDimension", []() -> Object { return SampleArc(); }),
    Dimension("AngleDimension", []() -> Object { return SampleAngle(); }),
};

// Exact in binary, so that two ways of moving by it cannot round differently.
constexpr CDPoint kShift(4, -2.5);
// Oblique, so mirroring changes both coordinates. At x = 50 the axis is at y = 40, which leaves
// `kCentre` off it.
const CVect kAxis(0, 10, 100, 70);

// Runs each test once per row of `kSamples`, on a fresh host and a fresh object. The tests compare
// stored bytes, drawn points and extents before and after an operation, so those have to be taken
// while the first state still stands.
class DrawingContract : public testing::TestWithParam<Sample> {
protected:
    DrawingContract()
    {
        // Layer and group get different numbers, so that mixing them up cannot pass for a correct
        // copy.
        object->SetProperty(kPropLineType, TestHost::kRed);
        object->SetProperty(kPropLayer, 3);
        object->SetProperty(kPropGroup, 7);
        object->SetEntName(GetParam().entityName);
        object->GetMinMax();  // Derived data is now up to date.
    }

    // Fill and outline go to one recorder, in this order. Two pictures are equal only if they have
    // the same points in the same sequence.
    std::vector<CPoint> PictureOf(CStroke& stroke)
    {
        RecordingDC dc;
        stroke.Fill(&dc, host.View());
        stroke.Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);
        return dc.Points();
    }

    // Goes through a list because it is the list that decides by version whether a class is stored
    // as itself. The list only borrows the stroke: callers go on using it after the list is gone.
    static std::string BytesInList(CStroke* stroke)
    {
        CMyObList list;
        list.AddTail(stroke);
        return StoredBytes(list);
    }

    // Declared before `object`, so it is built first, as `make` needs a living host, and destroyed
    // last.
    TestHost host;
    Object object = GetParam().make();
};

TEST_P(DrawingContract, ACopyIsTheSameObjectAndOutlivesItsSource)
{
    const std::string bytes = StoredBytes(*object);
    const std::vector<CPoint> picture = PictureOf(*object);
    const CRuntimeClass* kind = object->GetRuntimeClass();

    // The copy is made first, then the assignment deletes the source. The checks below thus run on
    // a copy that stands alone, and anything it still shared with the source would be gone.
    object = CopyOf(*object);

    EXPECT_EQ(object->GetRuntimeClass(), kind);
    EXPECT_EQ(StoredBytes(*object), bytes);
    EXPECT_EQ(PictureOf(*object), picture);
}

TEST_P(DrawingContract, ADisplacedCopyIsACopyMovedBack)
{
    const Object displaced(object->Copy(&kShift));
    const Object moved = CopyOf(*object);
    // Both ways subtract the shift. With (4, -2.5), a corner at (20, 20) goes to (16, 22.5).
    moved->Offset(&kShift, 1);

    EXPECT_EQ(StoredBytes(*displaced), StoredBytes(*moved));
    CVect expected = object->GetMinMax();
    expected -= kShift;
    EXPECT_EQ(displaced->GetMinMax(), expected);
    EXPECT_EQ(moved->GetMinMax(), expected);
}

TEST_P(DrawingContract, PreviewsLeaveTheObjectAlone)
{
    const std::string bytes = StoredBytes(*object);
    const std::vector<CPoint> picture = PictureOf(*object);

    RecordingDC dc;
    object->Draw(&dc, host.View(), kDrawPreview, &kShift, 1);
    // Without this check, a preview that draws nothing would pass as one that leaves the object
    // alone.
    EXPECT_FALSE(dc.calls.empty());
    const CDPoint corner = object->GetMinMax().EndPoint;
    object->SetPointCapture(&corner);
    object->Draw(&dc, host.View(), kDrawPreview, &kShift, 0);
    object->DrawRot(&dc, host.View(), &kCentre, 1, 1);
    object->DrawMirror(&dc, host.View(), &kAxis, 1);
    // Ends the capture before the comparison, so that the object is judged in its ordinary state.
    object->ResetPointCapture();

    EXPECT_EQ(StoredBytes(*object), bytes);
    EXPECT_EQ(PictureOf(*object), picture);
}

TEST_P(DrawingContract, TheExtentHoldsWhatIsDrawn)
{
    constexpr double kTwoPixels = 0.2;
    const Extent extent = Extent::Of(object->GetMinMax()).Grown(kTwoPixels + GetParam().overhang);
    const std::vector<CPoint> picture = PictureOf(*object);

    // The loop below would accept an empty picture, so that case has to fail here.
    ASSERT_FALSE(picture.empty());
    for (const CPoint& pixel : picture) {
        // Pixels are taken back to paper coordinates, where the extent is measured. Each becomes a
        // box without size for `Meets`.
        const CDPoint p = host.ViewInfo().ViewToPap(&pixel);
        ASSERT_TRUE(extent.Meets({p.x, p.y, p.x, p.y})) << p.x << ", " << p.y;
    }
}

TEST_P(DrawingContract, SurvivesStoringAtEveryVersionThatKeepsTheClass)
{
    for (const int version : {100, 150, 300, 304, 400, 500, 600}) {
        // A class may be kept in separate ranges: "Bezier" is kept before `kVersionBalloons` and
        // again from `kVersionNewest`, but not between.
        if (!GetParam().isKeptAt(version))
            continue;
        SCOPED_TRACE(version);
        // Must come before the storing, since the version belongs to the host and not to the bytes
        // call.
        host.SetVersion(version);
        const std::string bytes = BytesInList(object.get());

        const OwnedList loaded;
        LoadFromBytes(*loaded, bytes);

        ASSERT_EQ(loaded->GetCount(), 1);
        CStroke* twin = loaded->GetFirstStroke();
        EXPECT_EQ(twin->GetRuntimeClass(), object->GetRuntimeClass());
        // Equal bytes show that what was written was also read, but not that everything was
        // written. The class and the extent are therefore compared with the source directly.
        EXPECT_EQ(BytesInList(twin), bytes);
        EXPECT_EQ(twin->GetMinMax(), object->GetMinMax());
    }
}

TEST_P(DrawingContract, DrawsNothingWithoutAView)
{
    RecordingDC dc;
    for (const int mode : {kDrawNormal, kDrawPreview, kDrawHighlighted})
        object->Draw(&dc, nullptr, mode, &kShift, 1);
    object->DrawRot(&dc, nullptr, &kCentre, 1, 1);
    object->DrawMirror(&dc, nullptr, &kAxis, 1);
    object->Fill(&dc, nullptr);

    EXPECT_THAT(dc.calls, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, DrawingContract, testing::ValuesIn(kSamples),
                         testing::PrintToStringParamName());

// Class and extent are enough to tell the samples apart: the three texts share a class but not an
// extent. The class must match exactly, so an object that was stored as another class is no twin.
bool HasTwinOf(CStroke& object, const CMyObList& list)
{
    return std::any_of(list.begin(), list.end(), [&](CStroke* twin) {
        return twin->GetRuntimeClass() == object.GetRuntimeClass() &&
               twin->GetMinMax() == object.GetMinMax();
    });
}

TEST(DocumentOfEveryClass, GoesThroughEveryVersion)
{
    TestHost host;
    CBlock everything;
    for (const Sample& sample : kSamples) {
        // Store and block both take ownership, so each needs its own object.
        host.Store().AddTail(sample.make().release(), 0);
        everything.AddStroke(sample.make().release(), 0);
    }
    CBlock* placed = everything.Clone({}, {-5, -5}, 1, 2);
    // Added last, because the loaded block is fetched below with `GetTail`. The store owns it from
    // here on, and `placed` stays usable while the host lives.
    host.Store().AddTail(placed, 0);

    for (const int version : {100, 150, 300, 304, 400, 500, 600}) {
        SCOPED_TRACE(version);
        host.SetVersion(version);
        const std::string bytes = StoredBytes(host.Store());

        CObjManage loaded;
        LoadFromBytes(loaded, bytes);

        // `EXPECT_TRUE` keeps a failure short, where `EXPECT_EQ` would print both byte strings
        // whole.
        EXPECT_TRUE(StoredBytes(loaded) == bytes);
        const OwnedList shown(placed->CreateShowStrokes());
        const OwnedList shownAgain(
            dynamic_cast<CBlock&>(*loaded.StrokeList.GetTail()).CreateShowStrokes());
        // Steps once per row, which relies on the block showing one stroke per member in the order
        // of adding. Block members are compared with these and not with fresh samples, since
        // placing the block changes their extents.
        auto member = shown.begin();
        for (const Sample& sample : kSamples) {
            const bool isKept = sample.isKeptAt(version);
            EXPECT_EQ(HasTwinOf(*sample.make(), loaded.StrokeList), isKept) << sample.name;
            EXPECT_EQ(HasTwinOf(**member++, *shownAgain), isKept) << sample.name << " in a block";
        }
    }
}

}  // namespace
