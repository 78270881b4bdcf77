/*
 * Checks how an image object loads, stores, moves, magnifies, picks and draws its picture. The
 * fixture gives it two opposite corners in drawing units and a picture of two pixels, red above
 * blue, so a flip shows as swapped colours. Storing is compared byte by byte, and drawing through
 * a canvas or a device context that records its calls.
 */
#include "quenda2/objects/image/image_object.h"

#include <QImage>

#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/image/dib.h"
#include "support/canvas.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/stored_bytes.h"
#include "support/temporary_folder.h"
#include "support/test_host.h"

namespace {

using namespace std::string_literals;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// Red over blue, from (1, 96) to (5, 99): the pixels (10, 10) to (50, 40).
class PlacedImage : public testing::Test {
protected:
    PlacedImage()
    {
        image.Image.Create(1, 2, 32);
        image.Image.SetPixel(0, 0, kRed);
        image.Image.SetPixel(0, 1, kBlue);
        image.SetLeftBottom({1, 96});
        image.SetRightTop({5, 99});
    }

    // Captures a corner with a pick box reaching 0.1 to each side, too small to hold a second
    // corner. A failed assertion leaves only this helper, and the calling test runs on.
    void Capture(const CDPoint& corner)
    {
        CVect box(corner - CDPoint(0.1, 0.1), corner + CDPoint(0.1, 0.1));
        ASSERT_EQ(image.IsStrokeRgnRect(&box, 0), 1);
    }

    TestHost host;
    CImageObject image;
};

TEST(ImageObject, AsksTheHostForNoProperties)
{
    TestHost host;
    host.SetNewObjectProperties(2, 3, 50);
    const CImageObject image;
    EXPECT_EQ(image.GetLineType(), 0);
    EXPECT_EQ(image.GetProperty(kPropLayer), 0);
    EXPECT_EQ(image.GetScale(), 100);
}

TEST(ImageObject, WhatItLoadsSurvivesStoringPixelForPixel)
{
    // A depth of 24 is expected only for the RGB32 sources of width 4 and 16, whose rows of 12 and
    // 48 bytes need no padding. The others, odd in width or in another format, are expected as 32
    // bits.
    const struct {
        const char* name;
        QImage::Format format;
        int width;
        int depth;
    } cases[] = {
        {"even.png", QImage::Format_RGB32, 4, 24},       {"odd.bmp", QImage::Format_RGB32, 3, 32},
        {"palette.png", QImage::Format_Indexed8, 4, 32}, {"mono.bmp", QImage::Format_Mono, 9, 32},
        {"透明.png", QImage::Format_ARGB32, 3, 32},      {"scan.tiff", QImage::Format_RGB32, 5, 32},
        {"photo.jpg", QImage::Format_RGB32, 16, 24},
    };
    const TemporaryFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage source(c.width, 3, QImage::Format_ARGB32);
        source.fill(Qt::yellow);
        source.setPixel(c.width - 1, 2, qRgba(10, 20, 30, 40));
        const QString file = (folder.Native() / c.name).c_str();
        ASSERT_TRUE(source.convertToFormat(c.format).save(file));

        CImageObject image;
        ASSERT_EQ(image.LoadImageA(folder.PathOf(c.name)), 1);
        EXPECT_EQ(image.GetSrcImageWidth(), c.width);
        EXPECT_EQ(image.GetSrcImageHeight(), 3);
        EXPECT_EQ(image.Image.GetBPP(), c.depth);
        // The expected colour comes from the saved file, since palette, mono and JPEG conversion
        // can change the pixel set above.
        const QRgb last = QImage(file).pixel(c.width - 1, 2);
        EXPECT_EQ(image.Image.GetPixel(c.width - 1, 2), RGB(qRed(last), qGreen(last), qBlue(last)));

        CImageObject loaded;
        LoadFromBytes(loaded, StoredBytes(image));
        EXPECT_EQ(loaded.Image, image.Image);
        EXPECT_EQ(loaded.ImagePath, folder.PathOf(c.name));
    }
}

