#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/windows/window.h"

/// The widget behind a `CWnd`. Widgets call back through this object and never keep the `CWnd`,
/// which subclassing may exchange.
class PLATFORM_API NativeWindow {
public:
    /// Makes a `Widget` the native window of `window`, which has none. A `Widget` that can be
    /// constructed from a `NativeWindow&` gets its own.
    template <class Widget>
    static Widget& Create(CWnd& window, CWnd* parent, int id, DWORD style)
    {
        NativeWindow& native = Attach(window, parent, id, style);
        std::unique_ptr<Widget> widget;
        if constexpr (std::is_constructible_v<Widget, NativeWindow&>)
            widget = std::make_unique<Widget>(native);
        else
            widget = std::make_unique<Widget>();
        native.Adopt(widget.get());
        return *widget.release();
    }

    explicit NativeWindow(CWnd& owner);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    /// Oldest first.
    static const std::vector<NativeWindow*>& All();
    /// Null when `window` is null or has none.
    static NativeWindow* Of(const CWnd* window) { return window ? window->native_.get() : nullptr; }

    CWnd& Owner() const { return *owner_; }
    QWidget* GetWidget() const { return widget_; }
    /// The widget that child windows lie in: the main one, unless set.
    QWidget* GetClient() const { return client_ ? client_ : widget_; }
    void SetClient(QWidget* client) { client_ = client; }

    /// A child window has its parent's to begin with.
    const CFont& GetFont() const { return font_; }
    void SetFont(const CFont& font);

    QString GetText() const;
    void SetText(const QString& text) const;

    /// Sends the control's notification to its parent.
    void Notify(UINT code) const;
    /// Has the parent draw an item of this owner-drawn control.
    void DrawItem(QPainter& painter, const QRect& area, DRAWITEMSTRUCT item) const;

    /// The objects of a dialog's controls. One stays here, idle, when it has been subclassed.
    std::vector<std::unique_ptr<CWnd>> controls;
    /// Called whenever the message loop has run out of work.
    std::function<void()> onIdle;

private:
    friend class CWnd;

    static NativeWindow& Attach(CWnd& window, CWnd* parent, int id, DWORD style);
    void Adopt(QWidget* widget);

    CWnd* owner_;
    QPointer<QWidget> widget_;
    QPointer<QWidget> client_;
    CFont font_;
};

/// The widget of `window`; null when `window` is null, has none or has another kind.
template <class Widget = QWidget>
Widget* WidgetOf(const CWnd* window)
{
    const NativeWindow* native = NativeWindow::Of(window);
    return native ? dynamic_cast<Widget*>(native->GetWidget()) : nullptr;
}

/// Keeps a top-level widget in front of `owner`, which may be null. It does not become the
/// owner's child, since it would then be disabled along with it.
void KeepAbove(QWidget& widget, const CWnd* owner);

/// The font of dialogs, bars and menus.
CFont MakeInterfaceFont(const CString& name, int points);

/// Starts the toolkit, if need be, with the interface's font and language.
void StartWidgets();
