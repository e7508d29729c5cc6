// Backup and restore through the database services, checked by restoring the file
// and comparing the data.

#include "support/TestHome.h"

#include "data/BackupService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The service that serves the test's database: the embedded engine, or the test server.
db::ServiceTarget serviceFor() {
    db::ServiceTarget t;
    const QString server = qEnvironmentVariable("TIRVELA_TEST_SERVER");
    // Without a test server the target keeps its default values, which stand for the embedded
    // engine.
    if (server.isEmpty()) return t;
    // "inet://127.0.0.1:3055" -> "127.0.0.1/3055"
    const auto m = QRegularExpression(QStringLiteral("^inet://([^:/]+)(?::(\\d+))?")).match(server);
    // The port is optional in the address. Without one, the second capture is empty and the host
    // stands alone, with no slash.
    t.server = m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + QLatin1Char('/') + m.captured(2);
    t.password = qEnvironmentVariable("ISC_PASSWORD");
    return t;
}

// The rows that must survive a backup and restore, as one text.
QString dataOf(db::Connection& c) {
    QString out;
    // The fixed order makes the texts of two databases comparable, since a restore need not return
    // rows in their old order.
    for (const db::Row& r : c.select(QStringLiteral("select KAD, USERNAME, PASS, SGBA from KULLANICI order by KAD")))
        out += r.text("KAD") + '|' + r.text("USERNAME") + '|' + r.text("PASS") + '|' + r.text("SGBA") + '\n';
    for (const db::Row& r : c.select(QStringLiteral("select PKNO, GTARIH, GDAKIKA from GIRCIK order by PKNO")))
        out += r.text("PKNO") + '|' + r.date("GTARIH").toString(Qt::ISODate) + '|' + r.text("GDAKIKA") + '\n';
    // Of this table only the number of rows is compared, not their contents.
    out += c.selectOne(QStringLiteral("select count(*) as N from ILILCE"))->text("N");
    return out;
}

