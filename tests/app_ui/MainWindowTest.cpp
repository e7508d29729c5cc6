// The main window: start and end marks, the login's effects, commands and their
// checks, outside programs, the side panel and the backup on exit.

#include "Modal.h"

#include "support/TestHome.h"
#include "support/ui/ScriptedDesktop.h"

#include "app/core/ActivityLog.h"
#include "app/core/ProductTexts.h"
#include "app/core/Session.h"
#include "app/core/Settings.h"
#include "app/shell/ExitBackup.h"
#include "app/shell/RunMarker.h"
#include "app/shell/UserAccounts.h"
#include "app/shell/ui/AboutWindow.h"
#include "app/shell/ui/HoverLink.h"
#include "app/shell/ui/LoginWindow.h"
#include "app/shell/ui/TAnaf.h"
#include "app/shell/ui/UsersWindow.h"
#include "app/ui/Help.h"

#include <QAction>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

using Command = TAnaf::Command;

// A file that cannot be opened gives a marker text, which keeps it apart from an empty file when a
// comparison fails.
QByteArray fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Only the named page is copied, so a test can also look at a home folder without help pages.
void copyHelp(const TestHome& t, const QString& page) {
    QFile::copy(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Yardim/") + page, t.path("Yardim/" + page));
}

// Entries come back oldest first: the tests read the login at index 0 and the exit at index 1.
std::vector<ActivityLog::Entry> logOf(const TestHome& t, const QString& user) {
    return ActivityLog::read(t.home(), user);
}

// Most tests skip the login dialog through loggedIn(), and the two that need it call
// startSession() themselves. The session belongs to the fixture and is shared with the window, so
// a test can change the user or the connection while the window lives.
class MainWindowTest : public DatabaseTest {
protected:
    ScriptedDesktop desk;
    Session session{t.home()};

    // The main window after a login of user (the login window's own work done by hand).
    std::unique_ptr<TAnaf> loggedIn(const QString& user) {
        auto w = std::make_unique<TAnaf>(session);
        // The connection has to be in place before completeLogin(), which fills the company panel
        // from the database and opens the user's log.
        session.setConnection(t.connect());
        w->completeLogin(user);
        return w;
    }
    // A right that is left out of the map is not granted, so {} makes a user who is refused every
    // checked command.
    void addUser(const QString& name, std::map<QString, bool> rights) {
        UserAccounts::add(db(), {name, {}, {}, std::move(rights)}, "p");
    }
};

TEST_F(MainWindowTest, MenusInOrder) {
    TAnaf w(session);
    QStringList titles;
    // The captions are collected in menu order, so a moved menu fails the comparison as surely as
    // a renamed one.
    for (QAction* a : w.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"Ayarlar", "Tanımlamar", "İşlemler", "Raporlar", "Araçlar", "Transfer", "Hakında"}));
    QStringList ayarlar;
    for (QAction* a : w.menuBar()->actions().first()->menu()->actions()) ayarlar << a->text();
    EXPECT_EQ(ayarlar, QStringList({"Terminal Ayarları", "Yuvarlatmalar", "Çıkışta Yedek Al", "Yazıcı Ayarları",
                                    "Windows Tarih Ve Saat Ayarları", "Windows Bölgesel Ayarlar",
                                    "Veri Tabanı Hizmet Sağlayacı (Interbase)"}));
    EXPECT_EQ(w.windowTitle(), "Tirvela Personel Devam Kontrol Sistemi");
    EXPECT_EQ(w.toolAction(Command::Timesheet)->text(), "Pauntaj");
    // No handler is set for this command, so its tool button shows the text for unavailable
    // windows instead of its own hint.
    EXPECT_EQ(w.toolAction(Command::Timesheet)->toolTip(), "Bu pencere henüz kullanılamıyor.");
    EXPECT_EQ(w.toolAction(Command::Kestrom)->toolTip(), "WC");
}

