/*
 * Checks the exact bytes that a CArchive writes and what it makes of them on reading, damaged ones
 * included. Two small classes, Link and Leaf, supply the object graphs: a Link holds one further
 * object, so its Serialize and the archive's ReadTaggedObject call each other down a chain.
 * Several tests compare the output of BytesWrittenBy with a literal and then feed that literal to
 * ReadBytesWith, so both directions are held to one layout and not merely to each other. Classes
 * and objects share one run of indices, and a zero tag stands for no object.
 */
#include "platform/base/archive.h"

#include <deque>

#include "support/matchers.h"
#include "support/stored_bytes.h"

using namespace std::string_literals;

namespace {

/// Stores one byte and the object that it owns.
class Link : public CObject {
public:
    DECLARE_SERIAL(Link)

    void Serialize(CArchive& ar) override
    {
        ar.Transfer(value);
        // Both branches recurse when `next` is itself a Link. Reading keeps `created`, which
        // passes on the ownership of the new object.
        if (ar.IsStoring())
            ar << next.get();
        else
            next = ar.ReadTaggedObject(nullptr).created;
    }

    BYTE value = 7;
    std::unique_ptr<CObject> next;
};
IMPLEMENT_SERIAL(Link, CObject, 1)

class Leaf : public CObject {
public:
    DECLARE_SERIAL(Leaf)
};
IMPLEMENT_SERIAL(Leaf, CObject, 2)

const std::string kNewLink = "\xFF\xFF\x01\0\x04\0Link"s;
// Like kNewLink, this is the tag 0xFFFF for a class not met before, the schema, the length of the
// name and the name, with the numbers as little-endian words. The suffix `s` is needed because a
// plain literal would end at the first zero byte.
const std::string kNewLeaf = "\xFF\xFF\x02\0\x04\0Leaf"s;

/// Why reading one object from `bytes` fails, or -1.
int FailureOf(const std::string& bytes, const CRuntimeClass* expected = nullptr)
{
    try {
        ReadBytesWith(bytes, [&](CArchive& ar) { ar.ReadTaggedObject(expected); });
    } catch (const CArchiveException& error) {
        return error.m_cause;
    }
    return -1;
}

TEST(Archive, StoresNumbersLittleEndian)
{
    int number = -2;
    double real = 1.5;
    WORD word = 0x1234;
    // -2 is 0xFFFFFFFE and 1.5 is 0x3FF8000000000000, each with its lowest byte first; no padding
    // comes between them, so 4 + 8 + 2 bytes make 14.
    EXPECT_EQ(BytesWrittenBy([&](CArchive& ar) { ar.Transfer(number, real, word); }),
              "\xFE\xFF\xFF\xFF\0\0\0\0\0\0\xF8\x3F\x34\x12"s);
}

TEST(Archive, WidensACountAtItsBoundary)
{
    // 0xFFFF in the word is the sign that a double word follows, so 0xFFFE is the last count that
    // fits in two bytes and 0xFFFF itself already takes six.
    const std::pair<DWORD, std::string> cases[] = {
        {0, "\0\0"s},
        {0xFFFE, "\xFE\xFF"s},
        {0xFFFF, "\xFF\xFF\xFF\xFF\0\0"s},
        {0x10000, "\xFF\xFF\0\0\x01\0"s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BytesWrittenBy([&](CArchive& ar) { ar.WriteCount(c.first); }), c.second);
        ReadBytesWith(c.second, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.first); });
    }
}

TEST(Archive, WidensAStringLengthAtItsBoundaries)
{
    // A length takes one byte up to 254, then 0xFF and a word, then 0xFF, 0xFFFF and a double
    // word. 0xFFFE would fit in the word but already takes the longest form.
    const std::pair<int, std::string> cases[] = {
        {0, "\0"s},
        {254, "\xFE"s},
        {255, "\xFF\xFF\0"s},
        {0xFFFD, "\xFF\xFD\xFF"s},
        {0xFFFE, "\xFF\xFF\xFF\xFE\xFF\0\0"s},
    };
    for (const auto& c : cases) {
        const CString text('a', c.first);
        const std::string bytes = c.second + text.GetString();
        // EXPECT_EQ would print both strings on failure, here up to 65 thousand characters; the
        // length identifies the case instead.
        EXPECT_TRUE(BytesWrittenBy([&](CArchive& ar) { ar << text; }) == bytes) << c.first;
        CString loaded;
        ReadBytesWith(bytes, [&](CArchive& ar) { ar >> loaded; });
        EXPECT_TRUE(loaded == text) << c.first;
    }
}

TEST(Archive, NumbersClassesAndObjectsInOrderOfAppearance)
{
    Link link;
    link.next = std::make_unique<Leaf>();
    Leaf leaf;
    // Link is 1, link 2, Leaf 3, link.next 4 and leaf 5.
    const std::string bytes = kNewLink + "\x07" + kNewLeaf + "\x03\x80\x02\0\x04\0\0\0"s;
    // After the nested Leaf, the second leaf needs only its class tag, 0x8000 | 3, and has no
    // data. The repeats of link and link.next are their bare indices 2 and 4, and the null pointer
    // is 0.
    EXPECT_EQ(BytesWrittenBy([&](CArchive& ar) {
                  ar << &link << &leaf << &link << link.next.get();
                  ar.WriteObject(nullptr);
              }),
              bytes);

    ReadBytesWith(bytes, [](CArchive& ar) {
        Link* first = nullptr;
        ar >> first;
        // The archive hands out a raw pointer, so the test takes ownership at once; the object
        // must live on, because the later tags lead back to it and to its `next`.
        const std::unique_ptr<Link> owner(first);
        EXPECT_TRUE(ar.ReadTaggedObject(RUNTIME_CLASS(Leaf)).created);
        EXPECT_EQ(ar.ReadTaggedObject(nullptr).repeated, first);
        EXPECT_EQ(ar.ReadObject(nullptr), first->next.get());
        EXPECT_EQ(ar.ReadObject(nullptr), nullptr);
    });
}

