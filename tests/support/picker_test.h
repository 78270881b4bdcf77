#pragma once

#include <gtest/gtest.h>

#include "platform/base/scoped_value.h"
#include "platform/windows/application.h"
#include "platform/windows/owner_draw.h"
#include "platform/windows/window.h"
#include "quenda2/ui/pickers/color_button.h"
#include "support/test_host.h"

/// A host whose main window has a child, without which the line-type pickers draw nothing. The
/// colour buttons' shared tables are put back afterwards.
class PickerTest : public testing::Test {
protected:
    PickerTest()
    {
        AfxGetApp()->m_pMainWnd = &mainWindow;
        childWindow.SetParent(&mainWindow);
    }

    static DRAWITEMSTRUCT ItemToDraw(CDC& dc, const CRect& box, DWORD_PTR data, UINT state = 0)
    {
        return {.itemState = state, .dc = &dc, .rcItem = box, .itemData = data};
    }

    TestHost host;
    CWnd mainWindow;
    CWnd childWindow;

private:
    ScopedValue<CColorBtn::ColorTable> colours_{CColorBtn::Colors, CColorBtn::Colors};
    ScopedValue<CColorBtn::RankTable> ranks_{CColorBtn::MruRanks, CColorBtn::MruRanks};
};