TEST_F(MainWindowTest, CommandsOfOtherWindowsWaitForTheirWiring) {
    // Nobody is logged in here, so the states below come from the wiring alone and not from a
    // user's rights.
    TAnaf w(session);
    // These commands have no handler until setCommand() gives them one, and stay disabled until
    // then.
    const Command waiting[] = {Command::TerminalSettings, Command::Rounding,  Command::WorkGroups,
                               Command::Departments,      Command::Import,    Command::EntryExit,
                               Command::Personnel,        Command::Timesheet, Command::GeneralPayroll,
                               Command::LogoExport,       Command::Seniority};
    for (Command c : waiting) {
        EXPECT_FALSE(w.menuAction(c)->isEnabled()) << w.menuAction(c)->text().toStdString();
        EXPECT_EQ(w.menuAction(c)->toolTip(), "Bu pencere henüz kullanılamıyor.");
    }
    // The main window carries these out itself, so they are enabled from the start.
    const Command own[] = {Command::AutoBackup,   Command::PrinterSetup, Command::Users,
                           Command::Calculator,   Command::Editor,       Command::Backup,
                           Command::DataTransfer, Command::About,        Command::Help};
    for (Command c : own) EXPECT_TRUE(w.menuAction(c)->isEnabled()) << w.menuAction(c)->text().toStdString();
    EXPECT_EQ(w.menuAction(Command::Kestrom), nullptr);  // a tool button only
    EXPECT_TRUE(w.toolAction(Command::Kestrom)->isEnabled());

    int opened = 0;
    // Setting a handler enables the menu item and the tool button together and brings back the
    // button's own hint. The handler receives the main window as parent for what it opens.
    w.setCommand(Command::Departments, [&](QWidget* parent) {
        EXPECT_EQ(parent, &w);
        ++opened;
    });
    EXPECT_TRUE(w.menuAction(Command::Departments)->isEnabled());
    EXPECT_TRUE(w.toolAction(Command::Departments)->isEnabled());
    EXPECT_EQ(w.toolAction(Command::Departments)->toolTip(), "Çalışma Sistemleri");
    // Triggering an action runs the check of rights first, so a connection and a user must be set
    // before it.
    session.setConnection(t.connect());
    session.setUser("ADMIN");
    w.toolAction(Command::Departments)->trigger();
    w.menuAction(Command::Departments)->trigger();
    // One call came from the tool button and one from the menu item, so both lead to the same
    // handler.
    EXPECT_EQ(opened, 2);
}

// Each row is tried with a user who has no rights and then with one who has only the right in that
// row. For WorkGroups, VELI gets one message and opened stays 0; ALI, with GRUP alone, gets no
// message and opened becomes 1.
TEST_F(MainWindowTest, EveryCheckedCommandAsksItsRight) {
    const struct {
        Command command;
        // The right is the name under which UserAccounts stores it. Several commands may share
        // one, as PaySlip and Seniority share RAPOR.
        const char* right;
    } cases[] = {{Command::WorkGroups, "GRUP"},      {Command::Departments, "CS"},     {Command::Company, "CS"},
                 {Command::PayrollFields, "BORDRO"}, {Command::Holidays, "TABLO"},     {Command::YearlyPlan, "YPLAN"},
                 {Command::Import, "SGBA"},          {Command::ExtraEarnings, "EKKK"}, {Command::Leaves, "IZIN"},
                 {Command::Timesheet, "PUANTAJ"},    {Command::PaySlip, "RAPOR"},      {Command::Seniority, "RAPOR"}};
    for (const auto& c : cases) {
        // ALI is made anew in each round so that no right from the row before is left over. In the
        // first round there is no ALI to remove yet.
        UserAccounts::remove(db(), "ALI");
        addUser("ALI", {{QString::fromLatin1(c.right), true}});
        addUser("VELI", {});
        auto w = loggedIn("VELI");
        int opened = 0;
        w->setCommand(c.command, [&](QWidget*) { ++opened; });
        // Messages from the login or from the round before must not count towards the single one
        // expected next.
        desk.clear();
        // run() is called directly and not through the menu, so it is the command's own check that
        // refuses, not a disabled item.
        w->run(c.command);
        ASSERT_EQ(desk.shown.size(), 1u) << c.right;
        EXPECT_EQ(desk.lastTitle(), "Yetki Kısıtlaması");
        EXPECT_EQ(desk.lastText(),
                  "Bu bölüm ile ilgili işlem yapmanız için yetkiniz yok. Lütfen daha fazla bilgi "
                  "için sistem yöneticiniz ile görüşünüz.");
        EXPECT_EQ(desk.shown.back().icon, Desktop::Icon::Error);
        EXPECT_EQ(opened, 0);

        // Only the session's user changes while the window and its handler stay. The check
        // therefore has to ask for the current user, not the one who logged in.
        session.setUser("ALI");
        desk.clear();
        w->run(c.command);
        EXPECT_TRUE(desk.shown.empty()) << c.right;
        EXPECT_EQ(opened, 1) << c.right;
        UserAccounts::remove(db(), "VELI");
    }
}

