// The embedded engine shares a database file between processes: the program, the
// command-line tool and the tools work on one file at once, as through a server.
// This executable runs copies of itself as the other writers.

#include "support/TestHome.h"

#include "data/Connection.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include <unistd.h>

using db::DbError;

namespace {

constexpr int kRowsPerWriter = 300;
const char* const kWriterDatabase = "TIRVELA_SHARED_WRITER_DB";
const char* const kWriterId = "TIRVELA_SHARED_WRITER_ID";
const char* const kWriterHolds = "TIRVELA_SHARED_WRITER_HOLDS";

// Writes kRowsPerWriter rows, each in a transaction of its own, as a separate program would.
void writeRows(db::Connection& c, int writer) {
    for (int n = 0; n < kRowsPerWriter; ++n) {
        db::Transaction tr = c.begin();
        c.statement(QStringLiteral("insert into SHARED_WRITES (WRITER, N) values (?, ?)")).execute(tr, {writer, n});
        tr.commit();
    }
}

// The child's part: runs only when started by the test below.
TEST(SharedEngineWriter, WritesItsRows) {
    if (!qEnvironmentVariableIsSet(kWriterDatabase)) GTEST_SKIP() << "started by SharedEngine tests only";
    auto c = db::Connection::open({qEnvironmentVariable(kWriterDatabase)});
    if (qEnvironmentVariableIsSet(kWriterHolds)) {
        // Holds the database open until the test closes our standard input.
        std::fputs("HOLDING\n", stdout);
        std::fflush(stdout);
        while (std::getchar() != EOF) {}
        return;
    }
    writeRows(*c, qEnvironmentVariableIntValue(kWriterId));
}

// Starts this executable as a writer of the database with the given extra environment.
std::unique_ptr<QProcess> startWriter(const QString& database, const QStringList& environment) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kWriterDatabase), database);
    for (const QString& kv : environment)
        env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
             {QStringLiteral("--gtest_filter=SharedEngineWriter.WritesItsRows")});
    return p;
}

TEST(SharedEngine, ProcessesWriteOneFileAtOnceAndNothingIsLost) {
    if (TestHome::serverMode()) GTEST_SKIP() << "the embedded engine's sharing; a server shares by itself";
    if (qEnvironmentVariableIsSet(kWriterDatabase)) GTEST_SKIP();
    TestHome t;
    db::Connection& mine = t.db();  // held open throughout, as the open program holds it
    mine.execute(QStringLiteral("create table SHARED_WRITES (WRITER integer not null, N integer not null)"));

    std::vector<std::unique_ptr<QProcess>> writers;
    for (int id = 1; id <= 2; ++id) {
        writers.push_back(
            startWriter(t.connectionString(), {QStringLiteral("%1=%2").arg(QLatin1String(kWriterId)).arg(id)}));
        ASSERT_TRUE(writers.back()->waitForStarted(10000));
    }
    // This process writes at the same time as the two others.
    writeRows(mine, 0);
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        const QString out = QString::fromUtf8(p->readAll());
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("SKIPPED"))) << out.toStdString();
    }

    const auto rows = mine.select(QStringLiteral(
        "select WRITER, count(*) as C, count(distinct N) as D from SHARED_WRITES group by WRITER order by WRITER"));
    ASSERT_EQ(rows.size(), 3u);
    for (int id = 0; id < 3; ++id) {
        EXPECT_EQ(rows[size_t(id)].integer("WRITER"), id);
        EXPECT_EQ(rows[size_t(id)].integer("C"), kRowsPerWriter);
        EXPECT_EQ(rows[size_t(id)].integer("D"), kRowsPerWriter);
    }
}

TEST(SharedEngine, TheCommandLineToolOpensTheDatabaseTheProgramHoldsOpen) {
    if (TestHome::serverMode()) GTEST_SKIP() << "the embedded engine's sharing; a server shares by itself";
    if (qEnvironmentVariableIsSet(kWriterDatabase)) GTEST_SKIP();
    TestHome t;
    db::Connection& program = t.db();
    program.execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {41, "Paylaşılan"});
    QString output;
    const int code = runCli({QStringLiteral("--home"), t.home().root(), QStringLiteral("--user"),
                             QStringLiteral("ADMIN"), QStringLiteral("check")},
                            {}, &output, {QStringLiteral("TIRVELA_PASSWORD=") + TestHome::adminPassword()});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("incompatible"))) << output.toStdString();
}

