/*
 * Builds, saves, reads and searches trees of nodes, mostly by reducing a tree to one line of text
 * or a file to its bytes and comparing that. Saving and opening go through a temporary folder, and
 * saved files are also read back, once by a foreign parser. A node keeps the position of the walk
 * through its children, and searches among siblings move it as well, so two walks over the same
 * parent disturb each other. Functions that add a node return a pointer to it, owned by the tree.
 */
#include "quenda2/exchange/xml/xml_node.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "support/matchers.h"
#include "support/temporary_folder.h"

namespace {

using testing::ElementsAre;

// The space before the closing question mark is part of the exact bytes a save must produce.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>\r\n";

/// "tag=data" for a data node and "tag(children)" for a parent, in UTF-8.
std::string Outline(CXmlNode& node)
{
    const std::string tag = sjis::ToUtf8(node.GetTag().View());
    if (!node.IsParent())
        return tag + '=' + sjis::ToUtf8(node.GetDataWord().View());
    std::string children;
    // The recursion may walk while this loop is under way because each parent holds its own
    // position. Afterwards the position of every parent visited has moved to its end.
    for (CXmlNode* child = node.GetFirstChild(); child; child = node.GetNextChild())
        children += (children.empty() ? "" : " ") + Outline(*child);
    return tag + '(' + children + ')';
}

std::string Repeated(const std::string& text, int count)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

class XmlTree : public testing::Test {
protected:
    // A 1 makes the node a parent, which may have children; a 0 makes it a data node.
    XmlTree() { root.SetTag("root", 1); }

    std::string Saved(const CXmlNode& node) const
    {
        // FileSave reports failure by raising CFileException, so the older file is not read back
        // by mistake.
        node.FileSave(folder.PathOf("tree.xml"));
        return folder.Read("tree.xml");
    }

    std::string Opened(const std::string& bytes) const
    {
        // A new node each time, since opening appends to the children a node already has.
        CXmlNode node;
        return node.OpenXml(folder.Write("in.xml", bytes)) ? Outline(node) : "refused";
    }