TEST_F(MainWindowTest, AnUnwiredCommandStillChecksAndDoesNothingElse) {
    addUser("VELI", {});
    auto w = loggedIn("VELI");
    // Import has no handler here, yet the refusal still comes: the right is checked before the
    // handler is looked for.
    w->run(Command::Import);
    EXPECT_EQ(desk.lastTitle(), "Yetki Kısıtlaması");
    desk.clear();
    session.setUser("ADMIN");
    // With the check passed and no handler set, run() ends without a message.
    w->run(Command::Import);
    EXPECT_TRUE(desk.shown.empty());
}

TEST_F(MainWindowTest, RightsTakeEffectAtOnce) {
    addUser("ALI", {});
    auto w = loggedIn("ALI");
    int opened = 0;
    w->setCommand(Command::WorkGroups, [&](QWidget*) { ++opened; });
    w->run(Command::WorkGroups);
    EXPECT_EQ(opened, 0);
    // The right is changed behind the program's back with plain SQL. The next run() lets ALI
    // through, so rights are read from the database at each command and not kept from the login.
    // The value -1 counts as granted.
    db().execute("update KULLANICI set GRUP = -1 where KAD = 'ALI'");
    w->run(Command::WorkGroups);
    EXPECT_EQ(opened, 1);
}

TEST_F(MainWindowTest, TheLoginFillsTheStatusBarAndTheLog) {
    // The inactive company comes first and has the lower KOD, so picking the first row instead of
    // the one marked '*' would show the wrong name.
    db().execute("insert into FIRMA (KOD, AD, AKTIF) values (1, 'Eski Firma', ' ')");
    db().execute("insert into FIRMA (KOD, AD, AKTIF) values (2, 'Tirvela Tekstil', '*')");
    auto w = loggedIn("ADMIN");
    EXPECT_EQ(w->panelText(0), "");
    // Only the beginning of the date is compared: on the seventh of a month the panel has to start
    // with "Bugün : 07".
    EXPECT_TRUE(w->panelText(1).startsWith("Bugün : " + QDate::currentDate().toString("dd")));
    EXPECT_EQ(w->panelText(2), "Firma : Tirvela Tekstil");
    EXPECT_EQ(w->panelText(3), "Kullanıcı : ADMIN");
    EXPECT_EQ(w->panelText(4), t.connectionString());
    const auto log = logOf(t, "ADMIN");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].code, 1);
    EXPECT_EQ(log[0].message, "Programa Girdi...");

    // The mark moves in two steps and must end on a single row; the panel is then asked to read
    // the table again.
    db().execute("update FIRMA set AKTIF = '*' where KOD = 1");
    db().execute("update FIRMA set AKTIF = ' ' where KOD = 2");
    w->refreshCompanyPanel();
    EXPECT_EQ(w->panelText(2), "Firma : Eski Firma");
}

TEST_F(MainWindowTest, TerminalSettingsBelongToAdmin) {
    // Each user gets a new window, since the login itself switches the item off for anyone but
    // ADMIN.
    for (const QString user : {"ADMIN", "ALI"}) {
        // ALI does hold a right, which shows that the item depends on the name ADMIN and not on
        // the rights in the table.
        if (user == "ALI") addUser("ALI", {{"SGBA", true}});
        TAnaf w(session);
        session.setConnection(t.connect());
        bool signalled = false;
        QObject::connect(&w, &TAnaf::loggedIn, [&] { signalled = true; });
        // With a handler set the item is enabled before the login, so if it is disabled afterwards
        // the login did it.
        w.setCommand(Command::TerminalSettings, [](QWidget*) {});
        EXPECT_TRUE(w.menuAction(Command::TerminalSettings)->isEnabled());
        w.completeLogin(user);
        // The signal has been delivered by the time completeLogin() returns.
        EXPECT_TRUE(signalled);
        EXPECT_EQ(w.menuAction(Command::TerminalSettings)->isEnabled(), user == "ADMIN") << user.toStdString();
    }
}

