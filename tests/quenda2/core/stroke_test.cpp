/*
 * Checks the base class CStroke: its stored form, the limits on its properties, how it finds a pen
 * and its default answers. Line types and layers are not held by the stroke but asked for by
 * message from a view, given as an argument or found through a static pointer. The tests therefore
 * run with a full TestHost, with views that answer little or nothing, and with no view at all. The
 * storage version is a static as well, so it has to be in force during both saving and loading.
 */
#include "quenda2/core/stroke.h"

#include <memory>
#include <tuple>

#include "platform/base/scoped_value.h"
#include "platform/windows/window.h"
#include "quenda2/core/geometry/vect.h"
#include "quenda2/core/host_link/view_messages.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

using namespace std::string_literals;

namespace {

/// A view that has a line-type table and no layer table.
class ViewWithoutLayers : public CWnd {
public:
    explicit ViewWithoutLayers(CLTypeArray* lineTypes) : lineTypes_(lineTypes) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETLTYPEARRAY)
            return reinterpret_cast<LRESULT>(lineTypes_);
        // The request for the layer table ends up here and is answered with 0, which the caller
        // sees as a null table.
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CLTypeArray* lineTypes_;
};

TEST(Stroke, StoresTheFieldsOfItsVersion)
{
    CStroke stroke(-1, 2, 50, 3);
    stroke.SetEntName("ab");
    stroke.SetAddID(4);
    // Four little-endian ints: group 3, line type -1, layer 2 and scale 50. The stamp set by
    // SetAddID is not stored in any of these versions.
    const std::string oldest = "\x03\0\0\0\xFF\xFF\xFF\xFF\x02\0\0\0\x32\0\0\0"s;
    const std::string noFill = "\xFF\xFF\xFF\xFF";
    // The versions come in pairs around each change: the fill colour joins at 150, and the name,
    // as a length byte and its characters, at 500.
    const std::pair<int, std::string> cases[] = {{149, oldest},
                                                 {150, oldest + noFill},
                                                 {499, oldest + noFill},
                                                 {500, oldest + noFill + "\2ab"}};
    for (const auto& [version, bytes] : cases) {
        const ScopedValue withoutView(CStroke::current_version_use_for_ocx, version);
        EXPECT_EQ(StoredBytes(stroke), bytes) << version;
        CStroke loaded;
        LoadFromBytes(loaded, bytes);
        // Saving the loaded object again compares exactly the fields this version has; at 499, for
        // instance, the name is lost.
        EXPECT_EQ(StoredBytes(loaded), bytes) << version;
    }
}

TEST(Stroke, KeepsItsPropertiesAndStampsInRange)
{
    // A negative line type is kept, while the layer is raised to 0 and the scale to 1.
    CStroke stroke(-3, -5, 0, 0);
    EXPECT_EQ(stroke.GetProperty(kPropLineType), -3);
    EXPECT_EQ(stroke.GetProperty(kPropLayer), 0);
    EXPECT_EQ(stroke.GetScale(), 1);

    stroke.SetFillColor(RGB(1, 2, 3));
    // A plain stroke has no area to fill, so the colour is ignored.
    EXPECT_EQ(stroke.GetFillColor(), kNoColor);

    stroke.SetDelID(-1);
    // Each stamp keeps its low 16 bits, so 0x10002 reads back as 2 and -1 as 0xFFFF. The excess
    // bit must not spill into the other stamp.
    stroke.SetAddID(0x10002);
    EXPECT_TRUE(stroke.IsAreaKangaeruka(kSetAddedBy, 2));
    EXPECT_TRUE(stroke.IsAreaKangaeruka(kSetDeletedBy, 0xFFFF));
}

TEST(Stroke, TakesThePropertiesOfNewObjectsFromTheView)
{
    CStroke stroke(9, 9, 9, 9);
    // No view exists yet, so the defaults replace the 9s given to the constructor.
    stroke.SetProperty();
    EXPECT_EQ(stroke.GetLineType(), 0);
    EXPECT_EQ(stroke.GetScale(), 1);

    TestHost host;
    // An answer of 0 becomes a scale of 1, but a negative one is taken over as it is.
    for (const auto& [answer, scale] : {std::pair{50, 50}, {0, 1}, {-4, -4}}) {
        host.SetNewObjectProperties(2, 7, answer);
        stroke.SetProperty();
        EXPECT_EQ(stroke.GetScale(), scale);
    }
    EXPECT_EQ(stroke.GetLineType(), 2);
    EXPECT_EQ(stroke.GetProperty(kPropLayer), 7);
}

