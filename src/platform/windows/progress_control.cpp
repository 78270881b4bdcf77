/*
 * Keeps range, position and step in the object and mirrors range and position to a Qt bar when
 * there is one. Each change of position goes through SetPos, which clamps it and refreshes the
 * bar, so Create and SetRange simply pass it the stored position again.
 */
#include "platform/windows/progress_control.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/private/control_widgets.h"
#include "platform/windows/private/native_window.h"

QWidget& CreateProgressBar(CWnd& window, CWnd* parent, int id, DWORD style)
{
    auto& bar = NativeWindow::Create<QProgressBar>(window, parent, id, style);
    bar.setTextVisible(false);
    return bar;
}

BOOL CProgressCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    if (IsCreated() || !parent || !parent->IsCreated())
        return FALSE;
    CreateProgressBar(*this, parent, static_cast<int>(id), style | WS_CHILD)
        .setGeometry(ToQRect(rect));
    SetPos(position_);
    return TRUE;
}

void CProgressCtrl::SetRange(short lower, short upper)
{
    lower_ = lower;
    // An upper end below the lower one collapses the range: 10 to 5 becomes 10 to 10. std::clamp
    // in SetPos needs the ends in order.
    upper_ = std::max(lower, upper);
    SetPos(position_);
}

int CProgressCtrl::SetPos(int position)
{
    const int previous = std::exchange(position_, std::clamp(position, lower_, upper_));
    if (auto* bar = WidgetOf<QProgressBar>(this)) {
        // Qt would show an empty range as a busy indicator.
        bar->setRange(lower_, std::max(upper_, lower_ + 1));
        bar->setValue(position_);
    }
    return previous;
}

int CProgressCtrl::OffsetPos(int distance)
{
    return SetPos(SaturatingAdd(position_, distance));
}

int CProgressCtrl::StepIt()
{
    const int next = SaturatingAdd(position_, step_);
    // From 95 in 0 to 100, a step of 10 gives 105, which wraps to 5; from 90 it stops at 100
    // exactly. An empty range does not wrap, which avoids a remainder by zero.
    const bool wraps = next > upper_ && upper_ > lower_;
    return SetPos(wraps ? lower_ + SaturatingSubtract(next, lower_) % (upper_ - lower_) : next);
}

int CProgressCtrl::SetStep(int step)
{
    return std::exchange(step_, step);
}

COLORREF CProgressCtrl::SetBarColor(COLORREF colour)
{
    if (QWidget* bar = WidgetOf(this)) {
        QPalette colours;
        if (colour != kNoColor)
            colours.setColor(QPalette::Highlight, ToQColor(colour));
        bar->setPalette(colours);
    }
    return std::exchange(barColor_, colour);
}