TEST_F(MainWindowTest, NamesOutsideTempNeverGetALogFile) {
    // These names hold path separators, parent folders and quotes. Used unchanged as a file name,
    // "a/b" would put the log in a folder Temp/a.
    for (const QString user : {"../../x", "a/b", "\"q'"}) {
        addUser(user, {});
        auto w = loggedIn(user);
        EXPECT_FALSE(QFile::exists(t.path("x.Anf")));
        // Writing and reading have to turn the name into the same file name, or the login entry
        // would not be found again.
        EXPECT_EQ(logOf(t, user).size(), 1u) << user.toStdString();
        // absolutePath() is the folder part alone, so it equals Temp only when the name adds no
        // folder of its own.
        EXPECT_TRUE(QFileInfo(ActivityLog::fileFor(t.home(), user)).absolutePath() ==
                    QDir(t.path("Temp")).absolutePath());
    }
}

TEST_F(MainWindowTest, UnwritableTempShowsTheReasonAndTheLoginStands) {
    // The window is built while Temp is still a folder, so its run marker is written without
    // trouble. The one message counted below then belongs to the activity log.
    auto w = std::make_unique<TAnaf>(session);
    QDir(t.path("Temp")).removeRecursively();
    QFile f(t.path("Temp"));
    // An empty file now stands where the folder was, and nothing can be created below it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    session.setConnection(t.connect());
    w->completeLogin("ADMIN");
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_EQ(desk.lastTitle(), "Dosya Hatası");
    EXPECT_TRUE(desk.lastText().contains("ADMIN.Anf"));
    // The log could not be written, but the user is logged in and shown all the same.
    EXPECT_EQ(w->panelText(3), "Kullanıcı : ADMIN");
    desk.clear();
    w.reset();  // the marker cannot be written either: said so
    EXPECT_EQ(desk.lastTitle(), "Dosya Hatası");
    EXPECT_TRUE(desk.lastText().contains("Kivrel.ctl"));
}

// The marker file holds "G" while a main window lives and "C" after it is destroyed. A window that
// finds "G" at its start warns that the last run did not end in order. The inner blocks fix the
// moment at which each window is destroyed.
TEST(MainWindowRunMarker, WarnsOnceAfterAnAbnormalEnd) {
    TestHome t(false);
    ScriptedDesktop desk;
    Session session(t.home());
    {
        TAnaf first(session);
        EXPECT_TRUE(desk.shown.empty());  // first start: no marker
        EXPECT_EQ(fileText(RunMarker::file(t.home())), "G\r\n");
    }
    // The destructor has run at the end of the block and replaced "G" with "C".
    EXPECT_EQ(fileText(RunMarker::file(t.home())), "C\r\n");
    { TAnaf orderly(session); }
    EXPECT_TRUE(desk.shown.empty());

    // A crash leaves "G" behind.
    RunMarker::markRunning(t.home());
    {
        TAnaf afterCrash(session);
        ASSERT_EQ(desk.shown.size(), 1u);
        EXPECT_EQ(desk.lastTitle(), "Uyarı");
        EXPECT_EQ(desk.shown[0].icon, Desktop::Icon::Error);
        EXPECT_TRUE(
            desk.lastText().startsWith("Bir önceki girişinizde programı normal olmayan yollardan "
                                       "sonlandırdığınızı tespit edildi.!!!\nBu durum"));
        EXPECT_TRUE(desk.lastText().endsWith("\n\nHata Kodu : KIVREL"));
        // The warning does not use up the marker: the new run is marked as running too, so a
        // second crash would be noticed as well.
        EXPECT_EQ(fileText(RunMarker::file(t.home())), "G\r\n");
    }
    // The window after the crash ended in order and wrote "C", so the next start has nothing to
    // warn about.
    desk.clear();
    { TAnaf next(session); }
    EXPECT_TRUE(desk.shown.empty());
}

// The menu check and the stored setting have to agree in both directions: a trigger writes the
// setting at once, and a new window takes its check from it.
TEST(MainWindowAutoBackup, TheCheckMirrorsTheSetting) {
    TestHome t(false);
    ScriptedDesktop desk;
    Session session(t.home());
    {
        TAnaf w(session);
        QAction* a = w.menuAction(Command::AutoBackup);
        EXPECT_TRUE(a->isCheckable());
        EXPECT_TRUE(a->isChecked());  // the default
        a->trigger();
        EXPECT_FALSE(a->isChecked());
        // The setting is read through a new Settings object, so the value must have been stored
        // and not merely kept in the window.
        EXPECT_EQ(Settings(t.home()).text("Options", "AuotoBackup"), "0");
    }
    {
        TAnaf w(session);
        // The second window starts from the "0" stored by the first; triggering it again stores
        // "1".
        EXPECT_FALSE(w.menuAction(Command::AutoBackup)->isChecked());
        w.menuAction(Command::AutoBackup)->trigger();
        EXPECT_EQ(Settings(t.home()).text("Options", "AuotoBackup"), "1");
    }
}

