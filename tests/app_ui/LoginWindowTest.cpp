// The login window: the last user, Enter, wrong passwords, the connection failure.

#include "support/TestHome.h"
#include "support/ui/ScriptedDesktop.h"

#include "app/core/PasswordHash.h"
#include "app/core/Session.h"
#include "app/core/Settings.h"
#include "app/shell/LastUser.h"
#include "app/shell/ui/LoginWindow.h"
#include "app/ui/Help.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

// A refused login shows this text whether the name or the password was wrong, so the tests compare
// both kinds of refusal with the one constant.
const QString kWrong = QStringLiteral(
    "Girmiş olduğunuz Kullanıcı Adı veya Parola yanlış. Lütfen Kullanıcı Adını ve Parolasını giriniz...");

// GoogleTest builds a new fixture for each test. A test makes its LoginWindow as a local after
// desk and session exist, so the window is destroyed before both. DatabaseTest supplies t, the
// test's own home folder, and db().
class LoginWindowTest : public DatabaseTest {
protected:
    // Messages land in desk.shown and started programs in desk.started. A question takes its reply
    // from desk.answers, so the reply has to be set before the click that asks.
    ScriptedDesktop desk;
    Session session{t.home()};

    // The boxes are found by object name. A renamed widget gives a null pointer here, which the
    // callers use without a check.
    QLineEdit* userBox(LoginWindow& w) { return w.findChild<QLineEdit*>("userBox"); }
    QLineEdit* passwordBox(LoginWindow& w) { return w.findChild<QLineEdit*>("passwordBox"); }
    // setText sends no key events, so typing this way never sets off the Enter handling;
    // okClicked() has to follow.
    void type(LoginWindow& w, const QString& user, const QString& password) {
        userBox(w)->setText(user);
        passwordBox(w)->setText(password);
    }
};

TEST_F(LoginWindowTest, StartsWithTheLastUser) {
    // The name has to be on disk before the window is built, because the box is expected to be
    // filled without show().
    LastUser::write(t.home(), "MEHMET");
    LoginWindow w(session);
    EXPECT_EQ(userBox(w)->text(), "MEHMET");
    EXPECT_EQ(userBox(w)->maxLength(), 10);
    EXPECT_EQ(passwordBox(w)->maxLength(), 128);
    EXPECT_EQ(passwordBox(w)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.windowTitle(), "Kullanıcı Girişi");
}

TEST_F(LoginWindowTest, WrongPasswordsAnyNumberOfTimes) {
    LoginWindow w(session);
    w.show();
    for (int attempt = 0; attempt < 5; ++attempt) {
        type(w, "ADMIN", QStringLiteral("yanlış%1").arg(attempt));
        w.okClicked();
        // Attempt 0 expects one message and attempt 4 expects five. ASSERT stops the test before
        // back() could read an empty list.
        ASSERT_EQ(desk.shown.size(), size_t(attempt + 1));
        EXPECT_EQ(desk.lastTitle(), "Kullanıcı Giriş Hatası");
        EXPECT_EQ(desk.lastText(), kWrong);
        EXPECT_EQ(desk.shown.back().icon, Desktop::Icon::Error);
        EXPECT_TRUE(w.isVisible());
        // QDialog::Rejected is also 0, so this value alone cannot tell an open dialog from a
        // cancelled one; the visibility check before it does.
        EXPECT_EQ(w.result(), 0);
    }
    // A refused name must not become the last user, so the file appears only after the successful
    // login below.
    EXPECT_FALSE(QFile::exists(LastUser::file(t.home())));
    // The same name in other letters is another user.
    type(w, "admin", TestHome::adminPassword());
    w.okClicked();
    EXPECT_EQ(desk.lastText(), kWrong);
    // No lock-out: the right password still works.
    type(w, "ADMIN", TestHome::adminPassword());
    w.okClicked();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.userName(), "ADMIN");
    EXPECT_TRUE(session.connected());
    EXPECT_EQ(LastUser::read(t.home()), "ADMIN");
}

