/*
 * Ties each CWnd to the Qt widget that shows it. Attach gives the window its native object,
 * parent, id and style, and Adopt then reads those fields to place the widget, so that order
 * matters. Text is read and written by testing which kind of widget it is, while notifications and
 * item drawing go up to the owner's parent. Live objects register in one process-wide list.
 */
#include "platform/windows/private/native_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTranslator>
#include <QWindow>

#include "platform/graphics/device_context.h"
#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/owner_draw.h"
#include "platform/windows/private/lasting.h"

namespace {

std::vector<NativeWindow*>& NativeWindows()
{
    return Lasting<std::vector<NativeWindow*>>();
}

CFont DefaultFont()
{
    return MakeInterfaceFont("ＭＳ Ｐゴシック"_sjis, 9);
}

/// Qt would scroll a long number to its last digits.
void ShowFromStart(QLineEdit& edit, const QString& text)
{
    edit.setText(text);
    edit.setCursorPosition(0);
}

}  // namespace

void StartWidgets()
{
    static bool started = false;
    // The flag is set before the work, so the call from each later NativeWindow returns at once.
    if (std::exchange(started, true))
        return;
    QApplication& application = QtApplication();
    QApplication::setFont(ToQFont(DefaultFont()));
    // Qt would otherwise end its event loop with the last window; here quitting is requested
    // through PostQuitMessage.
    QApplication::setQuitOnLastWindowClosed(false);
    // The toolkit's own dialogs speak Japanese like the rest.
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

NativeWindow::NativeWindow(CWnd& owner) : owner_(&owner), font_(DefaultFont())
{
    StartWidgets();
    NativeWindows().push_back(this);
}

NativeWindow::~NativeWindow()
{
    std::erase(NativeWindows(), this);
    // Null if Qt has already deleted the widget along with its parent. Otherwise signals are
    // blocked first, so that handlers are not called back while the widget is torn down.
    if (widget_)
        widget_->blockSignals(true);
    delete widget_;
}

const std::vector<NativeWindow*>& NativeWindow::All()
{
    return NativeWindows();
}

NativeWindow& NativeWindow::Attach(CWnd& window, CWnd* parent, int id, DWORD style)
{
    window.native_ = std::make_unique<NativeWindow>(window);
    window.SetParent(parent);
    window.id_ = id;
    window.style_ = style;
    return *window.native_;
}

void NativeWindow::Adopt(QWidget* widget)
{
    widget_ = widget;
    widget->setEnabled(owner_->IsWindowEnabled());
    const NativeWindow* parent = Of(owner_->parent_);
    // A top-level window keeps the default font and is not shown here.
    if (!parent || owner_->IsTopLevel())
        return;
    font_ = parent->font_;
    widget->setParent(parent->GetClient());
    // Must follow setParent, which hides the widget it moves.
    widget->setVisible((owner_->style_ & WS_VISIBLE) != 0);
}

void NativeWindow::SetFont(const CFont& font)
{
    font_ = font;
    widget_->setFont(ToQFont(font));
}

QString NativeWindow::GetText() const
{
    if (const auto* edit = qobject_cast<QLineEdit*>(widget_))
        return edit->text();
    if (const auto* label = qobject_cast<QLabel*>(widget_))
        return label->text();
    if (const auto* button = qobject_cast<QAbstractButton*>(widget_))
        return button->text();
    if (const auto* combo = qobject_cast<QComboBox*>(widget_))
        return combo->currentText();
    if (const auto* group = qobject_cast<QGroupBox*>(widget_))
        return group->title();
    // Reached by plain windows and by controls of no kind listed above.
    return widget_->windowTitle();
}

void NativeWindow::SetText(const QString& text) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget_))
        ShowFromStart(*edit, text);
    else if (auto* label = qobject_cast<QLabel*>(widget_))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget_))
        combo->setEditText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget_))
        group->setTitle(text);
    else
        widget_->setWindowTitle(text);
}

void NativeWindow::Notify(UINT code) const
{
    // Id 5 with code 2 travels as 0x00020005. A window without a parent notifies nobody.
    if (CWnd* parent = owner_->parent_) {
        parent->SendMessage(WM_COMMAND, MAKELONG(owner_->id_, static_cast<int>(code)),
                            reinterpret_cast<LPARAM>(owner_->m_hWnd));
    }
}

// The item is a copy: the caller supplies id, action, state and data, and the context, rectangle
// and disabled flag are filled in here without touching the caller's struct.
void NativeWindow::DrawItem(QPainter& painter, const QRect& area, DRAWITEMSTRUCT item) const
{
    if (!owner_->parent_)
        return;
    CDC dc(MakePainterDevice(painter, FromQRect(area)));
    dc.SelectObject(&font_);
    item.dc = &dc;
    item.rcItem = FromQRect(area);
    if (!owner_->IsWindowEnabled())
        item.itemState |= ODS_DISABLED;
    owner_->parent_->OnDrawItem(owner_->id_, &item);
}

void KeepAbove(QWidget& widget, const CWnd* owner)
{
    const QWidget* below = WidgetOf(owner);
    if (!below)
        return;
    // Asking for the id forces the native window into being; before that windowHandle() may be
    // null.
    widget.winId();
    widget.windowHandle()->setTransientParent(below->window()->windowHandle());
}

// Adding 1 before dividing by 3 rounds to the nearest pixel: 9 points give 37 / 3 = 12, and 11
// points give 45 / 3 = 15.
CFont MakeInterfaceFont(const CString& name, int points)
{
    // 96 pixels to the 72 points of an inch.
    return CFont({.lfHeight = -((points * 4 + 1) / 3), .lfFaceName = name});
}
