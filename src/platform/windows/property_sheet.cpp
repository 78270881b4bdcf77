/*
 * Shows property pages as the tabs of a dialog with OK, cancel and apply buttons. CreateModal
 * sizes the sheet from the page templates, adds the tabs and opens the active page; another page
 * gets its controls when it is first shown. The index active_ decides which page is current, and
 * the tab widget is made to follow it. Leaving a visible page or applying asks that page's
 * OnKillActive first, and it can refuse.
 */
#include "platform/windows/property_sheet.h"

#include <QTabWidget>
#include <algorithm>

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/controls.h"
#include "platform/windows/private/control_widgets.h"
#include "platform/windows/private/native_window.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

namespace {

// In dialog units.
constexpr int kMargin = 4;
constexpr CSize kTabFrame(4, 18);
constexpr CSize kButton(50, 14);
constexpr int kButtonRowWidth = 3 * (kButton.cx + kMargin);

// For tabs of 204 by 118 the sheet is 212 wide and the buttons start at 50, 104 and 158, so the
// last ends at 208, one margin from the edge.
DialogTemplate SheetLayout(CSize tabs)
{
    const int width = tabs.cx + 2 * kMargin;
    const int top = tabs.cy + 2 * kMargin;
    const auto button = [&](int id, const char* text, int fromRight, DWORD style) {
        const int left = width - fromRight * (kButton.cx + kMargin);
        return DialogItem{
            ControlKind::PushButton, id, text, left, top, kButton.cx, kButton.cy, style};
    };
    return {"",
            width,
            top + kButton.cy + kMargin,
            {button(IDOK, "OK", 3, BS_DEFPUSHBUTTON), button(IDCANCEL, "ｷｬﾝｾﾙ", 2, 0),
             button(ID_APPLY_NOW, "適用", 1, 0)}};
}

// Null until the sheet has both its widget and its tabs.
QTabWidget* TabsOf(const CWnd* sheet)
{
    const QWidget* widget = WidgetOf(sheet);
    return widget ? widget->findChild<QTabWidget*>() : nullptr;
}

/// Has Tab visit the tabs, then the page's controls, then the sheet's buttons.
void TabThroughPageFirst(const CWnd& sheet, const CWnd& page)
{
    QWidget* previous = TabsOf(&sheet);
    for (const CWnd* holder : {&page, &sheet}) {
        for (CWnd* child = holder->GetWindow(GW_CHILD); child;
             child = child->GetWindow(GW_HWNDNEXT)) {
            QWidget* widget = WidgetOf(child);
            // Each step links the last focusable widget to this one, which then becomes the last.
            if (widget && widget->focusPolicy() != Qt::NoFocus)
                QWidget::setTabOrder(std::exchange(previous, widget), widget);
        }
    }
}

}  // namespace

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent)
    : CDialog(0, parent), captionId_(captionId)
{}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

BOOL CPropertySheet::CreateModal(CWnd* owner)
{
    // Starting from the button row keeps three buttons fitting under narrow pages. All templates
    // are looked up before anything is created, because the later steps use them without checking.
    CSize tabs(kButtonRowWidth, 0);
    for (const CPropertyPage* page : pages_) {
        const DialogTemplate* layout = FindDialogTemplate(page->GetTemplateId());
        if (!layout)
            return FALSE;
        tabs = {std::max(tabs.cx, layout->width + kTabFrame.cx),
                std::max(tabs.cy, layout->height + kTabFrame.cy)};
    }
    if (pages_.empty() || !CreateIndirect(SheetLayout(tabs), owner, WS_POPUP))
        return FALSE;
    SetWindowText(LoadResourceString(captionId_));
    CreateTabs(FromDialogUnits(kMargin, kMargin, tabs.cx, tabs.cy));
    ShowActivePage();
    return TRUE;
}

void CPropertySheet::CreateTabs(const CRect& area)
{
    auto* tabs = new QTabWidget(WidgetOf(this));
    tabs->setGeometry(ToQRect(area));
    for (const CPropertyPage* page : pages_)
        tabs->addTab(new QWidget, FindDialogTemplate(page->GetTemplateId())->caption);
    tabs->setFocus();
    // Connected after the tabs are added, since adding the first one already emits this signal. Qt
    // has switched tabs by the time it arrives, so the handler returns to the old page and moves
    // on if that page agrees.
    QObject::connect(tabs, &QTabWidget::currentChanged, WidgetOf(this), [this](int wanted) {
        // Back first, so that a refused value is in view during its message.
        ShowActivePage();
        SetActivePage(wanted);
    });
}

void CPropertySheet::ShowActivePage()
{
    QTabWidget* tabs = TabsOf(this);
    if (!tabs)
        return;
    // Without this, setting the index would run the currentChanged handler again from inside
    // itself.
    const QSignalBlocker quiet(tabs);
    tabs->setCurrentIndex(active_);
    CPropertyPage& page = *GetPage(active_);
    if (!page.IsCreated()) {
        if (!page.CreateIndirect(*FindDialogTemplate(page.GetTemplateId()), this, WS_CHILD))
            return;
        // Moves the page into the empty widget its tab holds. Reparenting hides a widget, so
        // ShowWindow has to come afterwards.
        WidgetOf(&page)->setParent(tabs->currentWidget());
        page.ShowWindow(SW_SHOW);
    }
    TabThroughPageFirst(*this, page);
}

BOOL CPropertySheet::SetActivePage(int index)
{
    CPropertyPage* leaving = GetPage(active_);
    if (!GetPage(index))
        return FALSE;
    // A page that the user has not seen yet has nothing to refuse.
    if (index != active_ && leaving && leaving->IsWindowVisible() && !leaving->OnKillActive())
        return FALSE;
    active_ = index;
    // Does nothing while there are no tabs, so an earlier call just picks the page the sheet opens
    // with.
    ShowActivePage();
    return TRUE;
}

bool CPropertySheet::Apply()
{
    CPropertyPage* active = GetPage(active_);
    // Pages apply in order up to the first refusal: if the second of three refuses, the first
    // stays applied and the third is not asked. Pages not yet created are skipped, as the user
    // cannot have changed them.
    return active && active->OnKillActive() && std::ranges::all_of(pages_, [](CPropertyPage* page) {
               return !page->IsCreated() || page->OnApply();
           });
}

BOOL CPropertySheet::OnCommand(UINT id, UINT code)
{
    if (id != ID_APPLY_NOW)
        return CDialog::OnCommand(id, code);
    // The result is not needed, since the sheet stays open either way.
    Apply();
    return TRUE;
}

void CPropertySheet::OnOK()
{
    // A refusal keeps the sheet open, so the user can correct the value.
    if (Apply())
        EndDialog(IDOK);
}