TEST(Archive, WidensATagFromIndex0x7FFF)
{
    // Leaf is 1, the leaves 2 to 0x7FFF, Link 0x8000.
    std::deque<Leaf> leaves(0x7FFE);
    Link links[2];
    const std::string bytes = BytesWrittenBy([&](CArchive& ar) {
        for (Leaf& leaf : leaves)
            ar << &leaf;
        ar << &leaves[0x7FFC] << &leaves[0x7FFD] << &links[0] << &links[1];
    });
    // Index 0x7FFE still fits in a word. 0x7FFF is the sign for a wide tag, so that index is
    // written as 0x7FFF and the double word 0x00007FFF. In a wide tag the class bit moves to the
    // top: the second Link refers to class 0x8000 as 0x80008000.
    EXPECT_TRUE(bytes.ends_with("\xFE\x7F\xFF\x7F\xFF\x7F\0\0"s + kNewLink + "\x07\0\0"s +
                                "\xFF\x7F\0\x80\0\x80\x07\0\0"s));

    ReadBytesWith(bytes, [&](CArchive& ar) {
        // Holds the leaves so that their addresses stay valid for the comparisons with repeated
        // tags below.
        std::vector<std::unique_ptr<CObject>> loaded;
        while (loaded.size() < leaves.size())
            loaded.push_back(ar.ReadTaggedObject(nullptr).created);
        EXPECT_EQ(ar.ReadObject(nullptr), loaded[0x7FFC].get());
        EXPECT_EQ(ar.ReadObject(nullptr), loaded[0x7FFD].get());
        EXPECT_TRUE(ar.ReadTaggedObject(RUNTIME_CLASS(Link)).created);
        EXPECT_TRUE(ar.ReadTaggedObject(RUNTIME_CLASS(Link)).created);
    });
}

TEST(Archive, RefusesCorruptData)
{
    // Each round is the value of one Link followed by tag 0x8001, a new object of class 1, so
    // reading recurses once per round. The archive has to stop by its own limit before the stack
    // runs out.
    std::string endless = kNewLink;
    for (int i = 0; i < 100000; ++i)
        endless += "\x07\x01\x80";
    // Index 1 is the class Link and index 2 the link still being read. Neither may be named as an
    // object: the first is no object, and the second would make the link its own owner.
    const struct {
        const char* name;
        std::string bytes;
        CArchiveException::Cause cause;
    } cases[] = {
        {"unknown class", "\xFF\xFF\x01\0\x01\0X"s, CArchiveException::badClass},
        {"other schema", "\xFF\xFF\x09\0\x04\0Leaf"s, CArchiveException::badSchema},
        {"object not yet seen", "\x05\0"s, CArchiveException::badIndex},
        {"class not yet seen", "\x01\x80"s, CArchiveException::badIndex},
        {"class as an object", kNewLink + "\x07\x01\0"s, CArchiveException::badIndex},
        {"object holding itself", kNewLink + "\x07\x02\0"s, CArchiveException::badIndex},
        {"endless nesting", endless, CArchiveException::tooDeep},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(c.bytes), c.cause) << c.name;
    EXPECT_EQ(FailureOf(kNewLeaf, RUNTIME_CLASS(Link)), CArchiveException::badClass);

    // Cutting the 21 bytes at each place, from nothing to one byte short, reaches the end of the
    // file within a tag, a schema, a name or a value.
    const std::string whole = kNewLink + "\x07" + kNewLeaf;
    EXPECT_EQ(FailureOf(whole), -1);
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(FailureOf(whole.substr(0, size)), CArchiveException::endOfFile) << size;
}

TEST(Archive, ReservesNothingForALengthThatTheFileCannotBack)
{
    // The length is given as 0xFFFFFFF0, while three bytes remain. The failed read leaves them in
    // place, so RequireItems afterwards accepts three items of one byte but not one of four.
    ReadBytesWith("\xFF\xFF\xFF\xF0\xFF\xFF\xFFxyz", [](CArchive& ar) {
        CString text;
        EXPECT_THROW(ar >> text, CArchiveException);
        EXPECT_NO_THROW(ar.RequireItems(3, 1));
        EXPECT_THROW(ar.RequireItems(1, 4), CArchiveException);
        EXPECT_THROW(ar.RequireItems(-1, 1), CArchiveException);
    });
}

TEST(Archive, HandsItsPlaceToTheFileOnFlush)
{
    // Flush must move the file to just behind the 'a', wherever reading ahead had taken it, and
    // drop the bytes read ahead. Otherwise the file would not give 'b', or the archive would not
    // go on with 'c'.
    ReadBytesWith("abc", [](CArchive& ar) {
        BYTE byte = 0;
        ar >> byte;
        ar.Flush();
        ar.GetFile()->Read(&byte, 1);
        EXPECT_EQ(byte, 'b');
        ar >> byte;
        EXPECT_EQ(byte, 'c');
    });
}

TEST(Archive, ReportsAFullDiskOnClose)
{
    // Writing to /dev/full fails with "no space left". The number itself is taken without an
    // exception, so the error first shows when Close writes it out.
    CFile file("/dev/full", CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << 1;
    EXPECT_THROW(ar.Close(), CFileException);
}

}  // namespace
