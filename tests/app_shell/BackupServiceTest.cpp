// Backup and restore through the database services, checked by restoring the file
// and comparing the data.

#include "support/TestHome.h"

#include "data/BackupService.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The service that serves the test's database: the embedded engine, or the test server.
db::ServiceTarget serviceFor() {
    db::ServiceTarget t;
    const QString server = qEnvironmentVariable("TIRVELA_TEST_SERVER");
    if (server.isEmpty()) return t;
    // "inet://127.0.0.1:3055" -> "127.0.0.1/3055"
    const auto m = QRegularExpression(QStringLiteral("^inet://([^:/]+)(?::(\\d+))?")).match(server);
    t.server = m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + QLatin1Char('/') + m.captured(2);
    t.password = qEnvironmentVariable("ISC_PASSWORD");
    return t;
}

// The rows that must survive a backup and restore, as one text.
QString dataOf(db::Connection& c) {
    QString out;
    for (const db::Row& r : c.select(QStringLiteral("select KAD, USERNAME, PASS, SGBA from KULLANICI order by KAD")))
        out += r.text("KAD") + '|' + r.text("USERNAME") + '|' + r.text("PASS") + '|' + r.text("SGBA") + '\n';
    for (const db::Row& r : c.select(QStringLiteral("select PKNO, GTARIH, GDAKIKA from GIRCIK order by PKNO")))
        out += r.text("PKNO") + '|' + r.date("GTARIH").toString(Qt::ISODate) + '|' + r.text("GDAKIKA") + '\n';
    out += c.selectOne(QStringLiteral("select count(*) as N from ILILCE"))->text("N");
    return out;
}

class BackupServiceTest : public DatabaseTest {
protected:
    void SetUp() override {
        db().execute(QStringLiteral("insert into KULLANICI (KAD, USERNAME, PASS, SGBA) values (?, ?, ?, ?)"),
                     {"AYŞE", "Ayşe Gül", "hash", -1});
        db().execute(QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA) values (1, '00012', ?, 485)"),
                     {QDate(2026, 3, 5)});
    }
    // A database file next to the test's own (the test server sees the same files).
    QString databaseNamed(const QString& file) { return t.path(QStringLiteral("Data/") + file); }
    // Opens a restored file the way the test's own database is opened.
    std::unique_ptr<db::Connection> open(const QString& file) {
        const QString server = qEnvironmentVariable("TIRVELA_TEST_SERVER");
        return db::Connection::open({server.isEmpty() ? file : server + QLatin1Char('/') + file,
                                     QStringLiteral("SYSDBA"), qEnvironmentVariable("ISC_PASSWORD")});
    }
    QString database() { return t.home().defaultDatabase(); }
    db::BackupService service{serviceFor()};
};

TEST_F(BackupServiceTest, RestoreGivesTheSameData) {
    const QString gbk = t.path("Temp/_05032026.gbk");
    QStringList lines;
    service.backup(database(), gbk, {.skipGarbageCollection = true}, [&](const QString& l) { lines << l; });
    ASSERT_GT(QFileInfo(gbk).size(), 0);
    EXPECT_FALSE(lines.isEmpty());  // the verbose report came through

    const QString copy = databaseNamed("Restored.gdb");
    service.restore(gbk, copy);
    EXPECT_EQ(dataOf(*open(copy)), dataOf(db()));
}

TEST_F(BackupServiceTest, GbakRestoresOurFile) {
    if (TestHome::serverMode()) GTEST_SKIP() << "gbak runs on the embedded engine here";
    const QString gbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    if (gbak.isEmpty()) GTEST_SKIP() << "gbak is not installed";
    const QString gbk = t.path("Temp/x.gbk");
    service.backup(database(), gbk, {.skipGarbageCollection = true});  // without a progress report
    const QString copy = t.path("Data/ByGbak.gdb");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(gbak, {"-c", gbk, copy, "-user", "SYSDBA"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    auto restored = db::Connection::open({copy});
    EXPECT_EQ(dataOf(*restored), dataOf(db()));
}

TEST_F(BackupServiceTest, ASecondBackupReplacesTheFile) {
    const QString gbk = t.path("Temp/same.gbk");
    service.backup(database(), gbk);
    db().execute(QStringLiteral("insert into KULLANICI (KAD, PASS) values ('LATER', 'x')"));
    service.backup(database(), gbk);
    const QString copy = databaseNamed("Second.gdb");
    service.restore(gbk, copy);
    EXPECT_TRUE(open(copy)->selectOne(QStringLiteral("select KAD from KULLANICI where KAD = 'LATER'")).has_value());
}

TEST_F(BackupServiceTest, FailuresCarryTheServersMessage) {
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* messagePart;
    };
    const QString gbk = t.path("Temp/ok.gbk");
    service.backup(database(), gbk);
    const std::vector<Case> cases = {
        {"backup of a missing database", [&] { service.backup(t.path("Data/Missing.gdb"), t.path("Temp/m.gbk")); },
         "Missing.gdb"},
        {"backup into a missing folder", [&] { service.backup(database(), t.path("NoSuchFolder/x.gbk")); },
         "NoSuchFolder"},
        {"restore over an existing database", [&] { service.restore(gbk, database()); }, "Database.gdb"},
        {"restore of a missing file", [&] { service.restore(t.path("Temp/none.gbk"), databaseNamed("N.gdb")); },
         "none.gbk"},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.messagePart))) << c.what << ": " << e.message().toStdString();
        }
    }
    // The database refused to be overwritten is still whole.
    EXPECT_TRUE(db().selectOne(QStringLiteral("select KAD from KULLANICI where KAD = 'AYŞE'")).has_value());
}

TEST_F(BackupServiceTest, RestoreWithReplaceOverwrites) {
    const QString gbk = t.path("Temp/r.gbk");
    service.backup(database(), gbk);
    const QString copy = databaseNamed("Replaced.gdb");
    service.restore(gbk, copy);
    open(copy)->execute(QStringLiteral("delete from GIRCIK"));
    service.restore(gbk, copy, {.replace = true});
    EXPECT_EQ(dataOf(*open(copy)), dataOf(db()));
}

TEST(BackupService, AnUnreachableServerIsReported) {
    db::BackupService s({.server = QStringLiteral("127.0.0.1/1"), .password = QStringLiteral("x")});
    try {
        s.backup(QStringLiteral("/tmp/x.gdb"), QStringLiteral("/tmp/x.gbk"));
        ADD_FAILURE() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("127.0.0.1/1:service_mgr"))) << e.message().toStdString();
    }
}

}  // namespace
