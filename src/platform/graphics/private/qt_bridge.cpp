#include "platform/graphics/private/qt_bridge.h"

#include <QApplication>
#include <clocale>
#include <string>

#include <xcb/xcb.h>

#include "platform/base/code_page.h"
#include "platform/graphics/bitmap.h"

namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";
constexpr const char* kOffscreen = "offscreen";

QtMessageHandler nextMessageHandler = nullptr;

/// Outside a desktop session Qt remarks on the folder that it falls back to, which concerns nobody.
void DropFolderRemarks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(u"QStandardPaths:"))
        nextMessageHandler(type, context, message);
}

/// Qt aborts the program when it cannot reach its display, so that is tried first.
bool CanReachXServer()
{
    // Kept open: a server resets when its last client leaves, and would then turn Qt away.
    static xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    return xcb_connection_has_error(connection) == 0;
}

/// The application is never destroyed, because static objects may hold windows and fonts.
void StartQt()
{
    if (!HasDisplay())
        ForgoDisplay();
    static int argumentCount = 1;
    static char name[] = "quenda2";
    static char* arguments[] = {name, nullptr};

    // Qt takes the locale from the environment, which would change how C writes numbers.
    const std::string numbers = std::setlocale(LC_NUMERIC, nullptr);
    nextMessageHandler = qInstallMessageHandler(DropFolderRemarks);
    new QApplication(argumentCount, arguments);
    qInstallMessageHandler(nextMessageHandler);
    std::setlocale(LC_NUMERIC, numbers.c_str());
}

}  // namespace

bool HasDisplay()
{
    if (QCoreApplication::instance())
        return QGuiApplication::platformName() != kOffscreen;
    if (!qEnvironmentVariableIsEmpty(kPlatformVariable))
        return !qgetenv(kPlatformVariable).startsWith(kOffscreen);
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || CanReachXServer();
}

void ForgoDisplay()
{
    qputenv(kPlatformVariable, kOffscreen);
    // A desktop's theme would open the display on its own account.
    qunsetenv("QT_QPA_PLATFORMTHEME");
}

QApplication& QtApplication()
{
    if (!QCoreApplication::instance())
        StartQt();
    return *qApp;
}

QString ToQString(const CString& text)
{
    return QString::fromStdU16String(sjis::ToUtf16(text.View()));
}

CString FromQString(const QString& text)
{
    return CString(sjis::FromUtf16(text.toStdU16String()));
}

QImage ToQImage(const CBitmap& bitmap)
{
    QImage image(bitmap.GetWidth(), bitmap.GetHeight(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = ToQRgb(bitmap.GetPixel(x, y));
    }
    return image;
}
