// The records of docs/file-format.md, built by hand. A round trip cannot see two fields that have
// changed places in both directions, but the drawings that users already have would.

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "quenda2/quenda2.h"
#include "support/polylines.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

/// Gives each field that it is shown a value that no other has, and notes the bytes for it.
class Record {
public:
    // The file version whose layout is being described. The Describe overloads compare it with the
    // version in which a field came in.
    const int version;
    // The expected bytes, in the order of the calls. The order of statements in a Describe
    // overload is therefore the order of the fields in the stored form.
    std::string bytes;

    explicit Record(int inVersion) : version(inVersion) {}

    // Counts up from 1, so a field left at zero never matches by accident, and two exchanged
    // fields show up as different bytes.
    int FreshNumber() { return ++last_; }

    // Writes the lowest byte first: Put(0x8001, 2) appends 01 80. Bits above the given size are
    // dropped.
    void Put(std::uint64_t value, int size)
    {
        for (; size > 0; --size, value >>= 8)
            bytes += static_cast<char>(value & 0xFF);
    }
    void PutInt(int value) { Put(static_cast<UINT>(value), 4); }
    void PutString(std::string_view text)
    {
        // The length takes a single byte, so this suits short texts only; 256 characters would be
        // written as length 0.
        Put(text.size(), 1);
        bytes += text;
    }

    // The comma fold runs from left to right, so the argument order is the byte order. The number
    // is written as read back from the field, after conversion to the field's type.
    template <class... Fields>
    void Ints(Fields&... fields)
    {
        (PutInt(static_cast<int>(fields = static_cast<Fields>(FreshNumber()))), ...);
    }
    // Dividing by 128 gives values that a double holds exactly, such as 5 / 128 = 0.0390625, so
    // the bytes can be compared without rounding.
    template <class... Fields>
    void Doubles(Fields&... fields)
    {
        (Put(std::bit_cast<std::uint64_t>(fields = FreshNumber() / 128.0), 8), ...);
    }
    void Point(CDPoint& point) { Doubles(point.x, point.y); }
    void String(CString& field)
    {
        field = CString::Formatted("s%d", FreshNumber());
        PutString(field.View());
    }
    // Writes 1 for a part that is there and 0 for a null pointer. The parts themselves follow
    // later, through DescribeParts.
    template <class... Parts>
    void Flags(const Parts*... parts)
    {
        (PutInt(parts ? 1 : 0), ...);
    }

    // Mirrors how an archive introduces an object. A class met for the first time is written out
    // with its name; after that, 0x8000 plus its index is enough. Classes and objects share one
    // numbering: in a hatch, CHatch takes 1 and the hatch itself 2, CLine takes 3 and the boundary
    // 4, so the CLine in the list that follows is tagged 0x8003.
    void Tag(const std::string& className)
    {
        if (const auto [known, isNew] = classes_.emplace(className, nextIndex_); isNew) {
            Put(0xFFFF, 2);
            Put(1, 2);
            Put(className.size(), 2);
            bytes += className;
            ++nextIndex_;
        } else {
            Put(0x8000U + known->second, 2);
        }
        ++nextIndex_;
    }

private:
    int last_ = 0;
    std::map<std::string, unsigned> classes_;
    // Starts at 1, because an archive uses 0 for a null object.
    unsigned nextIndex_ = 1;
};

void Describe(Record& r, CStroke& object)
{
    // Only a closed shape accepts a fill, but any object takes one over from a model.
    const auto model = LineOf(kSquareOfTen);
    // The value is read back from the model, so the record expects what the property really holds
    // after being set.
    for (const UINT property : {kPropGroup, kPropLineType, kPropLayer, kPropScale}) {
        model->SetProperty(property, r.FreshNumber());
        r.PutInt(model->GetProperty(property));
    }
    COLORREF fill = 0;
    // Below version 500 the object still carries this name but the record does not, so a writer
    // that stored it too early would be caught. The fill colour stays 0 below version 150.
    CString name = "not stored";
    if (r.version >= 150)
        r.Ints(fill);
    if (r.version >= 500)
        r.String(name);
    model->SetFillColor(fill);
    model->SetEntName(name);
    // The qualified call runs the base version even where the derived class has its own
    // SetProperty.
    object.CStroke::SetProperty(model.get());
}

