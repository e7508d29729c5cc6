/*
 * Checks how companies are kept in FIRMA: at most one carries the default mark, a refused save
 * changes nothing, and a company is found by its name. The tests save through the companies
 * functions, then compare the names and the marked rows. The mark is read with plain SQL, because
 * a function that returns a single default name could not show that two rows are marked.
 */
#include "definitions/Companies.h"

#include "tests/support/TestHome.h"

namespace {

using companies::Company;

// Fills the fields that SavedFieldsReadBack compares, so a field added there needs a value here
// too.
Company named(const QString& name, bool isDefault = false) {
    Company c;
    c.name = name;
    c.address = QStringLiteral("Atatürk Cad. 5");
    c.phone1 = QStringLiteral("0212 555 11 22");
    c.province = QStringLiteral("İstanbul");
    c.district = QStringLiteral("Kadıköy");
    c.socialSecurityNumber = QStringLiteral("123456");
    c.isDefault = isDefault;
    return c;
}

// Names of the companies marked as the default.
QStringList marked(db::Connection& db) {
    // Returns a list so that a second '*' shows up as an extra name, and no mark at all as an
    // empty list.
    QStringList out;
    for (const db::Row& r : db.select(QStringLiteral("select AD from FIRMA where AKTIF = '*' order by KOD")))
        out << r.text("AD");
    return out;
}

class CompaniesTest : public DatabaseTest {};

TEST_F(CompaniesTest, DefaultMarkIsOnOneCompanyAtMost) {
    // Without a default company the status text stops after the colon.
    EXPECT_EQ(companies::statusText(db()), QStringLiteral("Firma : "));
    ASSERT_FALSE(companies::add(db(), named(QStringLiteral("Alfa"), true)));
    ASSERT_FALSE(companies::add(db(), named(QStringLiteral("Beta"))));
    EXPECT_EQ(marked(db()), QStringList{QStringLiteral("Alfa")});
    // Saving a new default takes the mark from Alfa in the same call. The change of Beta below
    // must do likewise to Gama.
    ASSERT_FALSE(companies::add(db(), named(QStringLiteral("Gama"), true)));
    EXPECT_EQ(marked(db()), QStringList{QStringLiteral("Gama")});
    ASSERT_FALSE(companies::change(db(), QStringLiteral("Beta"), named(QStringLiteral("Beta"), true)));
    EXPECT_EQ(marked(db()), QStringList{QStringLiteral("Beta")});
    EXPECT_EQ(companies::statusText(db()), QStringLiteral("Firma : Beta"));
    // Unchecking the default leaves no default company.
    ASSERT_FALSE(companies::change(db(), QStringLiteral("Beta"), named(QStringLiteral("Beta"))));
    EXPECT_TRUE(marked(db()).isEmpty());
    EXPECT_EQ(companies::defaultName(db()), QString());
}

TEST_F(CompaniesTest, SavedFieldsReadBack) {
    ASSERT_FALSE(companies::add(db(), named(QStringLiteral("Alfa"), true)));
    const auto c = companies::byName(db(), QStringLiteral("Alfa"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->address, QStringLiteral("Atatürk Cad. 5"));
    EXPECT_EQ(c->phone1, QStringLiteral("0212 555 11 22"));
    EXPECT_EQ(c->province, QStringLiteral("İstanbul"));
    EXPECT_EQ(c->district, QStringLiteral("Kadıköy"));
    EXPECT_EQ(c->socialSecurityNumber, QStringLiteral("123456"));
    EXPECT_TRUE(c->isDefault);
    // An unknown name gives an empty result, not a blank company.
    EXPECT_FALSE(companies::byName(db(), QStringLiteral("Yok")));
}

TEST_F(CompaniesTest, RefusalsWriteNothing) {
    ASSERT_FALSE(companies::add(db(), named(QStringLiteral("Alfa"), true)));
    ASSERT_FALSE(companies::add(db(), named(QStringLiteral("Beta"))));

    // The refused company asks for the default mark as well. If add cleared the old mark before
    // checking the name, Alfa would have lost it by the time marked is read below.
    const Check empty = companies::add(db(), named(QStringLiteral("  "), true));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->title, QStringLiteral("Eksik Alan Adı"));
    EXPECT_EQ(empty->text, QStringLiteral("Firma adı alanını boş bırakamazsınız..!"));

    // A refused new default must not take the mark from the old one.
    const Check clash = companies::add(db(), named(QStringLiteral("Beta"), true));
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->title, QStringLiteral("Alan Adı Çakışması"));
    EXPECT_EQ(clash->text, QStringLiteral("Girmiş olduğunuz firma adı kayıtlı. Lütfen firma adını değiştirin..!"));
    EXPECT_EQ(marked(db()), QStringList{QStringLiteral("Alfa")});

    // The same trap for change: Beta asks for a taken name and for the mark, and must get neither.
    const Check renamed = companies::change(db(), QStringLiteral("Beta"), named(QStringLiteral("Alfa"), true));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->text, clash->text);
    EXPECT_EQ(companies::names(db()), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    EXPECT_EQ(marked(db()), QStringList{QStringLiteral("Alfa")});
}

TEST_F(CompaniesTest, ChangeFindsTheCompanyByItsLoadedName) {
    ASSERT_FALSE(companies::add(db(), named(QStringLiteral("Alfa"))));
    ASSERT_FALSE(companies::add(db(), named(QStringLiteral("Beta"))));
    // The separate name is the one the company was loaded under and finds the row; the name inside
    // the company is the new one. Looking up by the new name "Alfa A.Ş." would find nothing to
    // change.
    ASSERT_FALSE(companies::change(db(), QStringLiteral("Alfa"), named(QStringLiteral("Alfa A.Ş."))));
    EXPECT_EQ(companies::names(db()), (QStringList{QStringLiteral("Alfa A.Ş."), QStringLiteral("Beta")}));
    companies::removeNamed(db(), QStringLiteral("Beta"));
    // Beta goes by its exact name, and the renamed company stays.
    EXPECT_EQ(companies::names(db()), QStringList{QStringLiteral("Alfa A.Ş.")});
    companies::removeAll(db());
    EXPECT_TRUE(companies::names(db()).isEmpty());
}

}  // namespace
