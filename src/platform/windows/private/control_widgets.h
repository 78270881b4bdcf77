#pragma once

#include <memory>

#include "platform/windows/resources.h"

class QWidget;

/// Dialog units in pixels.
constexpr CRect FromDialogUnits(int x, int y, int width, int height)
{
    return {x * 6 / 4, y * 13 / 8, (x + width) * 6 / 4, (y + height) * 13 / 8};
}

/// Creates the controls of a template in `dialog`, whose native window keeps their objects.
void CreateControls(CWnd& dialog, const std::vector<DialogItem>& items);

// Each gives `window` the widget of its kind.

QWidget& CreateButton(CWnd& window, CWnd* parent, int id, DWORD style);
QWidget& CreateSlider(CWnd& window, CWnd* parent, int id, DWORD style);
QWidget& CreateComboBox(CWnd& window, CWnd* parent, int id, DWORD style);
QWidget& CreateListBox(CWnd& window, CWnd* parent, int id, DWORD style);
QWidget& CreateProgressBar(CWnd& window, CWnd* parent, int id, DWORD style);