void Describe(Record& r, CLine& line)
{
    // The cast selects the overload for the base part. Without it the function would call itself
    // for ever. The other overloads do the same.
    Describe(r, static_cast<CStroke&>(line));
    line.DeleteAllPoints();
    r.PutInt(4);
    // The body fills the vertex before the loop's last expression adds it, so the line gets the
    // same four points, in the same order, as the bytes.
    for (CDPoint vertex; line.GetSize() < 4; line.AddPt(vertex))
        r.Point(vertex);
}

void Describe(Record& r, CArc& arc)
{
    Describe(r, static_cast<CStroke&>(arc));
    r.Doubles(arc.Ori.x, arc.Ori.y, arc.Rad, arc.AngleS, arc.AngleE);
    r.Ints(arc.Kind);
}

void Describe(Record& r, CEllipse& ellipse)
{
    Describe(r, static_cast<CStroke&>(ellipse));
    // The kind comes before the geometry here, while in an arc it comes last.
    r.Ints(ellipse.Kind);
    r.Point(ellipse.Ori);
    r.Doubles(ellipse.AngleO, ellipse.AngleS, ellipse.AngleE, ellipse.RadA, ellipse.RadB);
}

void Describe(Record& r, CText& text)
{
    Describe(r, static_cast<CStroke&>(text));
    r.Doubles(text.Org.x, text.Org.y, text.CharWidth, text.CharHeight, text.CharSpace, text.Angle);
    r.Ints(text.Position);
    // A balloon would lay out a text that has a string.
    if (text.String.IsEmpty())
        r.PutString("");
    else
        r.String(text.String);
    r.String(text.FontName);
    r.Ints(text.CharSet);
    // Two entries are set in every version, so a writer that stored them below version 600 would
    // produce extra bytes.
    text.MultitextLTypes.resize(2);
    if (r.version >= 600) {
        r.PutInt(2);
        r.Ints(text.MultitextLTypes[0], text.MultitextLTypes[1]);
    }
}

void Describe(Record& r, CPointMark& mark)
{
    // Below version 150 not even the base part is stored, and the record is nothing but the class
    // tag.
    if (r.version < 150)
        return;
    Describe(r, static_cast<CStroke&>(mark));
    r.Ints(mark.MarkType, mark.MarkSize10);
    r.Point(mark.Point);
}

void Describe(Record& r, CImageObject& image)
{
    Describe(r, static_cast<CStroke&>(image));
    // The edge is cast to its base as well, because the overload for a line would replace its
    // points. Those have to remain the rectangle given by the two corners.
    Describe(r, static_cast<CStroke&>(image.Edge));
    image.SetLeftBottom({1, 2});
    image.SetRightTop({3, 4});
    const auto putDoubles = [&](std::initializer_list<double> values) {
        for (const double value : values)
            r.Put(std::bit_cast<std::uint64_t>(value), 8);
    };
    // The edge is a closed outline of five points: from (1,2) through (3,2), (3,4) and (1,4) back
    // to (1,2).
    r.PutInt(5);
    putDoubles({1, 2, 3, 2, 3, 4, 1, 4, 1, 2});
    r.String(image.ImagePath);
    putDoubles({1, 2, 3, 4});
    r.Doubles(image.ExtraValue);

    image.Image.Create(1, 2, 32);
    image.Image.SetPixel(0, 0, RGB(1, 2, 3));
    image.Image.SetPixel(0, 1, RGB(4, 5, 6));
    for (const int number : {1, 2, 32})
        r.PutInt(number);
    // Each pixel is stored as blue, green, red and a fourth byte of FF, so RGB(1, 2, 3) becomes 3
    // 2 1 FF, row 0 first. The literal must not contain a zero byte, since appending would stop
    // there.
    r.bytes += "\3\2\1\xFF\6\5\4\xFF";
}

void DescribeList(Record& r, CMyObList& list)
{
    OwnedList members;
    // The member count takes two bytes, unlike the four-byte counts of points. Each member then
    // follows with its own tag, in list order.
    r.Put(2, 2);
    r.Tag("CArc");
    Describe(r, *members.Add(std::make_unique<CArc>()));
    r.Tag("CLine");
    Describe(r, *members.Add(std::make_unique<CLine>()));
    members.MoveTo(list);
}

void Describe(Record& r, CHatch& hatch)
{
    Describe(r, static_cast<CStroke&>(hatch));
    r.Ints(hatch.ShowEdge);
    r.String(hatch.PatternName);
    r.Doubles(hatch.Pitch, hatch.Gap, hatch.HatchAngle, hatch.PatternScale);
    // The boundary is stored as an object with a tag, which also makes the class known to the list
    // after it.
    r.Tag("CLine");
    Describe(r, *hatch.Boundary);
    DescribeList(r, *hatch.HatchLines);
}

