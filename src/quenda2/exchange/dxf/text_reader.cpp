#include <optional>

#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/exchange/dxf/object_plane.h"
#include "quenda2/exchange/dxf/text_codes.h"
#include "quenda2/exchange/dxf/text_proportions.h"
#include "quenda2/objects/text/text.h"

namespace {

enum ReadResult : int { kBlank = -1, kReadText = 1, kReadMtext };

enum TextGroupCode : int {
    kTextChunk = 3,
    kHeight = 40,
    kWidthFactor = 41,
    kRotation = 50,
    kAttachment = 71,
    kHorizontalMode = 72,
    kVerticalMode = 73,
};

/// How a TEXT is aligned, and to which of its two points.
struct Justification {
    enum Horizontal : int { kLeft, kCentre, kRight, kAligned, kMiddleOfText, kFit };
    enum Vertical : int { kBaseline, kBottom, kMiddle, kTop };

    int horizontal = kLeft;
    int vertical = kBaseline;
    std::optional<double> secondX;
    std::optional<double> secondY;

    void Take(const dxf::GroupReader& group)
    {
        if (group.Code() == dxf::kSecondPoint)
            secondX = group.Length();
        else if (group.Code() == dxf::YCodeOf(dxf::kSecondPoint))
            secondY = group.Length();
        else if (group.Code() == kHorizontalMode)
            horizontal = group.Int();
        else if (group.Code() == kVerticalMode && group.Int() >= kBaseline && group.Int() <= kTop)
            vertical = group.Int();
    }

    /// Then the second point is where the text ends.
    bool RunsBetweenPoints() const { return horizontal == kAligned || horizontal == kFit; }

    /// The second point, where the file gives it.
    std::optional<CDPoint> Second() const
    {
        if (!secondX || !secondY)
            return std::nullopt;
        return CDPoint(*secondX, *secondY);
    }

    /// The point of the file that the text is aligned to.
    CDPoint Anchor(const CDPoint& first) const
    {
        if (RunsBetweenPoints() || (horizontal == kLeft && vertical == kBaseline))
            return first;
        return {secondX.value_or(first.x), secondY.value_or(first.y)};
    }

    UINT HorizontalBits() const
    {
        if (horizontal == kLeft || RunsBetweenPoints())
            return kAlignLeft;
        return horizontal == kRight ? kAlignRight : kAlignCentre;
    }

    UINT VerticalBits() const
    {
        if (vertical == kBaseline && horizontal == kMiddleOfText && secondY)
            return kAlignMiddle;
        constexpr UINT kBits[] = {kAlignBaseline, kAlignBottom, kAlignMiddle, kAlignTop};
        return kBits[vertical];
    }
};

/// Takes the groups that TEXT and MTEXT share, and tells whether this was one.
bool TakeCommon(CText& text, const dxf::GroupReader& group, dxf::EntityAttributes& attributes)
{
    if (group.Code() != kHeight)
        return attributes.Take(group) || group.TakePoint(dxf::kFirstPoint, text.Org);
    text.CharHeight = group.Length() / dxf::kCapitalHeight;
    return true;
}

/// From the point that the file aligns the text to, to the one that the library does.
void AlignTo(CText& text, const CDPoint& anchor)
{
    text.Org = anchor - dxf::AnchorShift(text.Position, text.Angle, text.CharHeight);
}

void ReadText(CText& text, dxf::GroupReader& group, dxf::EntityAttributes& attributes)
{
    Justification justification;
    dxf::ObjectPlane plane;
    double widthPerHeight = 1;
    while (group.NextOfEntity()) {
        if (TakeCommon(text, group, attributes) || plane.Take(group))
            continue;
        if (group.Code() == dxf::kText)
            text.String = group.Text();
        else if (group.Code() == kWidthFactor)
            widthPerHeight = group.Number();
        else if (group.Code() == kRotation)
            text.Angle = NormalizeAngle(group.Angle());
        else
            justification.Take(group);
    }
    text.CharWidth = widthPerHeight * text.CharHeight;
    // A text that runs between its points runs from the first to the second, whatever its rotation.
    const auto second = justification.Second();
    if (justification.RunsBetweenPoints() && second && *second != text.Org)
        text.Angle = NormalizeAngle(MyAtan(&text.Org, &*second));
    text.Position = justification.HorizontalBits() | justification.VerticalBits();
    text.Org = justification.Anchor(text.Org);
    plane.ToWorld(text);
    AlignTo(text, text.Org);
}

/// The attachment points 1 to 9 run row by row from the top left.
void Attach(CText& text, int attachment)
{
    constexpr UINT kColumns[] = {kAlignLeft, kAlignCentre, kAlignRight};
    constexpr UINT kRows[] = {kAlignTop, kAlignMiddle, kAlignBottom};
    if (attachment >= 1 && attachment <= 9)
        text.Position = kColumns[(attachment - 1) % 3] | kRows[(attachment - 1) / 3];
}

void ReadMtext(CText& text, dxf::GroupReader& group, dxf::EntityAttributes& attributes)
{
    while (group.NextOfEntity()) {
        if (TakeCommon(text, group, attributes))
            continue;
        // A chunk may end in the middle of a code or a character, so they are joined as they are.
        if (group.Code() == dxf::kText || group.Code() == kTextChunk)
            text.String += group.Text();
        else if (group.Code() == kAttachment)
            Attach(text, group.Int());
    }
    text.CharWidth = text.CharHeight;
    AlignTo(text, text.Org);
}

}  // namespace

int CText::SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    const bool isMtext = keyword == "MTEXT";
    dxf::GroupReader group(file, keyword, GetScale());
    dxf::EntityAttributes attributes(*this, tables);
    if (isMtext)
        ReadMtext(*this, group, attributes);
    else
        ReadText(*this, group, attributes);
    attributes.ApplyLineType();

    // Only an MTEXT has formatting codes: a TEXT means its backslashes and braces.
    String = WithoutCaretForms(String);
    String = isMtext ? WithoutMtextCode(String) : WithoutUnicodeEscapes(String);
    SetMultilineFlag();
    RecalcRect();
    if (GetString().TrimLeft().IsEmpty())
        return kBlank;
    return isMtext ? kReadMtext : kReadText;
}