TEST(Stroke, DrawsWithItsLayersLineTypeWhenItHasNone)
{
    TestHost host;
    host.Layers().GetLayer(5)->SetDependLinetypeId(TestHost::kRed);
    const CStroke byLayer(kByLayer, 5, 1, 0);
    EXPECT_EQ(byLayer.GetDependLineTypeId(), TestHost::kRed);
    EXPECT_EQ(byLayer.GetLineTypeObj(host.View())->Color, RGB(255, 0, 0));
    // The count is one past the last index, so the stroke's own line type does not exist and the
    // layer decides, as it does for kByLayer.
    EXPECT_EQ(CStroke(TestHost::kLineTypeCount, 5, 1, 0).GetDependLineTypeId(), TestHost::kRed);
    EXPECT_EQ(CStroke(TestHost::kBlue, 5, 1, 0).GetDependLineTypeId(), TestHost::kBlue);

    RecordingDC dc;
    byLayer.SelectPen(&dc, host.View(), kDrawNormal);
    // The recorder notes the pen with each call, so something has to be drawn to make the selected
    // pen visible.
    dc.LineTo(1, 1);
    EXPECT_EQ(dc.calls.at(0).pen.Color(), RGB(255, 0, 0));
}

TEST(Stroke, SurvivesAMissingViewOrLayer)
{
    // Layer 300 lies beyond the 256 layers of a table, so the lookup still fails once a host
    // exists.
    const CStroke stroke(kByLayer, 300, 1, 0);
    RecordingDC dc;
    stroke.SelectPen(&dc, nullptr, kDrawNormal);
    EXPECT_EQ(stroke.GetLineTypeObj(nullptr), nullptr);
    EXPECT_EQ(stroke.GetDependLineTypeId(), kByLayer);

    TestHost host;
    stroke.SelectPen(&dc, host.View(), kDrawNormal);
    EXPECT_EQ(stroke.GetDependLineTypeId(), kByLayer);
}

TEST(Stroke, SurvivesAViewWithoutTables)
{
    const CPen previous(PS_SOLID, 1, RGB(1, 2, 3));
    RecordingDC dc;
    dc.SelectObject(&previous);
    const CStroke byLayer(kByLayer, 5, 1, 0);
    const CStroke pastTheTable(3, 5, 1, 0);

    CWnd silent;  // answers every message with 0
    byLayer.SelectPen(&dc, &silent, kDrawNormal);
    // With no line type to be found, the pen that was selected before must stay in place.
    EXPECT_EQ(*dc.GetCurrentPen(), previous);
    EXPECT_EQ(byLayer.GetLineTypeObj(&silent), nullptr);
    {
        const ScopedValue<CWnd*> ocxView(CStroke::viewpointer_use_for_ocx, &silent);
        EXPECT_EQ(byLayer.GetDependLineTypeId(), kByLayer);
        // Without a line-type table there is nothing to measure 3 against, so it is returned
        // unchanged. Further down, a table with one entry shows it to be out of range, and with no
        // layer to ask the result is kByLayer.
        EXPECT_EQ(pastTheTable.GetDependLineTypeId(), 3);
    }

    CLTypeArray lineTypes;
    lineTypes.Adopt(std::make_unique<CLineType2>("", kStyleSolid, 1, kBlack, kWhite, 0));
    ViewWithoutLayers view(&lineTypes);
    byLayer.SelectPen(&dc, &view, kDrawNormal);
    EXPECT_EQ(*dc.GetCurrentPen(), previous);
    EXPECT_EQ(byLayer.GetLineTypeObj(&view), nullptr);
    EXPECT_EQ(pastTheTable.GetLineTypeObj(&view), nullptr);
    EXPECT_EQ(CStroke(0, 5, 1, 0).GetLineTypeObj(&view), lineTypes.At(0));
    {
        const ScopedValue<CWnd*> ocxView(CStroke::viewpointer_use_for_ocx, &view);
        EXPECT_EQ(pastTheTable.GetDependLineTypeId(), kByLayer);
    }
    lineTypes.InitLType();
}

