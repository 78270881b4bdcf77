/*
 * Checks the way of texts between DXF and the drawing: stripping MTEXT codes, reading TEXT and
 * MTEXT groups, writing entities, and whole round trips. The fixture reads a group list into a
 * text object and writes such an object to a database that lasts for one test. Some expectations
 * are worked out by hand from the cell and its base line; others come from ezdxf, run as an
 * independent judge of what was written or of how large a text is drawn. Japanese strings are
 * Shift-JIS in memory, which matters wherever single bytes could pass for codes.
 */
#include <sstream>

#include "quenda2/exchange/dxf/text_codes.h"
#include "quenda2/objects/text/text.h"
#include "support/canvas.h"
#include "support/drawing_database.h"
#include "support/dxf_text.h"
#include "support/ezdxf.h"
#include "support/matchers.h"
#include "support/project_files.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

/// At the host's scale of 1:100 one DXF unit is 10 mm on paper.
class DxfTexts : public testing::Test {
protected:
    int Read(CText& text, const CString& entity, const CString& groups)
    {
        // The added group 0 ends the entity, and the check below proves that the reader stopped
        // there, having consumed every group before it.
        DxfText file(entity, groups + "|0|ENDSEC");
        const int result = file.ReadInto(text, host.Tables());
        EXPECT_EQ(file.keyword, "ENDSEC");
        return result;
    }

    /// Returns the newest text of the database.
    const OdDbText& Write(CText& text)
    {
        text.WriteDxf(database, 100, &kOrigin, &kOrigin, "NOTES", nullptr, nullptr);
        // The reference points into the database, which owns the entity. If nothing was written,
        // it is still the text of the call before.
        return *EntitiesOf<OdDbText>(database).back();
    }

    TestHost host;
    OdDbDatabasePtr database = OdDbDatabase::createObject();
};

}  // namespace

TEST(MtextCodes, GoWithoutTakingTextAlong)
{
    // A code goes only when its form is complete: \T2; is dropped but the \Temp; of a path stays,
    // and \U+ needs four hex digits, so \U+65E5b is 日 followed by b while \U+00e is left alone. A
    // character that Shift-JIS lacks becomes a question mark. The second byte of 表 and ソ equals a
    // backslash and that of マ a closing brace, so the scan must step over whole characters.
    const std::pair<CString, CString> cases[] = {
        {R"({\fArial|b0|i0;Hello})", "Hello"},
        {R"(Room \fArial;101)", "Room 101"},
        {R"(\A1;{\H0.7x;\C3;\W1.2;\Q-15;\T2;\c255;\Ftxt.shx;a;b})", "a;b"},
        {R"(a\U+65E5b\U+00e)", R"(a日b\U+00e)"_sjis},
        {R"(\U+0E01\U+12G4\U+0000)", R"(?\U+12G4\U+0000)"},
        {R"(3\S1/2; in; \S\U+65E5^2;)", "31/2 in; 日^2"_sjis},
        {R"(one\Ptwo)", "one\r\ntwo"},
        {R"(one\Ntwo\Xthree)", "one\r\ntwo\r\nthree"},
        {R"(\pxqc;A\Lb\lc\Od\oe\Kf\kg\~h)", "Abcdefg h"},
        {R"(\pi-1,l2;Item)", "Item"},
        {R"(\{x\} \\Path\)", R"({x} \\Path\)"},
        {R"(C:\Temp\a.dxf)", R"(C:\Temp\a.dxf)"},
        {R"(C:\Temp; D:\files\Site)", R"(C:\Temp; D:\files\Site)"},
        {"日本 表示 ソP 表f;マ"_sjis, "日本 表示 ソP 表f;マ"_sjis},
    };
    for (const auto& [value, plain] : cases)
        EXPECT_EQ(WithoutMtextCode(value), plain);
}

TEST(MtextCodes, LoseTheirFontInADxfString)
{
    // The brace that is dropped is the one that belongs to a font group. An escaped brace stays,
    // and so does the second byte of マ, which has the same value as a closing brace.
    const std::pair<CString, CString> cases[] = {
        {R"({\fArial;Hello})", "Hello"},        {R"(a; Room \fArial;101)", "a; Room 101"},
        {R"({\fArial;コマ)"_sjis, "コマ"_sjis}, {"表f;示"_sjis, "表f;示"_sjis},
        {R"({\fArial;a\})", R"(a\})"},          {R"(C:\files)", R"(C:\files)"},
    };
    for (const auto& [value, plain] : cases)
        EXPECT_EQ(CText::GetDxfString(&value, {}), plain);
}

