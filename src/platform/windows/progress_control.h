#pragma once

#include "platform/windows/window.h"

/// A progress bar. Its range and position can be used with or without a native window.
class PLATFORM_API CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    void SetRange(short lower, short upper);
    int GetPos() const { return position_; }

    // Each returns the previous value.

    /// Keeps the position within the range.
    int SetPos(int position);
    int OffsetPos(int distance);
    /// Starts again from the lower end when it passes the upper one.
    int StepIt();
    int SetStep(int step);
    /// `kNoColor` is the theme's colour.
    COLORREF SetBarColor(COLORREF colour);

private:
    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
    int step_ = 10;
    COLORREF barColor_ = kNoColor;
};
