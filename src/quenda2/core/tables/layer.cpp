/*
 * Stores and loads a single layer, shortens its name for narrow lists and looks up its DXF colour.
 * The short name is derived from `Name` and never stored, so loading makes it anew.
 */
#include "quenda2/core/tables/layer.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/base/code_page.h"
#include "quenda2/core/document_version.h"
#include "quenda2/core/tables/dxf_tables.h"
#include "quenda2/core/tables/line_type_table.h"

IMPLEMENT_SERIAL(CLayer, CObject, 1)

namespace {

/// The whole characters in the first `bytes` of a text that is longer than that.
CString WholeCharactersIn(const CString& text, std::size_t bytes)
{
    std::size_t end = 0;
    // A character that would straddle the limit is left out: with 3 bytes and characters of two,
    // `end` stops at 2. The text has to be longer than `bytes`, or the loop would look past its
    // end.
    while (end + sjis::CharacterSize(text.View(), end) <= bytes)
        end += sjis::CharacterSize(text.View(), end);
    return CString(text.View().substr(0, end));
}

}  // namespace

CString CLayer::MakeShortName(int bytes)
{
    // A negative count would become a huge limit in the unsigned type.
    const auto limit = static_cast<std::size_t>(std::max(bytes, 0));
    ShortName = Name.View().size() > limit ? WholeCharactersIn(Name, limit) + "…"_sjis : Name;
    return ShortName;
}

CString CLayer::GetShortName()
{
    return ShortName.IsEmpty() ? MakeShortName(kShortNameBytes) : ShortName;
}

int CLayer::GetColorCode(const dxfLTypes* tables) const
{
    if (!tables || !tables->LineTypes)
        return 0;
    const CLineType2* lineType = tables->LineTypes->GetLtype(DependLinetypeId);
    return lineType ? CLineType::GetRGBToDxf(lineType->ExportColor()) : 0;
}

void CLayer::Serialize(CArchive& ar)
{
    ar.Transfer(Name);
    if (CurrentDocumentVersion() >= kVersionLayerSettings)
        ar.Transfer(ExportName, DependLinetypeId, Visible, Enable);
    else if (ar.IsLoading())
        ExportName = Name;
    if (ar.IsLoading())
        MakeShortName(kShortNameBytes);
}
