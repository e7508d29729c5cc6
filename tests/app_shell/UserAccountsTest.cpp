// The user table as the user window changes it.

#include "support/TestHome.h"

#include "app/core/PasswordHash.h"
#include "app/core/Users.h"
#include "app/shell/UserAccounts.h"

namespace {

using UserAccounts::Account;

// The tests change the user table through UserAccounts and check the outcome through a second
// path, mostly Users::checkLogin, Users::allowed or a new find. The plain calls add, change and
// remove write directly, while addChecked and changeChecked first test the input and return a
// filled Check when they refuse. The database already holds ADMIN before a test adds anyone, which
// is why ADMIN appears in the lists and counts. The helper builds an account with fixed first name
// and surname, so a test states only the name and rights that matter to it.
Account account(const QString& name, std::initializer_list<const char*> allowed) {
    Account a{name, QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), {}};
    // Only granted keys enter the map; a right that is not listed is absent, and right() must
    // answer false for it.
    for (const char* key : allowed) a.rights[QString::fromLatin1(key)] = true;
    return a;
}

class UserAccountsTest : public DatabaseTest {
protected:
    QString storedPass(const QString& name) {
        // The user must exist, because the row is used without a check.
        return db().selectOne(QStringLiteral("select PASS from KULLANICI where KAD = ?"), {name})->text("PASS");
    }
};

TEST_F(UserAccountsTest, AddStoresNamesRightsAndOnlyAHash) {
    UserAccounts::add(db(), account("AYSE", {"SGBA", "RAPOR"}), "gizli");
    const auto a = UserAccounts::find(db(), "AYSE");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->firstName, "Ayşe");
    EXPECT_EQ(a->surname, "Yılmaz");
    // Going through every permission key also catches a right that was granted without being asked
    // for.
    for (const QString& key : Users::permissionKeys())
        EXPECT_EQ(a->right(key), key == "SGBA" || key == "RAPOR") << key.toStdString();
    // -1 and 0 in the table, as the permission check reads them.
    EXPECT_TRUE(Users::allowed(db(), "AYSE", "SGBA"));
    EXPECT_FALSE(Users::allowed(db(), "AYSE", "GIRCIK"));
    EXPECT_EQ(db().selectOne(QStringLiteral("select GIRCIK from KULLANICI where KAD = 'AYSE'"))->integer("GIRCIK"), 0);
    EXPECT_FALSE(storedPass("AYSE").contains("gizli"));
    EXPECT_TRUE(Users::checkLogin(db(), "AYSE", "gizli"));
}

TEST_F(UserAccountsTest, EachUserSeesWhatTheirNameAllows) {
    // The names go in out of order, so the sorted list below cannot come from the order of
    // insertion.
    UserAccounts::add(db(), account("ZEKI", {}), "1");
    UserAccounts::add(db(), account("ALI", {}), "1");
    UserAccounts::add(db(), account("admin", {}), "1");
    auto names = [&](const QString& user) {
        QStringList out;
        for (const Account& a : UserAccounts::visibleTo(db(), user)) out << a.name;
        return out;
    };
    // Capitals sort before small letters, so "admin" comes after "ZEKI" and is a different user
    // from "ADMIN".
    EXPECT_EQ(names("ADMIN"), QStringList({"ADMIN", "ALI", "ZEKI", "admin"}));
    EXPECT_EQ(names("ALI"), QStringList({"ALI"}));
    EXPECT_EQ(names("admin"), QStringList({"admin"}));  // not the administrator
    EXPECT_EQ(names("NOBODY"), QStringList());
}

TEST_F(UserAccountsTest, NameClashesAreFoundAmongOtherUsers) {
    UserAccounts::add(db(), account("ALI", {}), "1");
    EXPECT_TRUE(UserAccounts::nameTaken(db(), "ALI"));
    EXPECT_FALSE(UserAccounts::nameTaken(db(), "ALI", "ALI"));  // the row itself
    // Only the row named in the last argument is left out; ADMIN is still another user's name.
    EXPECT_TRUE(UserAccounts::nameTaken(db(), "ADMIN", "ALI"));
    EXPECT_FALSE(UserAccounts::nameTaken(db(), "VELI"));
    // A duplicate is refused by add itself, even when nobody called nameTaken first.
    EXPECT_THROW(UserAccounts::add(db(), account("ALI", {}), "2"), db::DbError);
}

TEST_F(UserAccountsTest, ChangeRewritesTheRowFoundByItsName) {
    UserAccounts::add(db(), account("ALI", {"SGBA"}), "eski");
    Account changed = account("VELI", {"PUANTAJ"});
    changed.firstName = "Veli";
    // The row is looked up by the old name, so the account may carry a new one. The final true
    // lets the rights be written.
    UserAccounts::change(db(), "ALI", changed, "yeni", true);
    EXPECT_FALSE(UserAccounts::find(db(), "ALI"));
    const auto v = UserAccounts::find(db(), "VELI");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->firstName, "Veli");
    EXPECT_TRUE(v->right("PUANTAJ"));
    // The old right must be cleared: the new rights replace the stored ones and are not merged
    // with them.
    EXPECT_FALSE(v->right("SGBA"));
    EXPECT_TRUE(Users::checkLogin(db(), "VELI", "yeni"));
    EXPECT_FALSE(Users::checkLogin(db(), "VELI", "eski"));
}

