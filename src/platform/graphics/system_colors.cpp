/*
 * Gives every system colour as the button colour of Qt's current application palette.
 */
#include "platform/graphics/system_colors.h"

#include <QApplication>
#include <QPalette>

#include "platform/graphics/private/qt_bridge.h"

COLORREF GetSysColor(SystemColor /*part*/)
{
    QtApplication();
    return FromQColor(QApplication::palette().color(QPalette::Button));
}
