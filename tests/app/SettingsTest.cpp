// Data/Settings.ini: defaults for missing keys, typed round trips.

#include "app/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Checks how Settings reads and writes the ini file of a home folder. Each test uses a temporary
// folder of its own or a path that cannot be written, so no state passes between tests. Values are
// written with the setters or straight into the file, then read back through the typed getters,
// which supply a default when a key is missing.
TEST(Settings, MissingFileGivesEveryDefault) {
    QTemporaryDir dir;
    const Home home(dir.path());
    const Settings s(home);
    EXPECT_EQ(s.databasePath(), home.path("Data/Database.gdb"));
    EXPECT_EQ(s.databaseFolder(), home.path("Data/Database.gdb"));
    EXPECT_EQ(s.serverStatus(), -1);
    EXPECT_EQ(s.server(), "SERVER");
    EXPECT_EQ(s.protocol(), 0);
    EXPECT_TRUE(s.autoBackup());
    EXPECT_FALSE(s.importKey());
    EXPECT_EQ(s.loadedDate(), "");
    EXPECT_EQ(s.tolerance(), "05");
    EXPECT_FALSE(s.orderStatus());
    EXPECT_EQ(s.orderValue("YearStart"), 1);
    EXPECT_FALSE(s.copyStatus());
    EXPECT_EQ(s.copyFileName(), home.path("Temp/CopyRecords.cpy"));
    EXPECT_FALSE(s.msAccessStatus());
    EXPECT_EQ(s.editor(), "");
    EXPECT_EQ(s.manualCharacter(), "E");
    EXPECT_EQ(s.databaseUser(), "sysdba");
    // Reading defaults must not create the file.
    EXPECT_FALSE(QFile::exists(home.settingsFile()));
}

TEST(Settings, BooleansAreWrittenAsOneAndZero) {
    QTemporaryDir dir;
    const Settings s{Home(dir.path())};
    // False is written first because a missing key reads as true, so only a value really stored
    // can give false here.
    ASSERT_TRUE(s.setBoolean("Options", "AuotoBackup", false));
    EXPECT_FALSE(s.autoBackup());
    // Section and key are found whatever their case, and the stored text is the digit, not a word.
    EXPECT_EQ(s.text("options", "auotobackup"), "0");
    ASSERT_TRUE(s.setBoolean("Options", "AuotoBackup", true));
    EXPECT_EQ(s.text("Options", "AuotoBackup"), "1");
    // Earlier installations wrote -1 for true.
    s.setText("Order", "Status", "-1");
    EXPECT_TRUE(s.orderStatus());
    s.setText("Order", "Status", "garbage");
    EXPECT_FALSE(s.orderStatus());
}

TEST(Settings, EveryReadSeesTheFileAsItIsNow) {
    QTemporaryDir dir;
    const Settings s{Home(dir.path())};
    s.setText("Transfer", "Tolerans", "03");
    EXPECT_EQ(s.tolerance(), "03");
    // The file is replaced behind the back of the existing Settings object, with names in
    // capitals. The new value shows up only if s keeps no copy of what it read before.
    QFile f(Home(dir.path()).settingsFile());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("[TRANSFER]\nTOLERANS=07\n");
    f.close();
    EXPECT_EQ(s.tolerance(), "07");
}

TEST(Settings, PathsAreBelowTheProgramFolderUnlessAbsoluteOrRemote) {
    QTemporaryDir dir;
    const Home home(dir.path());
    const Settings s(home);
    // A relative path is placed below the home folder and its backslashes become slashes. The
    // remote path further down keeps its backslashes, as it belongs to another machine.
    s.setText("Database", "Path", "Data\\Other.gdb");
    EXPECT_EQ(s.databasePath(), home.path("Data/Other.gdb"));
    s.setText("Database", "Path", "/srv/db/x.gdb");
    EXPECT_EQ(s.databasePath(), "/srv/db/x.gdb");
    s.setText("Database", "Path", "server:C:\\Data\\Database.gdb");
    EXPECT_EQ(s.databasePath(), "server:C:\\Data\\Database.gdb");
}

TEST(Settings, UnwritableFileReportsTheReason) {
    // Nobody can create folders under /proc, not even root, so this write fails for every user who
    // runs the tests.
    const Settings s{Home(QStringLiteral("/proc/tirvela-nonexistent"))};
    QString error;
    EXPECT_FALSE(s.setText("A", "B", "C", &error));
    EXPECT_FALSE(error.isEmpty());
}