TEST_F(UserAccountsTest, ChangeWithoutRightsKeepsThem) {
    UserAccounts::add(db(), account("ALI", {"SGBA"}), "eski");
    // The account asks for two more rights, but the final false leaves the stored ones alone while
    // the password still changes.
    UserAccounts::change(db(), "ALI", account("ALI", {"SGBA", "PUANTAJ", "RAPOR"}), "yeni", false);
    const auto a = UserAccounts::find(db(), "ALI");
    EXPECT_TRUE(a->right("SGBA"));
    EXPECT_FALSE(a->right("PUANTAJ"));
    EXPECT_FALSE(a->right("RAPOR"));
    EXPECT_TRUE(Users::checkLogin(db(), "ALI", "yeni"));
}

TEST_F(UserAccountsTest, QuotesInNamesAreData) {
    // The name holds both kinds of quote, so SQL pasted together from text would break or match
    // other rows.
    const QString name = QStringLiteral("O\"N' or 1");
    UserAccounts::add(db(), account(name, {}), "x\"y'");
    EXPECT_TRUE(UserAccounts::find(db(), name));
    EXPECT_TRUE(Users::checkLogin(db(), name, "x\"y'"));
    UserAccounts::remove(db(), name);
    EXPECT_FALSE(UserAccounts::find(db(), name));
    // ADMIN must survive, which shows that the removal did not match more than the one name.
    EXPECT_TRUE(UserAccounts::find(db(), "ADMIN"));
}

TEST_F(UserAccountsTest, CheckedStepsRefuseInTheWindowsOrderAndWriteNothing) {
    UserAccounts::add(db(), account("ALI", {"SGBA"}), "eski1234");
    struct Case {
        const char* name;
        const char* password;
        const char* confirm;
        int field;  // 0: written
    } adds[] = {
        {" ", "parola12", "parola12", UserAccounts::Name},
        {"AYSE", "", "", UserAccounts::Password},
        {"AYSE", "parola12", "parola13", UserAccounts::Password},
        {"AYSE", "kisa", "kisa", UserAccounts::Password},
        {"ALI", "parola12", "parola12", UserAccounts::Name},  // taken
        {" AYSE ", "parola12", "parola12 ", 0},
    };
    // All rows run on the same database. The last one is written with its name trimmed to "AYSE",
    // and the extra blank after its confirmation does not count as a difference.
    for (const Case& c : adds) {
        const Check refused = UserAccounts::addChecked(db(), account(QString::fromUtf8(c.name), {}),
                                                       QString::fromUtf8(c.password), QString::fromUtf8(c.confirm));
        // An empty Check means the row was written, which the table states as field 0.
        EXPECT_EQ(refused ? refused->field : 0, c.field) << c.name << " " << c.password;
    }
    EXPECT_TRUE(Users::checkLogin(db(), "AYSE", "parola12"));
    // ADMIN, ALI and AYSE make three, so the five refused rows left nothing behind.
    EXPECT_EQ(UserAccounts::visibleTo(db(), Users::kAdmin).size(), 3u);

    // A change may keep the password; ADMIN keeps its name; names never clash.
    EXPECT_FALSE(UserAccounts::changeChecked(db(), "ALI", account("ALI", {"RAPOR"}), "", "", true));
    EXPECT_TRUE(Users::checkLogin(db(), "ALI", "eski1234"));
    EXPECT_TRUE(UserAccounts::find(db(), "ALI")->right("RAPOR"));
    const Check renamedAdmin = UserAccounts::changeChecked(db(), "ADMIN", account("BOSS", {}), "", "", true);
    ASSERT_TRUE(renamedAdmin);
    EXPECT_EQ(renamedAdmin->text, "ADMIN kullanıcısının adı değiştirilemez. Bütün yetkiler bu kullanıcıdadır.");
    const Check clash = UserAccounts::changeChecked(db(), "ALI", account("AYSE", {}), "", "", true);
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->title, "Alan Çakışması");
    EXPECT_FALSE(UserAccounts::changeChecked(db(), "ALI", account("ALI", {}), "yeni1234", "yeni1234", false));
    EXPECT_TRUE(Users::checkLogin(db(), "ALI", "yeni1234"));
    // checkRemove gets no database and only answers: a filled result refuses, an empty one
    // permits.
    EXPECT_TRUE(UserAccounts::checkRemove("ADMIN"));
    EXPECT_FALSE(UserAccounts::checkRemove("ALI"));
}

}  // namespace
