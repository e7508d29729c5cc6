// tirvela-cli backup and restore, the exit backup, and the tools' own rules: every
// backup restores to a database whose every table has the same rows.

#include "TableRows.h"

#include "app/core/Settings.h"
#include "app/shell/ExitBackup.h"
#include "tools/backup/BackupTool.h"
#include "tools/restore/RestoreTool.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The test's own connections are closed before a program runs: the engine of one
// process may hold the file alone.
class BackupCliTest : public ::testing::Test {
protected:
    // The rows are 50 days from 01.03.2026 to 19.04.2026 with GDAKIKA 480 to 529, and a user with
    // Turkish letters, so a restore that spoils dates or text shows up in the comparison.
    void SetUp() override {
        servicesOfTheTestServer(t);
        auto db = t.connect();
        db->execute(QStringLiteral("insert into KULLANICI (KAD, USERNAME, PASS, SGBA) values (?, ?, ?, ?)"),
                    {"AYŞE", "Ayşe Gül", "hash", -1});
        for (int i = 0; i < 50; ++i)
            db->execute(QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA) values (?, '00012', ?, ?)"),
                        {i + 1, QDate(2026, 3, 1).addDays(i), 480 + i});
        // The snapshot is taken before any backup exists, and the tests compare restored files
        // with it. db ends with this function, which leaves the file free for the programs the
        // tests start.
        expected = allRows(*db);
    }
    TestHome t;
    QString expected;
    // Puts the test's home before the arguments and returns the exit code. The output replaces
    // what out held, so a check on out concerns the latest call alone.
    int cli(const QStringList& args, QString* out = nullptr) {
        QString o;
        const int code = runCli(QStringList{"--home", t.home().root()} + args, {}, &o);
        if (out) *out = o;
        return code;
    }
};

// Three backups, each restored in two ways, give six databases: Cli0 to Cli2 and Tool0 to Tool2.
// The number n keeps the targets apart, because a restore onto an existing file is refused without
// --replace.
TEST_F(BackupCliTest, EveryBackupRestoresTheSameRows) {
    // Three backups: the command line, the backup tool's logic, the exit backup.
    QString out;
    // --quiet still leaves the closing line in the output.
    ASSERT_EQ(cli({"backup", "--to", t.path("Temp/cli.gbk"), "--quiet"}, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("Yedekleme tamamlandı")) << out.toStdString();
    // A backup from the command line also records its time in the settings.
    EXPECT_FALSE(Settings(t.home()).backupLoadDateTime().isEmpty());
    backupTool::run(t.home(), backupTool::backupFile(t.path("Temp"), "arac"));
    ExitBackup::run(t.home(), QDate(2026, 3, 5));
    int n = 0;
    for (const QString& gbk :
         {t.path("Temp/cli.gbk"), t.path("Temp/arac.Gbk"), ExitBackup::fileFor(t.home(), QDate(2026, 3, 5))}) {
        // ... each restored by the command line and by the restore tool's logic.
        const QString byCli = t.path(QStringLiteral("Data/Cli%1.gdb").arg(n));
        // The two restores use different page sizes, 8192 here and 2048 below, and neither may
        // change the rows.
        ASSERT_EQ(cli({"restore", "--from", gbk, "--to", byCli, "--page-size", "8192"}, &out), 0) << out.toStdString();
        EXPECT_EQ(allRows(*openFile(byCli)), expected) << gbk.toStdString();
        const QString byTool = restoreTool::targetFile(t.path("Data"), QStringLiteral("Tool%1").arg(n));
        restoreTool::run(t.home(), gbk, byTool, 2048, false);
        EXPECT_EQ(allRows(*openFile(byTool)), expected) << gbk.toStdString();
        ++n;
    }
}

// The steps build on each other: the first restore creates Copy.gdb, which the later ones find in
// place. 2 means the arguments are wrong, 1 that the work was refused or failed.
TEST_F(BackupCliTest, ExitCodesANightlyJobCanCheck) {
    QString out;
    ASSERT_EQ(cli({"backup", "--to", t.path("Temp/n.gbk")}, &out), 0) << out.toStdString();
    const QString copy = t.path("Data/Copy.gdb");
    ASSERT_EQ(cli({"restore", "--from", t.path("Temp/n.gbk"), "--to", copy}, &out), 0) << out.toStdString();
    // Bad arguments: 2.
    EXPECT_EQ(cli({"backup"}, &out), 2) << out.toStdString();
    EXPECT_EQ(cli({"restore", "--from", t.path("Temp/n.gbk")}, &out), 2) << out.toStdString();
    // 3000 is not one of the page sizes on offer. Copy.gdb already exists here, yet the answer is
    // 2 and not 1, so the arguments are judged before the target is looked at.
    EXPECT_EQ(cli({"restore", "--from", t.path("Temp/n.gbk"), "--to", copy, "--page-size", "3000"}, &out), 2)
        << out.toStdString();
    EXPECT_TRUE(out.contains("--page-size")) << out.toStdString();
    // Refused or failed: 1, and the database in place stays whole.
    EXPECT_EQ(cli({"restore", "--from", t.path("Temp/n.gbk"), "--to", copy}, &out), 1) << out.toStdString();
    EXPECT_TRUE(out.contains("--replace")) << out.toStdString();
    QFile notABackup(t.path("Temp/bad.gbk"));
    ASSERT_TRUE(notABackup.open(QIODevice::WriteOnly));
    notABackup.write(QByteArray(5000, 'z'));
    notABackup.close();
    // --replace is given so that the existing file is not the reason for the refusal; the restore
    // has to fail on the contents of bad.gbk. The next check shows that Copy.gdb kept its rows, so
    // a failed restore must not destroy the old database first.
    EXPECT_EQ(cli({"restore", "--from", t.path("Temp/bad.gbk"), "--to", copy, "--replace"}, &out), 1)
        << out.toStdString();
    EXPECT_EQ(allRows(*openFile(copy)), expected);
    // A missing target folder is an error that names the folder.
    EXPECT_EQ(cli({"backup", "--to", t.path("NoSuchFolder/x.gbk")}, &out), 1) << out.toStdString();
    EXPECT_TRUE(out.contains("NoSuchFolder")) << out.toStdString();
    // Comes last because it really replaces Copy.gdb, which the checks above still need.
    EXPECT_EQ(cli({"restore", "--from", t.path("Temp/n.gbk"), "--to", copy, "--replace", "--quiet"}, &out), 0)
        << out.toStdString();
}

// With ServerStatus 1 the backup goes to the server named in the settings. When that one does not
// answer, the command returns 1, names it in the output and leaves no backup file behind.
TEST(BackupServiceDown, IsReported) {
    TestHome t;
    Settings s(t.home());
    s.setInteger("Database", "ServerStatus", 1);
    s.setText("Database", "Server", "127.0.0.1/1");
    QString out;
    EXPECT_EQ(runCli({"--home", t.home().root(), "backup", "--to", t.path("Temp/x.gbk")}, {}, &out), 1);
    EXPECT_TRUE(out.contains("127.0.0.1/1")) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(t.path("Temp/x.gbk")));
}

