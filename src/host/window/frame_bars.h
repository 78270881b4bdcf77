#pragma once

#include "host/files/report.h"
#include "quenda2/core/geometry/point.h"
#include "quenda2/ui/bars/line_type_tool_bar.h"
#include "quenda2/ui/bars/point_tool_bar.h"
#include "quenda2/ui/bars/scale_tool_bar.h"
#include "quenda2/ui/bars/status_bar.h"

namespace host {

class EditedDrawing;

/// The three tool bars and the status bar of the main frame. They show one drawing at a time.
class FrameBars {
public:
    enum Pane : int { kMessagePane, kProgressPane, kSelectionPane, kPositionPane };

    FrameBars() = default;
    ~FrameBars();
    FrameBars(const FrameBars&) = delete;
    FrameBars& operator=(const FrameBars&) = delete;

    bool Create(CWnd* frame);

    /// The combos point into the drawing, so show another, or null, before it goes.
    void Show(EditedDrawing* drawing);
    /// Brings the combos and the count of selected objects up to date, if `drawing` is shown.
    void ShowSelectionOf(const EditedDrawing& drawing);
    /// In real metres.
    void ShowPosition(const CDPoint& position);
    void ShowMessage(const CString& text) { status_.SetPaneText(kMessagePane, text); }

    /// Runs `work(const Progress&)` under a progress bar, and returns its result.
    template <class Work>
    auto WithProgress(const Work& work);

    /// The point-mode combo's selected entry, or null. It lives until the combo is filled again.
    const CCombo1Info* PointMode() const { return pointBar_.GetComboInfo(); }
    /// Carries out a command of the combos, other than that of the paper combo.
    void OnComboCommand(UINT command);

private:
    static constexpr int kProgressSteps = 100;

    void FillLineTypeBar();
    void FillScaleBar();
    /// Its place in the scale combo, which it joins if it is new.
    int IndexOfScale(int denominator);
    void TakeScale();

    CCombo1Array scales_;
    CPointToolBar pointBar_;
    CLTypeToolBar lineTypeBar_;
    CScaleToolBar scaleBar_;
    CMyStatusBar status_;
    EditedDrawing* shown_ = nullptr;
};

template <class Work>
auto FrameBars::WithProgress(const Work& work)
{
    const auto remove = [](CMyStatusBar* bar) { bar->DestroyProgress(); };
    const std::unique_ptr<CMyStatusBar, decltype(remove)> removeAtEnd(&status_, remove);
    status_.CreateProgress(0, kProgressSteps, 0);
    return work([this](double done) { status_.SetPos(TruncateToInt(done * kProgressSteps)); });
}

}  // namespace host
