// tirvela-cli init-db and check, end to end.

#include "support/TestHome.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Settings.h"
#include "app/core/Users.h"

#include <QFile>

namespace {

TEST(Cli, InitDbThenCheck) {
    TestHome t(false);
    const QString home = t.home().root();
    QString out;
    ASSERT_EQ(runCli({"--home", home, "init-db", "--admin-password-stdin"}, "gizli\n", &out), 0) << out.toStdString();
    EXPECT_TRUE(QFile::exists(t.path("Data/Database.gdb")));

    ASSERT_EQ(runCli({"--home", home, "--user", "ADMIN", "check"}, {}, &out, {"TIRVELA_PASSWORD=gizli"}), 0)
        << out.toStdString();
    EXPECT_TRUE(out.contains(t.path("Data/Database.gdb")));
    EXPECT_TRUE(out.contains("Tablo sayısı: 31")) << out.toStdString();
    EXPECT_TRUE(out.contains("3.0")) << out.toStdString();

    // A wrong password is refused; an existing database is not replaced unless asked.
    EXPECT_NE(runCli({"--home", home, "--user", "ADMIN", "check"}, {}, &out, {"TIRVELA_PASSWORD=yanlis"}), 0);
    EXPECT_NE(runCli({"--home", home, "init-db", "--admin-password-stdin"}, "x\n", &out), 0);
    EXPECT_TRUE(out.contains("zaten var")) << out.toStdString();
    EXPECT_EQ(runCli({"--home", home, "init-db", "--admin-password-stdin", "--replace"}, "yeni\n", &out), 0);
    EXPECT_EQ(runCli({"--home", home, "--user", "ADMIN", "check"}, {}, &out, {"TIRVELA_PASSWORD=yeni"}), 0);
}

TEST(Cli, MissingDatabaseIsNotCreatedByCheck) {
    TestHome t(false);
    QString out;
    EXPECT_NE(runCli({"--home", t.home().root(), "--user", "ADMIN", "check"}, {}, &out, {"TIRVELA_PASSWORD=x"}), 0);
    EXPECT_TRUE(out.contains(t.path("Data/Database.gdb"))) << out.toStdString();
    EXPECT_FALSE(QFile::exists(t.path("Data/Database.gdb")));
}

TEST(Cli, EmptyAdminPasswordIsRefused) {
    TestHome t(false);
    QString out;
    EXPECT_NE(runCli({"--home", t.home().root(), "init-db", "--admin-password-stdin"}, "\n", &out), 0);
    EXPECT_FALSE(QFile::exists(t.path("Data/Database.gdb")));
}

}  // namespace

namespace {

// Creating with --replace where there is no database yet: on a server the file
// cannot be looked at first, so the missing one must not stop the creation.
TEST(DatabaseCreation, ReplaceMakesANewDatabaseWhereThereIsNone) {
    TestHome t(false);
    const QString file = t.path("Data/New.gdb");
    const QString server = qEnvironmentVariable("TIRVELA_TEST_SERVER");
    Settings(t.home()).setText("Database", "Path", server.isEmpty() ? file : server + "/" + file);
    DatabaseAccess::create(t.home(), "gizli", true);
    auto db = DatabaseAccess::open(t.home());
    EXPECT_TRUE(Users::checkLogin(*db, "ADMIN", "gizli"));
    db.reset();
    DatabaseAccess::create(t.home(), "yeni", true);
    EXPECT_TRUE(Users::checkLogin(*DatabaseAccess::open(t.home()), "ADMIN", "yeni"));
}

}  // namespace
