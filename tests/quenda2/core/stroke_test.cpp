#include "quenda2/core/stroke.h"

#include "platform/base/scoped_value.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

using namespace std::string_literals;

namespace {

TEST(Stroke, StoresTheFieldsOfItsVersion)
{
    CStroke stroke(-1, 2, 50, 3);
    stroke.SetEntName("ab");
    stroke.SetAddID(4);
    const std::string oldest = "\x03\0\0\0\xFF\xFF\xFF\xFF\x02\0\0\0\x32\0\0\0"s;
    const std::string noFill = "\xFF\xFF\xFF\xFF";
    const std::pair<int, std::string> cases[] = {{149, oldest},
                                                 {150, oldest + noFill},
                                                 {499, oldest + noFill},
                                                 {500, oldest + noFill + "\2ab"}};
    for (const auto& [version, bytes] : cases) {
        const ScopedValue withoutView(CStroke::current_version_use_for_ocx, version);
        EXPECT_EQ(StoredBytes(stroke), bytes) << version;
        CStroke loaded;
        LoadFromBytes(loaded, bytes);
        EXPECT_EQ(StoredBytes(loaded), bytes) << version;
    }
}

TEST(Stroke, KeepsItsPropertiesAndStampsInRange)
{
    CStroke stroke(-3, -5, 0, 0);
    EXPECT_EQ(stroke.GetProperty(kPropLineType), -3);
    EXPECT_EQ(stroke.GetProperty(kPropLayer), 0);
    EXPECT_EQ(stroke.GetScale(), 1);

    stroke.SetFillColor(RGB(1, 2, 3));
    EXPECT_EQ(stroke.GetFillColor(), kNoColor);

    stroke.SetDelID(-1);
    stroke.SetAddID(0x10002);
    EXPECT_TRUE(stroke.IsAreaKangaeruka(kSetAddedBy, 2));
    EXPECT_TRUE(stroke.IsAreaKangaeruka(kSetDeletedBy, 0xFFFF));
}

TEST(Stroke, TakesThePropertiesOfNewObjectsFromTheView)
{
    CStroke stroke(9, 9, 9, 9);
    stroke.SetProperty();
    EXPECT_EQ(stroke.GetLineType(), 0);
    EXPECT_EQ(stroke.GetScale(), 1);

    TestHost host;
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
    EXPECT_EQ(CStroke(TestHost::kLineTypeCount, 5, 1, 0).GetDependLineTypeId(), TestHost::kRed);
    EXPECT_EQ(CStroke(TestHost::kBlue, 5, 1, 0).GetDependLineTypeId(), TestHost::kBlue);

    RecordingDC dc;
    byLayer.SelectPen(&dc, host.View(), kDrawNormal);
    dc.LineTo(1, 1);
    EXPECT_EQ(dc.calls.at(0).pen.Color(), RGB(255, 0, 0));
}

TEST(Stroke, SurvivesAMissingViewOrLayer)
{
    const CStroke stroke(kByLayer, 300, 1, 0);
    RecordingDC dc;
    stroke.SelectPen(&dc, nullptr, kDrawNormal);
    EXPECT_EQ(stroke.GetLineTypeObj(nullptr), nullptr);
    EXPECT_EQ(stroke.GetDependLineTypeId(), kByLayer);

    TestHost host;
    stroke.SelectPen(&dc, host.View(), kDrawNormal);
    EXPECT_EQ(stroke.GetDependLineTypeId(), kByLayer);
}

TEST(Stroke, IsAliveOnlyWhileItLives)
{
    alignas(CStroke) std::byte memory[sizeof(CStroke)];
    auto* stroke = new (memory) CStroke;
    EXPECT_TRUE(CStroke::IsAlive(stroke));
    stroke->~CStroke();
    EXPECT_FALSE(CStroke::IsAlive(stroke));
    EXPECT_FALSE(CStroke::IsAlive(nullptr));
}

}  // namespace
