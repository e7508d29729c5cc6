// The user window: what ADMIN and the others may do, entry mode, checks and writes.

#include "Modal.h"

#include "support/TestHome.h"
#include "support/ui/ScriptedDesktop.h"

#include "app/core/Session.h"
#include "app/core/Users.h"
#include "app/shell/UserAccounts.h"
#include "app/shell/ui/ActivityViewer.h"
#include "app/shell/ui/UsersWindow.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The window is not built with the fixture: w stays null until open() has given the session its
// connection and user. Members are destroyed in reverse order, so the window goes before the
// session it was built on and before the scripted desktop that collects its messages.
class UsersWindowTest : public DatabaseTest {
protected:
    ScriptedDesktop desk;
    Session session{t.home()};
    std::unique_ptr<UsersWindow> w;

    // ALI starts with two rights and VELI with none, next to the ADMIN account that the tests find
    // without adding it. The passwords are written directly, so they may be shorter than the 8
    // characters the window asks for: "ali1" has 4.
    void SetUp() override {
        UserAccounts::Account ali{"ALI", "Ali", "Kaya", {{"SGBA", true}, {"RAPOR", true}}};
        UserAccounts::add(db(), ali, "ali1");
        UserAccounts::add(db(), {"VELI", "Veli", "Can", {}}, "veli1");
    }
    // The connection and the user must be set before the window is built, since what it shows
    // depends on them. A second call replaces the window. The wait for activation matters because
    // the focus checks read QApplication::focusWidget(), which needs an active window. A failed
    // ASSERT here leaves only open(), not the test that called it.
    void open(const QString& user) {
        session.setConnection(t.connect());
        session.setUser(user);
        w = std::make_unique<UsersWindow>(session);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // Finds a child by type and object name and gives null if there is none. The tests use the
    // result unchecked, so the object names in the window and the names here must change together.
    template <class T> T* get(const char* name) { return w->findChild<T*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return get<QPushButton>(name); }
    QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
    // The check box of a right carries the key of that right as its object name.
    QCheckBox* right(const char* key) { return get<QCheckBox>(key); }
    RecordGrid* grid() { return get<RecordGrid>("userGrid"); }
    // Reads column 0 through the grid's model, so the result also shows the order of the rows,
    // which the tests compare.
    QStringList gridNames() {
        QStringList out;
        for (int r = 0; r < grid()->model()->rowCount(); ++r) out << grid()->model()->index(r, 0).data().toString();
        return out;
    }
    // The name must be listed: for a missing one indexOf() gives -1, and no row would be chosen.
    void selectUser(const QString& name) { grid()->setCurrentRow(gridNames().indexOf(name)); }
    // The result follows the order of rightCaptions(), not the order of clicking, so expected
    // lists must name SGBA before RAPOR.
    QStringList checkedRights() {
        QStringList out;
        // The temporary byte array lives until the whole condition has been evaluated, so the
        // pointer stays valid during the lookup.
        for (const auto& [key, caption] : UsersWindow::rightCaptions())
            if (right(key.toLatin1().constData())->isChecked()) out << key;
        return out;
    }
    // Fills all three boxes on each call, so nothing remains from an earlier one; the first name
    // and surname are left alone. setText() also works on a read-only box, which lets tests of
    // other users go through here.
    void typeAccount(const QString& name, const QString& password, const QString& confirm) {
        box("nameBox")->setText(name);
        box("passwordBox")->setText(password);
        box("confirmBox")->setText(confirm);
    }
};

TEST_F(UsersWindowTest, AdminSeesEveryoneAndMayDoEverything) {
    open("ADMIN");
    EXPECT_EQ(w->windowTitle(), "Kullanıcı Bilgileri");
    EXPECT_EQ(gridNames(), QStringList({"ADMIN", "ALI", "VELI"}));
    for (const char* b :
         {"newButton", "deleteButton", "selectAllButton", "clearAllButton", "invertButton", "changeButton"})
        EXPECT_TRUE(button(b)->isEnabled()) << b;
    // Saving belongs to entry mode; a window that has just opened is browsing.
    EXPECT_FALSE(button("saveButton")->isEnabled());
    EXPECT_TRUE(get<QGroupBox>("rightsGroup")->isEnabled());
    EXPECT_FALSE(box("nameBox")->isReadOnly());
    EXPECT_EQ(get<QGroupBox>("rightsGroup")->title(), " Kullanıcı Yetkileri ");
}

// Both an account with rights and one whose name differs from ADMIN only in case get the
// restricted window, so the comparison of names is case-sensitive.
TEST_F(UsersWindowTest, OthersSeeOnlyThemselves) {
    for (const QString user : {"ALI", "admin"}) {
        // Added only when its turn comes, as the second pass opens a new window that reads the
        // accounts again.
        if (user == "admin") UserAccounts::add(db(), {"admin", {}, {}, {}}, "x");
        open(user);
        EXPECT_EQ(gridNames(), QStringList{user}) << user.toStdString();
        for (const char* b : {"newButton", "deleteButton", "selectAllButton", "clearAllButton", "invertButton"})
            EXPECT_FALSE(button(b)->isEnabled()) << b;
        // This one button stays usable because others may still change their own password.
        EXPECT_TRUE(button("changeButton")->isEnabled());
        EXPECT_FALSE(get<QGroupBox>("rightsGroup")->isEnabled());
        EXPECT_TRUE(box("nameBox")->isReadOnly());
    }
}

TEST_F(UsersWindowTest, ARowLoadsWithoutItsPassword) {
    open("ADMIN");
    // Text typed before the row changes shows that loading a row empties the password boxes,
    // rather than finding them empty by chance.
    box("passwordBox")->setText("typed");
    selectUser("ALI");
    EXPECT_EQ(box("nameBox")->text(), "ALI");
    EXPECT_EQ(box("firstNameBox")->text(), "Ali");
    EXPECT_EQ(box("surnameBox")->text(), "Kaya");
    EXPECT_EQ(box("passwordBox")->text(), "");
    EXPECT_EQ(box("confirmBox")->text(), "");
    EXPECT_EQ(checkedRights(), QStringList({"SGBA", "RAPOR"}));
    // VELI has no rights, so the two checks left by ALI must be taken away, not just added to.
    selectUser("VELI");
    EXPECT_EQ(checkedRights(), QStringList());
}

// There are 12 rights and ALI has 2, so inverting leaves 12 - 2 = 10. A new right in
// rightCaptions() changes both numbers.
TEST_F(UsersWindowTest, SelectionButtons) {
    open("ADMIN");
    selectUser("ALI");
    button("invertButton")->click();
    EXPECT_EQ(checkedRights().size(), 10);
    EXPECT_FALSE(checkedRights().contains("SGBA"));
    button("selectAllButton")->click();
    EXPECT_EQ(checkedRights().size(), 12);
    button("clearAllButton")->click();
    EXPECT_EQ(checkedRights(), QStringList());
}

// The same button starts entry mode and cancels it; its caption tells which of the two the next
// click does.
TEST_F(UsersWindowTest, EntryModeAndBack) {
    open("ADMIN");
    selectUser("ALI");
    // Entry mode empties the text boxes but does not clear the rights: it inverts those of the
    // selected row.
    button("newButton")->click();
    EXPECT_EQ(button("newButton")->text(), "İptal");
    EXPECT_TRUE(button("saveButton")->isEnabled());
    EXPECT_FALSE(button("deleteButton")->isEnabled());
    EXPECT_FALSE(button("changeButton")->isEnabled());
    EXPECT_FALSE(grid()->isEnabled());
    for (const char* b : {"nameBox", "passwordBox", "confirmBox", "firstNameBox", "surnameBox"})
        EXPECT_EQ(box(b)->text(), "") << b;
    // The boxes of ALI (SGBA, RAPOR) turned over.
    EXPECT_EQ(checkedRights().size(), 10);
    EXPECT_FALSE(checkedRights().contains("RAPOR"));

    // Cancelling loads the selected row again, so both the name and the rights of ALI come back,
    // not the inverted ones.
    button("newButton")->click();
    EXPECT_EQ(button("newButton")->text(), "&Yeni Ekle");
    EXPECT_FALSE(button("saveButton")->isEnabled());
    EXPECT_TRUE(button("changeButton")->isEnabled());
    EXPECT_TRUE(button("deleteButton")->isEnabled());
    EXPECT_TRUE(grid()->isEnabled());
    EXPECT_EQ(box("nameBox")->text(), "ALI");
    EXPECT_EQ(checkedRights(), QStringList({"SGBA", "RAPOR"}));
}

// Return has two meanings by focus: on a button it clicks, in a text box it moves to the next one.
// In the name box it must therefore not save or cancel anything.
TEST_F(UsersWindowTest, EnterPressesTheFocusedButtonAndMovesOnInTheBoxes) {
    open("ADMIN");
    button("newButton")->setFocus();
    QTest::keyClick(button("newButton"), Qt::Key_Return);
    EXPECT_EQ(button("newButton")->text(), "İptal");
    EXPECT_EQ(QApplication::focusWidget(), box("nameBox"));
    QTest::keyClick(box("nameBox"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box("passwordBox"));
    button("newButton")->setFocus();
    // The keypad sends Key_Enter, a different code from Key_Return, so both need a test. The focus
    // was put back on the button first, and this second press cancels entry mode.
    QTest::keyClick(button("newButton"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(button("newButton")->text(), "&Yeni Ekle");
}

TEST_F(UsersWindowTest, ChecksComeInOrder) {
    open("ADMIN");
    struct Case {
        QString name, password, confirm, text, focus;
    };
    // Each case passes the check before it and fails at the next: a name of two spaces counts as
    // blank, then the password is missing, then the two differ. "abc" has only 3 characters, yet
    // the message is about the difference, so that check comes before the one for length. The lone
    // "x" in the second case matters for a change, where two empty password boxes would mean that
    // the password is kept.
    const Case cases[] = {
        {"  ", "", "", "Kullanıcı adı alanını boş bırakamazsınız. Lütfen bir kullanıcı adı giriniz..!", "nameBox"},
        {"AYSE", "", "x", "Parolayı boş bırakamazsınız. Lütfen bir parola giriniz..!", "passwordBox"},
        {"AYSE", "abc", "abd", "Girmiş olduğunuz parolayla onay parolası farklı. Lütfen parolayı tekrarlayınız..!",
         "passwordBox"},
    };
    // Runs every case against one button. The desktop is cleared before each click so that the
    // count of one covers just that click: the first failed check stops the others. An ASSERT in
    // here leaves the lambda, not the test.
    auto check = [&](const char* action) {
        for (const Case& c : cases) {
            typeAccount(c.name, c.password, c.confirm);
            desk.clear();
            button(action)->click();
            ASSERT_EQ(desk.shown.size(), 1u) << action;
            EXPECT_EQ(desk.lastTitle(), "Eksik Alan Bilgisi");
            EXPECT_EQ(desk.lastText(), c.text) << action;
            EXPECT_EQ(desk.shown.back().icon, Desktop::Icon::Error);
            EXPECT_EQ(QApplication::focusWidget(), box(c.focus.toLatin1().constData())) << c.focus.toStdString();
        }
    };
    button("newButton")->click();
    check("saveButton");
    // Entry mode has to end first, because it disables the change button and a click on a disabled
    // button does nothing.
    button("newButton")->click();
    selectUser("ALI");
    check("changeButton");
    // Still ADMIN, ALI and VELI: none of the refused saves added an account.
    EXPECT_EQ(UserAccounts::visibleTo(db(), "ADMIN").size(), 3u);
}

TEST_F(UsersWindowTest, PasswordsFrom8To128Characters) {
    open("ADMIN");
    EXPECT_EQ(box("passwordBox")->maxLength(), 128);
    EXPECT_EQ(box("confirmBox")->maxLength(), 128);
    const QString tooShort = "Parola en az 8, en çok 128 karakter olmalıdır. Lütfen başka bir parola giriniz..!";
    // 120 letters and the 8 of "Şifre123" make exactly 128. The limit counts characters, not
    // bytes: "Ş" takes two bytes in UTF-8.
    const QString longest = QString(120, 'k') + "Şifre123";
    ASSERT_EQ(longest.size(), 128);
    button("newButton")->click();
    // Seven characters, one below the minimum, and equal in both boxes so that only the length can
    // be at fault.
    typeAccount("AYSE", "gizli12", "gizli12");
    button("saveButton")->click();
    EXPECT_EQ(desk.lastText(), tooShort);
    EXPECT_EQ(QApplication::focusWidget(), box("passwordBox"));
    EXPECT_FALSE(UserAccounts::find(db(), "AYSE"));
    desk.clear();
    // Typed key by key: the box does not cut a long password.
    typeAccount("AYSE", "", "");
    // The box inserts the text that the event carries, so an unknown key code is enough even for
    // "Ş".
    for (const char* name : {"passwordBox", "confirmBox"})
        for (QChar c : longest)
            QTest::sendKeyEvent(QTest::Click, box(name), Qt::Key_unknown, QString(c), Qt::NoModifier);
    button("saveButton")->click();
    EXPECT_TRUE(desk.shown.empty()) << desk.lastText().toStdString();
    // The login needs the full 128 characters, so it would fail if either the box or the write had
    // shortened them.
    EXPECT_TRUE(Users::checkLogin(db(), "AYSE", longest));
    // A new password set on a change follows the same rule.
    selectUser("AYSE");
    typeAccount("AYSE", "kisa", "kisa");
    button("changeButton")->click();
    EXPECT_EQ(desk.lastText(), tooShort);
    // The old password still works, so the refused change wrote nothing.
    EXPECT_TRUE(Users::checkLogin(db(), "AYSE", longest));
}

// Two empty password boxes on a change keep the stored password. It is not checked for length
// then: "ali1" has 4 characters and the change still goes through.
TEST_F(UsersWindowTest, RightsAndNamesChangeWithoutANewPassword) {
    open("ADMIN");
    selectUser("ALI");
    box("surnameBox")->setText("Kayalı");
    right("PUANTAJ")->setChecked(true);
    button("changeButton")->click();
    EXPECT_TRUE(desk.shown.empty()) << desk.lastText().toStdString();
    const auto a = UserAccounts::find(db(), "ALI");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->surname, "Kayalı");
    EXPECT_TRUE(a->right("PUANTAJ"));
    EXPECT_TRUE(Users::checkLogin(db(), "ALI", "ali1"));  // the password stays
    // Only the confirmation typed: that is no empty password to keep.
    box("confirmBox")->setText("yeni1234");
    button("changeButton")->click();
    EXPECT_EQ(desk.lastText(), "Parolayı boş bırakamazsınız. Lütfen bir parola giriniz..!");
    EXPECT_TRUE(Users::checkLogin(db(), "ALI", "ali1"));
}

TEST_F(UsersWindowTest, SaveAddsTheUser) {
    open("ADMIN");
    button("newButton")->click();
    // Entry mode has just inverted the rights of the selected row, so they are cleared to leave
    // PUANTAJ as the only one.
    button("clearAllButton")->click();
    typeAccount("AYŞE", "gizli123", "gizli123 ");  // the confirmation is compared trimmed
    box("firstNameBox")->setText("Ayşe");
    right("PUANTAJ")->setChecked(true);
    button("saveButton")->click();
    EXPECT_TRUE(desk.shown.empty()) << desk.lastText().toStdString();
    const auto a = UserAccounts::find(db(), "AYŞE");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->firstName, "Ayşe");
    EXPECT_TRUE(a->right("PUANTAJ"));
    EXPECT_FALSE(a->right("SGBA"));
    EXPECT_TRUE(Users::checkLogin(db(), "AYŞE", "gizli123"));
    // The new account takes its sorted place between ALI and VELI, and its row is the selected
    // one, as the name box shows next.
    EXPECT_EQ(gridNames(), QStringList({"ADMIN", "ALI", "AYŞE", "VELI"}));
    EXPECT_EQ(box("nameBox")->text(), "AYŞE");
    EXPECT_EQ(box("passwordBox")->text(), "");
    // Back to browsing, every button as before.
    EXPECT_EQ(button("newButton")->text(), "&Yeni Ekle");
    EXPECT_FALSE(button("saveButton")->isEnabled());
    EXPECT_TRUE(button("changeButton")->isEnabled());
    EXPECT_TRUE(button("deleteButton")->isEnabled());
    EXPECT_TRUE(grid()->isEnabled());
}

TEST_F(UsersWindowTest, NamesNeverClash) {
    open("ADMIN");
    button("newButton")->click();
    // Eight equal characters pass the password checks, so only the name can be refused.
    typeAccount("VELI", "12345678", "12345678");
    button("saveButton")->click();
    EXPECT_EQ(desk.lastTitle(), "Alan Çakışması");
    EXPECT_EQ(desk.lastText(),
              "Girmiş olduğunuz kullanıcı adı daha önce tanımlanmış. Lütfen kullanıcı adını değiştirin..!");
    EXPECT_EQ(button("newButton")->text(), "İptal");  // still entering

    // The refused save stayed in entry mode; this click leaves it so that the change button works
    // again.
    button("newButton")->click();
    selectUser("ALI");
    desk.clear();
    typeAccount("VELI", "12345678", "12345678");
    button("changeButton")->click();
    EXPECT_EQ(desk.lastTitle(), "Alan Çakışması");
    EXPECT_TRUE(UserAccounts::find(db(), "ALI"));
    // Its own name is no clash.
    desk.clear();
    typeAccount("ALI", "yeni1234", "yeni1234");
    button("changeButton")->click();
    EXPECT_TRUE(desk.shown.empty());
    EXPECT_TRUE(Users::checkLogin(db(), "ALI", "yeni1234"));
}

// A new name changes the account in place: the old name is gone, the grid still has three rows,
// and RAPOR, which was not touched, stays.
TEST_F(UsersWindowTest, AdminChangesNamesAndRights) {
    open("ADMIN");
    selectUser("ALI");
    typeAccount("ALIK", "parola12", "parola12");
    right("GIRCIK")->setChecked(true);
    right("SGBA")->setChecked(false);
    button("changeButton")->click();
    EXPECT_FALSE(UserAccounts::find(db(), "ALI"));
    const auto a = UserAccounts::find(db(), "ALIK");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->right("GIRCIK"));
    EXPECT_FALSE(a->right("SGBA"));
    EXPECT_TRUE(a->right("RAPOR"));
    EXPECT_EQ(gridNames(), QStringList({"ADMIN", "ALIK", "VELI"}));
    EXPECT_EQ(box("nameBox")->text(), "ALIK");
}

// Code can still set a disabled check box, so this gets past the locked group and shows that the
// write itself leaves out the rights of anyone but ADMIN.
TEST_F(UsersWindowTest, OthersChangeTheirPasswordButNotTheirRights) {
    open("ALI");
    QString renamed;
    // The slot keeps a reference to a local while the window lives until the fixture is destroyed,
    // so the signal must not fire after the test body.
    QObject::connect(w.get(), &UsersWindow::currentUserRenamed, [&](const QString& n) { renamed = n; });
    typeAccount("ALI", "yeni1234", "yeni1234");
    // Even if the boxes were changed, the rights stay as ADMIN gave them.
    right("PUANTAJ")->setChecked(true);
    button("changeButton")->click();
    EXPECT_TRUE(desk.shown.empty());
    EXPECT_TRUE(Users::checkLogin(db(), "ALI", "yeni1234"));
    EXPECT_FALSE(Users::allowed(db(), "ALI", "PUANTAJ"));
    EXPECT_TRUE(Users::allowed(db(), "ALI", "SGBA"));
    EXPECT_EQ(renamed, "");
    EXPECT_EQ(session.user(), "ALI");
}

TEST_F(UsersWindowTest, ARenamedUserIsTheCurrentUser) {
    open("ALI");
    QString renamed;
    QObject::connect(w.get(), &UsersWindow::currentUserRenamed, [&](const QString& n) { renamed = n; });
    // The name is locked for others, so the box is opened here to bring about a rename.
    box("nameBox")->setReadOnly(false);
    // With its dotted capital, "ALİ" is a different name from "ALI", so this is a real rename and
    // not the user's own name again.
    typeAccount("ALİ", "parola12", "parola12");
    button("changeButton")->click();
    // The session, the signal and the grid must agree on the new name, as the grid lists only the
    // account of the session's user.
    EXPECT_EQ(session.user(), "ALİ");
    EXPECT_EQ(renamed, "ALİ");
    EXPECT_EQ(gridNames(), QStringList{"ALİ"});
}

TEST_F(UsersWindowTest, DeleteAsksFirst) {
    open("ADMIN");
    selectUser("VELI");
    // Scripts the reply to the question that the next click asks. After a refusal that question is
    // the only thing shown.
    desk.answers = {false};
    button("deleteButton")->click();
    ASSERT_EQ(desk.shown.size(), 1u);
    EXPECT_TRUE(desk.shown[0].question);
    EXPECT_EQ(desk.shown[0].title, "Kullanıcı Silme Onay");
    EXPECT_EQ(desk.shown[0].text,
              "Seçili olan kullanıcıyı silmek üzeresiniz. Bu kullanıcı artık programa giremeyecek.\n"
              "Silme işlemine yinede devam etmek istiyor musunuz ?");
    EXPECT_TRUE(UserAccounts::find(db(), "VELI"));
    desk.answers = {true};
    button("deleteButton")->click();
    EXPECT_FALSE(UserAccounts::find(db(), "VELI"));
    EXPECT_EQ(gridNames(), QStringList({"ADMIN", "ALI"}));
}

TEST_F(UsersWindowTest, TheAdministratorStays) {
    open("ADMIN");
    selectUser("ADMIN");
    // A yes is ready in case the window asks, so ADMIN does not survive merely because of a
    // refusal. The last thing shown must be a message, not a question.
    desk.answers = {true};
    button("deleteButton")->click();
    EXPECT_FALSE(desk.shown.back().question);
    EXPECT_TRUE(UserAccounts::find(db(), "ADMIN"));
    // The password is valid, so the rename alone is what gets refused.
    typeAccount("BOSS", "parola12", "parola12");
    button("changeButton")->click();
    EXPECT_TRUE(UserAccounts::find(db(), "ADMIN"));
    EXPECT_FALSE(UserAccounts::find(db(), "BOSS"));
    // Its password may change.
    desk.clear();
    typeAccount("ADMIN", "yeni1234", "yeni1234");
    button("changeButton")->click();
    EXPECT_TRUE(desk.shown.empty());
    EXPECT_TRUE(Users::checkLogin(db(), "ADMIN", "yeni1234"));
}

TEST_F(UsersWindowTest, TheActivityOfTheSelectedUser) {
    open("ADMIN");
    selectUser("VELI");
    QString shownFor;
    // Must be set up before the click, which returns only after the viewer closes; the timer fires
    // while the viewer waits. If no viewer opens, shownFor stays empty and the last check fails.
    whenModal<ActivityViewer>([&](ActivityViewer* v) {
        // The label is found by the start of its text, so the other labels of the viewer do not
        // matter.
        for (QLabel* l : v->findChildren<QLabel*>())
            if (l->text().startsWith("Kullanıcı : ")) shownFor = l->text();
        // Ends the viewer's wait; without it the click below would not return.
        v->close();
    });
    button("activityButton")->click();
    EXPECT_EQ(shownFor, "Kullanıcı : VELI");
}

}  // namespace