// Gives every test a database with known rows and a BackupService aimed at the engine that holds
// it. The usual path is to back up database() to a file, restore that under a name from
// databaseNamed(), open() the result and compare it through dataOf().
class BackupServiceTest : public DatabaseTest {
protected:
    void SetUp() override {
        // These rows bring Turkish letters, a negative number, a date and a number with leading
        // zeros into the comparison.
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
    // The connection to the copy is a temporary that lives until the end of this statement, so it
    // is closed again before the test ends.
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
    // Error output is merged in, so a failed exit code below is shown together with gbak's own
    // message.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(gbak, {"-c", gbk, copy, "-user", "SYSDBA"});
    // False here means that gbak did not start or took longer than 60 seconds.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    auto restored = db::Connection::open({copy, QStringLiteral("SYSDBA"), QString()});
    EXPECT_EQ(dataOf(*restored), dataOf(db()));
}

TEST_F(BackupServiceTest, ASecondBackupReplacesTheFile) {
    const QString gbk = t.path("Temp/same.gbk");
    service.backup(database(), gbk);
    // Only the second backup can hold this row, so finding it after the restore shows that the
    // first file was replaced.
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
    // A good backup is needed, so that restoring over an existing database fails because of the
    // target and not because of the source.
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
            // Each message must contain the name of the file or folder at fault, so the user can
            // tell which side failed.
            EXPECT_TRUE(e.message().contains(QLatin1String(c.messagePart)))
                << c.what << ": " << e.message().toStdString();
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

// A backup file cut off at a point: every restore of it fails, leaves nothing beside
// the target, and never replaces the database it was to replace.
TEST_F(BackupServiceTest, ATruncatedBackupNeverRestores) {
    // The numbers start at 10 to stay clear of row 1 from SetUp. The rows give the backup more
    // data in which a cut can fall.
    for (int i = 0; i < 300; ++i)
        db().execute(QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA) values (?, '00077', ?, ?)"),
                     {i + 10, QDate(2026, 1, 1).addDays(i), 400 + i});
    const QString gbk = t.path("Temp/full.gbk");
    service.backup(database(), gbk);
    QFile full(gbk);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QByteArray bytes = full.readAll();
    const QString good = databaseNamed("Good.gdb");
    service.restore(gbk, good);
    // This snapshot is what the good database must still hold after every failed attempt to
    // replace it.
    const QString before = dataOf(*open(good));
    // The cuts run from just after the start to just before the end, because a file that is nearly
    // complete must fail as well.
    for (const double cut : {0.02, 0.3, 0.6, 0.97}) {
        const QString cutFile = t.path(QStringLiteral("Temp/cut%1.gbk").arg(int(cut * 100)));
        QFile f(cutFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.left(qsizetype(bytes.size() * cut)));
        f.close();
        for (const bool replace : {false, true}) {
            // With replace the target is the good database, without it a new name that does not
            // exist yet.
            const QString target = replace ? good : databaseNamed(QStringLiteral("New%1.gdb").arg(int(cut * 100)));
            // The capture must be ended by GetCapturedStdout on each pass, before the next one
            // starts. It works on the file descriptor, so output written by the engine's library
            // is caught as well.
            testing::internal::CaptureStdout();
            try {
                service.restore(cutFile, target, {.replace = replace});
                ADD_FAILURE() << cut << ": restored";
            } catch (const db::DbError& e) {
                // The text may come from the program or the engine. "ncomplete" leaves out the
                // first letter so that both spellings with a capital and a small i match.
                EXPECT_TRUE(e.message().contains("tamamlanmadı") || e.message().contains("ncomplete") ||
                            e.message().contains("ERROR", Qt::CaseInsensitive))
                    << cut << ": " << e.message().toStdString();
            }
            // The engine's "Press return to reopen that file" never reaches the terminal.
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << cut;
            // One check for both cases: the database to be replaced must still exist, and a new
            // target must not have appeared.
            EXPECT_EQ(QFileInfo::exists(target), replace) << cut;
        }
        // Opening the database again also shows that it can still be attached, not just that its
        // file is there.
        EXPECT_EQ(dataOf(*open(good)), before) << cut;
    }
    // Nothing half-written is left beside the databases.
    EXPECT_EQ(QDir(t.path("Data")).entryList({"*yukleniyor*"}, QDir::Files), QStringList());
}

TEST_F(BackupServiceTest, ABackupTakesItsNameOnlyWhenComplete) {
    const QString gbk = t.path("Temp/day.gbk");
    service.backup(database(), gbk);
    // The bytes of the first backup are kept for comparison. If the file cannot be opened the
    // result is empty, and the assertion below stops the test.
    const QByteArray first = [&] {
        QFile f(gbk);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(first.isEmpty());
    // While the service writes, the day's file is still the previous backup.
    db().execute(QStringLiteral("insert into KULLANICI (KAD, PASS) values ('SONRA', 'x')"));
    bool checked = false;
    service.backup(database(), gbk, {}, [&](const QString&) {
        // The callback runs for every report line, but one look at the file is enough, at the
        // first line while the backup is still under way.
        if (checked) return;
        checked = true;
        QFile f(gbk);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The old content must still be there, byte for byte, which holds only if the new backup
        // grows under another name.
        EXPECT_EQ(f.readAll(), first);
    });
    // Without this, a backup that reported nothing would pass with the file never having been
    // looked at.
    EXPECT_TRUE(checked);
    const QString copy = databaseNamed("Later.gdb");
    service.restore(gbk, copy);
    // The new row shows that the finished backup did take over the name in the end.
    EXPECT_TRUE(open(copy)->selectOne(QStringLiteral("select KAD from KULLANICI where KAD = 'SONRA'")).has_value());
    // A failed backup leaves the good file as it was, and no part file.
    EXPECT_THROW(service.backup(t.path("Data/Missing.gdb"), gbk), db::DbError);
    QFile f(gbk);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GT(f.size(), 0);
    // Files with this mark in their name are backups still being written. None may remain after a
    // success or after a failure.
    EXPECT_EQ(QDir(t.path("Temp")).entryList({"*yaziliyor*"}, QDir::Files), QStringList());
}

TEST_F(BackupServiceTest, PageSizeAndPageBuffers) {
    const QString gbk = t.path("Temp/p.gbk");
    service.backup(database(), gbk);
    // The engine's smallest page is 4096 bytes: smaller sizes are raised to it.
    for (const auto& [pageSize, expected] : {std::pair{1024, 4096}, {8192, 8192}, {4096, 4096}}) {
        const QString copy = databaseNamed(QStringLiteral("Page%1.gdb").arg(pageSize));
        service.restore(gbk, copy, {.pageSize = pageSize, .pageBuffers = 0});
        auto c = open(copy);
        // The size is read from the database itself, not from the options that were passed in.
        EXPECT_EQ(c->selectOne(QStringLiteral("select MON$PAGE_SIZE as P from MON$DATABASE"))->integer("P"), expected);
        EXPECT_EQ(dataOf(*c), dataOf(db()));
    }
}

TEST_F(BackupServiceTest, ADatabaseInUseIsNotReplaced) {
    const QString gbk = t.path("Temp/u.gbk");
    service.backup(database(), gbk);
    const QString copy = databaseNamed("InUse.gdb");
    service.restore(gbk, copy);
    // This open connection is what makes the database count as in use for the restore below.
    auto holder = open(copy);
    // The row is not in the backup, so it tells the present database apart from a restored one.
    holder->execute(QStringLiteral("insert into KULLANICI (KAD, PASS) values ('TUTAN', 'x')"));
    try {
        service.restore(gbk, copy, {.replace = true});
        ADD_FAILURE() << "replaced a database in use";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("kullanılıyor")) << e.message().toStdString();
    }
    // The refused restore must leave the connection working and its data in place.
    EXPECT_TRUE(holder->selectOne(QStringLiteral("select KAD from KULLANICI where KAD = 'TUTAN'")).has_value());
    // Closing the connection is the only change before the same restore is tried again, and now it
    // must succeed.
    holder.reset();
    service.restore(gbk, copy, {.replace = true});
    // The row is gone, since the database now holds the state of the backup.
    EXPECT_FALSE(open(copy)->selectOne(QStringLiteral("select KAD from KULLANICI where KAD = 'TUTAN'")).has_value());
}

// A server whose disks are not this machine's (reached here by an address of its
// own): nothing is renamed, a cut-off backup still never restores, and a good one
// still replaces the database.
TEST_F(BackupServiceTest, AServerOnAnotherMachine) {
    if (!TestHome::serverMode()) GTEST_SKIP() << "through a server";
    db::ServiceTarget far = serviceFor();
    // section('/', 1) keeps what follows the first slash, so "host/3055" gives the port 3055. The
    // same server is reached under another host address.
    far.server = QStringLiteral("0.0.0.0/") + far.server.section('/', 1);
    const db::BackupService remote(far);
    const QString gbk = t.path("Temp/far.gbk");
    remote.backup(database(), gbk);
    QFile full(gbk);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QByteArray bytes = full.readAll();
    const QString copy = databaseNamed("Far.gdb");
    remote.restore(gbk, copy);
    const QString before = dataOf(*open(copy));
    QFile cut(t.path("Temp/farcut.gbk"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Half of the file is enough to look like a backup at the start while its end is missing.
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    EXPECT_THROW(remote.restore(t.path("Temp/farcut.gbk"), copy, {.replace = true}), db::DbError);
    EXPECT_EQ(dataOf(*open(copy)), before);
    EXPECT_EQ(QDir(t.path("Data")).entryList({"*yukleniyor*"}, QDir::Files), QStringList());
    // The rows are deleted first. Otherwise the comparison at the end would pass even if the
    // restore had done nothing.
    open(copy)->execute(QStringLiteral("delete from GIRCIK"));
    remote.restore(gbk, copy, {.replace = true});
    EXPECT_EQ(dataOf(*open(copy)), before);
}

TEST(BackupService, AnUnreachableServerIsReported) {
    // Nothing is expected to listen on port 1, so the connection to the service fails before
    // either file matters.
    db::BackupService s({.server = QStringLiteral("127.0.0.1/1"), .password = QStringLiteral("x")});
    try {
        s.backup(QStringLiteral("/tmp/x.gdb"), QStringLiteral("/tmp/x.gbk"));
        ADD_FAILURE() << "no error";
    } catch (const db::DbError& e) {
        // The message must name the server together with the service that was asked for, so that a
        // wrong server setting can be recognised.
        EXPECT_TRUE(e.message().contains(QLatin1String("127.0.0.1/1:service_mgr"))) << e.message().toStdString();
    }
}

}  // namespace
