// The backup taken when the program closes: file name, service and result.

#include "support/TestHome.h"

#include "app/core/Settings.h"
#include "app/shell/ExitBackup.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The tests take the exit backup in three steps: the file name built from a date, the server
// chosen from the Database settings, and a whole run that leaves a file in Temp. The first two
// only compute from a home folder and its settings, while the run tests use the database fixture
// and pass a fixed date, so the expected file name is known beforehand. Refused settings and
// failed runs are both expected as a db::DbError whose message names the cause.
TEST(ExitBackup, OneFilePerDay) {
    const Home home(QStringLiteral("/opt/tirvela"));
    EXPECT_EQ(ExitBackup::fileFor(home, QDate(2026, 3, 5)), "/opt/tirvela/Temp/_05032026.gbk");
    EXPECT_EQ(ExitBackup::fileFor(home, QDate(2026, 12, 18)), "/opt/tirvela/Temp/_18122026.gbk");
}

TEST(ExitBackup, TheServiceTheSettingsName) {
    struct Case {
        const char* what;
        std::optional<int> serverStatus, protocol;
        const char* server;
        const char* path;        // Database/Path; nullptr: the default local file
        QString expectedServer;  // "" embedded; "!" refused
    };
    // Protocol counts only once the target is remote: Protocol 2 with status 0 still gives the
    // embedded "", but with status 1 it is refused.
    const Case cases[] = {
        {"local, whatever Server holds", 0, 0, "faraway", nullptr, ""},
        {"local with an SPX server named", 0, 2, "faraway", "dbhost:/x.gdb", ""},
        {"remote over TCP/IP", 1, 0, "dbhost/3051", nullptr, "dbhost/3051"},
        {"no status: a local file stays local", std::nullopt, std::nullopt, nullptr, nullptr, ""},
        {"no status: a server path goes to Server", std::nullopt, std::nullopt, nullptr, "dbhost:/x.gdb", "SERVER"},
        {"the status written as -1 is remote", -1, 0, nullptr, nullptr, "SERVER"},
        {"named pipe", -1, 1, "dbhost", nullptr, "!"},
        {"SPX", 1, 2, "dbhost", nullptr, "!"},
        {"unknown protocol", 1, 7, "dbhost", nullptr, "!"},
    };
    for (const Case& c : cases) {
        TestHome t(false);
        const Settings s(t.home());
        // A key is written only when the case supplies it, so nullopt and nullptr test a missing
        // key, not a 0 or an empty text.
        if (c.serverStatus) s.setInteger("Database", "ServerStatus", *c.serverStatus);
        if (c.protocol) s.setInteger("Database", "Protocol", *c.protocol);
        if (c.server) s.setText("Database", "Server", QString::fromLatin1(c.server));
        if (c.path) s.setText("Database", "Path", QString::fromLatin1(c.path));
        if (c.expectedServer == "!") {
            try {
                ExitBackup::serviceTarget(t.home());
                // Reached only when serviceTarget returns, so a protocol accepted by mistake fails
                // the case.
                ADD_FAILURE() << c.what << ": accepted";
            } catch (const db::DbError& e) {
                EXPECT_TRUE(e.message().contains("Protocol=0")) << c.what;
            }
            continue;
        }
        EXPECT_EQ(ExitBackup::serviceTarget(t.home()).server, c.expectedServer) << c.what;
    }
}

class ExitBackupRun : public DatabaseTest {
protected:
    void SetUp() override {
        if (TestHome::serverMode()) GTEST_SKIP() << "the exit backup of a local database runs in this process";
    }
};

TEST_F(ExitBackupRun, BacksUpTheFolderIntoTheDaysFile) {
    ExitBackup::run(t.home(), QDate(2026, 3, 5));
    const QFileInfo first(t.path("Temp/_05032026.gbk"));
    ASSERT_TRUE(first.exists());
    // An empty file would also exist, so the size is checked too.
    EXPECT_GT(first.size(), 0);
    // A second exit on the same day takes the same name again.
    ExitBackup::run(t.home(), QDate(2026, 3, 5));
    EXPECT_TRUE(QFileInfo::exists(t.path("Temp/_05032026.gbk")));
}

TEST_F(ExitBackupRun, WithoutFolderTheOpenedFileIsTakenUp) {
    const QString moved = t.path("Data/Moved.gdb");
    // The copy comes before the removal, and afterwards only Database/Path leads to a database; a
    // run that still used the default file would find none.
    ASSERT_TRUE(QFile::copy(t.home().defaultDatabase(), moved));
    QFile::remove(t.home().defaultDatabase());
    Settings(t.home()).setText("Database", "Path", moved);
    ExitBackup::run(t.home(), QDate(2026, 3, 5));
    // QFileInfo reports size 0 for a missing file, so this one check covers existence as well.
    EXPECT_GT(QFileInfo(t.path("Temp/_05032026.gbk")).size(), 0);
}

TEST_F(ExitBackupRun, AWrongFolderGivesTheServersMessage) {
    // Nothing exists under this name, and the message must repeat it so the user can see which
    // setting is wrong.
    Settings(t.home()).setText("Database", "Folder", t.path("Data/Elsewhere.gdb"));
    try {
        ExitBackup::run(t.home(), QDate(2026, 3, 5));
        ADD_FAILURE() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("Elsewhere.gdb")) << e.message().toStdString();
    }
}

}  // namespace
