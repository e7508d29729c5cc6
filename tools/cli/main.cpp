// tirvela-cli: the program's work without windows.
//   tirvela-cli [--home DIR] [--user NAME] COMMAND [ARGUMENTS]

#include "Cli.h"

#include "data/DbError.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>

#include <map>

namespace {

struct Entry {
    const char* usage;
    Command::Run run;
};

std::map<QString, Entry>& registry() {
    static std::map<QString, Entry> r;
    return r;
}

void usage(QTextStream& err) {
    err << "Kullanım: tirvela-cli [--home KLASÖR] [--user AD] KOMUT [ARGÜMANLAR]\n\nKomutlar:\n";
    for (const auto& [name, e] : registry()) err << "  " << name << " " << e.usage << "\n";
    err << Qt::flush;
}

}  // namespace

Command::Command(const char* name, const char* usage, Run run) {
    registry()[QString::fromLatin1(name)] = {usage, std::move(run)};
}

int main(int argc, char** argv) {
    // Reports are painted into PDF files without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString home, user;
    QTextStream err(stderr);
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString opt = args.takeFirst();
        if ((opt == QLatin1String("--home") || opt == QLatin1String("--user")) && !args.isEmpty()) {
            (opt == QLatin1String("--home") ? home : user) = args.takeFirst();
        } else if (opt == QLatin1String("--help")) {
            usage(err);
            return 0;
        } else {
            err << "Bilinmeyen seçenek: " << opt << Qt::endl;
            usage(err);
            return 2;
        }
    }
    if (args.isEmpty()) {
        usage(err);
        return 2;
    }
    const QString name = args.takeFirst();
    auto it = registry().find(name);
    if (it == registry().end()) {
        err << "Bilinmeyen komut: " << name << Qt::endl;
        usage(err);
        return 2;
    }
    CliContext ctx(Home::resolve(home, QCoreApplication::applicationDirPath()), user, args);
    try {
        return it->second.run(ctx);
    } catch (const db::DbError& e) {
        ctx.err << e.message() << Qt::endl;
        return 1;
    }
}
