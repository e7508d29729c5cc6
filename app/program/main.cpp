// tirvela: the main program. Start-up in this order: the splash window, the main
// window (run marker, backup check), the application title, the data module and
// the long-lived windows; then the main window's event loop, whose first show
// runs the login.

#include "ProgramApplication.h"
#include "ProgramWindows.h"

#include "app/core/Home.h"
#include "app/core/Session.h"
#include "app/core/ProductTexts.h"
#include "app/shell/ui/SplashWindow.h"
#include "app/shell/ui/TAnaf.h"

#include <QLocale>
#include <QStringList>

namespace {

// --home DIR, else TIRVELA_HOME, else the program's own folder.
Home programFolder(const QStringList& args) {
    const int i = args.indexOf(QStringLiteral("--home"));
    return Home::resolve(i >= 0 ? args.value(i + 1) : QString(), QCoreApplication::applicationDirPath());
}

}  // namespace

int main(int argc, char** argv) {
    ProgramApplication app(argc, argv);
    // Numbers, month and day names are Turkish whatever the workstation's locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const Home home = programFolder(app.arguments());
    // The programs started from here (vetrin, yedekle) find the same folder.
    qputenv("TIRVELA_HOME", home.root().toUtf8());

    SplashWindow splash;
    splash.show();
    app.processEvents();

    // The data module: the session's connection, opened by the login.
    Session session(home);
    TAnaf anaf(session);
    QApplication::setApplicationDisplayName(product::kTitle);
    // The long-lived windows, and every other part's window wired to its command.
    ProgramWindows windows(anaf, session);

    splash.close();
    anaf.show();
    return app.exec();
}