TEST_F(DxfTexts, ReadsAText)
{
    // Capitals 4 mm high stand in a cell of 4 / 0.75 mm, whose foot is 0.13 of it below the base
    // line: with the text turned to -90 degrees, that is to the left.
    CText text;
    // Width factor 0.415 applies to the cell height, not to that of the capitals, and -90 degrees
    // is stored as 270. Layer LAYER3 has index 2.
    EXPECT_EQ(Read(text, "TEXT", "8|LAYER3|41|0.415|40|0.4|10|1|20|2|50|-90|71|2|1|表示"_sjis), 1);
    const double height = 4 / 0.75;
    EXPECT_EQ(text.String, "表示"_sjis);
    EXPECT_DOUBLE_EQ(text.CharHeight, height);
    EXPECT_DOUBLE_EQ(text.CharWidth, 0.415 * height);
    EXPECT_DOUBLE_EQ(text.Angle, kThreeHalvesPi);
    EXPECT_EQ(text.Position, kAlignLeft | kAlignBaseline);
    EXPECT_THAT(text.Org, IsAt(10 - 0.13 * height, 20));
    EXPECT_THAT(*text.Rect.GetPt(2), IsAt(10 - 0.13 * height + height, 20 - 0.415 * height * 2));
    EXPECT_EQ(text.GetProperty(kPropLayer), 2);
    EXPECT_EQ(text.GetLineType(), kByLayer);

    // A text of blanks is refused with -1. The object is reused, so the width of 4 mm (3 / 0.75,
    // factor 1) shows that the earlier 0.415 is gone.
    EXPECT_EQ(Read(text, "TEXT", "62|1|40|0.3|1|  "), -1);
    EXPECT_DOUBLE_EQ(text.CharWidth, 4);
    EXPECT_GE(text.GetLineType(), 0);
}

TEST_F(DxfTexts, TakeTheValueOfATextAsItStandsAndTheCodesOfAnMtext)
{
    // Both kinds decode \U+ and the caret codes, where a caret and a blank stand for the caret
    // itself. Only an MTEXT gives a meaning to other backslashes and to braces: \P in a path
    // breaks the line and swallows the P.
    const struct {
        CString value, text, mtext;
    } cases[] = {
        {R"(C:\Program Files\{App})", R"(C:\Program Files\{App})", "C:\r\nrogram Files{App"},
        {R"({\C1;red} \H2x;big\Pnext)", R"({\C1;red} \H2x;big\Pnext)", "red big\r\nnext"},
        {R"(a\U+65E5b)", "a日b"_sjis, "a日b"_sjis},
        {"one^J^Itwo ^ ^M", "one\n\ttwo ^\r", "one\n\ttwo ^\r"},
        {R"(表{ソ}\\)"_sjis, R"(表{ソ}\\)"_sjis, R"(表ソ\\)"_sjis},
    };
    for (const auto& c : cases) {
        CText text;
        Read(text, "TEXT", "1|" + c.value);
        EXPECT_EQ(text.String, c.text) << c.value.GetString();
        CText mtext;
        Read(mtext, "MTEXT", "1|" + c.value);
        EXPECT_EQ(mtext.String, c.mtext) << c.value.GetString();
    }
}

TEST_F(DxfTexts, AnchorsATextAtThePointOfItsAlignment)
{
    // With no height given, the cell is 10 mm high: the base line lies 1.3 mm up it, the top of the
    // capitals 8.8 mm, and halfway up them 5.05 mm.
    const CDPoint first(10, 20);
    const CDPoint second(30, 40);
    // The rise is the height of the DXF anchor above the matching point of the cell. For the top
    // that is 8.8 - 10 = -1.2, for the middle 5.05 - 5 = 0.05. The second point counts only if
    // group 72 or 73 asks for it and it is there; aligned and fitted texts (3 and 5) stay on the
    // first. The unknown value 9 in group 73 leaves the 2 before it in force.
    const struct {
        const char* groups;
        CDPoint point;
        UINT position;
        double rise;
    } cases[] = {
        {"11|3|21|4", first, kAlignLeft | kAlignBaseline, 1.3},
        {"72|1|11|3|21|4", second, kAlignCentre | kAlignBaseline, 1.3},
        {"11|3|21|4|72|2|73|3", second, kAlignRight | kAlignTop, -1.2},
        {"11|3|21|4|73|1", second, kAlignLeft | kAlignBottom, 0},
        {"73|2|73|9|11|3|21|4", second, kAlignLeft | kAlignMiddle, 0.05},
        {"72|4|11|3|21|4", second, kAlignCentre | kAlignMiddle, 0.05},
        {"72|3|11|3|21|2", first, kAlignLeft | kAlignBaseline, 1.3},
        {"72|5|11|3|21|2", first, kAlignLeft | kAlignBaseline, 1.3},
        {"72|2", first, kAlignRight | kAlignBaseline, 1.3},
    };
    for (const auto& c : cases) {
        CText text;
        Read(text, "TEXT", CString(c.groups) + "|10|1|20|2|1|A");
        EXPECT_THAT(text.Org, IsAt(c.point.x, c.point.y - c.rise)) << c.groups;
        EXPECT_EQ(text.Position, c.position) << c.groups;
    }
}