TEST(BackupToolRules, FileNamesAndTimes) {
    EXPECT_EQ(backupTool::backupFile("/srv/Yedek", "N"), "/srv/Yedek/N.Gbk");
    EXPECT_EQ(backupTool::backupFile("/", "N"), "/N.Gbk");  // a root gets no second separator
    // A backslash at the end counts as a separator too, whatever system the test runs on.
    EXPECT_EQ(backupTool::backupFile("D:\\", "N"), "D:\\N.Gbk");
    // Day, month and year with leading zeros: 5 March 2026 gives 05032026.
    EXPECT_EQ(backupTool::defaultName(QDate(2026, 3, 5)), "05032026");
    EXPECT_EQ(backupTool::loadDateTimeText(QDateTime(QDate(2026, 3, 5), QTime(14, 5, 9))),
              "05 Mart 2026 Perşembe 14:05:09");
    EXPECT_EQ(restoreTool::targetFile("/srv/Data", "Database"), "/srv/Data/Database.gdb");
    EXPECT_EQ(restoreTool::targetFile("/", "Database"), "/Database.gdb");
    EXPECT_EQ(restoreTool::pageSizes(), QStringList({"1024", "2048", "4096", "8192"}));
}

TEST(RestoreToolRules, ServerstatusMissingIsLocal) {
    TestHome t(false);
    Settings s(t.home());
    s.setText("Database", "Path", "dbhost:/srv/x.gdb");
    s.setText("Database", "Server", "dbhost");
    // The server's name alone does not select it, nor does the host in front of the path: without
    // Serverstatus the target is local, shown by an empty server name.
    EXPECT_EQ(restoreTool::serviceTarget(t.home()).server, "");  // the restore tool's default is 0
    // The key is spelled ServerStatus elsewhere; settings ignore case, so both spellings reach the
    // same value.
    s.setInteger("Database", "Serverstatus", 1);
    EXPECT_EQ(restoreTool::serviceTarget(t.home()).server, "dbhost");
}

}  // namespace
