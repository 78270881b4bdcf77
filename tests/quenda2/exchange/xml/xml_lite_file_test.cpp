/*
 * Drives one XML reader and writer through real files: a document is put into a temporary folder
 * and read, and the recorded nodes or picked values are compared with what it should yield. The
 * file object lives as long as its test, so registered tags and the record-all setting carry over
 * from one read to the next, while recorded nodes are replaced. Writing goes the other way, from a
 * list of output nodes to a file. A failure shows as a false result plus the name of the step that
 * failed.
 */
#include "quenda2/exchange/xml/xml_lite_file.h"

#include <tuple>

#include "support/matchers.h"
#include "support/temporary_folder.h"

namespace {

class TagReader : public testing::Test {
protected:
    bool Read(std::string_view document)
    {
        return file.ReadXmlFile(folder.Write("document.xml", document));
    }

    /// The recorded nodes, as in "<a>[text]</a>", in UTF-8.
    std::string Nodes()
    {
        std::string all;
        int type = 0;
        CString text;
        for (int i = 0; i < file.GetNodeList()->GetCount(); ++i) {
            file.GetNodeList()->GetTypeValue(i, type, text);
            // Types 1, 3 and 15 stand for an element's start, a text and an element's end. Any
            // other type would come out as "[name>", which matches no expected string, so an
            // unwanted node fails the comparison.
            all += type == 1 ? "<" : type == 15 ? "</" : "[";
            all += sjis::ToUtf8(text.View()) + (type == 3 ? "]" : ">");
        }
        return all;
    }

    using Output = std::vector<std::tuple<UINT, CString, CString>>;
    bool Write(const Output& nodes, const CString& path)
    {
        // Without this, the nodes of an earlier case in the same test would be written ahead of
        // the new ones.
        file.GetOutputNodeList()->RemoveAll();
        for (const auto& [type, name, text] : nodes)
            file.GetOutputNodeList()->Add(type, name, text);
        return file.WriteXmlFile(path);
    }

    TemporaryFolder folder;
    CXmlLiteFile file;
};

TEST_F(TagReader, RecordsElementsAndTextsOnly)
{
    // Prefixes, attributes and white space between elements leave no node, and a line break within
    // a text arrives as a bare \n. An empty-element tag records a start without an end. Comments,
    // CDATA and processing instructions are dropped, yet they split the text around them. Mark-up
    // inside an entity becomes nodes of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"<g:a xmlns:g='u' id='1'>\r\n <b> x\r\ny </b>\n</g:a>", "<a><b>[ x\ny ]</b></a>"},
        {"<a><b/><c k='/' /><d></d></a>", "<a><b><c><d></d></a>"},
        {"<a>1<!-- c -->2<![CDATA[3]]><?p i?>4</a>", "<a>[1][2][4]</a>"},
        {"<a>&lt;&#x8868;&amp;</a>", "<a>[<表&]</a>"},
        {"\xEF\xBB\xBF<標高>①髙</標高>", "<標高>[①髙]</標高>"},
        {"<!DOCTYPE a [<!ENTITY e 'x<b/>'>]><a>1&e;2&e;</a>", "<a>[1x]<b>[2x]<b></a>"},
    };
    // With this off and no tag registered, a read succeeds without even opening the file.
    file.SetRecordAll(true);
    for (const auto& [document, nodes] : cases) {
        EXPECT_TRUE(Read(document)) << document;
        EXPECT_EQ(Nodes(), nodes);
    }
}

