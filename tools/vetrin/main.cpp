// vetrin: the database-path program, in the data/ folder below the main program.
// The program folder is TIRVELA_HOME (set by the main program), else the parent of
// this program's folder.

#include "DatabasePathWindow.h"

#include "app/core/ProductTexts.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(product::kTitle);
    const QStringList args = app.arguments();
    const int i = args.indexOf(QStringLiteral("--home"));
    QDir parent(QCoreApplication::applicationDirPath());
    parent.cdUp();
    DatabasePathWindow w(Home::resolve(i >= 0 ? args.value(i + 1) : QString(), parent.path()));
    w.show();
    return app.exec();
}
