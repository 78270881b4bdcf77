/*
 * Tests CDib, which holds a device-independent bitmap in memory, in a section or in a mapped file.
 * A sample of 3 by 2 pixels is stored, altered byte by byte and loaded again, then drawn on a
 * canvas whose rows are compared as text. Damaged files go through all three ways of loading:
 * Read, AttachMapFile and Serialize. The fixture catches the message boxes, so a test can check
 * the reported text without a user.
 */
#include "quenda2/objects/image/dib.h"

#include <QImage>
#include <climits>
#include <cstring>

#include "platform/windows/message_box.h"
#include "support/canvas.h"
#include "support/matchers.h"
#include "support/stored_bytes.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::string_literals;
using Picture = std::vector<std::string>;

/// Blue, red, green over black, black, white.
const Picture kPicture{"BRG", "##."};

std::unique_ptr<CDib> SampleDib()
{
    auto dib = std::make_unique<CDib>(CSize(3, 2), 4);
    dib->CreateSection();
    // Rows are stored from the bottom up and padded to four bytes. Three pixels of 4 bits need 12
    // bits, so each row takes four bytes and the two rows take eight.
    const BYTE bottomUp[] = {0x00, 0x70, 0, 0, 0x12, 0x40, 0, 0};
    std::memcpy(dib->Bits, bottomUp, sizeof bottomUp);
    return dib;
}

std::string SampleFile()
{
    return StoredBytes(*SampleDib());
}

std::string Patched(std::string file, std::size_t at, int value)
{
    // This overwrites four bytes, so `at` must be the start of a 32-bit header field that lies
    // wholly inside the file.
    std::memcpy(&file[at], &value, sizeof value);
    return file;
}

Picture Shown(const CDib& dib)
{
    Canvas canvas(3, 2);
    dib.Draw(&canvas, {0, 0}, {3, 2});
    return canvas.Rows();
}

class Dib : public testing::Test {
protected:
    // The handler captures this fixture, so it must be replaced before the fixture is gone.
    ~Dib() override { SetMessageBoxHandler(previous); }

    /// The messages since the last call.
    std::string Said() { return std::exchange(said, {}); }

    TemporaryFolder folder;
    std::string said;
    MessageBoxHandler previous = SetMessageBoxHandler([this](const CString& text, UINT) {
        said += text.View();
        return IDOK;
    });
};

TEST_F(Dib, ANewHeaderHasTheSizesAndColoursOfItsDepth)
{
    // A row of 33 pixels is padded to four bytes: at 4 bits it needs 17 bytes and takes 20, so two
    // rows take 40. The header is 40 bytes plus 4 for each colour, so 16 colours make 104. An
    // unsupported depth gets neither colours nor pixels.
    const struct {
        int depth;
        int headerSize;
        DWORD imageSize;
    } cases[] = {{1, 48, 16}, {4, 104, 40}, {8, 1064, 72}, {24, 40, 200}, {7, 40, 0}};
    for (const auto& c : cases) {
        const CDib dib({33, 2}, c.depth);
        EXPECT_EQ(dib.GetSizeHeader(), c.headerSize);
        EXPECT_EQ(dib.GetSizeImage(), c.imageSize);
        EXPECT_EQ(dib.Bits, nullptr);
    }
    CDib twoColours({1, 1}, 1);
    Canvas canvas(1, 1);
    EXPECT_EQ(twoColours.UsePalette(&canvas), 0U);
    twoColours.MakePalette();
    EXPECT_EQ(twoColours.Palette, (CPalette{kBlack, RGB(0, 0, 255)}));
    EXPECT_EQ(twoColours.UsePalette(&canvas), 2U);
}

TEST_F(Dib, AnEmptyOneDoesNothing)
{
    CDib dib;
    Canvas canvas(1, 1);
    CMemFile file;
    EXPECT_EQ(dib.GetDimensions(), CSize(0, 0));
    EXPECT_EQ(dib.Draw(&canvas, {0, 0}, {1, 1}), 0);
    EXPECT_EQ(dib.CreateSection(&canvas), nullptr);
    EXPECT_EQ(dib.CreateBitmap(&canvas), nullptr);
    EXPECT_EQ(dib.Compress(&canvas, 1), 0);
    EXPECT_EQ(dib.MakePalette(), 0);
    EXPECT_EQ(dib.SetSystemPalette(&canvas), 0);
    EXPECT_EQ(dib.Write(&file), 0);
    // Messages add up until they are read, so this also shows that the calls before Write stayed
    // silent.
    EXPECT_EQ(Said(), "write error");
}

