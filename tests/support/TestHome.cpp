#include "TestHome.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

QString serverPrefix() { return qEnvironmentVariable("TIRVELA_TEST_SERVER"); }

}  // namespace

bool TestHome::serverMode() { return !serverPrefix().isEmpty(); }

TestHome::TestHome(bool withDatabase) : home_(QString()) {
    // Through a server the folder stays until the test run's temporary folder goes
    // (scripts/test removes it): a new test's database file must never take the place
    // (the inode) of one the server may still be closing.
    if (serverMode()) dir_.setAutoRemove(false);
    // The server (another user) must be able to reach the database file.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup);
    home_ = Home(dir_.path());
    for (const char* sub : {"Data", "Temp", "Report", "Transfer", "Yardim"})
        QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
    if (!withDatabase) return;
    const QString file = home_.defaultDatabase();
    if (!QFile::copy(QStringLiteral(TIRVELA_TEST_TEMPLATE), file))
        throw std::runtime_error("cannot copy the template database " TIRVELA_TEST_TEMPLATE);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    connection_ = serverMode() ? serverPrefix() + QLatin1Char('/') + file : file;
    Settings(home_).setText(QStringLiteral("Database"), QStringLiteral("Path"), connection_);
}

db::Connection& TestHome::db() {
    if (!db_) db_ = connect();
    return *db_;
}

std::unique_ptr<db::Connection> TestHome::connect() const { return DatabaseAccess::open(home_); }

int runCli(const QStringList& args, const QByteArray& input, QString* output, const QStringList& extraEnvironment) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : extraEnvironment)
        env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TIRVELA_CLI), args);
    p.write(input);
    p.closeWriteChannel();
    const bool finished = p.waitForFinished(120000);
    QString text = QString::fromUtf8(p.readAll());
    const bool crashed = p.exitStatus() == QProcess::CrashExit;
    if (!finished || crashed) {
        // Shown even where the test keeps no output: which call ended how, and what it printed.
        text += finished ? QStringLiteral("\n[tirvela-cli ended by signal %1]").arg(p.exitCode())
                         : QStringLiteral("\n[tirvela-cli did not end within 120 s]");
        std::fprintf(stderr, "runCli %s:\n%s\n", qPrintable(args.join(QLatin1Char(' '))), qPrintable(text));
    }
    if (output) *output = text;
    return finished && !crashed ? p.exitCode() : -1;
}
