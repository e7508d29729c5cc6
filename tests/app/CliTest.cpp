// tirvela-cli init-db and check, end to end.

#include "data/SchemaUpgrade.h"
#include "support/TestHome.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Settings.h"
#include "app/core/Users.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// The steps depend on their order: the database is created, checked, protected from a second
// init-db and then replaced on request. The password reaches init-db on standard input and check
// through the environment.
TEST(Cli, InitDbThenCheck) {
    TestHome t(false);
    const QString home = t.home().root();
    QString out;
    // The line end is not part of the password, as the login with plain gizli123 below shows.
    ASSERT_EQ(runCli({"--home", home, "init-db", "--admin-password-stdin"}, "gizli123\n", &out), 0)
        << out.toStdString();
    EXPECT_TRUE(QFile::exists(t.path("Data/Database.gdb")));

    ASSERT_EQ(runCli({"--home", home, "--user", "ADMIN", "check"}, {}, &out, {"TIRVELA_PASSWORD=gizli123"}), 0)
        << out.toStdString();
    EXPECT_TRUE(out.contains(t.path("Data/Database.gdb")));
    // The expected number follows the schema: 29 tables plus those listed by ownTables(), so
    // adding a table to that list needs no change here.
    EXPECT_TRUE(out.contains(QStringLiteral("Tablo sayısı: %1").arg(29 + db::schema::ownTables().size())))
        << out.toStdString();
    EXPECT_TRUE(out.contains("3.0")) << out.toStdString();

    // A wrong password is refused; an existing database is not replaced unless asked.
    EXPECT_NE(runCli({"--home", home, "--user", "ADMIN", "check"}, {}, &out, {"TIRVELA_PASSWORD=yanlis"}), 0);
    // This password has eight characters, enough for the minimum, so the refusal can only come
    // from the existing database.
    EXPECT_NE(runCli({"--home", home, "init-db", "--admin-password-stdin"}, "xxxxxxxx\n", &out), 0);
    EXPECT_TRUE(out.contains("zaten var")) << out.toStdString();
    EXPECT_EQ(runCli({"--home", home, "init-db", "--admin-password-stdin", "--replace"}, "yeniparola\n", &out), 0);
    // The login with the new password shows that --replace made a new database and did not just
    // accept the old one.
    EXPECT_EQ(runCli({"--home", home, "--user", "ADMIN", "check"}, {}, &out, {"TIRVELA_PASSWORD=yeniparola"}), 0);
}

TEST(Cli, MissingDatabaseIsNotCreatedByCheck) {
    TestHome t(false);
    QString out;
    // Opening must not create: a mistyped path would otherwise give an empty database instead of
    // an error. The message names the file that was looked for.
    EXPECT_NE(runCli({"--home", t.home().root(), "--user", "ADMIN", "check"}, {}, &out, {"TIRVELA_PASSWORD=x"}), 0);
    EXPECT_TRUE(out.contains(t.path("Data/Database.gdb"))) << out.toStdString();
    EXPECT_FALSE(QFile::exists(t.path("Data/Database.gdb")));
}

// An empty line is refused before anything is created, so no half-made database stays behind to
// block the next init-db.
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
    // Runs create() twice with replace set, first where no file exists and then over the database
    // just made.
    TestHome t(false);
    const QString file = t.path("Data/New.gdb");
    const QString server = qEnvironmentVariable("TIRVELA_TEST_SERVER");
    // With a test server set, the path gets the server's name and a slash in front; otherwise the
    // local file is used directly.
    Settings(t.home()).setText("Database", "Path", server.isEmpty() ? file : server + "/" + file);
    // Five characters are accepted here, so the minimum of eight that init-db applies is not a
    // rule of create().
    DatabaseAccess::create(t.home(), "gizli", true);
    auto db = DatabaseAccess::open(t.home());
    EXPECT_TRUE(Users::checkLogin(*db, "ADMIN", "gizli"));
    // The connection has to be closed before the second create(), which replaces the file it uses.
    db.reset();
    DatabaseAccess::create(t.home(), "yeni", true);
    EXPECT_TRUE(Users::checkLogin(*DatabaseAccess::open(t.home()), "ADMIN", "yeni"));
}

}  // namespace

namespace {

// A code of -1 stands for a run without a normal exit, so a crash cannot pass for one of the
// program's own codes 0, 1 and 2.
struct CliRun {
    int code = -1;
    QString out, err;
};

// tirvela-cli with standard output and standard error apart.
CliRun cli(const QStringList& args, const QByteArray& input = {}, const QStringList& environment = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A password set in the shell that runs the tests must not reach the program. The caller's own
    // entries are added afterwards, so a test can still give one.
    env.remove("TIRVELA_PASSWORD");
    // Splits at the first equals sign only: A=b=c gives the name A and the value b=c, so a
    // password may contain the sign.
    for (const QString& kv : environment) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TIRVELA_CLI), args);
    p.write(input);
    // Closing the input gives the program an end of file; without it, a command that reads
    // standard input could wait until the time limit.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(CliUsage, HelpAndVersionGoToStandardOutput) {
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    // The help text also explains the exit codes, which scripts rely on. The parts hold Turkish
    // letters as UTF-8 bytes and are decoded before the search.
    for (const char* part : {"TIRVELA_HOME", "TIRVELA_PASSWORD", "0  işlem tamamlandı", "1  işlem reddedildi",
                             "2  hatalı", "init-db", "check", "daily"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(part))) << part << "\n" << help.out.toStdString();

    // Help for a single command works without a home or a user.
    const CliRun command = cli({"daily", "--help"});
    EXPECT_EQ(command.code, 0);
    EXPECT_TRUE(command.out.contains("--from GG.AA.YYYY")) << command.out.toStdString();

    const CliRun version = cli({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.startsWith("tirvela-cli 1.0")) << version.out.toStdString();

    // Bad arguments: usage on standard error, exit 2.
    for (const QStringList& bad :
         {QStringList{}, QStringList{"--bogus"}, QStringList{"nosuch"}, QStringList{"--home"}, QStringList{"--user"}}) {
        // The cases are no arguments, an unknown option, an unknown command and two options that
        // lack their value.
        const CliRun r = cli(bad);
        EXPECT_EQ(r.code, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("Kullanım:")) << bad.join(' ').toStdString();
    }
}