TEST_F(DxfTexts, RunsAnAlignedOrFittedTextTowardsItsSecondPoint)
{
    // From (10, 20) to (30, 40) is 45 degrees, whatever group 50 says; without a second point, or
    // with it on the first, group 50 stands.
    const std::pair<const char*, double> cases[] = {
        {"72|3|50|0|11|3|21|4", kPi / 4},   {"72|5|11|3|21|4|50|10", kPi / 4},
        {"72|5|11|1|21|2|50|10", kPi / 18}, {"72|3|50|10", kPi / 18},
        {"72|0|50|10|11|3|21|4", kPi / 18},
    };
    for (const auto& [groups, angle] : cases) {
        CText text;
        Read(text, "TEXT", CString(groups) + "|10|1|20|2|1|A");
        EXPECT_NEAR(text.Angle, angle, 1e-9) << groups;
    }
}

TEST_F(DxfTexts, JoinsTheChunksOfAnMtext)
{
    CText text;
    // The chunks split the font code and the \P in two, so they have to be joined before any code
    // is interpreted.
    EXPECT_EQ(Read(text, "MTEXT", "40|0.5|50|30|3|{\\fAr|3|ial;表}\\|1|Pb"_sjis), 2);
    EXPECT_EQ(text.String, "表\r\nb"_sjis);
    EXPECT_TRUE(text.IsMultilineText());
    EXPECT_DOUBLE_EQ(text.CharWidth, 5 / 0.75);
    EXPECT_EQ(text.Angle, 0);

    // Each value from 1 to 9 is a column part of 0, 6 or 2 plus a row part of 0, 16 or 8:
    // attachment 6 gives 2 + 16 = 18. Values outside that range, 0 and 10, give 30.
    const UINT positions[] = {30, 0, 6, 2, 16, 22, 18, 8, 14, 10, 30};
    for (int attachment = 0; attachment <= 10; ++attachment) {
        CText attached;
        Read(attached, "MTEXT", CString::Formatted("71|%d|1|A", attachment));
        EXPECT_EQ(attached.Position, positions[attachment]);
    }
}

TEST_F(DxfTexts, WritesALoadedTextInItsPlace)
{
    CText stored("表A\r\nB"_sjis, {100, 50}, 8, 10, 13, kHalfPi, kAlignRight | kAlignMiddle);
    CText loaded;
    LoadFromBytes(loaded, StoredBytes(stored));
    const OdDbText& text = Write(loaded);

    // The 13 mm between the characters, about 1.6 widths of 8 mm, are written as two wide blanks.
    EXPECT_EQ(text.textString(), "表　　A\r\nB"_sjis);
    // Two lines 25 mm wide and 10 mm high, turned to 90 degrees: the base line of the last one
    // lies 1.3 mm to the left of its foot at (110, 25), and halfway up the capitals 0.05 mm to the
    // left of the origin.
    EXPECT_THAT(text.position(), IsAt(10.87, 2.5));
    EXPECT_THAT(text.alignmentPoint(), IsAt(9.995, 5));
    // The height is that of the capitals, 10 * 0.75 = 7.5 mm, and the width factor is 8 / 10.
    EXPECT_EQ(RunEzdxf(database, R"(
t = msp[0].dxf
print(t.layer, t.halign, t.valign, *(round(v, 3) for v in (t.height, t.width, t.rotation))))"),
              "NOTES 2 2 0.75 0.8 90.0\n");
}

