/*
 * Keeps the user's settings and the line types for new drawings in the application's profile, and
 * puts the settings through the sheet. Settings travel as the raw bytes of the record, line types
 * as lines of text. Load, Edit, Apply and Store do not call one another: after a load or a
 * confirmed edit the caller must call Apply for the library to follow, and Store for the values to
 * last.
 */
#include "host/window/settings.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <type_traits>

#include "platform/base/items_as.h"
#include "platform/windows/application.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/document/object_store.h"
#include "quenda2/ui/settings/settings_sheet.h"

namespace host {
namespace {

constexpr char kSection[] = "Window";
constexpr char kSettingsEntry[] = "Settings";
constexpr char kLineTypesEntry[] = "LineTypes";

// The ranges of the sheet, which a damaged profile may exceed.
constexpr int kLastReachStep = 10;
// Applied where a value is used, not in Load, so the record itself may hold numbers outside the
// range.
constexpr int kLargestZoomPercent = 30;

// Load and Store copy the record with its bytes, which is defined only for such types. A string or
// vector member would break that.
static_assert(std::is_trivially_copyable_v<Settings>);

// A missing entry and an empty one both come back as an empty vector, which the callers take as
// nothing stored.
std::vector<BYTE> ReadEntry(const char* entry)
{
    return AfxGetApp()->GetProfileBinary(kSection, entry).value_or(std::vector<BYTE>());
}

void WriteEntry(const char* entry, const void* bytes, std::size_t size)
{
    AfxGetApp()->WriteProfileBinary(kSection, entry, {static_cast<const BYTE*>(bytes), size});
}

}  // namespace

int Settings::Reach() const
{
    // From 2 to 12 pixels. The default step of 5 gives 7, and a step of 50 counts as 10 and gives
    // 12.
    return 2 + std::clamp(reachStep, 0, kLastReachStep);
}

double Settings::ZoomFactor() const
{
    // Without the switch the user's own percentage is kept but ignored. 20 per cent gives a factor
    // of 1.2, and since at least 1 per cent is used, the factor stays above 1.
    const int percent = hasOwnZoom ? zoomPercent : kUsualZoomPercent;
    return 1 + std::clamp(percent, 1, kLargestZoomPercent) / 100.0;
}

void Settings::Apply() const
{
    CObjManage::nMaxUndoTimes = undoLimit;
    CMyObList::ViewRectCount = previewLimit;
    CStroke::SetShowVertex(showsVertices);
}

bool Settings::Edit()
{
    CMyPropertySheet sheet;
    sheet.SetConfig(&look);
    sheet.SetGridSettings(grid.major, grid.minor, grid.style, grid.measure, grid.snaps);
    sheet.SetPage3Settings(undoLimit, previewLimit, reachStep, hasOwnZoom, zoomPercent,
                           showsVertices);
    // Any result but IDOK returns before the values are read back. The getters take their
    // arguments in the same order as the setters above, so a new value belongs in both.
    if (sheet.DoModal() != IDOK)
        return false;
    sheet.GetConfig(&look);
    sheet.GetGridSettings(grid.major, grid.minor, grid.style, grid.measure, grid.snaps);
    sheet.GetPage3Settings(undoLimit, previewLimit, reachStep, hasOwnZoom, zoomPercent,
                           showsVertices);
    return true;
}

void Settings::Load()
{
    // The size is the only check. A member that changes it makes an older entry be passed over,
    // and the defaults stay. Members swapped at equal size would give old bytes a new meaning.
    if (const std::vector<BYTE> bytes = ReadEntry(kSettingsEntry); bytes.size() == sizeof *this)
        std::memcpy(this, bytes.data(), sizeof *this);
}

void Settings::Store() const
{
    WriteEntry(kSettingsEntry, this, sizeof *this);
}

void StoreLineTypesForNewDrawings(const CLTypeArray& table)
{
    CString lines;
    for (const CLineType2* lineType : ItemsAs<CLineType2>(table))
        lines += lineType->MakeProfileString() + '\n';
    WriteEntry(kLineTypesEntry, lines.GetString(), lines.View().size());
}

void LoadLineTypesForNewDrawings(CLTypeArray& table)
{
    // Checked before InitLType, so that the table stays untouched when there is nothing to put in
    // it.
    const std::vector<BYTE> bytes = ReadEntry(kLineTypesEntry);
    if (bytes.empty())
        return;
    table.InitLType();
    std::istringstream lines({bytes.begin(), bytes.end()});
    // The newline that ends the last stored line yields no extra empty one: two line types are
    // read as two lines.
    for (std::string line; std::getline(lines, line);)
        table.Adopt(std::make_unique<CLineType2>(CString(line)));
    table.SetSequentialID();
}

}  // namespace host