TEST_F(MainWindowTest, PrinterSetup) {
    auto w = loggedIn("ADMIN");
    w->run(Command::PrinterSetup);
    // The scripted desktop has no printer until hasPrinter is set, so the first call ends in a
    // notice.
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_EQ(desk.lastTitle(), "Yazıcı Hatası");
    EXPECT_EQ(desk.lastText(), "Sisteminizde tanımlı bir yazıcı bulunamadı...");
    EXPECT_EQ(desk.shown[0].icon, Desktop::Icon::Information);
    desk.clear();
    desk.hasPrinter = true;
    w->run(Command::PrinterSetup);
    EXPECT_TRUE(desk.shown.empty());
}

// The control-panel items: Tools/<key>, else this desktop's settings program, else
// off with a hint.
TEST_F(MainWindowTest, ControlPanelItemsFindTheDesktopsPrograms) {
    // PATH belongs to the whole process, so the old value is kept and put back for the tests that
    // follow.
    const QByteArray path = qgetenv("PATH");
    QDir(t.path(".")).mkpath("bin");
    // The empty bin folder becomes the only place to search. Settings programs installed on the
    // machine running the tests can then not be found.
    qputenv("PATH", t.path("bin").toUtf8());
    {
        auto w = loggedIn("ADMIN");
        for (Command c : {Command::DateTimeSettings, Command::RegionalSettings, Command::DatabaseServerSettings}) {
            EXPECT_FALSE(w->menuAction(c)->isEnabled());
            // The hint names the settings section in which a program can be entered.
            EXPECT_TRUE(w->menuAction(c)->toolTip().contains("[Tools]")) << w->menuAction(c)->toolTip().toStdString();
        }
    }
    QFile panel(t.path("bin/gnome-control-center"));
    ASSERT_TRUE(panel.open(QIODevice::WriteOnly));
    panel.write("#!/bin/sh\n");
    panel.close();
    // Looking up a program on PATH passes over files without the execute permission.
    panel.setPermissions(panel.permissions() | QFileDevice::ExeOwner);
    // This item takes its program from the settings, while the other two use the one found on
    // PATH. The text is split at the blank into the program and one argument.
    Settings(t.home()).setText("Tools", "DatabaseServer", "fbmanager --local");
    // A new window is made now that the program and the setting exist.
    auto w = loggedIn("ADMIN");
    for (Command c : {Command::DateTimeSettings, Command::RegionalSettings, Command::DatabaseServerSettings})
        EXPECT_TRUE(w->menuAction(c)->isEnabled());
    w->run(Command::DateTimeSettings);
    w->run(Command::RegionalSettings);
    w->run(Command::DatabaseServerSettings);
    // PATH is restored before the next ASSERT, which would leave the test at once if it failed.
    qputenv("PATH", path);
    ASSERT_EQ(desk.started.size(), 3u);
    EXPECT_EQ(desk.started[0], QStringList({t.path("bin/gnome-control-center"), "datetime"}));
    EXPECT_EQ(desk.started[1], QStringList({t.path("bin/gnome-control-center"), "region"}));
    EXPECT_EQ(desk.started[2], QStringList({"fbmanager", "--local"}));
}

