#pragma once

#include <span>

#include "platform/base/array.h"
#include "platform/base/string.h"
#include "platform/graphics/pen.h"
#include "quenda2/core/geometry/point.h"

class CDC;
class CViewInfo;
class PointRun;

/// The values of `CLineType::Type`.
enum LineStyle : int {
    kStyleByBlock = -1,  ///< Only read from DXF; drawn solid.
    kStyleSolid,
    kStyleDashed,
    kStyleDotted,
    kStyleDashDot,
    kStyleDashDotDot,
};

/// What identifies a line type, and the conversions between line types and their DXF attributes.
class QUENDA2_API CLineType : public CObject {
public:
    /// Width classes count from 1 to this.
    static constexpr int kWidthClasses = 9;

    int Id = 0;
    CString Name;
    int Type = kStyleSolid;
    int WidthIndex = 1;
    /// 1 when the user may not delete the line type.
    int NoDelete = 0;

    CLineType() = default;
    CLineType(const CString& name, int style, int widthIndex, COLORREF /*unused*/, int id);

    /// The DXF colour index nearest to `colour`. Black and white are both 7.
    static LONG GetRGBToDxf(COLORREF colour);
    static COLORREF GetLColorFromDxf(int index);
    /// The style of a standard DXF line-type name, in either case, and of one that an external
    /// reference brought under that name; solid for any other.
    static int GetLTypeFromDxf(const CString& name);
    /// The narrowest width class that holds a DXF line weight, in hundredths of a millimetre.
    static int GetLWeightFromDxf(const CString& text);
    /// The counterpart of one of the standard colours; black for any other.
    static COLORREF GetReverseColor(COLORREF colour);

    /// Turns each '~' of the name into a blank, or each blank into '~'.
    void NameCnv(bool toBlank);
    void AutoNaming() {}
};

/// A line type: colour, reverse colour, width and dash pattern, with the pens that draw it.
///
/// Lengths are paper millimetres. The pens do not follow the fields: call `CreatePenDirect` after
/// changing a colour or the width.
class QUENDA2_API CLineType2 : public CLineType {
public:
    static constexpr int kMaxSegments = 8;
    /// An export scale that is not set.
    static constexpr double kNoScale = -1;

    CPen Pen;
    CPen RevPen;
    double WidthMm = 0;
    /// How many of the lengths are in use. Read them through `Pattern`.
    int SegCount = 0;
    /// Dashes at the even positions, gaps at the odd ones.
    double Segment[kMaxSegments] = {};
    /// Not 0 when the export takes `RevColor` in place of `Color`.
    int DxfColorKind = 0;
    /// `kNoColor` draws nothing.
    COLORREF Color = kBlack;
    COLORREF RevColor = kWhite;
    /// 1 when the pens have the real width, in 0.1 mm.
    int Geometric = 0;
    /// The export's line-type scales for dash-dot, dash-dot-dot, dotted and dashed, in this order.
    double SenSyakudo[4] = {kNoScale, kNoScale, kNoScale, kNoScale};

    /// Has no pens yet.
    CLineType2() = default;
    explicit CLineType2(const CLineType2* source);
    CLineType2(const CLineType2& source) : CLineType2(&source) {}
    /// With the width of the class and the default pattern of the style.
    CLineType2(const CString& name, int style, int widthIndex, COLORREF colour, COLORREF revColour,
               int id);
    /// `lengths` holds eight values.
    CLineType2(const CString& name, int style, int widthIndex, double widthMm, COLORREF colour,
               COLORREF revColour, int count, const double* lengths, int id);
    /// Reads what `MakeProfileString` writes, or the older form of five words.
    explicit CLineType2(const CString& profile);

    /// The copy has cosmetic pens.
    CLineType2& operator=(const CLineType2& source);
    /// Compares everything but `Id`, `NoDelete`, the pens and the lengths not in use.
    bool operator==(const CLineType2& other) const;

    /// Makes both pens anew: of the real width when `geometric`, else a few pixels wide.
    void CreatePenDirect(int geometric);
    /// Sets the style, and its default lengths.
    void SetDefaultSegment(int style);
    /// Sets the style and its number of lengths; the lengths stay.
    void SetType(int style);
    /// Takes 0.2 mm for each step of `widthIndex`, not the width of that class.
    void SetWidth(int widthIndex);
    void SetDXFColorKind(int kind) { DxfColorKind = kind; }
    void SetSenSyakudo(double dashDot, double dashDotDot, double dotted, double dashed);

    /// The lengths in use; never more than there are, whatever `SegCount` says.
    std::span<const double> Pattern() const;
    bool HasPatternOf(const CLineType2& other) const;
    /// Whether every length in use is above 0.
    int IsValidSectionSetting() const;
    /// The colour that the export takes.
    COLORREF ExportColor() const { return DxfColorKind != 0 ? RevColor : Color; }

    /// One line of text, with lengths to three decimals.
    CString MakeProfileString() const;

    /// Exchanges black with white and blue with cyan; any other colour stays.
    static COLORREF AutoReverseColor(COLORREF colour);
    /// The width of the class `index` + 1; the narrowest when there is no such class.
    static double GetLogWidth(int index);
    /// The width of the class `widthIndex`, counted from 1.
    static double WidthOfClass(int widthIndex);

    /// Draws the polyline of `CDPoint*` in the pattern, with the pen selected in the device
    /// context. The pattern starts halfway through its first dash and runs on round the corners.
    void _DrawChainLine(const CPtrArray* points, CDC* dc, const CViewInfo* view) const;
    /// The same for points that are held in either way.
    void DrawChain(PointRun points, CDC* dc, const CViewInfo* view) const;
};