// A database that cannot be opened or created tells why, so that the user can be told
// what to do: another engine holds it, it is no database, or the place is read-only.
TEST(OpenFailures, EachCauseIsToldApart) {
    if (TestHome::serverMode()) GTEST_SKIP() << "files opened by the embedded engine";
    if (qEnvironmentVariableIsSet(kWriterDatabase)) GTEST_SKIP();
    using Cause = DbError::Cause;
    TestHome t;
    auto causeOf = [](auto&& attempt) {
        try {
            attempt();
        } catch (const DbError& e) {
            return e.cause();
        }
        ADD_FAILURE() << "no error";
        return Cause::Other;
    };
    auto fileWith = [&](const char* name, const QByteArray& bytes) {
        const QString path = t.path(QStringLiteral("Data/") + QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const QString text = fileWith("text.gdb", QByteArray(20000, 'x'));
    const QString empty = fileWith("empty.gdb", {});
    EXPECT_EQ(causeOf([&] { db::Connection::open({text}); }), Cause::NotADatabase);
    EXPECT_EQ(causeOf([&] { db::Connection::open({empty}); }), Cause::NotADatabase);
    // Nobody may create files in /sys, not even root.
    EXPECT_EQ(causeOf([&] { db::Connection::create({QStringLiteral("/sys/kernel/tirvela-test.gdb")}); }),
              Cause::NoWriteAccess);
    if (getuid() != 0) {  // root may write to any file
        const QString readOnly = t.path(QStringLiteral("Data/readonly.gdb"));
        ASSERT_TRUE(QFile::copy(t.connectionString(), readOnly));
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
        EXPECT_EQ(causeOf([&] { db::Connection::open({readOnly}); }), Cause::NoWriteAccess);
    }
    EXPECT_EQ(causeOf([&] { t.db().execute(QStringLiteral("insert into NO_SUCH_TABLE values (1)")); }), Cause::Other);
    EXPECT_EQ(causeOf([&] { db::Connection::open({t.path(QStringLiteral("Data/missing.gdb"))}); }), Cause::Other);

    // An engine in the installed default mode (as an older program or isql would run it)
    // holds the file for itself.
    const QString held = t.path(QStringLiteral("Data/held.gdb"));
    ASSERT_TRUE(QFile::copy(t.connectionString(), held));
    auto holder = startWriter(held, {QStringLiteral("%1=1").arg(QLatin1String(kWriterHolds)),
                                     QStringLiteral("FIREBIRD=" TIRVELA_FIREBIRD_ROOT)});
    QByteArray said;
    while (!said.contains("HOLDING") && holder->waitForReadyRead(20000)) said += holder->readAll();
    ASSERT_TRUE(said.contains("HOLDING")) << said.toStdString();
    EXPECT_EQ(causeOf([&] { db::Connection::open({held}); }), Cause::HeldByAnotherEngine);
    holder->closeWriteChannel();
    if (!holder->waitForFinished(60000)) {
        holder->kill();
        holder->waitForFinished(10000);
    }
}

// Our own engines with another lock folder (another user account's) would share the
// file without knowing of each other: the second is refused, and once the first has
// gone the file opens again.
TEST(OpenFailures, EnginesOfAnotherLockFolderDoNotShareTheFile) {
    if (TestHome::serverMode()) GTEST_SKIP() << "files opened by the embedded engine";
    if (qEnvironmentVariableIsSet(kWriterDatabase)) GTEST_SKIP();
    TestHome t;
    QTemporaryDir otherLocks;
    auto holder = startWriter(t.connectionString(), {QStringLiteral("%1=1").arg(QLatin1String(kWriterHolds)),
                                                     QStringLiteral("FIREBIRD_LOCK=") + otherLocks.path()});
    QByteArray said;
    while (!said.contains("HOLDING") && holder->waitForReadyRead(20000)) said += holder->readAll();
    ASSERT_TRUE(said.contains("HOLDING")) << said.toStdString();
    try {
        db::Connection::open({t.connectionString()});
        ADD_FAILURE() << "opened beside an engine of another lock folder";
    } catch (const DbError& e) {
        EXPECT_EQ(e.cause(), DbError::Cause::HeldByAnotherEngine) << e.message().toStdString();
    }
    holder->closeWriteChannel();
    ASSERT_TRUE(holder->waitForFinished(60000));
    EXPECT_NO_THROW(t.db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {42, "Sonra"}));
}

}  // namespace
