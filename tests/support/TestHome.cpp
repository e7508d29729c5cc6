#include "TestHome.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

QString serverPrefix() { return qEnvironmentVariable("TIRVELA_TEST_SERVER"); }

}  // namespace

bool TestHome::serverMode() { return !serverPrefix().isEmpty(); }

TestHome::TestHome(bool withDatabase) : home_(QString()) {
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
    p.waitForFinished(120000);
    if (output) *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
