#include "host/drawing_view.h"

#include <gmock/gmock.h>

#include "host/drawing_document.h"
#include "quenda2/core/host_link/current_view.h"
#include "support/test_host.h"

namespace {

TEST(HostView, GoesBackToTheDocumentsVersionAfterForeignData)
{
    TestHost host;
    host.SetVersion(500);
    const auto announce = [&](const char* header) {
        host.View()->SendMessage(WM_SETVERSIONHEADER, reinterpret_cast<WPARAM>(header));
    };

    announce(kOldVersionHeader);
    EXPECT_EQ(CurrentDocumentVersion(), 100);
    announce(kClosingVersionHeader);
    EXPECT_EQ(CurrentDocumentVersion(), 500);
}

TEST(HostView, HasAPenForEveryModeAndForALineTypeThatIsMissing)
{
    TestHost host;
    const auto colourOf = [&](int mode, int lineType) {
        return PenOf(host.View(), mode, lineType)->Color();
    };

    EXPECT_EQ(colourOf(kDrawNormal, TestHost::kRed), RGB(255, 0, 0));
    EXPECT_EQ(colourOf(kDrawPreview, TestHost::kRed), TestHost::kPreviewColour);
    EXPECT_EQ(colourOf(kDrawHighlighted, TestHost::kRed), TestHost::kHighlightColour);
    EXPECT_EQ(colourOf(kDrawNormal, kByLayer), kBlack);
    EXPECT_EQ(colourOf(kDrawNormal, 1000), kBlack);
}

}  // namespace
