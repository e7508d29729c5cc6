// vetrin, the database-path program: reading and writing Database/Path.

#include "support/TestHome.h"
#include "support/ui/ScriptedDesktop.h"

#include "app/core/Settings.h"
#include "app/ui/NewPasswordDialog.h"
#include "tools/vetrin/DatabaseLocation.h"
#include "tools/vetrin/DatabasePathWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

TEST(DatabaseLocation, ReadsEveryForm) {
    // Each row gives the text, the expected parts and the form written back. In the inet forms the
    // first slash after the server ends it, so "//data/x.gdb" leaves the absolute path
    // "/data/x.gdb" and "/C:/Data/x.gdb" leaves "C:/Data/x.gdb". A port given as ":3055" there
    // becomes "/3055" in the server, and the text is written back without the inet prefix.
    const struct {
        const char* text;
        bool remote;
        const char* server;
        const char* path;
        const char* written;
    } cases[] = {
        {"/opt/tirvela/Data/Database.gdb", false, "", "/opt/tirvela/Data/Database.gdb",
         "/opt/tirvela/Data/Database.gdb"},
        {"dbhost:/var/lib/firebird/Database.gdb", true, "dbhost", "/var/lib/firebird/Database.gdb",
         "dbhost:/var/lib/firebird/Database.gdb"},
        {"dbhost/3051:/data/x.gdb", true, "dbhost/3051", "/data/x.gdb", "dbhost/3051:/data/x.gdb"},
        {"inet://10.0.0.5:3055//data/x.gdb", true, "10.0.0.5/3055", "/data/x.gdb", "10.0.0.5/3055:/data/x.gdb"},
        {"inet://dbhost/C:/Data/x.gdb", true, "dbhost", "C:/Data/x.gdb", "dbhost:C:/Data/x.gdb"},
    };
    for (const auto& c : cases) {
        const DatabaseLocation l = DatabaseLocation::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(l.remote, c.remote) << c.text;
        EXPECT_EQ(l.server, c.server) << c.text;
        EXPECT_EQ(l.path, c.path) << c.text;
        EXPECT_EQ(l.connectionString(), c.written) << c.text;
    }
}

class VetrinTest : public DatabaseTest {
protected:
    ScriptedDesktop desk;
    // The window is passed in because each test builds its own. A name that does not match gives
    // null, which the tests do not check.
    template <class T> T* get(DatabasePathWindow& w, const char* name) {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(VetrinTest, ShowsTestsAndSavesALocalFile) {
    // A copy of the real database gives a second path that can be opened, so the connection test
    // can succeed on a file other than the configured one.
    const QString other = t.path("Data/Other.gdb");
    QFile::copy(t.home().defaultDatabase(), other);
    DatabasePathWindow w(t.home());
    EXPECT_TRUE(get<QRadioButton>(w, "localRadio")->isChecked());
    EXPECT_EQ(get<QLineEdit>(w, "fileBox")->text(), t.connectionString());
    EXPECT_FALSE(get<QLineEdit>(w, "serverBox")->isEnabled());

    // Scripts the file that the browse dialog returns.
    desk.fileNames = {other};
    w.browseClicked();
    EXPECT_EQ(get<QLineEdit>(w, "fileBox")->text(), other);
    EXPECT_TRUE(w.testClicked());
    EXPECT_EQ(desk.lastTitle(), "Bağlantı Testi");

    EXPECT_TRUE(w.saveClicked());
    // Built after the save, so it shows what was stored and not what the window holds. A local
    // file gives status 0, a server 1.
    const Settings s(t.home());
    EXPECT_EQ(s.databasePath(), other);
    EXPECT_EQ(s.serverStatus(), 0);
    EXPECT_EQ(s.databaseFolder(), other);
}

TEST_F(VetrinTest, AWrongPathFailsTheTestWithTheReason) {
    DatabasePathWindow w(t.home());
    get<QLineEdit>(w, "fileBox")->setText(t.path("Data/Missing.gdb"));
    EXPECT_FALSE(w.testClicked());
    EXPECT_EQ(desk.lastTitle(), "Veri Tabanı Bağlantı Hatası");
    EXPECT_TRUE(desk.lastText().contains("Missing.gdb"));
    get<QLineEdit>(w, "fileBox")->clear();
    // An empty path is refused before anything is stored, so the settings still hold the first
    // connection string.
    EXPECT_FALSE(w.saveClicked());
    EXPECT_EQ(desk.lastTitle(), "Eksik Alan Bilgisi");
    EXPECT_EQ(Settings(t.home()).databasePath(), t.connectionString());
}

TEST_F(VetrinTest, SavesAServer) {
    DatabasePathWindow w(t.home());
    get<QRadioButton>(w, "serverRadio")->setChecked(true);
    EXPECT_FALSE(get<QLineEdit>(w, "fileBox")->isEnabled());
    get<QLineEdit>(w, "serverPathBox")->setText("/srv/firebird/Database.gdb");
    EXPECT_FALSE(w.saveClicked());  // no server named
    EXPECT_EQ(desk.lastText(), "Sunucunun adını giriniz..!");
    get<QLineEdit>(w, "serverBox")->setText("dbhost/3051");
    EXPECT_TRUE(w.saveClicked());
    const Settings s(t.home());
    // The server and the path are joined by a colon here, while the server and databaseFolder()
    // hold the two parts separately. That folder value is the full file path, without the server.
    EXPECT_EQ(s.databasePath(), "dbhost/3051:/srv/firebird/Database.gdb");
    EXPECT_EQ(s.serverStatus(), 1);
    EXPECT_EQ(s.server(), "dbhost/3051");
    EXPECT_EQ(s.databaseFolder(), "/srv/firebird/Database.gdb");
}

// The button is judged again on each edit: one filled box is not enough, nor are "abc" and "abd".
// The last constructor argument, 10, becomes the length limit of the box.
TEST(NewPasswordDialog, BothBoxesMustAgree) {
    NewPasswordDialog d("Yeni Veri Tabanı", "ADMIN", 10);
    auto* ok = d.findChild<QPushButton*>("okButton");
    auto* first = d.findChild<QLineEdit*>("passwordBox");
    auto* second = d.findChild<QLineEdit*>("confirmBox");
    EXPECT_FALSE(ok->isEnabled());
    first->setText("abc");
    EXPECT_FALSE(ok->isEnabled());
    second->setText("abd");
    EXPECT_FALSE(ok->isEnabled());
    second->setText("abc");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(d.password(), "abc");
    EXPECT_EQ(first->maxLength(), 10);
}

}  // namespace
