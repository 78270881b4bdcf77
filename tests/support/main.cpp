#include <QString>
#include <cstdlib>
#include <iostream>

#include <gmock/gmock.h>

namespace {

/// Leaves out the offscreen platform's notes on what it cannot do, such as raising a window.
void ReportToolkitMessage(QtMsgType /*type*/, const QMessageLogContext& /*where*/,
                          const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        std::cerr << text.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    // The tests never open a window on the developer's desktop.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(ReportToolkitMessage);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