/// Its own tables are in block_storage_test.cpp.
void Describe(Record& r, CBlock& block)
{
    Describe(r, static_cast<CStroke&>(block));
    if (r.version >= 500)
        r.PutString(std::to_string(r.version));
    r.String(block.Name);
    DescribeList(r, *block.SourceList);
    if (r.version >= 500) {
        r.Point(block.InsertOffset);
        r.Doubles(block.XScale, block.YScale, block.Angle);
        r.Point(block.BaseOffset);
    }
    r.Flags(block.LTypeArray);
    // Older versions have an extra zero between the two flags. Without it the layer flag would be
    // expected four bytes too early.
    if (r.version < 500)
        r.PutInt(0);
    r.Flags(block.LayerTable);
}

void Describe(Record& r, CMarkPoint& mark)
{
    Describe(r, static_cast<CStroke&>(mark));
    r.Ints(mark.MarkType);
    r.Point(mark.MarkPos);
    r.Doubles(mark.MarkLength, mark.MarkDirection, mark.MarkAngle);
}

// Null parts are skipped, matching the 0 that Flags wrote for them. The static type of each
// pointer selects its overload.
template <class... Parts>
void DescribeParts(Record& r, Parts*... parts)
{
    ((parts ? Describe(r, *parts) : void()), ...);
}

void Describe(Record& r, CPulloutLine& leader)
{
    Describe(r, static_cast<CStroke&>(leader));
    // All three flags come before the first part, so a reader knows what to expect before any part
    // begins.
    r.Flags(leader.LeaderLine, leader.LeaderMark, leader.LeaderText);
    r.Doubles(leader.TextDist);
    if (r.version >= 300)
        r.Ints(leader.TextFixed);
    DescribeParts(r, leader.LeaderLine, leader.LeaderMark, leader.LeaderText);
}

void Describe(Record& r, CPulloutIron& leader)
{
    // The base record is complete here, its parts included, before the flags of this class begin.
    Describe(r, static_cast<CPulloutLine&>(leader));
    r.Flags(leader.MainText, leader.SubText);
    r.Ints(leader.MarkedLegs);
    DescribeParts(r, leader.MainText, leader.SubText);
}

void Describe(Record& r, CPulloutBalloon& balloon)
{
    // The balloon type precedes the base record. In the other derived classes the base comes
    // first.
    r.Ints(balloon.BalloonType);
    Describe(r, static_cast<CPulloutIron&>(balloon));
}

void Describe(Record& r, CSizeObj& size)
{
    Describe(r, static_cast<CStroke&>(size));
    r.Ints(size.DirectType);
    r.Doubles(size.SizeExt, size.SubExt, size.SubBlk);
    r.Flags(size.MarkS, size.MarkE, size.SizeText);
    r.Ints(size.TextPos);
    r.Doubles(size.TextDist);
    r.String(size.TextHeader);
    r.Ints(size.TextBUnit, size.TextUnit, size.TextDigit, size.IsAuto);
    // The parts end this record, so the fields of the derived sizes come after them, not before.
    DescribeParts(r, size.MarkS, size.MarkE, size.SizeText);
}

void Describe(Record& r, CSizeRadius& size)
{
    Describe(r, static_cast<CSizeObj&>(size));
    r.Point(size.SizeS);
    r.Point(size.SizeE);
}

void Describe(Record& r, CSizeLine& size)
{
    Describe(r, static_cast<CSizeRadius&>(size));
    r.Ints(size.bSubS, size.bSubE);
    r.Point(size.SubS);
    r.Point(size.SubE);
}

void Describe(Record& r, CSizeJntLine& size)
{
    Describe(r, static_cast<CSizeLine&>(size));
    r.Flags(size.JntLine);
    r.Doubles(size.LineLength);
    DescribeParts(r, size.JntLine);
}

void Describe(Record& r, CSizeArc& size)
{
    Describe(r, static_cast<CSizeObj&>(size));
    // The arc is stored in place, with neither a tag nor a presence flag, so the pointer must not
    // be null.
    Describe(r, *size.SizeArc);
    r.Ints(size.bSubS, size.bSubE);
    r.Point(size.SubS);
    r.Point(size.SubE);
}

