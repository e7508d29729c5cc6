// tirvela-cli: the program's work without windows.
//   tirvela-cli [--home DIR] [--user NAME] COMMAND [ARGUMENTS]

#include "Cli.h"

#include "app/core/ProductTexts.h"
#include "app/core/ProgramStart.h"
#include "data/DbError.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <QDir>
#include <QFile>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the registry keeps for a command; its name is the map's key.
struct Entry {
    const char* usage;
    Command::Run run;
    // Read by commandPaints to choose between QGuiApplication and QCoreApplication.
    bool paints = false;
};

std::map<QString, Entry>& registry() {
    // A static inside the function is built on first use, so Command objects constructed before
    // main, in whatever order, find the map ready. Being a std::map, it also lists the commands
    // sorted by name.
    static std::map<QString, Entry> r;
    return r;
}

// The stream is the caller's choice: standard output for --help, standard error after a mistake.
void usage(QTextStream& s) {
    s << "Kullanım: tirvela-cli [--home KLASÖR] [--user AD] KOMUT [ARGÜMANLAR]\n"
         "         tirvela-cli --help | --version | KOMUT --help\n\nKomutlar:\n";
    for (const auto& [name, e] : registry()) s << "  " << name << " " << e.usage << "\n";
    s << "\nOrtam değişkenleri:\n"
         "  TIRVELA_HOME      program klasörü (--home verilmediğinde; o da yoksa programın klasörü)\n"
         "  TIRVELA_PASSWORD  --user ile verilen kullanıcının parolası (yoksa terminalden sorulur)\n"
         "\nÇıkış kodları:\n"
         "  0  işlem tamamlandı\n"
         "  1  işlem reddedildi ya da başarısız oldu\n"
         "  2  hatalı ya da eksik argüman\n"
      << Qt::flush;
}

// Returns the exit code for wrong arguments, so that main can report and leave in one statement.
int badArguments(QTextStream& err, const QString& text) {
    err << text << "\n\n";
    usage(err);
    return 2;
}

}  // namespace

// Registers the command under its name; a second registration of the same name replaces the first.
// Only the pointer to usage is kept, so that text must live as long as the program, as a string
// literal does.
Command::Command(const char* name, const char* usage, Run run, bool paints) {
    registry()[QString::fromLatin1(name)] = {usage, std::move(run), paints};
}

namespace {

// Whether the command the arguments name lays out pages, read before the
// application object exists: the global options come first, then the command.
bool commandPaints(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--home" || a == "--user") {
            // Steps over the option's value, which would otherwise be taken for the command: in
            // "--home DIR CMD" the index goes from 1 to 3 and CMD is looked up.
            ++i;
            continue;
        }
        if (a.startsWith("--")) continue;
        const auto it = registry().find(QString::fromLocal8Bit(a));
        // An unknown command counts as not painting; main reports it later, once the application
        // object exists.
        return it != registry().end() && it->second.paints;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    programStart::protectSecrets();
    // Reports are painted into PDF files without a display; the other commands need
    // no more than the core.
    std::unique_ptr<QCoreApplication> app;
    if (commandPaints(argc, argv)) {
        // A platform already chosen in the environment is kept. The variable has to be set before
        // QGuiApplication is constructed, which loads the platform plugin.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The runtime folder Qt would take without a desktop session, made here so that
        // it says nothing about it.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            const QByteArray runtime = QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(getuid());
            ::mkdir(runtime.constData(), 0700);
            qputenv("XDG_RUNTIME_DIR", runtime);
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Read from Qt, so this needs the application object made above; mid(1) drops the program's
    // name.
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString homeError;
    // The option loop below has no case for --home and would refuse it as unknown, so this has to
    // come first and take it out of args.
    const std::optional<QString> homeOption = programStart::takeHome(args, &homeError);
    if (!homeError.isEmpty()) return badArguments(err, homeError);
    QString user;
    // Global options end at the first argument without "--". From "--user X CMD --json" the loop
    // takes X as the user and stops at CMD, leaving --json for the command.
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString opt = args.takeFirst();
        if (opt == QLatin1String("--user")) {
            if (args.isEmpty())
                return badArguments(err, QStringLiteral("--user seçeneğinden sonra kullanıcı adı yazılmalı"));
            user = args.takeFirst();
        } else if (opt == QLatin1String("--help")) {
            usage(out);
            return 0;
        } else if (opt == QLatin1String("--version")) {
            out << "tirvela-cli " << product::kVersion << " (" << product::kTitle << ")" << Qt::endl;
            return 0;
        } else {
            return badArguments(err, QStringLiteral("Bilinmeyen seçenek: ") + opt);
        }
    }
    if (args.isEmpty()) return badArguments(err, QStringLiteral("Komut gerekli."));
    const QString name = args.takeFirst();
    auto it = registry().find(name);
    if (it == registry().end()) return badArguments(err, QStringLiteral("Bilinmeyen komut: ") + name);
    // Looked for anywhere after the command's name, and answered before the home folder and the
    // settings are touched, so help works without a usable installation.
    if (args.contains(QLatin1String("--help"))) {
        out << "Kullanım: tirvela-cli [--home KLASÖR] [--user AD] " << name << " " << it->second.usage << "\n"
            << "Çıkış kodları: 0 tamamlandı, 1 reddedildi ya da başarısız, 2 hatalı argüman" << Qt::endl;
        return 0;
    }

    const Home home = Home::resolve(homeOption.value_or(QString()), QCoreApplication::applicationDirPath());
    if (const auto problem = programStart::settingsProblem(home)) {
        err << *problem << Qt::endl;
        return 1;
    }
    // By now args holds only what followed the command's name.
    CliContext ctx(home, user, args);
    try {
        const int code = it->second.run(ctx);
        // A missing user counts as an argument mistake, so 2 takes the place of whatever code the
        // command returned.
        return ctx.missingUser() ? 2 : code;
    } catch (const db::DbError& e) {
        ctx.err << e.message() << Qt::endl;
        return 1;
    }
}
