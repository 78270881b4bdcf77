/*
 * Lets the user edit up to six dash and gap lengths of a line type, under a diagram of fixed
 * proportions. `SetTargetLineType` has to come before the dialog opens, since the count it takes
 * decides which edits are enabled and which diagram is drawn. `ReadTarget` copies the lengths into
 * members, data exchange moves them to and from the edits, and OK writes them back to the target.
 */
#include "quenda2/ui/line_type_dialogs/dash_lengths_dialog.h"

#include <algorithm>
#include <optional>

#include "platform/windows/data_exchange.h"
#include "platform/windows/window_dc.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/resources/resource_ids.h"
#include "quenda2/ui/pickers/dash_row.h"

namespace {

constexpr double kLongestLength = 1000;

// In pixels.
constexpr int kDiagramMargin = 20;
constexpr int kLabelRise = 5;

// Dashes are pixel spans from the start of the repeat, and what they leave free up to the period
// is gap. Four lengths give dashes 0-60 and 80-100, so the gaps are 60-80 and 100-120.
std::optional<DashRow> DiagramOf(int lengthCount)
{
    switch (lengthCount) {
        case 2: return DashRow{100, {{0, 50}}};
        case 4: return DashRow{120, {{0, 60}, {80, 100}}};
        case 6: return DashRow{160, {{0, 60}, {80, 100}, {120, 140}}};
        default: return std::nullopt;
    }
}

/// Names each dash and gap of the repeat that begins at `start`, above its middle.
void DrawLabels(CDC& dc, const DashRow& row, CPoint start)
{
    const auto label = [&](const CString& text, int from, int to) {
        dc.TextOut(start.x + (from + to) / 2, start.y - kLabelRise, text);
    };
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    for (std::size_t index = 0; index < row.dashes.size(); ++index) {
        const DashRow::Dash& dash = row.dashes[index];
        // The last gap runs to the end of the repeat; for four lengths S2 stands at (100 + 120) /
        // 2 = 110.
        const int gapEnd = index + 1 < row.dashes.size() ? row.dashes[index + 1].from : row.period;
        const int number = static_cast<int>(index) + 1;
        label(CString::Formatted("L%d", number), dash.from, dash.to);
        label(CString::Formatted("S%d", number), dash.to, gapEnd);
    }
}

void DrawDiagram(CDC& dc, const CRect& area, int lengthCount)
{
    dc.FillSolidRect(area, kWhite);
    if (const std::optional<DashRow> row = DiagramOf(lengthCount)) {
        const CPoint start(kDiagramMargin, area.bottom - kDiagramMargin);
        row->Draw(&dc, start, area.right - kDiagramMargin);
        // The labels go over the second repeat, one period to the right.
        DrawLabels(dc, *row, start + CSize(row->period, 0));
    }
}

}  // namespace

CLineTypeSummary::CLineTypeSummary(CWnd* parent) : CDialog(kDashLengthsDialog, parent) {}

void CLineTypeSummary::SetTargetLineType(CLineType2* lineType)
{
    Target = lineType;
    Count = lineType ? lineType->SegCount : 0;
}

BOOL CLineTypeSummary::OnInitDialog()
{
    for (int position = 0; position < kLengths; ++position) {
        if (CWnd* edit = GetDlgItem(kFirstLengthEdit + position))
            edit->EnableWindow(position < Count);
    }
    // The members must be filled before the base call, which shows them.
    if (Target)
        ReadTarget();
    return CDialog::OnInitDialog();
}

void CLineTypeSummary::ReadTarget()
{
    const double* lengths = Target->Segment;
    // Unused lengths are not tested, and a count of 0 passes. The defaults go straight into the
    // target, so cancelling does not take them back.
    if (!std::all_of(lengths, lengths + std::clamp(Count, 0, kLengths),
                     [](double length) { return length > 0; }))
        Target->SetDefaultSegment(Target->Type);
    for (int position = 0; position < kLengths; ++position)
        Length(position) = lengths[position];
}

void CLineTypeSummary::DoDataExchange(CDataExchange* dx)
{
    for (int position = 0; position < kLengths; ++position) {
        DDX_Text(dx, kFirstLengthEdit + position, Length(position));
        DDV_MinMaxDouble(dx, Length(position), 0, kLongestLength);
    }
}

void CLineTypeSummary::OnOK()
{
    // A refused value keeps the dialog open, with no length written.
    if (!UpdateData())
        return;
    for (int position = 0; Target && position < kLengths; ++position)
        Target->Segment[position] = Length(position);
    EndDialog(IDOK);
}

void CLineTypeSummary::OnPaint()
{
    CWnd* frame = GetDlgItem(kDashDiagramFrame);
    if (!frame)
        return;
    CRect area;
    frame->GetClientRect(&area);
    CClientDC dc(frame);
    DrawDiagram(dc, area, Count);
}