TEST_F(DxfTexts, WritesTheSymbolOfAnEnclosedTextAndNothingForAnEmptyOne)
{
    CText circled("\\cAB", {10, 20}, 8, 6, 0, 1, kAlignCentre | kAlignMiddle);
    EXPECT_EQ(Write(circled).rotation(), 0);
    CText empty;
    // An empty text adds no entity, so the newest one is still the "AB" of the circled text.
    EXPECT_EQ(Write(empty).textString(), "AB");
    // A radius of 5 mm is half the diagonal of the 8 by 6 mm that the two letters fill.
    EXPECT_DOUBLE_EQ(EntitiesOf<OdDbCircle>(database).at(0)->radius(), 0.5);
}

TEST_F(DxfTexts, WritesSomethingFiniteForAnySize)
{
    // A zero size must not lead to a factor of zero, infinity or NaN, nor a huge spacing to an
    // endless run of blanks.
    const double sizes[][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 1}, {1, 1, 1e300}};
    for (const auto& [width, height, space] : sizes) {
        CText text("AB", {}, width, height, space, 0, 0);
        const OdDbText& written = Write(text);
        EXPECT_TRUE(std::isnormal(written.widthFactor()));
        EXPECT_LT(written.textString().GetLength(), 256);
    }
}

TEST_F(DxfTexts, ReadsBackWhatItWrote)
{
    // The string holds a real line break and also a caret followed by M as plain characters. Both
    // must come back as they were, so the caret itself has to be escaped in the file.
    CText text("日本の表示\r\nデータJ x^M"_sjis, {100, 50}, 4, 4, 0, 1, kAlignRight | kAlignTop);
    Write(text);
    CMemFile saved;
    database->writeDxf(saved);
    CString groups(saved.Bytes());
    groups.Replace("\r\n", "\n");

    CText back;
    // Skipping the six characters of the match starts the reader at the first group after the
    // entity name.
    Read(back, "TEXT", groups.Mid(groups.Find("\nTEXT\n") + 6));
    EXPECT_EQ(back.String, text.String);
    EXPECT_EQ(back.Position, text.Position);
    EXPECT_THAT(back.Org, IsAt(100, 50));
    EXPECT_NEAR(back.Angle, 1, 1e-8);
    EXPECT_NEAR(back.CharHeight, 4, 1e-8);
    EXPECT_NEAR(back.CharWidth, 4, 1e-8);
}

TEST_F(DxfTexts, GoBackOutWithTheSizeTurnAndPlaceTheyCameInWith)
{
    // Angles are taken modulo 360, and adding 0 turns a -0.0 from rounding into 0.0, so that equal
    // texts print equal lines.
    constexpr std::string_view kShow = R"(
def show(t):
    d = t.dxf
    point = d.insert if (d.halign, d.valign) == (0, 0) else d.align_point
    # The middle of a text is halfway up its capitals.
    align = (1, 2) if (d.halign, d.valign) == (4, 0) else (d.halign, d.valign)
    sizes = (d.height, d.width, d.rotation % 360, *point)
    print(d.text, *align, *(round(float(v), 6) + 0 for v in sizes))
)";
    // Each text prints two lines: its groups without the leading entity name, then its look as
    // shown by ezdxf. The loop below reads them in pairs.
    std::istringstream made(RunEzdxf(kExample, std::string(kShow) + R"(
from ezdxf.enums import TextEntityAlignment as Alignment
from ezdxf.lldxf.tagwriter import TagCollector
for i, align in enumerate(a for a in Alignment if a not in (Alignment.ALIGNED, Alignment.FIT)):
    for text in ('Ab1', '日本語'):
        t = msp.add_text(text, height=0.35 + i / 10, rotation=30 * i,
                         dxfattribs={'width': 0.8} if i % 2 else {})
        t.set_placement((1 + i, 2 - i), align=align)
        tags = TagCollector(dxfversion=doc.dxfversion)
        t.export_dxf(tags)
        print('|'.join(f'{code}|{value}' for code, value in tags.tags[1:]))
        show(t)
)"));
    int count = 0;
    std::ostringstream expected;
    for (std::string groups, shown; std::getline(made, groups) && std::getline(made, shown);) {
        CText text;
        Read(text, "TEXT", sjis::FromUtf8(groups).c_str());
        Write(text);
        expected << shown << '\n';
        ++count;
    }
    // Thirteen alignments with two strings each. Without this count, a script that printed nothing
    // would let the comparison pass.
    EXPECT_EQ(count, 26);
    EXPECT_EQ(RunEzdxf(database, std::string(kShow) + "for t in msp: show(t)"), expected.str());
}