TEST_F(PlacedImage, KeepsItsPictureWhenAFileIsNone)
{
    const TemporaryFolder folder;
    CDib bitmap({4, 4}, 24);
    // By the usual BMP layout, 54 header bytes and 4 rows of 12 make 102, so 100 bytes end inside
    // the last row.
    const std::string cutOff = StoredBytes(bitmap).substr(0, 100);
    // A count of colours that no bitmap has must not hide that rows are missing.
    bitmap.InfoHeader->biClrUsed = 0x0D0C0B0A;
    const std::string cutOffAndOdd = StoredBytes(bitmap).substr(0, 100);
    for (const CString& path :
         {folder.PathOf("missing.png"), folder.Write("text.png", "text"),
          folder.Write("cut.bmp", cutOff), folder.Write("odd.bmp", cutOffAndOdd)}) {
        EXPECT_EQ(image.LoadImageA(path), 0);
        EXPECT_EQ(image.ImagePath, path);
        EXPECT_EQ(image.Image.GetPixel(0, 1), kBlue);
    }
}

TEST_F(PlacedImage, StoresPaddedRowsCutToTheUnpaddedSize)
{
    image.ImagePath = "a";
    image.ExtraValue = 7;
    image.Image.Create(3, 3, 24);
    for (int y = 0; y < 3; ++y)
        image.Image.SetPixel(0, y, RGB(1, 2, 3 + y));
    const std::string head = BytesWrittenBy([&](CArchive& ar) {
        image.CStroke::Serialize(ar);
        image.Edge.Serialize(ar);
        ar << CString("a") << 1.0 << 96.0 << 5.0 << 99.0 << 7.0;
    });
    const auto record = [&](int width, int height, int depth) {
        return head + BytesWrittenBy([&](CArchive& ar) { ar << width << height << depth; });
    };
    // Rows start 10 bytes apart, 9 of pixels and 1 of padding, in blue, green, red order from the
    // top. The total is cut to 3 * 3 * 3 = 27 bytes, so the last row keeps only 7. The bytes that
    // fall away are zero, because only column 0 is coloured, and the loaded picture can still
    // equal the stored one.
    const std::string pixels = "\3\2\1\0\0\0\0\0\0\0"
                               "\4\2\1\0\0\0\0\0\0\0"
                               "\5\2\1\0\0\0\0"s;
    EXPECT_EQ(StoredBytes(image), record(3, 3, 24) + pixels);

    CImageObject loaded;
    LoadFromBytes(loaded, record(3, 3, 24) + pixels);
    EXPECT_EQ(loaded.Image, image.Image);
    LoadFromBytes(loaded, record(0, 0, 0));
    EXPECT_EQ(StoredBytes(loaded), record(0, 0, 0));
    // Only 27 pixel bytes follow, while height 4 needs 36 and 16000 by 16000 needs 1,024,000,000.
    // The last size has 2^60 pixels, a product that would wrap to 0 in 32 bits and pass for an
    // empty picture.
    for (const std::string& bad : {record(3, 4, 24), record(-3, 3, 24), record(3, 3, 5),
                                   record(16000, 16000, 32), record(1 << 30, 1 << 30, 32)})
        EXPECT_THROW(LoadFromBytes(loaded, bad + pixels), CArchiveException);
}

TEST_F(PlacedImage, ADraggedCornerLeavesTheOppositeOneInPlace)
{
    // Offset subtracts its displacement, so these negative values move a captured corner right and
    // up: 1 becomes 1.5 and 96 becomes 96.25. With nothing captured and 0 as the second argument,
    // both corners stay.
    const CDPoint displacement(-0.5, -0.25);
    image.Offset(&displacement, 0);
    EXPECT_THAT(image.LeftBottom, IsAt(1, 96));
    EXPECT_THAT(image.RightTop, IsAt(5, 99));

    // Only two corners are stored, so dragging (5, 96) changes the x of the right top and the y of
    // the left bottom.
    const struct {
        CDPoint corner;
        CDPoint leftBottom;
        CDPoint rightTop;
    } cases[] = {
        {{1, 96}, {1.5, 96.25}, {5, 99}},
        {{5, 96}, {1, 96.25}, {5.5, 99}},
        {{5, 99}, {1, 96}, {5.5, 99.25}},
        {{1, 99}, {1.5, 96}, {5, 99.25}},
    };
    for (const auto& c : cases) {
        image.Edge.ResetPointCapture();
        Capture(c.corner);
        const auto copy = CopyOf(image);
        copy->Offset(&displacement, 0);
        EXPECT_EQ(copy->LeftBottom, c.leftBottom);
        EXPECT_EQ(copy->RightTop, c.rightTop);
        EXPECT_THAT(*copy->Edge.GetPt(1), IsAt(c.rightTop.x, c.leftBottom.y));
    }
}

