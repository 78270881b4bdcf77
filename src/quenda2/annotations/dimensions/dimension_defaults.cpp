/*
 * Holds the settings that dimensions share, with their starting values, and two functions that
 * rewrite the line type descriptions kept beside them. Both descriptions start as the by-layer
 * text, in step with the line type defaults, which start as kByLayer. The update functions change
 * the text alone, so whoever changes a line type index has to call them as well.
 */
#include "quenda2/annotations/dimensions/dimension.h"
#include "quenda2/core/tables/line_type_table.h"

namespace {

CString ByLayerText()
{
    return "レイヤ基本線種"_sjis;
}

CString ProfileText(CLTypeArray* table, int index)
{
    // A null table, the by-layer index and a lookup that gives null all end in the by-layer text.
    const CLineType2* lineType = table && index != kByLayer ? table->GetLtype(index) : nullptr;
    return lineType ? lineType->MakeProfileString() : ByLayerText();
}

}  // namespace

int CSizeObj::bAbleSnap = 1;

int CSizeObj::defDirectType = kLineInside;
double CSizeObj::defSizeExt = 10;
double CSizeObj::defSubExt = 1;
double CSizeObj::defSubBlk = 2;
int CSizeObj::defMarkSType = kEndOpenArrow;
int CSizeObj::defMarkEType = kEndOpenArrow;
int CSizeObj::defMarkCType = kEndFilledCircle;
int CSizeObj::defTextCharset = kCharsetDefault;
double CSizeObj::defTextXSize = 2.5;
double CSizeObj::defTextYSize = 2.5;
double CSizeObj::defTextDist = 0.5;
double CSizeObj::defTextBlank = 0;
int CSizeObj::defTextPos = kTextBetween;
CString CSizeObj::defTextHeader;
CString CSizeObj::defTextFont = "ＭＳ ゴシック"_sjis;
int CSizeObj::defTextLUnit = kUnitMillimetres;
int CSizeObj::defTextLDigit = 0;
int CSizeObj::defTextLBUnit = 0;
int CSizeObj::defTextAUnit = kUnitDegrees;
int CSizeObj::defTextADigit = 0;
int CSizeObj::defTextABUnit = 1;

int CSizeObj::defSizeLTypeM = kByLayer;
int CSizeObj::defSizeLTypeL = kByLayer;
CString CSizeObj::defSizeLineStr = ByLayerText();
CString CSizeObj::defMarkLineStr = ByLayerText();

void CSizeObj::UpdateSizeLTypeStr(CLTypeArray* table, int index)
{
    defSizeLineStr = ProfileText(table, index);
}

void CSizeObj::UpdateMarkLTypeStr(CLTypeArray* table, int index)
{
    defMarkLineStr = ProfileText(table, index);
}