TEST_F(DxfTexts, AreDrawnAsHighAndAsWideAsEzdxfDrawsThem)
{
    // At 10 pixels to the millimetre one DXF unit is 100 pixels. ezdxf gives the ink of each text
    // in the same face, in pixels from its insertion point, with y down.
    std::istringstream judged(RunEzdxf(kExample, R"(
from ezdxf.addons.drawing.mpl_text_renderer import MplTextRenderer
from matplotlib.font_manager import FontProperties
renderer = MplTextRenderer(FontProperties(family='IPAGothic'))
font = renderer.default_font
for text, height, width in (('HX日本', 0.7, 1), ('HX日本', 0.7, 0.5), ('漢字', 0.3, 1.5)):
    path = renderer.get_text_path(text, font)
    ink = path.vertices[path.codes != path.CLOSEPOLY] * renderer.get_scale(height, font)
    print(*(round(v * 100) for v in (min(ink[:, 0]) * width, -max(ink[:, 1]),
                                     max(ink[:, 0]) * width, -min(ink[:, 1]))))
)"));
    // These must stay in the order of the tuples in the script, since the boxes are read one after
    // the other.
    const CString groups[] = {"40|0.7|1|HX日本"_sjis, "40|0.7|41|0.5|1|HX日本"_sjis,
                              "40|0.3|41|1.5|1|漢字"_sjis};
    for (const CString& entity : groups) {
        CRect expected;
        judged >> expected.left >> expected.top >> expected.right >> expected.bottom;
        CText text;
        Read(text, "TEXT", "10|1|20|1|" + entity);
        Canvas canvas(1000, 1000);
        text.Draw(&canvas, host.View(), kDrawNormal, &kOrigin, 1);
        CRect ink = canvas.InkBox();
        // The insertion point, 10 mm from the left and the bottom, is at pixel (100, 900) of the
        // canvas. Moving it to the origin makes the box comparable with that of ezdxf.
        ink.OffsetRect(-100, -900);
        const int kPixels = 2;
        EXPECT_NEAR(ink.left, expected.left, kPixels) << entity.GetString();
        EXPECT_NEAR(ink.top, expected.top, kPixels) << entity.GetString();
        EXPECT_NEAR(ink.right, expected.right, kPixels) << entity.GetString();
        EXPECT_NEAR(ink.bottom, expected.bottom, kPixels) << entity.GetString();
    }
}

TEST_F(DxfTexts, KeepJapaneseFromImportThroughStorageToExport)
{
    CText imported;
    // The characters at the end are easily lost: a circled digit and a kanji from the Windows
    // extension of Shift-JIS, a one-byte kana, and one given only by its \U+ code.
    Read(imported, "MTEXT", R"(40|1|1|{\fMS Gothic;日本}の表示 ①髙ｿ\U+80FD)"_sjis);
    CText loaded;
    LoadFromBytes(loaded, StoredBytes(imported));
    Write(loaded);
    EXPECT_EQ(RunEzdxf(database, "print(msp[0].dxf.text)"), "日本の表示 ①髙ｿ能\n");
}

TEST_F(DxfTexts, AddsAStyleOnceAndThenUpdatesIt)
{
    const OdDbObjectId id = CText::addStyle(database, "KANJI", 0, 0.8, 3, 0, "txt", "bigfont",
                                            false, "Gothic", true, false, 128, 49);
    // The second call finds the style by its name and returns the same id. Its size and file name
    // replace the old ones, but the empty big font and typeface leave the earlier names in place.
    EXPECT_EQ(CText::addStyle(database, "KANJI", 2, 1, 3, 0, "ltypeshp", "", true, "", false, false,
                              0, 0),
              id);
    const OdDbTextStyleTableRecordPtr style = id.safeOpenObject();
    EXPECT_EQ(style->textSize(), 2);
    EXPECT_EQ(style->priorSize(), 22.45);
    EXPECT_EQ(style->fileName(), "ltypeshp");
    EXPECT_EQ(style->bigFontFileName(), "bigfont");
    EXPECT_EQ(style->font().typeface, "Gothic");
    EXPECT_FALSE(style->isShapeFile());
}
