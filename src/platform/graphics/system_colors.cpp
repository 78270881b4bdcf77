#include "platform/graphics/system_colors.h"

#include <QApplication>
#include <QPalette>

#include "platform/graphics/private/qt_bridge.h"

COLORREF GetSysColor(SystemColor part)
{
    QtApplication();
    const QPalette theme = QApplication::palette();
    switch (part) {
        case COLOR_WINDOW: return FromQColor(theme.color(QPalette::Base));
        case COLOR_WINDOWTEXT: return FromQColor(theme.color(QPalette::Text));
        case COLOR_HIGHLIGHT: return FromQColor(theme.color(QPalette::Highlight));
        case COLOR_HIGHLIGHTTEXT: return FromQColor(theme.color(QPalette::HighlightedText));
        case COLOR_BTNFACE: return FromQColor(theme.color(QPalette::Button));
        case COLOR_BTNSHADOW: return FromQColor(theme.color(QPalette::Dark));
        case COLOR_GRAYTEXT: return FromQColor(theme.color(QPalette::Disabled, QPalette::Text));
        case COLOR_BTNTEXT: return FromQColor(theme.color(QPalette::ButtonText));
        case COLOR_BTNHIGHLIGHT: return FromQColor(theme.color(QPalette::Light));
    }
    return kBlack;
}
