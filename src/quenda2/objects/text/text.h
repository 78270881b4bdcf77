#pragma once

#include <vector>

#include "quenda2/core/stroke.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/text/alignment.h"

class OdDbObjectId;

/// The values of `CText::CharSet`.
enum TextCharset : int { kCharsetStrokeFont = -1, kCharsetDefault = 1, kCharsetShiftJis = 128 };

/// The defining data of a text. See the fields of `CText`.
struct TEXTPARAMS {
    CString String;
    CDPoint Org;
    double CharWidth = 10;
    double CharHeight = 10;
    double CharSpace = 0;
    double Angle = 0;
    UINT Position = kAlignCentre | kAlignBaseline;
    CString FontName;
    int CharSet = kCharsetShiftJis;
};

/// A text of one or more lines, set at a fixed pitch in a named font or in the stroke font.
///
/// A string that begins with "\c", "\r" or "\t" is enclosed in a circle, a square or a triangle.
/// Such a text is always shown level, and drawing it sets its angle to 0.
///
/// Picking goes by the outline `Rect`. Loading, `Mirror`, `SetString`, `SetPosition` and writing to
/// a field leave it behind until the next `RecalcRect`, `GetMinMax` or `Draw`.
class QUENDA2_API CText : public CStroke {
public:
    DECLARE_SERIAL(CText)

    static int bAbleSnap;
    /// The font of new texts.
    static CString curFontname;

    static CString GetCurFontname() { return curFontname; }
    static void SetCurFontname(const CString& name) { curFontname = name; }

    /// Lines are separated by CR LF, or by LF alone.
    CString String;
    /// The point that `Position` refers to.
    CDPoint Org;
    /// The width of a double-byte character; a single-byte one takes half of it.
    double CharWidth = 10;
    /// Also the distance from one line to the next.
    double CharHeight = 10;
    /// The gap between two characters.
    double CharSpace = 0;
    /// The direction of the base line.
    double Angle = 0;
    /// `TextAlignment` bits.
    UINT Position = kAlignCentre | kAlignBaseline;
    CString FontName = curFontname;
    int CharSet = kCharsetShiftJis;
    /// Kept for the host; never stored.
    int RectMode = 0;
    /// The box round the text: five points, counter-clockwise from the start of the last line.
    CLine Rect{0, 0, 1, 0};
    int MultilineFlag = 0;
    /// The line type of each line. Lines without an entry, or with one below -1, take the text's.
    std::vector<int> MultitextLTypes;

    /// The first three take the host's properties for new objects.
    CText();
    explicit CText(const TEXTPARAMS* params);
    /// The character set is `kCharsetDefault`.
    CText(const CString& text, CDPoint origin, double width, double height, double space,
          double angle, UINT position);
    explicit CText(const CText* source);
    CText(int lineType, int layer, int scale, int group);

    using CStroke::CopyData;
    void CopyData(const CText& from);
    void Serialize(CArchive& ar) override;

    // The string

    CString GetString() const { return String; }
    /// New lines of a multi-line text get the line type that the text has now.
    void SetString(const CString& text);
    /// Call it after writing to `String`.
    void SetMultilineFlag();
    int IsMultilineText() const { return MultilineFlag; }
    /// Both first lengthen the list with the text's own line type until `line` has an entry.
    void SetMultitextLType(UINT line, int lineType);
    int GetMultitextLType(UINT line);
    void EmptyLtypeList() { MultitextLTypes.clear(); }

    int IsTextWithSymbol() const;
    /// The two characters that ask for an enclosing symbol, or nothing.
    CString GetSymbolCode() const;
    CString WithoutSymbolCode() const;
    /// The string in full-width characters. Those without such a form are left out.
    CString Mbbtombc() const;

    // Layout

    /// These three bring the outline up to date.
    void SetOrg(CDPoint origin);
    void SetAngle(double angle);
    void SetAngle(CDPoint towards);
    UINT GetPosition() const { return Position; }
    void SetPosition(UINT position) { Position = position; }
    void SetRectMode(int mode) { RectMode = mode; }
    CLine* GetRect() { return &Rect; }
    const CLine* GetRect() const { return &Rect; }

    /// The width of the string taken as one line, without its symbol code.
    double GetWidth() const;
    /// The width of the widest line and the height of all lines.
    void CalcTotalWidthHight(double* width, double* height) const;
    /// Brings the outline up to date. An empty text moves to (0, 0) and has no size.
    void RecalcRect();
    /// Makes the string `total` wide: spreads characters of that `width`, or narrows them.
    void SetSpaceWidthAuto(double width, double total);
    /// One text for each line, in its place and with its line type. The caller owns them all.
    CMyObList* SeparateByLRLF() const;

    // The operations of every drawing object

    UINT GetStrokeType() const override { return kKindText; }
    CString GetFontName() const override { return FontName; }
    int SnapFilter() const override { return bAbleSnap; }

    /// A text moves as a whole, whatever `whole` says. A preview shows only its outline.
    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole) override;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole) override;

    CVect GetMinMax() override;
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    int IsStrokeCross(const CVect* segment, double tolerance) const override;
    /// Only a text that lies wholly inside counts.
    int IsStrokeRgnRect(CVect* box, int whole) override;
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;

    void Offset(const CDPoint* displacement, int whole) override;
    void Rot(const CDPoint* centre, double angle) override;
    /// The characters are not reflected: left and right alignment change places.
    void Mirror(const CVect* axis) override;

    CStroke* Copy(const CDPoint* displacement) const override;
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    CLine* GetEdgeLine() override;
    /// The single lines; for an enclosed text, the bare text and then its symbol.
    CMyObList* TransformIntoLines() override;

    // DXF

    /// Returns 1 for a TEXT, 2 for an MTEXT, and -1 when the text is blank.
    int SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword) override;
    void WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                  const CDPoint* base, const CString& layer, CPen* pen,
                  CLineType2* lineType) override;
    /// A DXF value without its font code and the braces round it.
    static CString GetDxfString(const CString* value, const CString& /*unused*/);
    /// Sets up the text style `name`, adding it to the database when it is not there.
    static OdDbObjectId addStyle(OdDbDatabase* database, const CString& name, double textSize,
                                 double xScale, double priorSize, double obliquing,
                                 const CString& fileName, const CString& bigFontFileName,
                                 bool isShapeFile, const CString& typeface, bool bold, bool italic,
                                 int charset, int pitchAndFamily);

private:
    static constexpr int kOutlinePoints = 5;

    void Assign(const TEXTPARAMS& params);
    TEXTPARAMS Params() const;
    void CreateOutline();
    /// Returns whether the list has `count` entries now.
    bool GrowLineTypes(std::size_t count);
    int LineTypeOfLine(std::size_t line) const;
    void SerializeLineTypes(CArchive& ar);
};