TEST(Stroke, AnswersWhatItCannotDoWithNeutralResults)
{
    CStroke stroke(1, 2, 3, 4);
    const CDPoint p(5, 6, 7);
    // The 9s are markers: a query that finds nothing must leave its output arguments alone, so
    // they are checked for the same values afterwards.
    int hit = 9;
    double distance = 9;
    int onSegment = 9;
    CVect segment(1, 1, 2, 2);
    int index = 9;
    EXPECT_EQ(stroke.GetOnlineNear(&p, hit, distance, onSegment, &segment, index), p);
    EXPECT_EQ(stroke.GetCutableNear(&p, hit, distance, onSegment, &segment, index), p);
    EXPECT_EQ(stroke.GetOldPoint(&p, index, distance), p);
    EXPECT_EQ(std::tuple(hit, distance, onSegment, index), std::tuple(9, 9.0, 9, 9));
    EXPECT_EQ(segment, CVect(1, 1, 2, 2));
    EXPECT_EQ(stroke.BunkatuP(4, &p), p);
    EXPECT_EQ(stroke.GetMidPoint().flag, 0);
    EXPECT_THAT(stroke.GetMidPoint(), IsAt(0, 0));
    const CVect everything = stroke.GetMinMax();
    EXPECT_EQ(everything.StartPoint.x, -8.999999828524175e20);
    EXPECT_EQ(everything.EndPoint.y, 8.999999828524175e20);

    CDPoint out = p;
    // Here -1 reports the failure, and the point passed in stays as it was.
    EXPECT_EQ(stroke.GetOnlineAtDistance(1, &out), -1);
    EXPECT_EQ(out, p);
    EXPECT_EQ(stroke.GetLengthAtPoint(&p), 0);
    EXPECT_EQ(stroke.Get2ndProperty(kPropLineType), -1);
    EXPECT_EQ(stroke.GetFontName(), "");
    EXPECT_EQ(stroke.GetStrokeType(), kKindNone);
    EXPECT_EQ(stroke.IsPolygon(), 0);
    EXPECT_EQ(stroke.IsStrokeCross(&segment, 1), 0);
    EXPECT_EQ(stroke.IsStrokeRgnRect(&segment, 1), 0);
    EXPECT_EQ(stroke.SetPointCapture(&p), 0);
    EXPECT_EQ(stroke.Copy(&p), nullptr);
    EXPECT_EQ(stroke.CopyMagnify({2, 2}, &p, 1), nullptr);
    EXPECT_EQ(stroke.GetVect(0, 1), nullptr);
    EXPECT_EQ(stroke.GetEdgeLine(), nullptr);
    EXPECT_EQ(stroke.CreateHari(1), nullptr);
    EXPECT_EQ(stroke.MakeCrossPointArray(&stroke), nullptr);
    EXPECT_EQ(stroke.Cut(nullptr), nullptr);
    EXPECT_EQ(stroke.SectionPicup(&p), nullptr);
    // Both pointers start out set, so that the nulls afterwards can only come from MakeCut.
    CStroke* first = &stroke;
    CStroke* second = &stroke;
    stroke.MakeCut(1, first, second);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);

    const ScopedValue noSnap(CStroke::bAbleSnap, 0);
    EXPECT_EQ(stroke.SnapFilter(), 0);
    // There is no property 7 and a plain stroke has no second set, so both calls must do nothing.
    // The tuple at the end shows that the constructor's values survived.
    stroke.SetProperty(7, 9);
    stroke.Set2ndProperty(kPropLayer, 9);
    EXPECT_EQ(stroke.GetProperty(7), 0);
    EXPECT_EQ(std::tuple(stroke.GetLineType(), stroke.GetProperty(kPropLayer), stroke.GetScale(),
                         stroke.GetGroupID()),
              std::tuple(1, 2, 3, 4));
}

TEST(Stroke, CorrectsAScaleBelowOneAndKeepsTheObject)
{
    class Unscaled : public CStroke {
    public:
        // Writing the field directly gets a negative scale past the constructor, which would not
        // leave a 0 there either.
        Unscaled() { Scale = -5; }
    } stroke;
    // The result 1 tells the caller to keep the object, since the bad scale could be repaired.
    EXPECT_EQ(stroke.Correct(), 1);
    EXPECT_EQ(stroke.GetScale(), 1);
}

TEST(Stroke, IsAliveOnlyWhileItLives)
{
    // A local buffer keeps the memory readable after the destructor has run, so the second answer
    // depends on the object's end and not on what the heap does with a freed block.
    alignas(CStroke) std::byte memory[sizeof(CStroke)];
    auto* stroke = new (memory) CStroke;
    EXPECT_TRUE(CStroke::IsAlive(stroke));
    stroke->~CStroke();
    EXPECT_FALSE(CStroke::IsAlive(stroke));
    EXPECT_FALSE(CStroke::IsAlive(nullptr));
}

}  // namespace
