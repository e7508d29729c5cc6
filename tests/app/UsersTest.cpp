// Login and permission checks against the user table.

#include "support/TestHome.h"

#include "app/core/PasswordHash.h"
#include "app/core/Users.h"

namespace {

// Checks login and permissions against the user table of a test database, and the password hash by
// itself. The fixture adds users with hashed passwords to the database that DatabaseTest provides.
// Users::checkLogin and Users::allowed then query it through the same connection.
class UsersTest : public DatabaseTest {
protected:
    void addUser(const QString& name, const QString& password, int sgba) {
        // PUANTAJ is set to 0 and the RAPOR column is left out, which gives the permission test
        // one refused and one NULL column.
        db().execute(QStringLiteral("insert into KULLANICI (KAD, PASS, SGBA, PUANTAJ) values (?, ?, ?, 0)"),
                     {name, PasswordHash::hash(password), sgba});
    }
};

TEST_F(UsersTest, LoginChecksTheHash) {
    EXPECT_TRUE(Users::checkLogin(db(), "ADMIN", TestHome::adminPassword()));
    EXPECT_FALSE(Users::checkLogin(db(), "ADMIN", "wrong"));
    EXPECT_FALSE(Users::checkLogin(db(), "admin", TestHome::adminPassword()));
    EXPECT_FALSE(Users::checkLogin(db(), "nobody", ""));
    addUser("AYSE", "s3cr\"et", -1);
    EXPECT_TRUE(Users::checkLogin(db(), "AYSE", "s3cr\"et"));
}

TEST_F(UsersTest, PermissionsAreReadOnEveryCall) {
    addUser("AYSE", "x", -1);
    addUser("admin", "x", 0);
    EXPECT_TRUE(Users::allowed(db(), "ADMIN", "SGBA"));
    EXPECT_TRUE(Users::allowed(db(), "AYSE", "SGBA"));
    EXPECT_FALSE(Users::allowed(db(), "AYSE", "PUANTAJ"));
    EXPECT_FALSE(Users::allowed(db(), "AYSE", "RAPOR"));  // NULL is not allowed
    EXPECT_FALSE(Users::allowed(db(), "admin", "SGBA"));  // only "ADMIN" exactly
    // The change must count at the very next call, without a new login.
    db().execute(QStringLiteral("update KULLANICI set SGBA = 0 where KAD = 'AYSE'"));
    EXPECT_FALSE(Users::allowed(db(), "AYSE", "SGBA"));
    // The permission is given as a column name, so a text that is not one must throw instead of
    // answering.
    EXPECT_THROW(Users::allowed(db(), "AYSE", "SGBA = -1 or 1=1 --"), db::DbError);
}

TEST(PasswordHash, SaltedOneWay) {
    const QString a = PasswordHash::hash("parola"), b = PasswordHash::hash("parola");
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains("parola"));
    EXPECT_TRUE(PasswordHash::verify(a, "parola"));
    EXPECT_FALSE(PasswordHash::verify(a, "Parola"));
    // Stored text that is not a hash verifies as false, even against an empty password.
    EXPECT_FALSE(PasswordHash::verify("", ""));
    EXPECT_FALSE(PasswordHash::verify("not a hash", "parola"));
}

}  // namespace
