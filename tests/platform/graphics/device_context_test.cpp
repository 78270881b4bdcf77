/*
 * Checks how a CDC keeps its selected tools and modes, and what it takes for visible. SelectObject
 * returns the pointer that was selected before, while drawing uses a copy held by the CDC. The
 * later tests use a RecordingDC, which notes the tools in force at each drawing call.
 */
#include "platform/graphics/device_context.h"

#include "platform/graphics/scoped_selection.h"
#include "support/matchers.h"
#include "support/recording_dc.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

TEST(DeviceContext, GivesBackThePreviousToolAndKeepsItsOwnCopy)
{
    CDC dc;
    CPen red(PS_SOLID, 3, kRed);
    CPen* first = dc.SelectObject(&red);
    // Clearing the pen must not reach the copy. Selecting the cleared pen, or a null pointer,
    // changes nothing, so the red pen stays current.
    red = {};
    dc.SelectObject(&red);
    dc.SelectObject(static_cast<CPen*>(nullptr));
    EXPECT_EQ(*dc.GetCurrentPen(), CPen(PS_SOLID, 3, kRed));

    // `first` stands for the pen that a new CDC starts with, so selecting it brings that pen back.
    EXPECT_EQ(dc.SelectObject(first), &red);
    EXPECT_EQ(*dc.GetCurrentPen(), CPen(PS_SOLID, 0, kBlack));
}

TEST(DeviceContext, AScopedSelectionRestoresToolsAndModes)
{
    RecordingDC dc;
    const CPen outer(PS_DOT, 1, kRed);
    dc.SelectObject(&outer);
    {
        // The selection ends with the inner block, whose braces are therefore needed. It also
        // takes back the background mode that was set after it was made.
        const ScopedSelection selection(&dc, CBrush(kRed), NULL_PEN, CFont({.lfHeight = 30}));
        dc.SetBkMode(TRANSPARENT);
        dc.Rectangle(0, 0, 5, 5);
    }
    dc.Rectangle(0, 0, 5, 5);

    EXPECT_TRUE(dc.calls[0].pen.IsNull());
    EXPECT_EQ(dc.calls[0].brush, CBrush(kRed));
    EXPECT_EQ(dc.calls[1].pen, outer);
    EXPECT_EQ(dc.calls[1].brush, CBrush(kWhite));
    EXPECT_EQ(dc.calls[1].font, CFont());
    EXPECT_EQ(dc.calls[1].bkMode, OPAQUE);
    // The restored selection has to be the caller's own pointer and not the address of a copy.
    EXPECT_EQ(dc.SelectObject(&outer), &outer);
}

TEST(DeviceContext, SeesABoxThatOverlapsTheClipBox)
{
    RecordingDC dc;
    // Right and bottom edges are outside: pixel (99, 49) is the last one within, and a box that
    // begins at x = 100 or ends at y = 0 only touches. Corners may be swapped, an empty box counts
    // as visible at its place, and a CDC without a device shows nothing.
    dc.clipBox = {0, 0, 100, 50};
    EXPECT_TRUE(dc.RectVisible({99, 49, 200, 200}));
    EXPECT_TRUE(dc.RectVisible({200, 200, -200, -200}));
    EXPECT_TRUE(dc.RectVisible({10, 10, 10, 10}));
    EXPECT_FALSE(dc.RectVisible({100, 0, 200, 50}));
    EXPECT_FALSE(dc.RectVisible({0, -10, 100, 0}));
    EXPECT_FALSE(CDC().RectVisible({0, 0, 10, 10}));
}

}  // namespace