TEST_F(TagReader, ReadsShiftJisAsCodePage932)
{
    // Long enough for characters to straddle the pieces in which the file is read.
    std::string text;
    // In code page 932 one round takes nine bytes, 180,000 in all, and the odd length shifts the
    // two-byte characters against any even piece size. Strict Shift_JIS has no ① or 髙, and the
    // second byte of 表 is that of a backslash.
    for (int i = 0; i < 20'000; ++i)
        text += "①髙表\\~ｱ";
    file.SetRecordAll(true);
    for (const std::string declared : {"\"Shift_JIS\"", "'shift_jis'", "'Windows-31J'"}) {
        EXPECT_TRUE(Read(
            sjis::FromUtf8("<?xml version='1.0' encoding=" + declared + "?><a>" + text + "</a>")));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 280,000 bytes.
        EXPECT_TRUE(Nodes() == "<a>[" + text + "]</a>") << declared;
    }
}

TEST_F(TagReader, FailsAtAFaultAndKeepsTheNodesAheadOfIt)
{
    // The final 2 of the first case is not recorded, because the document ends before that text
    // does.
    const std::pair<const char*, const char*> cases[] = {
        {"<a><b>1</b><c>2", "<a><b>[1]</b><c>"},
        {"<a><b>1</b></c><d/></a>", "<a><b>[1]</b>"},
        {"<a/><b/>", "<a>"},
        {"", ""},
        {"<?xml version='1.0' encoding='unheard-of'?><a/>", ""},
    };
    file.SetRecordAll(true);
    for (const auto& [document, nodes] : cases) {
        EXPECT_FALSE(Read(document)) << document;
        EXPECT_EQ(file.GetLastError(), "Read 失敗"_sjis);
        EXPECT_EQ(Nodes(), nodes);
    }
    // 0x81 begins a two-byte character, and a space cannot be its second byte.
    EXPECT_FALSE(Read("<?xml version='1.0' encoding='Shift_JIS'?><a>\x81\x20</a>"));
    // A good read clears the message left by the failed ones.
    EXPECT_TRUE(Read("<a/>"));
    EXPECT_EQ(file.GetLastError(), "");
}

TEST_F(TagReader, OpensTheFileOnlyWhenSomethingIsWanted)
{
    // Nothing is registered yet, so the missing file goes unnoticed.
    EXPECT_TRUE(file.ReadXmlFile(folder.PathOf("missing.xml")));
    file.AddTag("a");
    EXPECT_FALSE(file.ReadXmlFile(folder.PathOf("missing.xml")));
    EXPECT_EQ(file.GetLastError(), "SHCreateStreamOnFile 失敗"_sjis);
    // This one opens, but its start cannot be read.
    EXPECT_FALSE(file.ReadXmlFile("/proc/self/mem"));
    // Offset zero of that file is address zero of the process, which is not mapped.
    EXPECT_EQ(file.GetLastError(), "SetInput 失敗"_sjis);
}

TEST_F(TagReader, OpensNoExternalEntity)
{
    folder.Write("secret", "secret");
    folder.Write("dtd", "<!ENTITY inner 'secret'>");
    // The quote opened here is closed wherever a file name is appended.
    const std::string here = " SYSTEM '" + folder.Native().string();
    file.SetRecordAll(true);

    EXPECT_TRUE(Read("<!DOCTYPE a [<!ENTITY e" + here + "/secret'>]><a>1&e;2&e;</a>"));
    EXPECT_EQ(Nodes(), "<a>[12]</a>");
    for (const std::string& type : {here + "/dtd'", " [<!ENTITY % p" + here + "/dtd'>%p;]"}) {
        // The result is left open, since a reader may stop at the undeclared entity or skip it.
        // What matters is that the text from the folder never turns up.
        Read("<!DOCTYPE a" + type + "><a>&inner;</a>");
        EXPECT_THAT(Nodes(), testing::AnyOf("<a>", "<a></a>")) << type;
    }
}

TEST_F(TagReader, BoundsTheExpansionOfEntities)
{
    std::string nested = "<!DOCTYPE a [<!ENTITY e0 'ha'>";
    // Each level doubles the one below, so e40 would come to 2^40 copies of "ha", about two
    // terabytes.
    for (int level = 1; level <= 40; ++level)
        nested += CString::Formatted("<!ENTITY e%d '&e%d;&e%d;'>", level, level - 1, level - 1);
    // No nesting here: 50,000 references to 50,000 characters make 2.5 billion, so a limit on
    // depth alone would not stop it.
    std::string repeated = "<!DOCTYPE a [<!ENTITY e '" + std::string(50'000, 'x') + "'>]><a>";
    for (int i = 0; i < 50'000; ++i)
        repeated += "&e;";

    file.SetRecordAll(true);
    for (const std::string& document :
         {nested + "]><a>&e40;</a>", nested + "]><a k='&e40;'/>", repeated + "</a>"})
        EXPECT_FALSE(Read(document));
}

TEST_F(TagReader, ExpandsNestedEntitiesOfABoundedSize)
{
    // c is ten of b, b ten of a, and a ten characters: a thousand.
    const std::string document = "<!DOCTYPE d [<!ENTITY a '0123456789'>"
                                 "<!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
                                 "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>]><d>&c;</d>";
    std::string thousand;
    for (int i = 0; i < 100; ++i)
        thousand += "0123456789";
    file.SetRecordAll(true);
    EXPECT_TRUE(Read(document)) << sjis::ToUtf8(file.GetLastError().View());
    EXPECT_EQ(Nodes(), "<d>[" + thousand + "]</d>");
}

TEST_F(TagReader, PicksSingleValuesListsAndStructs)
{
    // Registered both ways, title is picked as a single value and its list stays empty.
    file.AddTag("title");
    file.AddListTag("title");
    file.AddListTag("item");
    const int point = file.AddStructTag("point");
    file.AddStructTag("other");
    file.SetStructField(point, 0, "x");
    file.SetStructField(point, 9, "y");
    // Names match by case, so Item is passed over, and an x outside a point belongs to nothing.
    // The empty item adds no value, which makes 2 the second one.
    const char* document = R"(<a><title>T</title><item>1</item><Item>no</Item><x>no</x>
        <point>no<x>10</x>no<y>20</y></point><item></item>no<item>2</item>
        <point><other><x>30</x></other><y>no</y></point></a>)";

    ASSERT_TRUE(Read(document));
    EXPECT_EQ(file.GetTagData("title"), "T");
    EXPECT_EQ(file.GetListCount("title"), 0);
    EXPECT_EQ(file.GetListData("item", 1), "2");
    EXPECT_EQ(file.GetStructCount("other"), 0);
    EXPECT_EQ(file.GetStructData("point", "x", 0), "10");
    EXPECT_EQ(file.GetStructData(point, 9, 0), "20");
    // Inside a point, other starts no struct of its own, and its x goes to the point. The y that
    // follows its end tag is expected to stay out.
    EXPECT_EQ(file.GetStructData("point", "x", 1), "30");
    EXPECT_EQ(file.GetStructData("point", "y", 1), "");

    // Reading again replaces the list values but adds two more points to the two already there.
    ASSERT_TRUE(Read(document));
    EXPECT_EQ(file.GetListCount("item"), 2);
    EXPECT_EQ(file.GetStructCount("point"), 4);
}

TEST_F(TagReader, StopsOnceEverySingleValueIsFound)
{
    file.AddTag("a");
    file.AddTag("b");
    // The second a overwrites the first. With b both values are known, so neither the third a nor
    // the faulty end is reached.
    EXPECT_TRUE(Read("<r><a>1</a><a>2</a><b>3</b><a>4</a></ill-formed>"));
    EXPECT_EQ(file.GetTagData(0) + file.GetTagData(1), "23");
    // Without a b the reader runs on into the fault; the 3 of the read before is gone all the
    // same.
    EXPECT_FALSE(Read("<r><a>5</a></ill-formed>"));
    EXPECT_EQ(file.GetTagData(0) + file.GetTagData(1), "5");
}

TEST_F(TagReader, AnswersForWhatIsNotThere)
{
    for (int i = 0; i <= 20; ++i) {
        file.AddListTag(CString::Formatted("list%d", i));
        // There is room for twenty tags of a kind, and the next one is refused.
        EXPECT_EQ(file.AddStructTag(CString::Formatted("struct%d", i)), i < 20 ? i : -1);
    }
    EXPECT_EQ(file.FindListTag("list19"), 19);
    EXPECT_EQ(file.FindListTag("list20"), -1);
    ASSERT_TRUE(Read("<struct0><list0>1</list0></struct0>"));

    for (const int index : {-1, 20}) {
        file.SetStructField(index, 0, "x");
        file.SetStructField(0, index, "x");
        EXPECT_EQ(file.GetTagData(index) + file.GetListData(index, 0) + file.GetListData(0, index) +
                      file.GetStructData(index, 0, 0) + file.GetStructData(0, index, 0) +
                      file.GetStructData(0, 0, index),
                  "");
        EXPECT_EQ(file.GetListCount(index) + file.GetStructCount(index), 0);
        int type = 0;
        // Filled beforehand, to show that an index out of range overwrites all three outputs.
        CString text = "x";
        CString value = "x";
        file.GetNodeList()->GetNode(index, type, text, value);
        EXPECT_EQ(type, -1);
        EXPECT_EQ(text + value, "");
    }
}

TEST_F(TagReader, WritesIndentedShiftJis)
{
    // Type 1 opens an element, 15 closes one, 99 writes a whole element with its text, and 3 is
    // skipped. The element a is never closed here; the end of the document does it.
    EXPECT_TRUE(Write({{1, "a", ""},
                       {99, "表"_sjis, "①<髙&"_sjis},
                       {3, "ignored", ""},
                       {1, "b", ""},
                       {15, "", ""},
                       {99, "c", ""}},
                      folder.PathOf("out.xml")));
    EXPECT_EQ(sjis::ToUtf8(folder.Read("out.xml")),
              "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
              "<a>\r\n  <表>①&lt;髙&amp;</表>\r\n  <b></b>\r\n  <c></c>\r\n</a>\r\n");
}

TEST_F(TagReader, NamesTheStepAtWhichWritingFails)
{
    const CString path = folder.Write("out.xml", "old");
    // The rows follow the order of writing: a bad name, a second root, a character XML forbids, an
    // end without a start, no root at all, then a file that cannot be created. /dev/full opens but
    // refuses data, which shows at the flush.
    const std::tuple<Output, CString, CString> cases[] = {
        {{{1, "a b", ""}}, path, "WriteStartElement"},
        {{{99, "a", ""}, {1, "b", ""}}, path, "WriteStartElement"},
        {{{99, "a", "\x01"}}, path, "WriteElementString"},
        {{{15, "", ""}}, path, "WriteFullEndElement"},
        {{{3, "a", ""}}, path, "WriteEndDocument"},
        {{{1, "a", ""}}, folder.PathOf("missing/out.xml"), "SHCreateStreamOnFile"},
        {{{1, "a", ""}}, "/dev/full", "Flush"},
    };
    for (const auto& [nodes, target, step] : cases) {
        EXPECT_FALSE(Write(nodes, target));
        EXPECT_EQ(file.GetLastError(), step + " 失敗"_sjis);
    }
    // An empty list succeeds without touching the file, and the old text also shows that the
    // failed cases left it alone.
    EXPECT_TRUE(Write({}, path));
    EXPECT_EQ(folder.Read("out.xml"), "old");
}

}  // namespace