TEST_F(LoginWindowTest, EnterMovesOnThenLogsIn) {
    LoginWindow w(session);
    w.show();
    userBox(w)->setText("ADMIN");
    QTest::keyClick(userBox(w), Qt::Key_Return);
    EXPECT_EQ(w.result(), 0);
    // The password box is still empty here. Had the first Enter tried to log in, a message would
    // have been recorded; the empty list shows that it only moved on.
    EXPECT_TRUE(desk.shown.empty());
    passwordBox(w)->setText(TestHome::adminPassword());
    QTest::keyClick(passwordBox(w), Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(LoginWindowTest, AnUnreachableDatabaseOffersThePathProgram) {
    // No file exists at this path, so opening the database fails before any name or password
    // matters.
    Settings(t.home()).setText("Database", "Path", t.path("Data/Elsewhere.gdb"));
    LoginWindow w(session);
    w.show();
    type(w, "ADMIN", TestHome::adminPassword());

    // Yes to the question starts the path program and leaves the login window open for another
    // try.
    desk.answers = {true};
    w.okClicked();
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_TRUE(desk.shown[0].question);
    EXPECT_EQ(desk.shown[0].title, "Veri Tabanı Bağlantı Hatası");
    EXPECT_EQ(desk.shown[0].text,
              "Veri Tabanı Bağlantı Hatası.: Veri tabanının belirtildiği yol yanlış veya server kapalı.Veri "
              "tabanının yolunu şimdi belirtmek istermisiniz..?");
    ASSERT_EQ(desk.started.size(), 1u);
    // The list holds the program alone, without arguments.
    EXPECT_EQ(desk.started[0], QStringList{t.path("data/vetrin")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(session.connected());

    // The path fixed meanwhile: the next try logs in.
    Settings(t.home()).setText("Database", "Path", t.connectionString());
    // Nothing is typed again: the boxes kept their text after the failed connection, and the path
    // is read anew for this try.
    w.okClicked();
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(LoginWindowTest, NoFixMeansTheEnd) {
    Settings(t.home()).setText("Database", "Path", t.path("Data/Elsewhere.gdb"));
    LoginWindow w(session);
    w.show();
    // The boxes are left as they are, since the connection fails before the login is judged. No to
    // the question rejects the dialog instead of keeping it open.
    desk.answers = {false};
    w.okClicked();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(desk.started.empty());
}

TEST_F(LoginWindowTest, CancelEnds) {
    LoginWindow w(session);
    w.show();
    w.findChild<QPushButton*>("cancelButton")->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(session.connected());
}

TEST_F(LoginWindowTest, UnwritableTempStillLogsIn) {
    // A plain file takes the place of the Temp folder, so writing anything below that path must
    // fail.
    QDir(t.path("Temp")).removeRecursively();
    QFile f(t.path("Temp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    LoginWindow w(session);
    w.show();
    type(w, "ADMIN", TestHome::adminPassword());
    w.okClicked();
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_EQ(desk.lastTitle(), "Dosya Hatası");
    EXPECT_TRUE(desk.lastText().contains("User.log"));
    // The failed write of the last user is reported but does not undo the login.
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(LoginWindowTest, F1OpensTheLoginHelp) {
    QFile::copy(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Yardim/GIRIS.html"), t.path("Yardim/GIRIS.html"));
    LoginWindow w(session);
    w.show();
    w.activateWindow();
    // Focus follows the active window. Without this wait focusWidget() could be null, and the F1
    // key would have no receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.findChild<QLineEdit*>("userBox"));  // focused on activation
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // Our own help window, not the desktop's browser.
    EXPECT_TRUE(desk.opened.empty());
    QTextBrowser* help = help::browser();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->source(), QUrl::fromLocalFile(t.path("Yardim/GIRIS.html")));
    EXPECT_TRUE(help->window()->isVisible());
    EXPECT_TRUE(help->toPlainText().contains("Kullanıcı Girişi"));
    // The help is a window of its own and does not close with the login window.
    help->window()->close();
}

TEST_F(LoginWindowTest, LongPasswordsAndExactNames) {
    // Two characters repeated 64 times give 128, exactly the box's maxLength. In UTF-8 the same
    // text takes 192 bytes, so a limit counted in bytes would cut it.
    const QString longest = QStringLiteral("ş1").repeated(64);
    // The hash goes straight into the table, which sets ADMIN's password without passing through
    // any window.
    db().execute(QStringLiteral("update KULLANICI set PASS = ? where KAD = 'ADMIN'"), {PasswordHash::hash(longest)});
    LoginWindow w(session);
    w.show();
    // Blanks around the name are another name, not ADMIN.
    // Each try types a copy of its own: the window wipes what it was given.
    const auto typed = [&] { return QString(longest.constData(), longest.size()); };
    for (const QString& name : QStringList{"ADMIN ", " ADMIN"}) {
        // QString shares its buffer between copies. A deep copy from the raw characters keeps
        // longest intact for the comparison further down.
        type(w, name, typed());
        w.okClicked();
        EXPECT_EQ(desk.lastText(), kWrong) << name.toStdString();
        EXPECT_NE(w.result(), QDialog::Accepted);
    }
    type(w, "ADMIN", typed());
    EXPECT_EQ(passwordBox(w)->text(), longest);  // all 128 characters taken
    w.okClicked();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The password does not stay in the box once used.
    EXPECT_TRUE(passwordBox(w)->text().isEmpty());
}

TEST_F(LoginWindowTest, AnUnusableDatabaseIsExplained) {
    // The junk file lies in the test's own folder, so the case applies only where the database is
    // opened as a local file.
    if (TestHome::serverMode()) GTEST_SKIP() << "a local file";
    const QString file = t.path("Data/NotADatabase.gdb");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists and has content, so the path itself is good and it is the content that gets
    // refused.
    f.write(QByteArray(40000, 'x'));
    f.close();
    Settings(t.home()).setText("Database", "Path", file);
    LoginWindow w(session);
    w.show();
    type(w, "ADMIN", TestHome::adminPassword());
    w.okClicked();
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_FALSE(desk.shown[0].question);  // the path is right: no offer to fix it
    EXPECT_TRUE(desk.lastText().startsWith("Veri tabanı yolundaki dosya bir veri tabanı değil"))
        << desk.lastText().toStdString();
    // The English wording of the error stays in the text next to the Turkish explanation.
    EXPECT_TRUE(desk.lastText().contains("not a valid database"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(LoginWindowTest, StandsInTheMiddleOfItsParent) {
    QWidget main;
    // The middle of this parent lies near (439, 369), while the middle of the screen is near (400,
    // 400). A dialog centred on the screen would be about 70 pixels off and fail.
    main.setGeometry(120, 90, 640, 560);  // the offscreen screen is 800 x 800
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    LoginWindow w(session, &main);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Centres are whole pixels, so each axis may be off by one through rounding.
    EXPECT_LE((w.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
}

}  // namespace
