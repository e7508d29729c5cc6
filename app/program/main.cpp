// tirvela: the main program. Start-up in this order: the settings check, the
// splash window, the main window (run marker, backup check), the data module and
// the long-lived windows; then the main window's event loop, whose first show
// runs the login.

#include "ProgramApplication.h"
#include "ProgramWindows.h"

#include "app/core/Home.h"
#include "app/core/ProductTexts.h"
#include "app/core/ProgramStart.h"
#include "app/core/Session.h"
#include "app/shell/ui/SplashWindow.h"
#include "app/shell/ui/TAnaf.h"
#include "app/ui/Desktop.h"

#include <QLocale>

int main(int argc, char** argv) {
    programStart::protectSecrets();
    ProgramApplication app(argc, argv);
    // Numbers, month and day names are Turkish whatever the workstation's locale,
    // and so are the texts of Qt's own dialogs.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    programStart::loadQtTranslations(app);
    const Home home = programStart::home(app.arguments(), QCoreApplication::applicationDirPath());
    QApplication::setApplicationDisplayName(product::kTitle);
    if (const auto problem = programStart::settingsProblem(home)) {
        desk::error(nullptr, QStringLiteral("Dosya Hatası"), *problem);
        return 1;
    }
    // The programs started from here (vetrin, yedekle) find the same folder.
    qputenv("TIRVELA_HOME", home.root().toUtf8());

    SplashWindow splash;
    splash.show();
    app.processEvents();

    // The data module: the session's connection, opened by the login.
    Session session(home);
    TAnaf anaf(session);
    // The long-lived windows, and every other part's window wired to its command.
    ProgramWindows windows(anaf, session);

    splash.close();
    anaf.show();
    return app.exec();
}