TEST_F(MainWindowTest, OutsideProgramsFromTheSettings) {
    auto w = loggedIn("ADMIN");
    const struct {
        Command command;
        const char* key;
    } cases[] = {{Command::Calculator, "Calculator"},
                 {Command::Editor, "Editor"},
                 {Command::DateTimeSettings, "DateTime"},
                 {Command::RegionalSettings, "Regional"},
                 {Command::DatabaseServerSettings, "DatabaseServer"}};
    for (const auto& c : cases) {
        // Empty: nothing visible happens.
        desk.started.clear();
        // No program is set under this key yet.
        w->run(c.command);
        EXPECT_TRUE(desk.started.empty()) << c.key;
        // The quotes keep the blank inside the program path, which gives two items. Without them
        // the text would fall into three: /opt/my, tools/prog and --flag.
        Settings(t.home()).setText("Tools", c.key, "\"/opt/my tools/prog\" --flag");
        // The window was made before the setting was written, so the command reads the setting
        // each time it runs.
        w->run(c.command);
        ASSERT_EQ(desk.started.size(), 1u) << c.key;
        EXPECT_EQ(desk.started[0], QStringList({"/opt/my tools/prog", "--flag"}));
    }
    EXPECT_TRUE(desk.shown.empty());

    desk.started.clear();
    w->run(Command::DataTransfer);
    ASSERT_EQ(desk.started.size(), 1u);
    // This program lies at a fixed place in the home folder and needs no setting.
    EXPECT_EQ(desk.started[0], QStringList{t.path("transfer")});

    desk.started.clear();
    w->run(Command::Kestrom);
    ASSERT_EQ(desk.started.size(), 1u);
    // Both items are read below, so the list must have exactly two.
    ASSERT_EQ(desk.started[0].size(), 2);
    EXPECT_EQ(desk.started[0][0], t.path("Kestrom100/Kestrom"));
    // The second item has the form of a GUID without braces: 8, 4, 4, 4 and 12 hexadecimal digits.
    // Only the form is checked, in either letter case.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$",
                                   QRegularExpression::CaseInsensitiveOption)
                    .match(desk.started[0][1])
                    .hasMatch());
    EXPECT_TRUE(desk.shown.empty());
}

