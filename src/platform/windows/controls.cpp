/*
 * Supplies the button and slider widgets, and the methods through which control objects work on
 * their widgets. Each method looks its widget up first and does nothing, or returns 0, when there
 * is none. A push button's click leaves through `NativeWindow::Notify`, and the painting of an
 * owner-drawn one through `NativeWindow::DrawItem`. `OnLButtonDown` and `OnLButtonUp` belong
 * together: the first takes the capture, the second gives it back and clicks.
 */
#include "platform/windows/controls.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <algorithm>

#include "platform/windows/private/control_widgets.h"
#include "platform/windows/private/native_window.h"

namespace {

class PushButton : public QPushButton {
public:
    explicit PushButton(NativeWindow& native) : native_(native)
    {
        connect(this, &QPushButton::clicked, [this] { native_.Notify(BN_CLICKED); });
    }

protected:
    // Enter clicks an ordinary button that has the focus. A default or owner-drawn one ignores the
    // key, which then travels up to the parent widget, where a dialog turns it into IDOK.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            QPushButton::keyPressEvent(event);
        else if (isDefault() || IsOwnerDrawn())
            event->ignore();
        else
            click();
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (!IsOwnerDrawn()) {
            QPushButton::paintEvent(event);
            return;
        }
        DRAWITEMSTRUCT item;
        item.itemState = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0);
        QPainter painter(this);
        native_.DrawItem(painter, rect(), item);
    }

private:
    bool IsOwnerDrawn() const { return (native_.Owner().GetStyle() & BS_OWNERDRAW) != 0; }

    NativeWindow& native_;
};

class Slider : public QSlider {
public:
    // A click beside the handle moves by the page step, so it moves one position, as an arrow key
    // does.
    Slider() : QSlider(Qt::Horizontal) { setPageStep(1); }

    // Keeps slider positions, not pixels. They are converted at each painting, so the mark stays
    // right when the size or the range changes.
    void Mark(int lower, int upper)
    {
        marked_ = {lower, upper};
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QSlider::paintEvent(event);
        if (!marked_)
            return;
        // One pixel high, since a `QRect` made from two points includes both of them.
        const QRect line(QPoint(PixelOf(marked_->first), height() - 1),
                         QPoint(PixelOf(marked_->second), height() - 1));
        QPainter(this).fillRect(line, palette().highlight());
    }

private:
    // The handle's centre can only move between half a handle from either end. With a width of
    // 110, a handle of 10 and a range of 0 to 100, position 25 lies at 5 + 25 = 30.
    int PixelOf(int position) const
    {
        const int handle = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
        return handle / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), position, width() - handle);
    }

    std::optional<std::pair<int, int>> marked_;
};

}  // namespace

QWidget& CreateButton(CWnd& window, CWnd* parent, int id, DWORD style)
{
    auto& button = NativeWindow::Create<PushButton>(window, parent, id, style);
    button.setDefault((style & BS_DEFPUSHBUTTON) != 0);
    return button;
}

QWidget& CreateSlider(CWnd& window, CWnd* parent, int id, DWORD style)
{
    return NativeWindow::Create<Slider>(window, parent, id, style);
}

int CButton::GetCheck() const
{
    const auto* button = WidgetOf<QAbstractButton>(this);
    return button && button->isChecked();
}

void CButton::SetCheck(int checked)
{
    auto* button = WidgetOf<QAbstractButton>(this);
    if (!button)
        return;
    // An exclusive group would refuse to be left without a checked button.
    QButtonGroup* group = button->group();
    if (group)
        group->setExclusive(checked != 0);
    // `setChecked` does not emit `clicked`, so a change made by the program sends no `BN_CLICKED`.
    button->setChecked(checked != 0);
    if (group)
        group->setExclusive(true);
}

void CButton::OnLButtonDown(UINT /*flags*/, CPoint /*point*/)
{
    auto* button = WidgetOf<QAbstractButton>(this);
    // A second press while the button holds the capture is dropped, as it would record the button
    // as its own predecessor.
    if (!button || !button->isEnabled() || GetCapture() == this)
        return;
    // Kept as a handle and looked up again at the release, because that window may be gone by
    // then.
    previousCapture_ = GetCapture() ? GetCapture()->m_hWnd : nullptr;
    button->setFocus();
    button->setDown(true);
    SetCapture();
}

void CButton::OnLButtonUp(UINT /*flags*/, CPoint point)
{
    auto* button = WidgetOf<QAbstractButton>(this);
    if (!button || GetCapture() != this)
        return;
    // The capture goes back before the click, so that the click's handler finds it as it was
    // before the press.
    ReleaseCapture();
    if (CWnd* previous = FromHandle(previousCapture_))
        previous->SetCapture();
    button->setDown(false);
    // A release outside the button lets it come up without a click.
    if (button->rect().contains(point.x, point.y))
        button->click();
}

void CEdit::SetSel(int first, int end)
{
    auto* edit = WidgetOf<QLineEdit>(this);
    if (!edit)
        return;
    const int length = static_cast<int>(edit->text().size());
    // With a text of 5 characters, `SetSel(0, -1)` selects from 5 back by 5, and `SetSel(2, 4)`
    // from 4 back by 2. A `first` beyond the end is clamped and selects nothing.
    const int last = end < 0 ? length : std::min(end, length);
    // Backwards, which keeps the start of the text in view.
    edit->setSelection(last, std::clamp(first, 0, last) - last);
}

void CSliderCtrl::SetRange(int lower, int upper)
{
    if (auto* slider = WidgetOf<Slider>(this))
        slider->setRange(lower, upper);
}

void CSliderCtrl::SetSelection(int lower, int upper)
{
    if (auto* slider = WidgetOf<Slider>(this))
        slider->Mark(lower, upper);
}

void CSliderCtrl::SetTicFreq(int interval)
{
    if (auto* slider = WidgetOf<Slider>(this)) {
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(interval);
    }
}

int CSliderCtrl::GetPos() const
{
    const auto* slider = WidgetOf<Slider>(this);
    return slider ? slider->value() : 0;
}

void CSliderCtrl::SetPos(int position)
{
    if (auto* slider = WidgetOf<Slider>(this))
        slider->setValue(position);
}
