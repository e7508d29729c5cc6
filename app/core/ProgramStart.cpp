/*
 * Provides the start-up steps that programs share: finding the program folder, limiting access to
 * the process's memory, loading Qt's Turkish texts and testing the settings file. They are
 * separate calls that report through their return values, apart from protectSecrets(), which
 * returns nothing.
 */
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace programStart {

namespace {
const QString kHome = QStringLiteral("--home");
}

std::optional<QString> takeHome(QStringList& args, QString* error) {
    std::optional<QString> found;
    // The index moves on only past arguments that stay, because a removal brings the next one to
    // the same place. From "a --home /x --home=/y" the list keeps "a" and the result is /y.
    for (int i = 0; i < args.size();) {
        if (args[i] == kHome) {
            if (i + 1 >= args.size() || args[i + 1].isEmpty()) {
                if (error) *error = QStringLiteral("--home seçeneğinden sonra program klasörü yazılmalı");
                // An empty folder argument is removed with its option; an option at the very end
                // goes alone.
                args.remove(i, i + 1 < args.size() ? 2 : 1);
                continue;
            }
            found = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(kHome + QLatin1Char('='))) {
            const QString v = args[i].mid(kHome.size() + 1);
            if (v.isEmpty() && error) *error = QStringLiteral("--home seçeneğinden sonra program klasörü yazılmalı");
            if (!v.isEmpty()) found = v;
            args.removeAt(i);
        } else {
            ++i;
        }
    }
    return found;
}

// Works on its own copy of args, so the caller's list still holds the option. One without a folder
// counts as absent here.
Home home(QStringList args, const QString& fallback) {
    return Home::resolve(takeHome(args).value_or(QString()), fallback);
}

QString parentOfProgramFolder() {
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    return dir.path();
}

void protectSecrets() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    // Also keeps other processes of the same user from reading this one's memory.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

bool loadQtTranslations(QCoreApplication& app) {
    // Static because installTranslator() keeps just a pointer, so the translator must outlive this
    // call.
    static QTranslator qt;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qt.load(QStringLiteral("qtbase_tr"), folder)) return false;
    app.installTranslator(&qt);
    return true;
}

std::optional<QString> settingsProblem(const Home& home) {
    const QString path = home.settingsFile();
    const QFileInfo info(path);
    // A missing file is no problem, since IniFile reads it as empty.
    if (!info.exists()) return std::nullopt;
    QFile f(path);
    if (info.isFile() && f.open(QIODevice::ReadOnly)) return std::nullopt;
    // When the path is not a regular file, open() was not tried and f has no reason to give, so a
    // fixed text takes its place.
    return QStringLiteral(
               "Ayar dosyası okunamıyor: %1\n%2\nDosyanın okuma iznini düzeltip programı yeniden "
               "başlatınız.")
        .arg(QDir::toNativeSeparators(path), info.isFile() ? f.errorString() : QStringLiteral("Bu bir dosya değil."));
}

}  // namespace programStart
