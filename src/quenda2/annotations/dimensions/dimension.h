#pragma once

#include "quenda2/annotations/end_mark.h"
#include "quenda2/core/stroke.h"
#include "quenda2/objects/text/text.h"

class CLTypeArray;

/// The answers of `CSizeObj::GetSizeType`.
enum DimensionKind : UINT {
    kDimensionBare,
    kDimensionRadius,
    kDimensionLinear,
    kDimensionPath,
    kDimensionArcLength,
    kDimensionAngle,
};

/// The values of `CSizeObj::DirectType`.
enum DimensionLineStyle : int {
    kLineNone,
    kLineInside,   ///< Between the ends, with the arrows pointing outwards.
    kLineStubs,    ///< Only outside the ends, with the arrows pointing inwards.
    kLineThrough,  ///< Past both ends, with the arrows pointing inwards.
};

/// The values of `CSizeObj::TextPos`.
enum DimensionTextPlace : int {
    kTextFree = -3,  ///< Where its origin is; not on a path.
    kTextPastEnd = -2,
    kTextBeforeStart = -1,
    kTextBetween = 0,
};

/// The values of `CSizeObj::IsAuto`.
enum DimensionValue : int {
    kValueNone,
    kValueFixedText,
    kValueLength,
    kValueProjectedLength,  ///< Along the dimension line, straight or not.
    kValueAngle,
};

/// The values of `CSizeObj::TextUnit`.
enum LengthUnit : int { kUnitMillimetres, kUnitCentimetres, kUnitMetres, kUnitKilometres };
enum AngleUnit : int { kUnitDegrees, kUnitRadians };

/// The `kind` of `CSizeObj::GetSizeObjFromDxf`.
enum DxfDimensionKind : int { kDxfNoDimension = -1, kDxfRadial = 1, kDxfLinear, kDxfAngular };

/// What all dimensions have: a style, two end marks and a value text. By itself it measures and
/// draws nothing.
///
/// The dimension's own line type is that of its lines; its marks and its text have the second one.
/// It owns all three, and any of them may be null.
class QUENDA2_API CSizeObj : public CStroke {
public:
    DECLARE_SERIAL(CSizeObj)

    static int bAbleSnap;

    // The style of new dimensions and leaders.
    static int defDirectType;
    static double defSizeExt;
    static double defSubExt;
    static double defSubBlk;
    static int defMarkSType;
    static int defMarkEType;
    /// The mark at the centre of a radius.
    static int defMarkCType;
    static int defTextCharset;
    static double defTextXSize;
    static double defTextYSize;
    static double defTextDist;
    static double defTextBlank;
    static int defTextPos;
    static CString defTextHeader;
    static CString defTextFont;
    // The unit, the decimals and whether the unit is shown: for lengths, then for angles.
    static int defTextLUnit;
    static int defTextLDigit;
    static int defTextLBUnit;
    static int defTextAUnit;
    static int defTextADigit;
    static int defTextABUnit;

    // Kept for the host.
    static int defSizeLTypeM;
    static int defSizeLTypeL;
    static CString defSizeLineStr;
    static CString defMarkLineStr;
    /// Set those two to the profile text of a line type, or for `kByLayer` to words that say so.
    static void UpdateSizeLTypeStr(CLTypeArray* table, int index);
    static void UpdateMarkLTypeStr(CLTypeArray* table, int index);