TEST_F(PlacedImage, IsMagnifiedButNeitherRotatedNorMirrored)
{
    const CVect axis(0, 0, 1, 1);
    image.Rot(&kOrigin, 1);
    image.Mirror(&axis);
    image.SpareText = "note";
    image.ExtraValue = 7;
    const CDPoint base(1, 90);
    // About (1, 90) the right top goes to x = 1 + (5 - 1) * 2 = 9 and y = 90 + (99 - 90) * 3 =
    // 117. Had the turn or the mirroring taken effect, these numbers would differ.
    const std::unique_ptr<CStroke> result(image.CopyMagnify({2, 3}, &base, 0));
    const auto& copy = static_cast<const CImageObject&>(*result);
    EXPECT_THAT(copy.LeftBottom, IsAt(1, 108));
    EXPECT_THAT(copy.RightTop, IsAt(9, 117));
    EXPECT_EQ(copy.Image, image.Image);
    EXPECT_EQ(copy.SpareText, "note");
    EXPECT_EQ(copy.ExtraValue, 0);
}

TEST_F(PlacedImage, IsPickedByTheEdgeOfItsPresentCorners)
{
    const CDPoint corner(8, 99);
    // Index 1 is the right top corner. The edge has to follow it: its right bottom vertex becomes
    // (8, 96) and its area (8 - 1) * (99 - 96) = 21.
    image.SetPoint(1, &corner);
    const CDPoint near(9, 95);
    int index = 0;
    double distance = 0;
    EXPECT_THAT(image.GetOldPoint(&near, index, distance), IsAt(8, 96));
    EXPECT_EQ(std::unique_ptr<CLine>(image.GetEdgeLine())->GetArea(), 21);
}

TEST_F(PlacedImage, FillsItsRectangleUprightWhicheverCornerIsWhich)
{
    for (int pass = 0; pass < 2; ++pass) {
        Canvas canvas(60, 50);
        image.Draw(&canvas, host.View(), kDrawNormal, &kOrigin, 1);
        image.Fill(&canvas, nullptr);
        EXPECT_TRUE(canvas.InkBox().IsRectEmpty());
        image.Fill(&canvas, host.View());
        EXPECT_EQ(canvas.InkBox(), CRect(10, 10, 50, 40));
        EXPECT_EQ(canvas.GetPixel(10, 10), kRed);
        EXPECT_EQ(canvas.GetPixel(49, 39), kBlue);
        std::swap(image.LeftBottom, image.RightTop);
    }
}

TEST_F(PlacedImage, IsPrintedUprightAndOpaque)
{
    RecordingDC dc;
    dc.printing = true;
    // With y pointing up on the device, the upper side at 99 becomes 990 and the lower at 96
    // becomes 960.
    host.ViewInfo().DcType = kDeviceYUp;
    image.Fill(&dc, host.View());
    ASSERT_EQ(dc.calls.size(), 1U);
    EXPECT_EQ(dc.calls[0].box, CRect(10, 990, 50, 960));
    EXPECT_EQ(dc.calls[0].blend, Blend());
}

TEST_F(PlacedImage, IsPreviewedAsAFrameAndHighlightedWithHatching)
{
    RecordingDC dc;
    Capture({5, 99});
    // Draw adds the displacement where Offset subtracts it: the captured corner goes to (6, 99.5),
    // which is pixel (60, 5), and the opposite one stays at (10, 40).
    const CDPoint drag(1, 0.5);
    image.Draw(&dc, host.View(), kDrawPreview, &drag, 0);
    image.Draw(&dc, host.View(), kDrawHighlighted, &kOrigin, 1);

    ASSERT_EQ(dc.calls.size(), 3U);
    EXPECT_EQ(dc.calls[0].box, CRect(10, 5, 60, 40));
    EXPECT_EQ(dc.calls[0].pen.Color(), TestHost::kPreviewColour);
    EXPECT_EQ(dc.calls[1].blend, (Blend{128, true}));
    EXPECT_EQ(dc.calls[2].box, CRect(10, 10, 50, 40));
    EXPECT_EQ(dc.calls[2].brush, CBrush(HS_BDIAGONAL, TestHost::kHighlightColour));
    EXPECT_EQ(dc.calls[2].bkMode, TRANSPARENT);
    EXPECT_EQ(dc.State().brush, CBrush(kWhite));
}

}  // namespace
