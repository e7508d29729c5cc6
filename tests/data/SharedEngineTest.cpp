// The embedded engine shares a database file between processes: the program, the
// command-line tool and the tools work on one file at once, as through a server.
// This executable runs copies of itself as the other writers.

#include "support/TestHome.h"

#include "data/Connection.h"

#include <QFile>
#include <QProcess>

#include <cstdio>

using db::DbError;

namespace {

constexpr int kRowsPerWriter = 300;
const char* const kWriterDatabase = "TIRVELA_SHARED_WRITER_DB";
const char* const kWriterId = "TIRVELA_SHARED_WRITER_ID";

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
    writeRows(*c, qEnvironmentVariableIntValue(kWriterId));
}

TEST(SharedEngine, ProcessesWriteOneFileAtOnceAndNothingIsLost) {
    if (TestHome::serverMode()) GTEST_SKIP() << "the embedded engine's sharing; a server shares by itself";
    if (qEnvironmentVariableIsSet(kWriterDatabase)) GTEST_SKIP();
    TestHome t;
    db::Connection& mine = t.db();  // held open throughout, as the open program holds it
    mine.execute(QStringLiteral("create table SHARED_WRITES (WRITER integer not null, N integer not null)"));

    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int id = 1; id <= 2; ++id) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kWriterDatabase), t.connectionString());
        env.insert(QString::fromLatin1(kWriterId), QString::number(id));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(self, {QStringLiteral("--gtest_filter=SharedEngineWriter.WritesItsRows")});
        ASSERT_TRUE(p->waitForStarted(10000));
        writers.push_back(std::move(p));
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
    const int code = runCli({QStringLiteral("--home"), t.home().root(), QStringLiteral("--user"), QStringLiteral("ADMIN"),
                             QStringLiteral("check")},
                            {}, &output, {QStringLiteral("TIRVELA_PASSWORD=") + TestHome::adminPassword()});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("incompatible"))) << output.toStdString();
}

}  // namespace
