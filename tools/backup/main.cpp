// yedekle: the backup tool, in the yedek/ folder below the main program. The
// program folder is --home DIR, else TIRVELA_HOME (set by the main program), else
// the parent of this program's folder.

#include "BackupWindow.h"

#include "app/core/ProductTexts.h"
#include "app/core/ProgramStart.h"
#include "app/ui/Desktop.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    programStart::protectSecrets();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    programStart::loadQtTranslations(app);
    QApplication::setApplicationDisplayName(product::kTitle);
    const Home home = programStart::home(app.arguments(), programStart::parentOfProgramFolder());
    if (const auto problem = programStart::settingsProblem(home)) {
        desk::error(nullptr, QStringLiteral("Dosya Hatası"), *problem);
        return 1;
    }
    BackupWindow w(home);
    w.show();
    return app.exec();
}