TEST_F(MainWindowTest, YedekleStartsTheBackupTool) {
    auto w = loggedIn("ADMIN");
    // A missing tool: nothing happens, nothing is reported.
    w->run(Command::Backup);
    EXPECT_TRUE(desk.shown.empty());
    EXPECT_TRUE(desk.started.empty());

    QDir(t.path(".")).mkpath("yedek");
    // The start is only recorded in desk.started, so a stub with one line is enough.
    QFile tool(t.path("yedek/yedekle"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n");
    tool.close();
    tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner);
    desk.clear();
    w->run(Command::Backup);
    EXPECT_TRUE(desk.shown.empty());
    ASSERT_EQ(desk.started.size(), 1u);
    EXPECT_EQ(desk.started[0], QStringList{t.path("yedek/yedekle")});
}

TEST_F(MainWindowTest, HelpOpensAtTheMenuTopic) {
    auto w = loggedIn("ADMIN");
    w->run(Command::Help);
    EXPECT_EQ(desk.lastTitle(), "Dosya Hatası");  // no pages in this folder
    EXPECT_TRUE(desk.opened.empty());
    copyHelp(t, "MENU.html");
    // The same window finds the page that was copied after its first try, so the file is looked
    // for at each call.
    w->run(Command::Help);
    // The page opens in the program's own help window and is not handed to the desktop.
    EXPECT_TRUE(desk.opened.empty());
    ASSERT_NE(help::browser(), nullptr);
    EXPECT_EQ(help::browser()->source(), QUrl::fromLocalFile(t.path("Yardim/MENU.html")));
    // help::browser() is reached through a free function and does not belong to this window, so
    // the test closes it itself.
    help::browser()->window()->close();
    EXPECT_EQ(w->menuAction(Command::Help)->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainWindowTest, TheSidePanelShowsOnlyTheProductsPage) {
    // A null title stands for no page at all; otherwise the title alone decides whether the panel
    // appears.
    const struct {
        const char* title;
        bool visible;
    } cases[] = {{"Tirvela Duyurular", true}, {"Başka Bir Sayfa", false}, {nullptr, false}};
    for (const auto& c : cases) {
        // The page of the round before has to go, or the case without a page would still find one.
        QFile::remove(t.path("Yardim/Duyurular.html"));
        if (c.title) {
            QFile page(t.path("Yardim/Duyurular.html"));
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
            page.write(
                QStringLiteral("<html><head><title>%1</title></head><body>x</body></html>").arg(c.title).toUtf8());
        }
        // The page must be on disk before the window is made and the login completed, since
        // nothing reloads it afterwards in this test.
        auto w = loggedIn("ADMIN");
        auto* view = w->findChild<QTextBrowser*>("webView");
        // The main window is never shown here, so isVisible() would be false in all three cases.
        // isVisibleTo() tells whether the panel would appear along with its window.
        EXPECT_EQ(view->isVisibleTo(w.get()), c.visible) << (c.title ? c.title : "no page");
    }
}

TEST_F(MainWindowTest, TheLinkLabelAnswersTheMouse) {
    auto w = loggedIn("ADMIN");
    w->show();
    auto* link = w->findChild<HoverLink*>("linkLabel");
    // Colour, bold and underline are compared as one value, so a change that leaves one of them
    // behind is caught.
    auto look = [&] {
        return std::make_tuple(link->palette().color(QPalette::WindowText), link->font().bold(),
                               link->font().underline());
    };
    EXPECT_EQ(look(), std::make_tuple(QColor(Qt::blue), false, false));
    // The event is sent straight to the label, which needs no real mouse pointer; sendEvent()
    // returns after it has been handled.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(look(), std::make_tuple(QColor(Qt::red), true, true));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    // Leaving has to bring back all three properties, not just the colour.
    EXPECT_EQ(look(), std::make_tuple(QColor(Qt::blue), false, false));
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(desk.opened[0], product::kWebAddress);
}

TEST_F(MainWindowTest, TheAboutWindow) {
    auto w = loggedIn("ADMIN");
    QString title;
    std::tuple<QColor, bool, bool> normal, hovered;
    // This must be set up before run(), which does not return until the modal window is closed.
    // What the window shows is copied into outer variables and compared after it has closed.
    whenModal<AboutWindow>([&](AboutWindow* about) {
        title = about->windowTitle();
        auto* mail = about->findChild<HoverLink*>("mailLink");
        auto look = [&] {
            return std::make_tuple(mail->palette().color(QPalette::WindowText), mail->font().bold(),
                                   mail->font().underline());
        };
        normal = look();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(mail, &enter);
        hovered = look();
        QTest::mouseClick(mail, Qt::LeftButton);
        // Without this click the modal window would stay open and run() would never return.
        about->findChild<QPushButton*>("closeButton")->click();
    });
    w->run(Command::About);
    EXPECT_EQ(title, "Hakkında");
    // This link's colours are the reverse of those in the main window: red at rest and blue under
    // the mouse, and bold in both states.
    EXPECT_EQ(normal, std::make_tuple(QColor(Qt::red), true, false));
    EXPECT_EQ(hovered, std::make_tuple(QColor(Qt::blue), true, true));
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(desk.opened[0], "mailto:" + product::kAboutMail);
}

TEST_F(MainWindowTest, ARenameShowsInTheStatusBar) {
    addUser("ALI", {});
    auto w = loggedIn("ALI");
    whenModal<UsersWindow>([&](UsersWindow* u) {
        auto* name = u->findChild<QLineEdit*>("nameBox");
        // The box is unlocked by hand here so that the name can be changed.
        name->setReadOnly(false);
        // The dotted İ is a different letter from I, so this is a real change of name.
        name->setText("ALİ");  // a rename needs no new password
        u->findChild<QPushButton*>("changeButton")->click();
        u->close();
    });
    w->run(Command::Users);
    // The status bar has to follow the rename without a new login.
    EXPECT_EQ(w->panelText(3), "Kullanıcı : ALİ");
}

TEST_F(MainWindowTest, ClosingTakesTheDaysBackupThenLogs) {
    auto w = loggedIn("ADMIN");
    // Closing takes the backup and writes the exit entry; the window object lives on until reset()
    // below.
    w->close();
    EXPECT_TRUE(desk.shown.empty()) << desk.lastText().toStdString();
    const QString gbk = ExitBackup::fileFor(t.home(), QDate::currentDate());
    // size() is 0 for a file that does not exist, so this checks both that the backup is there and
    // that it has content.
    EXPECT_GT(QFileInfo(gbk).size(), 0);
    const auto log = logOf(t, "ADMIN");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].code, 1);
    EXPECT_EQ(log[1].message, "Programdan Çıktı...");
    // The run marker is checked only after the window has been destroyed.
    w.reset();
    EXPECT_EQ(fileText(RunMarker::file(t.home())), "C\r\n");
}

TEST_F(MainWindowTest, AFailedBackupShowsTheClientsMessage) {
    // Only the Folder entry is wrong, and loggedIn() connects through the test home, so the login
    // works and the failure comes from the backup at closing.
    Settings(t.home()).setText("Database", "Folder", t.path("Data/Elsewhere.gdb"));
    auto w = loggedIn("ADMIN");
    w->close();
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_EQ(desk.shown[0].icon, Desktop::Icon::Error);
    EXPECT_TRUE(desk.lastText().contains("Elsewhere.gdb")) << desk.lastText().toStdString();
    // The exit entry is written even when the backup fails.
    EXPECT_EQ(logOf(t, "ADMIN").back().message, "Programdan Çıktı...");
}