TEST_F(Dib, IsStoredAsABmpFileAmongOtherData)
{
    const std::string file = SampleFile();
    // The pixels start at 14 + 40 + 16 * 4 = 118, or 0x76, and eight bytes of them end the file at
    // 0x7E. The literal's `s` suffix keeps the zero bytes, which would otherwise end the string.
    EXPECT_EQ(file.substr(0, 14), "BM\x7E\0\0\0\0\0\0\0\x76\0\0\0"s);
    EXPECT_EQ(file.size(), 0x7EU);

    const std::string bytes = BytesWrittenBy([](CArchive& ar) {
        SampleDib()->Serialize(ar << 1);
        ar << 2;
    });
    EXPECT_EQ(bytes, "\1\0\0\0"s + file + "\2\0\0\0"s);
    ReadBytesWith(bytes, [](CArchive& ar) {
        CDib dib;
        int number = 0;
        dib.Serialize(ar >> number);
        ar >> number;
        // Reading has to stop exactly at the end of the bitmap, or the number behind it would come
        // out wrong.
        EXPECT_EQ(number, 2);
        EXPECT_EQ(Shown(dib), kPicture);
    });
}

TEST_F(Dib, FindsTheColoursBehindALongHeaderAndThePixelsBehindAGap)
{
    std::string file = SampleFile();
    // The gap goes in first, because inserting the 84 header bytes would move its position. The
    // header grows from 40 to 124 bytes, and the pixels move by 84 + 6 = 90, which the next line
    // enters in the two fields.
    file.insert(0x76, 6, '\xEE').insert(54, 84, '\0');
    file = Patched(Patched(file, 14, 124), 10, 0x76 + 90);
    CDib read;
    LoadFromBytes(read, file);
    CDib mapped;
    ASSERT_EQ(mapped.AttachMapFile(folder.Write("long.bmp", file)), 1);
    CDib again;
    LoadFromBytes(again, StoredBytes(mapped));
    for (const CDib* dib : {&read, &mapped, &again})
        EXPECT_EQ(Shown(*dib), kPicture);
}

