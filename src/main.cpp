#include "platform/Form.h"
#include "platform/Platform.h"
#include "shell/InstallCheck.h"
#include "shell/frmNagScreen.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // The install check starts nothing of the desktop, so it comes first.
    if (installcheck::requested())
        return installcheck::run(argc, argv);

    // The embedded browser's sandbox cannot start as root.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // The embedded browser is a module loaded the first time a dictionary
    // shows a page (dictionary/BrowserModule), so nothing of it is set up here.
    QApplication app(argc, argv);
    platform::installDesktopServices();
    QApplication::setApplicationName(QStringLiteral("ZephFreeOrvelle"));
    QApplication::setOrganizationName(QStringLiteral("ZephOrvelle"));
    // The program ends only through UnloadAllForms, never because the last
    // window happened to close.
    QApplication::setQuitOnLastWindowClosed(false);

    // The start-up form is never shown: loading it runs the start-up road.
    form<frmNagScreen>();
    return app.exec();
}