TEST_F(MainWindowTest, WindowsOnlyProtocolsAreExplained) {
    // These two values together lead to a message at the end that names Windows.
    Settings(t.home()).setInteger("Database", "ServerStatus", 1);
    Settings(t.home()).setInteger("Database", "Protocol", 1);
    auto w = loggedIn("ADMIN");
    w->close();
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_TRUE(desk.lastText().contains("Windows"));
}

TEST_F(MainWindowTest, NoBackupWhenTheCheckIsOff) {
    Settings(t.home()).setBoolean("Options", "AuotoBackup", false);
    auto w = loggedIn("ADMIN");
    w->close();
    EXPECT_FALSE(QFile::exists(ExitBackup::fileFor(t.home(), QDate::currentDate())));
    // The setting governs the backup alone; leaving the program is still logged.
    EXPECT_EQ(logOf(t, "ADMIN").back().message, "Programdan Çıktı...");
}

TEST_F(MainWindowTest, ACancelledLoginEndsWithoutBackupOrLog) {
    TAnaf w(session);
    w.show();
    // startSession() opens the login as a modal window, so the click on Cancel has to be arranged
    // before the call.
    whenModal<LoginWindow>([](LoginWindow* l) { l->findChild<QPushButton*>("cancelButton")->click(); });
    w.startSession();
    EXPECT_FALSE(w.isVisible());
    // Nobody was logged in, so the window closes without the work that normally belongs to an
    // exit.
    EXPECT_FALSE(QFile::exists(ExitBackup::fileFor(t.home(), QDate::currentDate())));
    // Reading the log of a user who has none gives an empty list.
    EXPECT_TRUE(logOf(t, "ADMIN").empty());
}

TEST(MainWindowFirstStart, CreatesTheDatabaseThenLogsIn) {
    TestHome t(false);  // a new machine: no database, no settings
    ScriptedDesktop desk;
    Session session(t.home());
    TAnaf w(session);
    // Yes to the question whether a new database should be created.
    desk.answers = {true};
    // A password under eight characters is asked again.
    desk.newPasswords = {QStringLiteral("ilk1"), QStringLiteral("ilkparola")};
    QString prefilled;
    whenModal<LoginWindow>([&](LoginWindow* l) {
        // Creating the database does not log anyone in. The login window still follows, with ADMIN
        // already filled in.
        prefilled = l->findChild<QLineEdit*>("userBox")->text();
        l->findChild<QLineEdit*>("passwordBox")->setText("ilkparola");
        l->okClicked();
    });
    w.startSession();
    ASSERT_FALSE(desk.shown.empty());
    EXPECT_EQ(desk.shown[0].title, "Yeni Veri Tabanı");
    EXPECT_TRUE(desk.shown[0].question);
    ASSERT_GE(desk.shown.size(), 2u);
    EXPECT_EQ(desk.shown[1].text, "Parola en az 8 karakter olmalı.");
    // An empty list shows that both passwords were asked for.
    EXPECT_TRUE(desk.newPasswords.empty());
    EXPECT_EQ(prefilled, "ADMIN");
    EXPECT_TRUE(session.connected());
    EXPECT_EQ(session.user(), "ADMIN");
    EXPECT_EQ(w.panelText(3), "Kullanıcı : ADMIN");
    EXPECT_TRUE(QFile::exists(t.home().defaultDatabase()));
    // The first exit backs the new database up through this program's engine.
    desk.clear();
    w.close();
    EXPECT_TRUE(desk.shown.empty()) << desk.lastText().toStdString();
    EXPECT_GT(QFileInfo(ExitBackup::fileFor(t.home(), QDate::currentDate())).size(), 0);
}

TEST(MainWindowFirstStart, NoNewDatabaseGoesToTheLogin) {
    TestHome t(false);
    ScriptedDesktop desk;
    Session session(t.home());
    TAnaf w(session);
    // The order matters: the first answer goes to the question about a new database, the second to
    // the connection question after OK.
    desk.answers = {false, false};  // no new database; then no path fix
    // Nothing needs to be typed, because without a database the connection fails first.
    whenModal<LoginWindow>([&](LoginWindow* l) { l->okClicked(); });
    w.startSession();
    ASSERT_EQ(desk.shown.size(), 2u);
    EXPECT_EQ(desk.shown[1].title, "Veri Tabanı Bağlantı Hatası");
    // Saying no must not leave a database file behind.
    EXPECT_FALSE(QFile::exists(t.home().defaultDatabase()));
    EXPECT_FALSE(session.connected());
}

}  // namespace