TEST_F(Dib, RefusesDamagedFiles)
{
    constexpr const char* kInvalid = "Invalid bitmap file";
    const std::string good = SampleFile();
    // The patched offsets are fields of the BMP format: 10 is the start of the pixels, 14 the
    // header size, 18 the width, 22 the height, 30 the compression, 34 the image size and 46 the
    // number of colours. A -1 in an unsigned field stands for its largest value.
    const struct {
        const char* name;
        std::string file;
        const char* readSays;
    } cases[] = {
        {"another type", "XM" + good.substr(2), kInvalid},
        {"cut in the file header", good.substr(0, 9), "read error 1"},
        {"cut in the colours", good.substr(0, 70), "Read error 1"},
        {"cut in the pixels", good.substr(0, good.size() - 1), "Read error 1"},
        {"pixels inside the header", Patched(good, 10, 20), kInvalid},
        {"pixels past the end", Patched(good, 10, -1), "Read error 1"},
        {"a huge header", Patched(good, 14, -1), kInvalid},
        {"a negative width", Patched(good, 18, -3), kInvalid},
        {"a huge height", Patched(good, 22, INT_MIN), kInvalid},
        {"runs of the wrong depth", Patched(good, 30, BI_RLE8), kInvalid},
        {"too few pixel bytes", Patched(good, 34, 7), kInvalid},
        {"too many pixel bytes", Patched(good, 34, -1), "Read error 1"},
        {"more colours than there are", Patched(good, 46, 17), kInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDib dib;
        CMemFile file(c.file);
        EXPECT_EQ(dib.Read(&file), 0);
        EXPECT_EQ(Said(), c.readSays);
        EXPECT_EQ(dib.AttachMapFile(folder.Write("bad.bmp", c.file)), 0);
        EXPECT_EQ(Said(), kInvalid);
        EXPECT_THROW(LoadFromBytes(dib, c.file), CArchiveException);
        // A failed load must leave nothing half set up, since a later call would take a header
        // that is there for a usable bitmap.
        EXPECT_EQ(dib.InfoHeader, nullptr);
        Said();
    }
    for (const CString& path : {folder.Write("empty.bmp", ""), folder.PathOf("missing.bmp")}) {
        EXPECT_EQ(CDib().AttachMapFile(path), 0);
        EXPECT_EQ(Said(), "Empty bitmap file");
    }
}

/// A BMP file of 8-bit runs that end at once: a few bytes, whatever the size.
std::string EmptyRunsOf(int width, int height)
{
    // One colour and two bytes of pixel data make a file of 14 + 40 + 4 + 2 = 60 bytes, yet the
    // header may claim any size.
    const BITMAPINFOHEADER header{sizeof header, width, height, 1, 8, BI_RLE8, 2, 0, 0, 1, 0};
    const DWORD pixelOffset = sizeof(BITMAPFILEHEADER) + sizeof header + sizeof(RGBQUAD);
    const BITMAPFILEHEADER fileHeader{kBitmapFileType, pixelOffset + 2, 0, 0, pixelOffset};
    std::string file(pixelOffset, '\0');
    std::memcpy(file.data(), &fileHeader, sizeof fileHeader);
    std::memcpy(&file[sizeof fileHeader], &header, sizeof header);
    // The bytes 0 and 1 are the escape that ends a run-length bitmap. The braces matter: with
    // parentheses, the string would be zero copies of a character.
    return file + std::string{0, 1};
}

TEST_F(Dib, RefusesRunsThatUnpackToMorePixelsThanTheLimit)
{
    static_assert(CDib::kMostRunLengthPixels == 4096 * 4096);
    const std::string atTheLimit = EmptyRunsOf(4096, 4096);
    CMemFile limitFile(atTheLimit);
    CDib dib;
    EXPECT_EQ(dib.Read(&limitFile), 1);
    EXPECT_EQ(dib.GetDimensions(), CSize(4096, 4096));

    // The first is one column over the limit. The second has 16,777,217 rows, one pixel too many,
    // and its negative height, which means rows from the top down, must count by its size.
    for (const std::string& beyond : {EmptyRunsOf(4097, 4096), EmptyRunsOf(1, -16'777'217)}) {
        CMemFile file(beyond);
        EXPECT_EQ(dib.Read(&file), 0);
        EXPECT_EQ(Said(), "Invalid bitmap file");
        EXPECT_EQ(dib.AttachMapFile(folder.Write("runs.bmp", beyond)), 0);
        EXPECT_EQ(Said(), "Invalid bitmap file");
    }

    // Nor does it make what it would refuse to read.
    CDib plain({4097, 4096}, 8);
    EXPECT_EQ(plain.Compress(nullptr, 1), 0);
    EXPECT_EQ(Said(), "Unable to compress this DIB");
    EXPECT_EQ(plain.InfoHeader->biCompression, BI_RGB);
}

TEST_F(Dib, LivesOnInTheFileThatItIsCopiedTo)
{
    const auto dib = SampleDib();
    EXPECT_EQ(dib->CopyToMapFile(folder.PathOf("missing/copy.bmp")), 0);
    EXPECT_EQ(Shown(*dib), kPicture);

    // The old file is longer than the bitmap, so any of its 1000 bytes left over would show in the
    // comparison.
    const CString path = folder.Write("copy.bmp", std::string(1000, 'x'));
    ASSERT_EQ(dib->CopyToMapFile(path), 1);
    // The second copy goes to the file that now holds the bitmap's own pixels, so they must
    // survive the file being written anew.
    ASSERT_EQ(dib->CopyToMapFile(path), 1);
    EXPECT_EQ(folder.Read("copy.bmp"), SampleFile());
    // The bitmap lives in the mapped file after the copy, so a change to its pixels reaches the
    // file directly.
    dib->Bits[0] = 0x22;
    EXPECT_EQ(folder.Read("copy.bmp")[0x76], 0x22);
    EXPECT_EQ(Shown(*dib), (Picture{"BRG", "RR."}));
}

TEST_F(Dib, UsesAndFreesMemoryThatItIsHanded)
{
    // A bitmap in memory has no file header; it begins with the info header, followed by the
    // colours and the pixels.
    std::string block = SampleFile().substr(sizeof(BITMAPFILEHEADER));
    HGLOBAL global = GlobalAlloc(block.size());
    auto array = std::make_unique<BYTE[]>(block.size());
    CDib dib;
    // HeaderAlloc records how the block has to be freed: 2 for global memory, 1 for an array from
    // new. The last block is only borrowed, and it outlives the bitmap because it is declared
    // first.
    ASSERT_EQ(dib.AttachMemory(std::memcpy(global, block.data(), block.size()), 1, global), 1);
    EXPECT_EQ(dib.HeaderAlloc, 2);
    ASSERT_EQ(dib.AttachMemory(std::memcpy(array.release(), block.data(), block.size()), 1), 1);
    EXPECT_EQ(dib.HeaderAlloc, 1);
    ASSERT_EQ(dib.AttachMemory(block.data()), 1);
    EXPECT_EQ(Shown(dib), kPicture);
}

TEST_F(Dib, PacksIntoRunsThatOthersCanReadAndUnpacksAgain)
{
    EXPECT_EQ(SampleDib()->Compress(nullptr, 1), 0) << "the pixels are a section's";
    for (const int depth : {4, 8}) {
        CDib source({300, 3}, depth);
        CBitmap* pixels = source.CreateSection();
        // Neighbouring pixels differ here, so they cannot be packed as runs of one colour. The
        // rest of the row is 279 equal pixels, more than the 255 that one run can count.
        for (int x = 0; x < 21; ++x)
            pixels->SetIndex(x, 1, x % 16);
        const std::string plain = StoredBytes(source);

        CDib dib;
        // Loading from bytes gives the bitmap memory of its own, since pixels in a section cannot
        // be packed.
        LoadFromBytes(dib, plain);
        ASSERT_EQ(dib.Compress(nullptr, 1), 1);
        const std::string packed = StoredBytes(dib);
        EXPECT_LT(dib.GetSizeImage(), 50U);
        // Qt unpacks the runs independently, so an error shared by the packing and unpacking code
        // here would still show.
        EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(packed)),
                  QImage::fromData(QByteArray::fromStdString(plain)));

        ASSERT_EQ(dib.Compress(nullptr, 0), 1);
        EXPECT_EQ(*std::unique_ptr<CBitmap>(dib.CreateBitmap(nullptr)), *pixels);
    }
}

}  // namespace
