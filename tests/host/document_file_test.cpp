#include "host/files/document_file.h"

#include "host/drawing_document.h"
#include "quenda2/objects/image/image_object.h"
#include "quenda2/objects/point_mark/point_mark.h"
#include "support/conversion_test.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

class DocumentFile : public ConversionTest {};

TEST_F(DocumentFile, GivesTheSameDxfAtEveryVersion)
{
    ASSERT_EQ(Convert(kExample, "direct.dxf", {"--scale", "50"}), 0) << errors;
    for (const char* version : {"100", "150", "300", "304", "400", "500", "600"}) {
        SCOPED_TRACE(version);
        ASSERT_EQ(Convert(kExample, "kept.qnd", {"--scale", "50", "--doc-version", version}), 0);
        ASSERT_EQ(Convert("kept.qnd", "again.dxf"), 0) << errors;
        EXPECT_TRUE(folder.Read("again.dxf") == folder.Read("direct.dxf"));
    }
}

TEST_F(DocumentFile, KeepsWhatDxfHasNoWordFor)
{
    const double lengths[8] = {3.14159, 2, 1, 0.5};
    CLineType2 chain("鎖線, 太"_sjis, kStyleDashDot, 7, 0.987654, RGB(1, 2, 3), RGB(4, 5, 6), 4,
                     lengths, 0);
    chain.SetSenSyakudo(1, 2, 3, 4);
    chain.SetDXFColorKind(1);
    {
        TestHost writer;
        writer.SetVersion(150);
        writer.LineTypes().Adopt(std::make_unique<CLineType2>(chain));
        writer.Layers().SetActive(9);
        writer.Layers().SetVisible(3, 0);
        writer.Document().PaperOrigin = {1, 2};
        writer.Document().RealOrigin = {-35000, 81000};
        writer.Document().Sheet.OriginY = -7;
        host::StoreDocument(writer.Document(), folder.PathOf("kept.qnd"));
    }

    TestHost reader;
    host::LoadDocument(reader.Document(), folder.PathOf("kept.qnd"));

    EXPECT_EQ(reader.Document().Version, 150);
    ASSERT_EQ(reader.LineTypes().GetSize(), TestHost::kLineTypeCount + 1);
    EXPECT_TRUE(*reader.LineTypes().At(TestHost::kLineTypeCount) == chain);
    EXPECT_EQ(reader.LineTypes().At(TestHost::kLineTypeCount)->Pen.Color(), RGB(1, 2, 3));
    EXPECT_EQ(reader.Layers().GetActive(), 9);
    EXPECT_FALSE(reader.Layers().IsVisible(3));
    EXPECT_THAT(reader.Document().PaperOrigin, IsAt(1, 2));
    EXPECT_THAT(reader.Document().RealOrigin, IsAt(-35000, 81000));
    EXPECT_EQ(reader.Document().Sheet.OriginY, -7);
}

TEST_F(DocumentFile, HasItsFieldsInOrder)
{
    const auto bytesAt = [](int version) {
        return BytesWrittenBy([&](CArchive& ar) {
            ar.Write("QUENDA\x1A\x01", 8);
            ar << version << 50 << 25.4 << 1.0 << 2.0 << 3.0 << 4.0;
            ar << CString("B4") << 364.0 << 257.0 << 5.0 << 6.0;
            ar << WORD{1} << CString("chain") << 3 << 7 << 0.9 << 11 << 12 << 1 << 0 << 4;
            for (int number = 21; number <= 32; ++number)
                ar << 1.0 * number;
            ar << 1 << CString("walls") << CString("WALLS") << 8 << 0 << 1 << 0;
            if (version == 600)
                ar << 1 << 1 << 0;
            ar << WORD{0};
            ar.Write("QUENDA\x1A\x01", 8);
        });
    };
    for (const int version : {100, 600}) {
        SCOPED_TRACE(version);
        folder.Write("given.qnd", bytesAt(version));
        TestHost reader;
        host::DrawingDocument& document = reader.Document();
        host::LoadDocument(document, folder.PathOf("given.qnd"));

        const CPaperSpec& sheet = document.Sheet;
        const CLineType2& type = *document.LineTypes.At(0);
        const CLayer& layer = *document.Layers.GetLayer(0);
        EXPECT_EQ(std::tie(document.Version, document.Scale, document.DxfUnit),
                  std::tuple(version, 50, 25.4));
        EXPECT_THAT(document.PaperOrigin, IsAt(1, 2));
        EXPECT_THAT(document.RealOrigin, IsAt(3, 4));
        EXPECT_EQ(std::tie(sheet.Width, sheet.Height, sheet.OriginX, sheet.OriginY),
                  std::tuple(364, 257, 5, 6));
        EXPECT_EQ(std::tie(type.Type, type.WidthIndex, type.Color, type.RevColor, type.DxfColorKind,
                           type.SegCount, type.Segment[0], type.SenSyakudo[0]),
                  std::tuple(3, 7, 11U, 12U, 1, 4, 21, 29));
        EXPECT_EQ(std::tie(layer.ExportName, layer.DependLinetypeId, layer.Visible, layer.Enable),
                  std::tuple(CString("WALLS"), 8, 0, 1));
        host::StoreDocument(document, folder.PathOf("again.qnd"));
        EXPECT_EQ(folder.Read("again.qnd"), bytesAt(version));
    }
}

TEST_F(DocumentFile, TellsWhatAnOldFormLeavesOut)
{
    for (const int version : {149, 150, 400, 599, 600}) {
        host::Tally leftOut;
        {
            TestHost writer;
            writer.SetVersion(version);
            writer.Store().AddTail(new CPointMark);
            writer.Store().AddTail(new CImageObject);
            leftOut = host::StoreDocument(writer.Document(), folder.PathOf("old.qnd"));
        }
        TestHost reader;
        host::Tally all = host::LoadDocument(reader.Document(), folder.PathOf("old.qnd")).taken;
        for (const auto& [kind, count] : leftOut)
            all[kind] += count;
        EXPECT_EQ(all, (host::Tally{{"image", 1}, {"point mark", 1}})) << version;
    }
}

TEST_F(DocumentFile, IsRefusedWhenCutOffOrForeign)
{
    ASSERT_EQ(Convert(kExample, "whole.qnd"), 0) << errors;
    const std::string whole = folder.Read("whole.qnd");
    constexpr std::size_t kScaleAt = 12;
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"0\nSECTION\n2\nENTITIES\n", "not a Quenda2 drawing"},
        {std::string(whole).replace(kScaleAt, 4, 4, '\0'), "impossible value"},
        {whole.substr(0, 100), "ends too early"},
        {whole.substr(0, whole.size() / 2), "ends too early"},
        {whole.substr(0, whole.size() - 1), "ends too early"},
    };
    for (const auto& c : cases) {
        folder.Write("in.qnd", c.bytes);
        EXPECT_EQ(Convert("in.qnd", "out.dxf"), 1);
        ExpectFailureAbout("in.qnd", c.reason);
        EXPECT_THAT(FilesInFolder(), testing::ElementsAre("in.qnd", "whole.qnd"));
    }
}

}  // namespace