    /// Reads the DIMENSION that `keyword` names, up to the next entity, whose name it leaves there.
    /// The caller owns the result, which is null when `kind` is `kDxfNoDimension`.
    static CSizeObj* GetSizeObjFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword,
                                       int& kind);

    /// A `DimensionLineStyle`.
    int DirectType = defDirectType;
    /// How far the dimension line runs past its ends, in the styles where it does.
    double SizeExt = defSizeExt;
    /// Whether the extension lines at the start and at the end are drawn.
    int bSubS = 1;
    int bSubE = 1;
    /// How far an extension line runs past the dimension line.
    double SubExt = defSubExt;
    /// The gap between an extension line and the point measured.
    double SubBlk = defSubBlk;
    CMarkPoint* MarkS = nullptr;
    CMarkPoint* MarkE = nullptr;
    CText* SizeText = nullptr;
    /// A `DimensionTextPlace`; on a path, the index of a section.
    int TextPos = defTextPos;
    /// How far the text stands above the dimension line, as the text is read.
    double TextDist = defTextDist;
    /// Goes before the value.
    CString TextHeader = defTextHeader;
    /// Whether the unit follows the value.
    int TextBUnit = defTextLBUnit;
    /// A `LengthUnit` or an `AngleUnit`.
    int TextUnit = defTextLUnit;
    /// The number of decimals.
    int TextDigit = defTextLDigit;
    /// A `DimensionValue`.
    int IsAuto = kValueProjectedLength;

    /// The properties and both line types are the current view's.
    CSizeObj();
    CSizeObj(int lineType, int layer, int scale, int group);
    explicit CSizeObj(const CSizeObj* source);
    ~CSizeObj() override;

    void Serialize(CArchive& ar) override;

    // Properties

    using CStroke::SetProperty;
    /// All but the line type reach the marks and the text too.
    void SetProperty(UINT property, int value) override;
    void Set2ndProperty(UINT property, int value) override;
    int Get2ndProperty(UINT property) const override;
    /// Turns the second line type from a position in `table` into the ID found there.
    void Set2ndLineType(CLTypeArray* table);
    CString GetFontName() const override;
    void SetFontName(const CString& name);

    UINT GetStrokeType() const override { return kKindDimension; }
    virtual UINT GetSizeType() const { return kDimensionBare; }
    int SnapFilter() const override { return bAbleSnap; }
    /// The direction of the arrows as the STEP exchange format codes it.
    int GetStepArrowDirection() const;

    // The value

    /// Whether the text shows the measured value or stays as it is.
    virtual void SetIsAuto(int on);
    /// The measured value as text, whatever `IsAuto` says.
    virtual CString GetScaleStr() const;
    /// The three ways to measure, in paper millimetres or radians.
    virtual double GetScaleReal(const CStroke* measured) const;
    virtual double GetScaleShadow(const CStroke* measured, const CStroke* along) const;
    virtual double GetScaleAngle(const CStroke* arc) const;

    /// The next dimension of a chain through `p`, which the caller owns; null when there is none.
    virtual CSizeObj* Divide(const CDPoint* p);

    // The parts

    /// The direction from `from` to `to`; exactly 0 or `kPi` when that is all but level.
    double GetSizeAtan(const CDPoint* from, const CDPoint* to) const;
    virtual void DrawSizeLine(CDC* dc, const CViewInfo* info, const CDPoint* start,
                              const CDPoint* end);
    /// Puts the marks on the ends of the dimension line.
    virtual void MarkRefresh();
    /// Places `mark` on a dimension line that runs in the direction `angle`, and draws it. The two
    /// points after `at` are for `WhichTypeUorD`.
    void DrawMark(CDC* dc, CWnd* view, int mode, CMarkPoint* mark, const CDPoint* at,
                  const CDPoint* first, const CDPoint* second, double angle) const;
    /// Turns a single barb or a flag to the side of the line on which the text is read.
    virtual void WhichTypeUorD(CMarkPoint* mark, const CDPoint* first, const CDPoint* second,
                               double angle) const;

    /// The ends of the extension line from `measured` to `onLine`, the former's first. Returns 0
    /// when the gap leaves no room for one.
    virtual int GetSubLinePoints(CDPoint onLine, CDPoint measured, CDPoint /*unused*/,
                                 CDPoint* first, CDPoint* second) const;
    void DrawSubLine(CDC* dc, const CViewInfo* info, int shown, const CDPoint* onLine,
                     const CDPoint* measured, const CDPoint* /*unused*/ = nullptr) const;
    /// Appends that extension line to `list`, whose owner owns it.
    void TransformIntoLinesSub(CMyObList* list, CDPoint onLine, CDPoint measured) const;
    /// The pieces of the marks and of the text, where they stand.
    CMyObList* TransformIntoLines() override;

protected:
    /// What `IsAuto` says to measure of the two, as text.
    CString GetScaleStr(const CStroke* measured, const CStroke* along) const;
    /// The same for any `DimensionValue`.
    CString ValueText(int value, const CStroke* measured, const CStroke* along) const;
    /// `DrawMark` without the drawing.
    void PlaceMark(CMarkPoint* mark, const CDPoint& at, const CDPoint* first, const CDPoint* second,
                   double angle) const;
    /// Whether the barbs of `mark` open against the direction of the dimension line.
    bool OpensBackwards(const CMarkPoint* mark) const;
    /// The text, unless there is none to be seen.
    CText* ShownText() const;
    /// Gives the dimension a new start mark with the second line type of the current view.
    void ReplaceStartMark(int type);

    /// Takes the foot of `p` on the segment, or else `a`, when that is nearer than `distance`.
    void GetOnlineNear2(CDPoint& nearest, const CDPoint* a, const CDPoint* b, const CDPoint* p,
                        int& hit, double& distance, int& onSegment, CVect* /*unused*/,
                        int& /*unused*/) const;
    /// Grows `box` to take in `p`.
    void GetMinMax2(CVect& box, const CDPoint* p) const;
    void Magnify(double factor, const CDPoint* /*unused*/) { SubExt *= factor; }

private:
    void CreateParts();
};
