// What every program does first, the login name rule, the password wipe and the
// sentences for a database that was reached but cannot be used.

#include "support/TestHome.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/IniFile.h"
#include "app/core/PasswordHash.h"
#include "app/core/ProgramStart.h"
#include "app/core/Secret.h"
#include "app/core/Settings.h"
#include "app/core/Users.h"

#include <QDir>
#include <QFile>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

// Checks what happens before a program opens its database: finding the home folder, shutting off
// core dumps, judging login names and wiping typed passwords. Table-driven cases pair each input
// with the expected result. The later tests build a TestHome, write its settings through Settings,
// and then look at what programStart and DatabaseAccess make of them. The settings file and the
// environment variable are shared state, so the order of steps inside a test matters.
TEST(ProgramStart, OneHomeOptionForEveryProgram) {
    struct Case {
        QStringList args;
        std::optional<QString> home;
        QStringList rest;
        bool error;
    };
    const std::vector<Case> cases = {
        {{"--home", "/a", "check"}, "/a", {"check"}, false},
        {{"--home=/b", "--user", "X"}, "/b", {"--user", "X"}, false},
        {{"--home", "/a", "--home=/c"}, "/c", {}, false},  // the last one wins
        {{"check"}, std::nullopt, {"check"}, false},
        {{"--home"}, std::nullopt, {}, true},
        {{"--home="}, std::nullopt, {}, true},
    };
    for (const Case& c : cases) {
        // takeHome removes the option and its value from the list it is given, so each case works
        // on a copy. {"--home", "/a", "check"} leaves {"check"}.
        QStringList args = c.args;
        QString error;
        EXPECT_EQ(programStart::takeHome(args, &error), c.home) << c.args.join(' ').toStdString();
        EXPECT_EQ(args, c.rest) << c.args.join(' ').toStdString();
        // A failed case returns no home, just like a case without the option. The error text alone
        // tells the two apart.
        EXPECT_EQ(!error.isEmpty(), c.error) << c.args.join(' ').toStdString();
    }
    // The order of precedence is the option, then the environment variable, then the fallback. The
    // variable is set before the first call to show that the option beats it.
    qputenv("TIRVELA_HOME", "/from/environment");
    EXPECT_EQ(programStart::home({"x", "--home", "/given"}, "/fallback").root(), "/given");
    EXPECT_EQ(programStart::home({"x"}, "/fallback").root(), "/from/environment");
    // While the variable is set, the fallback cannot be reached. Removing it also keeps it away
    // from tests that run later in this process.
    qunsetenv("TIRVELA_HOME");
    EXPECT_EQ(programStart::home({"x"}, "/fallback").root(), "/fallback");
}

TEST(ProgramStart, NoCoreDumps) {
    // This acts on the whole test process, not just on this test, and nothing here turns it back.
    programStart::protectSecrets();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &limit), 0);
    EXPECT_EQ(limit.rlim_cur, 0u);
    // PR_GET_DUMPABLE returns the flag itself, and 0 means not dumpable. A failed call would
    // return -1 and fail the comparison too.
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
}

TEST(Secret, WipeOverwritesEverySharedCopy) {
    // repeated() builds a new string in writable memory. A bare QStringLiteral would point at
    // read-only data, which is the separate case at the end of this test.
    QString typed = QStringLiteral("gizli-parola-").repeated(3);
    // constData() does not detach, so this points at the very characters that the copy will share.
    // The string typed keeps its reference to them, so they can still be read after the copy has
    // been emptied.
    const QChar* characters = typed.constData();
    const qsizetype n = typed.size();
    QString copy = typed;  // shares the characters, as an edit box's text does
    secret::wipe(copy);
    EXPECT_TRUE(copy.isEmpty());
    // The old characters are read through the raw pointer, because the emptied copy no longer
    // shows them. An implementation that detached before overwriting would leave the password here
    // and fail.
    for (qsizetype i = 0; i < n; ++i) ASSERT_EQ(characters[i], QChar(0)) << i;
    QString literal = QStringLiteral("sabit");  // read-only memory: only emptied
    secret::wipe(literal);
    EXPECT_TRUE(literal.isEmpty());
}

TEST(LoginName, MustMapOneToOneToItsLogFile) {
    // An empty result means that the name is accepted. Turkish letters, a blank or dot inside the
    // name and a single character all pass.
    for (const char* good : {"ADMIN", "AYŞE", "ömer.k", "Ali Veli", "x"})
        EXPECT_EQ(Users::loginNameProblem(QString::fromUtf8(good)), QString()) << good;
    // Refused are the empty name, blanks at either end, path and wildcard characters, quotes, a
    // leading dot, Cyrillic letters, control characters and a name of 11 characters. One literal
    // is split in two because a hex escape takes in all hex digits that follow it, and b is one.
    for (const char* bad :
         {"", "ADMIN ", " ADMIN", "../../ev", "a/b", "a\\b", "ŞÖ'\"ığ", "a:b", "a*", "a?", "<a>", "a|b", ".gizli", "ЖЖ",
          "a\xE2\x80\xAE"
          "b",
          "12345678901", "a\tb"})
        EXPECT_NE(Users::loginNameProblem(QString::fromUtf8(bad)), QString()) << bad;
}