TEST(CliUsage, BadArgumentsSayWhatIsWrong) {
    TestHome t;
    const QString home = t.home().root();
    // The password is supplied, so the missing user is the only thing wrong.
    const QString password = "TIRVELA_PASSWORD=" + TestHome::adminPassword();
    // A missing --user is a bad argument.
    EXPECT_EQ(cli({"--home", home, "check"}, {}, {password}).code, 2);
    // A wrong date names its option and the form.
    const CliRun from =
        cli({"--home", home, "--user", "ADMIN", "daily", "--from", "32.01.2026", "--to", "01.02.2026"}, {}, {password});
    // January has no day 32, so a date in the right form is still refused when the day does not
    // exist.
    EXPECT_EQ(from.code, 2);
    EXPECT_TRUE(from.err.contains("--from") && from.err.contains("GG.AA.YYYY") && from.err.contains("32.01.2026"))
        << from.err.toStdString();
    const CliRun to = cli({"--home=" + home, "--user", "ADMIN", "daily", "--from", "01.01.2026", "--to", "2026-02-01"},
                          {}, {password});
    EXPECT_EQ(to.code, 2);
    // Here the form is wrong, year first, while --from is good; the message must name only the
    // option at fault. The call also shows that --home=value is accepted like --home value.
    EXPECT_TRUE(to.err.contains("--to") && !to.err.contains("--from")) << to.err.toStdString();
}

TEST(CliLogin, WrongNamesAreWrongUsersNeverDatabaseErrors) {
    TestHome t;
    const QString home = t.home().root();
    const QString password = "TIRVELA_PASSWORD=" + TestHome::adminPassword();
    // A correct login comes first, so the failures below are due to the names and not to the
    // setup.
    EXPECT_EQ(cli({"--home", home, "--user", "ADMIN", "check"}, {}, {password}).code, 0);
    // Names are neither trimmed nor cut to fit. SQL comparisons often ignore trailing blanks, so
    // "ADMIN " is a case of its own, and the names of 11 and 200 characters must not surface as a
    // database error about their length.
    for (const QString& user : QStringList{"ADMIN ", " ADMIN", "ADMINADMIN1", QString("x").repeated(200)}) {
        const CliRun r = cli({"--home", home, "--user", user, "check"}, {}, {password});
        EXPECT_EQ(r.code, 1) << user.toStdString();
        EXPECT_TRUE(r.err.contains("Kullanıcı Adı veya Parola yanlış")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("SQL")) << r.err.toStdString();
    }
    // An over-long terminal profile is an unknown one.
    const CliRun profile =
        cli({"--home", home, "--user", "ADMIN", "import", "--profile", QString("P").repeated(40)}, {}, {password});
    // The login succeeds here, so the code 1 comes from the 40-character profile name.
    EXPECT_EQ(profile.code, 1);
    EXPECT_TRUE(profile.err.contains("isimli saat tipi yok")) << profile.err.toStdString();
    EXPECT_FALSE(profile.err.contains("SQL")) << profile.err.toStdString();
}

TEST(CliInitDb, AdminPasswordOfEightToOneHundredTwentyEightCharacters) {
    TestHome t(false);
    const QString home = t.home().root();
    // One below and one above the limits: 7 and 129 characters.
    for (const QString& refused : QStringList{"1234567", QString("ş").repeated(129)}) {
        const CliRun r = cli({"--home", home, "init-db", "--admin-password-stdin"}, (refused + "\n").toUtf8());
        EXPECT_EQ(r.code, 2) << refused.size();
        EXPECT_TRUE(r.err.contains("en az 8")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(t.path("Data/Database.gdb")));
    }
    // The limit counts characters, not bytes: 128 of these letters are 256 bytes in UTF-8 and are
    // still accepted.
    const QString longest = QString("ğ").repeated(128);
    ASSERT_EQ(cli({"--home", home, "init-db", "--admin-password-stdin"}, (longest + "\n").toUtf8()).code, 0);
    EXPECT_EQ(cli({"--home", home, "--user", "ADMIN", "check"}, {}, {"TIRVELA_PASSWORD=" + longest}).code, 0);
    // The password box takes all of it.
    EXPECT_EQ(cli({"--home", home, "--user", "ADMIN", "check"}, {}, {"TIRVELA_PASSWORD=" + longest.left(127)}).code, 1);
}

TEST(CliSettings, AnUnreadableSettingsFileStopsWithItsName) {
    TestHome t(false);
    // A folder in the place of the settings file cannot be read as a file by any user, root
    // included, which removing permissions would not ensure.
    ASSERT_TRUE(QDir().mkpath(t.home().settingsFile()));
    const CliRun r = cli({"--home", t.home().root(), "--user", "ADMIN", "check"}, {}, {"TIRVELA_PASSWORD=x"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(t.home().settingsFile())) << r.err.toStdString();
    // The program must not carry on with default settings and create a database at the default
    // place.
    EXPECT_FALSE(QFile::exists(t.path("Data/Database.gdb")));
}

}  // namespace