class StoredForm : public testing::Test {
protected:
    /// What is stored again after loading shows that each value has reached its own field.
    template <class Object>
    void ExpectRecordOf(const char* className, int firstVersion = 100)
    {
        // Each version at which a layout changes is paired with the one just before it, such as
        // 149 and 150, so a comparison that is off by one fails.
        for (const int version : {100, 149, 150, 299, 300, 399, 400, 499, 500, 599, 600}) {
            if (version < firstVersion)
                continue;
            SCOPED_TRACE(std::string(className) + " at " + std::to_string(version));
            // Set before the object is made, so that construction, writing and reading all happen
            // under the version being tested.
            host.SetVersion(version);
            Object object;
            // A text of its own gets a string, so that Describe gives it a fresh one. Texts inside
            // leaders and sizes keep what their owner gave them.
            if constexpr (std::is_same_v<Object, CText>)
                object.String = "any";
            Record record(version);
            // The tag has to come first: it takes indexes 1 and 2, and the tags of nested objects
            // count on from there.
            record.Tag(className);
            // A class without its own overload, such as CSpline, is described as its nearest base
            // that has one.
            Describe(record, object);
            // Checks the writer against the hand-built bytes. The second comparison then checks
            // the reader, since a field loaded into the wrong place would be written back in the
            // wrong place.
            EXPECT_EQ(Tagged(&object), record.bytes);

            std::unique_ptr<CObject> loaded;
            ReadBytesWith(record.bytes,
                          [&](CArchive& ar) { loaded.reset(ar.ReadObject(nullptr)); });
            EXPECT_EQ(Tagged(loaded.get()), record.bytes);
        }
    }

    template <class Object, class Part>
    static void ExpectRecordWithout(Object& object, Part*& part)
    {
        // The pointer is a reference to the object's own field and stays null afterwards, so
        // successive calls on one object add up. The removed part is deleted on return.
        const std::unique_ptr<Part> removed(std::exchange(part, nullptr));
        Record record(600);
        Describe(record, object);
        EXPECT_EQ(StoredBytes(object), record.bytes);
    }

    static std::string Tagged(const CObject* object)
    {
        return BytesWrittenBy([&](CArchive& ar) { ar.WriteObject(object); });
    }

    TestHost host;
};

TEST_F(StoredForm, OfEveryClassIsExactInEveryVersion)
{
    ExpectRecordOf<CStroke>("CStroke");
    ExpectRecordOf<CLine>("CLine");
    ExpectRecordOf<CSpline>("CSpline");
    ExpectRecordOf<CClosedSpline>("CClosedSpline");
    ExpectRecordOf<CBezeirCurve>("CBezeirCurve");
    ExpectRecordOf<CClosedBezeirCurve>("CClosedBezeirCurve");
    ExpectRecordOf<CArc>("CArc");
    ExpectRecordOf<CEllipse>("CEllipse");
    ExpectRecordOf<CText>("CText");
    ExpectRecordOf<CPointMark>("CPointMark");
    ExpectRecordOf<CImageObject>("CImageObject");
    ExpectRecordOf<CHatch>("CHatch");
    ExpectRecordOf<CBlock>("CBlock");
    ExpectRecordOf<CMarkPoint>("CMarkPoint");
    ExpectRecordOf<CPulloutLine>("CPulloutLine");
    ExpectRecordOf<CPulloutIron>("CPulloutIron");
    // The record is checked from version 400 on, which leaves five of the versions: 400, 499, 500,
    // 599 and 600.
    ExpectRecordOf<CPulloutBalloon>("CPulloutBalloon", 400);
    ExpectRecordOf<CSizeObj>("CSizeObj");
    ExpectRecordOf<CSizeRadius>("CSizeRadius");
    ExpectRecordOf<CSizeLine>("CSizeLine");
    ExpectRecordOf<CSizeJntLine>("CSizeJntLine");
    ExpectRecordOf<CSizeArc>("CSizeArc");
    ExpectRecordOf<CSizeAngle>("CSizeAngle");
}

TEST_F(StoredForm, HasEachPresenceFlagInItsPlace)
{
    // Two flags that are both 1 could change places without changing a byte. Taking the parts away
    // one after another ties each flag to its position.
    CPulloutIron leader;
    ExpectRecordWithout(leader, leader.LeaderLine);
    ExpectRecordWithout(leader, leader.LeaderMark);
    ExpectRecordWithout(leader, leader.MainText);

    CSizeJntLine size;
    ExpectRecordWithout(size, size.MarkS);
    ExpectRecordWithout(size, size.MarkE);
    ExpectRecordWithout(size, size.JntLine);
}

}  // namespace