TEST(LoginName, MatchesExactly) {
    TestHome t;
    EXPECT_TRUE(Users::checkLogin(t.db(), "ADMIN", TestHome::adminPassword()));
    // The database ignores trailing blanks in comparisons; the login must not.
    EXPECT_FALSE(Users::checkLogin(t.db(), "ADMIN ", TestHome::adminPassword()));
    EXPECT_FALSE(Users::checkLogin(t.db(), " ADMIN", TestHome::adminPassword()));
    // Longer than the column: no user, and no database error.
    EXPECT_FALSE(Users::checkLogin(t.db(), "ADMINADMIN1", TestHome::adminPassword()));
    // The longest password allowed, made of a letter that takes two bytes in UTF-8. It must still
    // log in when its byte count is twice its character count.
    const QString longPassword = QStringLiteral("ğ").repeated(Users::kPasswordLength);
    t.db().execute(QStringLiteral("update KULLANICI set PASS = ? where KAD = 'ADMIN'"),
                   {PasswordHash::hash(longPassword)});
    EXPECT_TRUE(Users::checkLogin(t.db(), "ADMIN", longPassword));
}

TEST(SettingsFile, ThereButUnreadableStopsEverything) {
    TestHome t(false);
    EXPECT_EQ(programStart::settingsProblem(t.home()), std::nullopt);  // missing: the defaults
    // The first write creates the settings file, so the next check sees a readable file rather
    // than a missing one.
    Settings(t.home()).setText("Database", "Path", "/somewhere/else.gdb");
    EXPECT_EQ(programStart::settingsProblem(t.home()), std::nullopt);
    // A file the program may not read (a folder of that name: root reads every file).
    QFile::remove(t.home().settingsFile());
    // The file has to be removed first, since mkpath cannot make a folder where a file of that
    // name stands.
    ASSERT_TRUE(QDir().mkpath(t.home().settingsFile()));
    const auto problem = programStart::settingsProblem(t.home());
    ASSERT_TRUE(problem.has_value());
    // The problem text must name the settings file, so that the user knows which one to look at.
    EXPECT_TRUE(problem->contains(t.home().settingsFile())) << problem->toStdString();
    // Read anyway, it is never taken as empty (the default database), nor written over.
    EXPECT_THROW(Settings(t.home()).databasePath(), db::DbError);
    EXPECT_THROW(Settings(t.home()).setText("Options", "Key", "1"), db::DbError);
    EXPECT_TRUE(QFileInfo(t.home().settingsFile()).isDir());
}

TEST(DatabaseMessages, ReachedButUnusableIsExplainedInTurkish) {
    TestHome t(false);
    // The cases prepare damaged or read-only files on the local disk, so they are run only without
    // a server.
    if (TestHome::serverMode()) GTEST_SKIP() << "local files";
    struct Case {
        const char* what;
        std::function<void(const QString& file)> prepare;
        const char* sentence;
        const char* clientText;
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const QString& f) {
             QFile file(f);
             // A failing ASSERT leaves only this lambda, not the test. The loop then still goes on
             // to open the database.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(40000, 'x'));
         },
         "bir veri tabanı değil", "not a valid database"},
        {"read-only file",
         [&](const QString& f) {
             // create takes its path from the home's settings, so the loop must store the path
             // before it calls prepare. Only then is f the file that was created, and its
             // permissions can be changed.
             DatabaseAccess::create(t.home(), "yetkiliparola", true);
             QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
         },
         "yazma izni yok", "read-write access"},
    };
    for (const Case& c : cases) {
        // Each case gets a file of its own, named after its label: "not a database" becomes
        // Data/not_a_database.gdb.
        const QString file = t.path(QStringLiteral("Data/%1.gdb").arg(QString::fromLatin1(c.what).replace(' ', '_')));
        Settings(t.home()).setText("Database", "Path", file);
        c.prepare(file);
        try {
            DatabaseAccess::open(t.home());
            ADD_FAILURE() << c.what << ": opened";
        } catch (const DatabaseAccess::Unusable& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.sentence)))
                << c.what << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.clientText)))
                << c.what << ": " << e.message().toStdString();
            // The Turkish sentence must come before the database client's own text, which stays in
            // the message as the detail.
            EXPECT_LT(e.message().indexOf(QString::fromUtf8(c.sentence)),
                      e.message().indexOf(QLatin1String(c.clientText)));
        }
    }
    // A missing file stays the plain "cannot reach" failure the login offers to fix.
    Settings(t.home()).setText("Database", "Path", t.path("Data/None.gdb"));
    // Here only a plain DbError passes. Unusable would mean that a missing file is reported like a
    // damaged one.
    try {
        DatabaseAccess::open(t.home());
        ADD_FAILURE() << "opened";
    } catch (const DatabaseAccess::Unusable&) {
        ADD_FAILURE() << "a missing file is not an unusable one";
    } catch (const db::DbError&) {}
}

}  // namespace
