// The login window: the last user, Enter, wrong passwords, the connection failure.

#include "support/TestHome.h"
#include "support/ui/ScriptedDesktop.h"

#include "app/shell/LastUser.h"
#include "app/core/Session.h"
#include "app/core/Settings.h"
#include "app/shell/ui/LoginWindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kWrong = QStringLiteral(
    "Girmiş olduğunuz Kullanıcı Adı veya Parola yanlış. Lütfen Kullanıcı Adını ve Parolasını giriniz...");

class LoginWindowTest : public DatabaseTest {
protected:
    ScriptedDesktop desk;
    Session session{t.home()};

    QLineEdit* userBox(LoginWindow& w) { return w.findChild<QLineEdit*>("userBox"); }
    QLineEdit* passwordBox(LoginWindow& w) { return w.findChild<QLineEdit*>("passwordBox"); }
    void type(LoginWindow& w, const QString& user, const QString& password) {
        userBox(w)->setText(user);
        passwordBox(w)->setText(password);
    }
};

TEST_F(LoginWindowTest, StartsWithTheLastUser) {
    LastUser::write(t.home(), "MEHMET");
    LoginWindow w(session);
    EXPECT_EQ(userBox(w)->text(), "MEHMET");
    EXPECT_EQ(userBox(w)->maxLength(), 10);
    EXPECT_EQ(passwordBox(w)->maxLength(), 10);
    EXPECT_EQ(passwordBox(w)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.windowTitle(), "Kullanıcı Girişi");
}

TEST_F(LoginWindowTest, WrongPasswordsAnyNumberOfTimes) {
    LoginWindow w(session);
    w.show();
    for (int attempt = 0; attempt < 5; ++attempt) {
        type(w, "ADMIN", QStringLiteral("yanlış%1").arg(attempt));
        w.okClicked();
        ASSERT_EQ(desk.shown.size(), size_t(attempt + 1));
        EXPECT_EQ(desk.lastTitle(), "Kullanıcı Giriş Hatası");
        EXPECT_EQ(desk.lastText(), kWrong);
        EXPECT_EQ(desk.shown.back().icon, Desktop::Icon::Error);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.result(), 0);
    }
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
    EXPECT_TRUE(desk.shown.empty());
    passwordBox(w)->setText(TestHome::adminPassword());
    QTest::keyClick(passwordBox(w), Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(LoginWindowTest, AnUnreachableDatabaseOffersThePathProgram) {
    Settings(t.home()).setText("Database", "Path", t.path("Data/Elsewhere.gdb"));
    LoginWindow w(session);
    w.show();
    type(w, "ADMIN", TestHome::adminPassword());

    desk.answers = {true};
    w.okClicked();
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_TRUE(desk.shown[0].question);
    EXPECT_EQ(desk.shown[0].title, "Veri Tabanı Bağlantı Hatası");
    EXPECT_EQ(desk.shown[0].text,
              "Veri Tabanı Bağlantı Hatası.: Veri tabanının belirtildiği yol yanlış veya server kapalı.Veri "
              "tabanının yolunu şimdi belirtmek istermisiniz..?");
    ASSERT_EQ(desk.started.size(), 1u);
    EXPECT_EQ(desk.started[0], QStringList{t.path("data/vetrin")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(session.connected());

    // The path fixed meanwhile: the next try logs in.
    Settings(t.home()).setText("Database", "Path", t.connectionString());
    w.okClicked();
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(LoginWindowTest, NoFixMeansTheEnd) {
    Settings(t.home()).setText("Database", "Path", t.path("Data/Elsewhere.gdb"));
    LoginWindow w(session);
    w.show();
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
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(LoginWindowTest, F1OpensTheLoginHelp) {
    QFile::copy(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Yardim/GIRIS.html"), t.path("Yardim/GIRIS.html"));
    LoginWindow w(session);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.findChild<QLineEdit*>("userBox"));  // focused on activation
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_EQ(desk.opened.size(), 1u);
    EXPECT_EQ(desk.opened[0], t.path("Yardim/GIRIS.html"));
}

}  // namespace