    TemporaryFolder folder;
    CXmlNode root;
};

TEST_F(XmlTree, FormatsAValueOnlyWithOneConversionThatFitsIt)
{
    struct Case {
        const char* format;
        const char* asDouble;  // null: refused
        const char* asInt;
    };
    // A format must hold exactly one conversion, of the type of the value; %% does not count. The
    // l in %.3lf is harmless for a double, but %ld would read a long where an int is passed. An
    // asterisk would take a further argument, %s and %n would treat the number as a pointer, and a
    // width or precision of 1000 is too large.
    const Case cases[] = {
        {"%.3lf", "421.250", nullptr},
        {"%+09.2E mm", "+4.21E+02 mm", nullptr},
        {"100%% %-7g|", "100% 421.25 |", nullptr},
        {"%#a", "0x1.a54p+8", nullptr},
        {"%02d", nullptr, "07"},
        {"[% 4i] %%", nullptr, "[   7] %"},
        {"%#x", nullptr, "0x7"},
        {"%s", nullptr, nullptr},
        {"%n", nullptr, nullptr},
        {"%c", nullptr, nullptr},
        {"%ld", nullptr, nullptr},
        {"%Lf", nullptr, nullptr},
        {"%*d", nullptr, nullptr},
        {"%.*f", nullptr, nullptr},
        {"%1$d", nullptr, nullptr},
        {"%d %d", nullptr, nullptr},
        {"%f%s", nullptr, nullptr},
        {"%1000f", nullptr, nullptr},
        {"%.1000d", nullptr, nullptr},
        {"no value", nullptr, nullptr},
        {"50%%", nullptr, nullptr},
        {"%", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Null means that the format was refused.
        const CXmlNode* floating = root.AddNodeData("double", 421.25, c.format);
        const CXmlNode* integer = root.AddNodeData("int", 7, c.format);
        EXPECT_EQ(floating ? floating->GetDataWord().GetString() : "refused",
                  std::string(c.asDouble ? c.asDouble : "refused"))
            << c.format;
        EXPECT_EQ(integer ? integer->GetDataWord().GetString() : "refused",
                  std::string(c.asInt ? c.asInt : "refused"))
            << c.format;
    }
    int children = 0;
    for (const CXmlNode* child = root.GetFirstChild(); child; child = root.GetNextChild())
        ++children;
    // Four doubles and three ints were accepted; a refusal adds no child.
    EXPECT_EQ(children, 7);
}

TEST_F(XmlTree, SavesOneElementALineIndentedByItsLevel)
{
    CXmlNode* paper = root.AddChildNode("paper", 1, "ignored");
    paper->AddNodeData("width", 420.0, "%.3lf");
    paper->AddNodeData("copies", 7, "%02d");
    // The ampersand is escaped too, so text that already looks like an entity comes back as it
    // was.
    root.AddNodeData("note", "a<b>&lt;");
    root.AddNodeData("blank", "");

    const std::string paperLines =
        " <paper>\r\n  <width>420.000</width>\r\n  <copies>07</copies>\r\n </paper>\r\n";
    const std::string whole = kDeclaration + "<root>\r\n" + paperLines +
                              " <note>a&lt;b&gt;&amp;lt;</note>\r\n <blank></blank>\r\n</root>\r\n";
    EXPECT_EQ(Saved(root), whole);
    // Saving a second time gives the same bytes, so a save leaves the tree as it was.
    EXPECT_EQ(Saved(root), whole);
    // A branch saved on its own keeps the indentation of its level in the whole tree.
    EXPECT_EQ(Saved(*paper), kDeclaration + paperLines);
    EXPECT_EQ(paper->GetDataWord(), "");
}

TEST_F(XmlTree, AnIndependentParserAndTheReaderBothGetTheSavedTreeBack)
{
    const std::string longTag(300, 't');
    const std::string longText = Repeated("図面", 200);
    CXmlNode* drawing = root.AddNodeTag("図面"_sjis);
    // The second bytes of 表 and ソ equal a backslash, which trips code that goes byte by byte. The
    // space at the end of the data must survive as well.
    drawing->AddNodeData("表"_sjis, " ソ①髙 <本> & &lt; ]]> "_sjis);
    drawing->AddNodeTag("none");
    root.AddNodeData(CString(longTag), CString(sjis::FromUtf8(longText)));
    const std::string expected =
        "root(図面(表= ソ①髙 <本> & &lt; ]]>  none()) " + longTag + '=' + longText + ')';

    EXPECT_EQ(Opened(Saved(root)), expected);

    // The script decodes the file as code page 932 itself and tells data from children by whether
    // the text is more than white space. It needs some text in every element, if only a line
    // break, because ElementTree gives None for an empty one.
    folder.Write("judge.py", R"py(
from xml.etree import ElementTree
def outline(e):
    if e.text.strip():
        return e.tag + "=" + e.text
    return e.tag + "(" + " ".join(map(outline, e)) + ")"
print(outline(ElementTree.fromstring(open("tree.xml", encoding="cp932").read())), end="")
)py");
    // -X utf8 fixes the encoding of the output whatever the locale, and the empty end in print
    // adds no line break that would spoil the comparison.
    const std::string command =
        "cd '" + folder.Native().string() + "' && /usr/bin/python3 -X utf8 judge.py >output";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(folder.Read("output"), expected);
}

TEST_F(XmlTree, ReadsWhatTheFormatAllowsAndRefusesAFileThatEndsEarly)
{
    // White space alone is data, whereas text beside child elements is dropped, as is whatever
    // follows the root. Entities are decoded once, so &amp;amp; becomes &amp;, and &quot; or an
    // unfinished &lt stays as written. The slash of an empty element remains part of its tag, as
    // in "b/".
    const std::pair<std::string, std::string> cases[] = {
        {"<a>x</a>", "a=x"},
        {"<a></a>", "a()"},
        {"<a> </a>", "a= "},
        {"<a>\r\n </a>", "a=\r\n "},
        {"<a>junk<b/>junk<c /><a>1</a>junk</a>junk<z>", "a(b/() c /() a=1)"},
        {"<a>&amp;amp;&quot;&>&lt</a>", "a=&amp;&quot;&>&lt"},
        {"", "refused"},
        {"<a", "refused"},
        {"<a>text", "refused"},
        {"<a><b>1</b>", "refused"},
        {"<a><b>1</b></a", "refused"},
        {"<a>1</A>", "refused"},
    };
    for (const auto& [body, outline] : cases)
        EXPECT_EQ(Opened(kDeclaration + body), outline) << body;
    EXPECT_EQ(Opened(""), "refused");
    EXPECT_EQ(root.OpenXml(folder.PathOf("missing.xml")), 0);
}

TEST_F(XmlTree, SavesAnEmptyElementAsItWasRead)
{
    // The slash kept in the tag is what brings the short form back.
    const std::string file = kDeclaration + "<a>\r\n <b/>\r\n</a>\r\n";
    ASSERT_TRUE(root.OpenXml(folder.Write("in.xml", file)));
    EXPECT_EQ(Saved(root), file);
}

TEST_F(XmlTree, AStrayLeadByteHidesNoMarkUp)
{
    // 0x95 begins a two-byte character but neither "<" nor "&" can be its second byte. Pairing it
    // blindly would leave the first "<" unescaped, and the last 0x95 would swallow the start of
    // the end tag.
    root.AddNodeData("cut", "\x95<b>\x95");
    CXmlNode read;
    ASSERT_TRUE(read.OpenXml(folder.Write("in.xml", Saved(root))));
    EXPECT_EQ(read.GetFirstChild()->GetDataWord(), "\x95<b>\x95");
}

TEST_F(XmlTree, OpeningAppendsToTheChildrenOrChangesNothing)
{
    CXmlNode* old = root.AddNodeData("b", "0");
    // The end of a is missing, so neither the tag nor the children may change, although b was
    // complete.
    EXPECT_EQ(root.OpenXml(folder.Write("in.xml", kDeclaration + "<a><b>1</b>")), 0);
    EXPECT_EQ(Outline(root), "root(b=0)");

    EXPECT_EQ(root.OpenXml(folder.Write("in.xml", kDeclaration + "<a><b>1</b></a>")), 1);
    EXPECT_EQ(Outline(root), "a(b=0 b=1)");
    // The older child keeps its address, and the new one follows it as a sibling of the same tag.
    ASSERT_NE(old->GetTagBrother(), nullptr);
    EXPECT_EQ(old->GetTagBrother()->GetClassLevel(), 1);
}

TEST_F(XmlTree, SavesAndReadsTheSameDepthAndNoMore)
{
    CXmlNode* deepest = &root;
    // Counting starts at 1 because the root is itself a level.
    for (int level = 1; level < CXmlNode::kMaxDepth; ++level)
        deepest = deepest->AddNodeTag("a");
    const std::string file = Saved(root);
    EXPECT_EQ(Opened(file), Outline(root));

    deepest->AddNodeTag("a");
    EXPECT_THROW(Saved(root), CFileException);
    // The refused save has not touched the file of the save before.
    EXPECT_EQ(folder.Read("tree.xml"), file);
    // The second depth would exhaust the stack if the reader recursed without a limit.
    for (const int depth : {CXmlNode::kMaxDepth + 1, 200'000})
        EXPECT_EQ(Opened(kDeclaration + Repeated("<a>", depth) + Repeated("</a>", depth)),
                  "refused");
}

TEST_F(XmlTree, AFailedWriteRaisesAndLeavesTheOlderFileWhole)
{
    EXPECT_THROW(root.FileSave(folder.PathOf("missing/tree.xml")), CFileException);

    const CString path = folder.Write("tree.xml", "years of settings");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The soft limit of ten bytes is less than the declaration alone needs. The hard limit stays,
    // so that the soft one can be raised again.
    const rlimit tight = {10, usual.rlim_max};
    // Unless ignored, SIGXFSZ would end the process instead of letting the write fail. The limit
    // is lifted before the handler returns.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(root.FileSave(path), CFileException);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(folder.Read("tree.xml"), "years of settings");
}

TEST_F(XmlTree, SearchesDepthFirstAndAmongLaterSiblings)
{
    CXmlNode* nested = root.AddNodeTag("group")->AddNodeData("pen", "nested");
    CXmlNode* first = root.AddNodeData("pen", "first");
    root.AddNodeData("Pen", "other");
    CXmlNode* second = root.AddNodeData("pen", "second");
    CXmlNode* last = root.AddNodeData("end", "");

    CString data;
    EXPECT_EQ(root.FindTag("root"), &root);
    // The group was added first, so the pen inside it comes before those directly under the root.
    EXPECT_EQ(root.FindData("pen", &data), nested);
    EXPECT_EQ(data, "nested");
    EXPECT_EQ(root.FindData("PEN", &data), nullptr);
    // A search without a result empties the string rather than leaving the last find in it.
    EXPECT_EQ(data, "");

    EXPECT_EQ(first->GetBrother(&data), second);
    EXPECT_EQ(data, "second");
    // The search for a brother moved the walk of the parent to second, hence the next child is the
    // one after it.
    EXPECT_EQ(root.GetNextChild(), last);
    EXPECT_EQ(second->GetBrother(&data), nullptr);
    EXPECT_EQ(data, "");
    EXPECT_EQ(root.GetTagBrother(), nullptr);
    // This node knows its parent but is not among the parent's children.
    EXPECT_EQ(CXmlNode(&root).GetTagBrother(), nullptr);
}

TEST_F(XmlTree, SplitsDataAtCommas)
{
    const auto fieldsOf = [&](const CString& data) {
        // Otherwise FindData would keep finding the list of the first call.
        root.DeleteAllChild();
        root.AddNodeData("list", data);
        CStringArray fields;
        root.FindData("list", &fields);
        return std::vector(fields.begin(), fields.end());
    };
    EXPECT_THAT(fieldsOf("1, 2,,4"), ElementsAre("1", " 2", "", "4"));
    // One comma separates two empty fields, while empty data has no field at all.
    EXPECT_THAT(fieldsOf(","), ElementsAre("", ""));
    EXPECT_THAT(fieldsOf(""), ElementsAre());
}

TEST_F(XmlTree, BecomingADataNodeDeletesTheChildrenAndEndsTheirWalk)
{
    root.AddNodeTag("a");
    root.AddNodeTag("b");
    root.GetFirstChild();
    root.SetTag("leaf", 0);

    // Asked before GetFirstChild, which would restart the walk: the old position must not lead to
    // a deleted node.
    EXPECT_EQ(root.GetNextChild(), nullptr);
    EXPECT_EQ(root.GetFirstChild(), nullptr);
    EXPECT_EQ(Outline(root), "leaf=");
}

}  // namespace
