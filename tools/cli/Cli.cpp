/*
 * Gives a command its arguments, its two output streams and, on request, a logged-in database. A
 * command takes its options and flags out of the shared argument list first and then asks whether
 * anything is left, so an unknown word can be refused before work starts. The login opens the
 * database, gets the password from the environment or standard input, and keeps the connection in
 * the context, which owns it.
 */
#include "Cli.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Secret.h"
#include "app/core/Users.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <termios.h>
#include <unistd.h>

CliContext::CliContext(Home home, QString user, QStringList args)
    : out(stdout), err(stderr), home_(std::move(home)), user_(std::move(user)), args_(std::move(args)) {}

// An option standing last has no value and stays in the list, as does a second use of the same
// option after one call, so noArgumentsLeft() reports both.
QString CliContext::takeOption(const QString& name) {
    const int i = int(args_.indexOf(name));
    if (i < 0 || i + 1 >= args_.size()) return {};
    const QString v = args_[i + 1];
    args_.remove(i, 2);
    return v;
}

bool CliContext::takeFlag(const QString& name) { return args_.removeAll(name) > 0; }

bool CliContext::noArgumentsLeft() {
    if (args_.isEmpty()) return true;
    err << "Bilinmeyen argüman: " << args_.join(QLatin1Char(' ')) << Qt::endl;
    return false;
}

QString readSecret(const QString& prompt) {
    QTextStream err(stderr);
    const bool tty = isatty(STDIN_FILENO);
    termios old{};
    if (tty) {
        err << prompt << Qt::flush;
        tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // A line longer than 1023 bytes is cut there; end of input gives an empty text.
    char buf[1024];
    QString line;
    if (std::fgets(buf, sizeof buf, stdin)) line = QString::fromUtf8(buf);
    std::memset(buf, 0, sizeof buf);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        err << Qt::endl;
    }
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return line;
}

QString userPassword() {
    static const char kVariable[] = "TIRVELA_PASSWORD";
    char* given = std::getenv(kVariable);
    if (!given) return readSecret(QStringLiteral("Parola: "));
    QString password = QString::fromLocal8Bit(given);
    // Overwrites the process's own environment text, so it must follow the copy above and precede
    // unsetenv().
    std::memset(given, 0, std::strlen(given));
    unsetenv(kVariable);
    return password;
}

db::Connection* CliContext::login() {
    if (user_.isEmpty()) {
        err << "Kullanıcı adı gerekli: --user AD" << Qt::endl;
        missingUser_ = true;
        return nullptr;
    }
    try {
        db_ = DatabaseAccess::open(home_);
    } catch (const db::DbError& e) {
        err << e.message() << Qt::endl;
        return nullptr;
    }
    QString password = userPassword();
    const secret::Wiped wiped(password);
    if (!Users::checkLogin(*db_, user_, password)) {
        err << "Girmiş olduğunuz Kullanıcı Adı veya Parola yanlış." << Qt::endl;
        // Closes the database again, so a refused user leaves no open connection in the context.
        db_.reset();
        return nullptr;
    }
    return db_.get();
}

db::Connection* CliContext::loginWithPermission(const QString& key) {
    db::Connection* db = login();
    if (db && !Users::allowed(*db, user_, key)) {
        err << Users::kRefusalTitle << ": " << Users::kRefusalText << Qt::endl;
        return nullptr;
    }
    return db;
}
