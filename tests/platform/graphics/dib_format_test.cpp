/*
 * Checks the decoding and encoding of device-independent bitmaps: run-length data, including
 * damaged data, and the colours of several depths. Decoded lays a header and its colour table or
 * masks out in memory as the format has them, and CreateDIBitmap makes a bitmap of that. The
 * expected pictures come from hand-made bytes, while the round trip covers the encoder with random
 * pictures.
 */
#include "platform/graphics/dib_format.h"

#include <array>
#include <random>

#include <gmock/gmock.h>

namespace {

using Bytes = std::vector<BYTE>;

// The 1 near the end says that one colour is in use, so only index 0 has an entry in the table. A
// positive height means that the bottom row comes first.
BITMAPINFOHEADER HeaderOf(int width, int height, WORD depth, DWORD compression)
{
    return {sizeof(BITMAPINFOHEADER), width, height, 1, depth, compression, 0, 0, 0, 1, 0};
}

CBitmap Decoded(const BITMAPINFOHEADER& header, const Bytes& bits, std::array<DWORD, 4> behind = {})
{
    // The function gets only the address of the header and reads the masks or colours directly
    // behind it, so the two must lie together in one block.
    const struct {
        BITMAPINFOHEADER header;
        std::array<DWORD, 4> masksAndColours;
    } block{header, behind};
    return CreateDIBitmap(&block.header, bits);
}

/// The indices as hexadecimal digits, the top row first.
std::string Indices(const CBitmap& bitmap)
{
    std::string text;
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            text += "0123456789abcdef"[bitmap.GetIndex(x, y) % 16];
        text += '/';
    }
    return text;
}

TEST(DibFormat, UnpacksRunsLiteralsAndJumps)
{
    // In the first case 2, 7 is a run of two; 0, 3 announces three literal bytes and one to fill
    // up the word; 0, 0 ends the row; 0, 2, 3, 1 goes three to the right and one up; then one 9 is
    // set and 0, 1 ends the picture. What follows the end is ignored, as the second case shows.
    // Runs are cut at the row and do not go on in the next, and input that breaks off leaves the
    // remaining pixels 0.
    const struct {
        const char* name;
        WORD depth;
        Bytes bits;
        const char* expected;
    } cases[] = {
        {"8 bits", 8, {2, 7, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 3, 1, 1, 9, 0, 1}, "00090/00000/77123/"},
        {"4 bits",
         4,
         {5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 1, 5, 0xFF},
         "00000/34567/12121/"},
        {"a run past the row", 8, {255, 1, 255, 2}, "00000/00000/11111/"},
        {"a jump past the top", 8, {0, 2, 255, 255, 5, 1}, "00000/00000/00000/"},
        {"cut off in the literals", 8, {0, 200, 1, 2}, "00000/00000/12000/"},
        {"cut off in a jump", 8, {1, 1, 0, 2, 1}, "00000/00000/10000/"},
    };
    for (const auto& c : cases) {
        const auto header = HeaderOf(5, 3, c.depth, c.depth == 8 ? BI_RLE8 : BI_RLE4);
        EXPECT_EQ(Indices(Decoded(header, c.bits)), c.expected) << c.name;
    }
}

TEST(DibFormat, PackedPicturesUnpackToThemselves)
{
    // The fixed seed gives the same pictures in each run of the test.
    std::mt19937 random(1);
    for (const WORD depth : {4, 8}) {
        // The lengths lie about 255, the longest run that one count byte can hold, and include odd
        // ones, for which 4-bit literals need filling up.
        for (const int width : {1, 2, 3, 255, 256, 701}) {
            CBitmap picture;
            picture.Create(width, 4, depth);
            // One value for each row: with 1 each pixel is drawn anew, which gives mostly
            // literals, and with 1000 hardly one changes, which gives long runs.
            const unsigned changeEvery[] = {1, 2, 5, 1000};
            for (int y = 0; y < 4; ++y) {
                for (int x = 1; x < width; ++x)
                    picture.SetIndex(
                        x, y, random() % changeEvery[y] ? picture.GetIndex(x - 1, y) : random());
            }
            const DWORD compression = depth == 8 ? BI_RLE8 : BI_RLE4;
            const CBitmap back =
                Decoded(HeaderOf(width, 4, depth, compression), GetDIBits(picture, compression));
            EXPECT_EQ(GetDIBits(back, BI_RGB), GetDIBits(picture, BI_RGB)) << depth << ' ' << width;
        }
    }
}

TEST(DibFormat, ReadsTheColoursOfEveryDepth)
{
    // The top bit of 0x7F is 0 and belongs to the leftmost pixel, so it takes colour 0.
    EXPECT_EQ(Decoded(HeaderOf(1, 1, 1, BI_RGB), {0x7F}, {0x010203}).GetPixel(0, 0), RGB(1, 2, 3));
    // Index 200 lies beyond the table of one colour and gives black.
    EXPECT_EQ(Decoded(HeaderOf(1, 1, 8, BI_RGB), {200}, {0x010203}).GetPixel(0, 0), kBlack);
    // Without masks 16 bits hold five for each colour: 0x7C00 is full red, and 31 is widened to
    // 255. The masks below give green six bits.
    EXPECT_EQ(Decoded(HeaderOf(1, 1, 16, BI_RGB), {0x00, 0x7C}).GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(Decoded(HeaderOf(1, 1, 16, BI_BITFIELDS), {0xE0, 0x07}, {0xF800, 0x07E0, 0x001F})
                  .GetPixel(0, 0),
              RGB(0, 255, 0));
    // Each row is one pixel in the order blue, green, red, filled up to four bytes. With height 2
    // the second row is the top one, with -2 the first.
    const Bytes twoRows{1, 2, 3, 0, 4, 5, 6, 0};
    EXPECT_EQ(Decoded(HeaderOf(1, 2, 24, BI_RGB), twoRows).GetPixel(0, 0), RGB(6, 5, 4));
    EXPECT_EQ(Decoded(HeaderOf(1, -2, 24, BI_RGB), twoRows).GetPixel(0, 0), RGB(3, 2, 1));
}

}  // namespace
