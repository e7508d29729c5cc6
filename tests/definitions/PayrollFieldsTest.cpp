/*
 * Checks that payroll fields and the table columns belonging to them come and go together. The
 * test database starts with ten fields, so a field added here gets code 11, along with three
 * columns in PUANTAJ and three in UCRETLER whose names end in that code. Input that breaks a rule
 * comes back as a filled Check, while an error from the server is thrown as a DbError. The tests
 * read the fields through list and the columns through columnsOf, because either could change
 * without the other.
 */
#include "definitions/PayrollFields.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"
#include "data/DbError.h"
#include "data/Schema.h"

namespace {

using payrollfields::Input;

// The payroll-field columns of field k the table has (SAATk, DAKIKAk, GUNk, UCRETk), by name.
QStringList columnsOf(db::Connection& db, const char* table, int k) {
    QStringList out;
    // Whole names are compared, so k = 1 finds SAAT1 but not SAAT11. A column the table lacks is
    // simply absent from the result.
    for (const QString& c : db::schema::columns(db, QString::fromLatin1(table)))
        for (const char* prefix : {"SAAT", "DAKIKA", "GUN", "UCRET"})
            if (c == QLatin1String(prefix) + QString::number(k)) out << c;
    // Sorting makes the result independent of the order in which the table holds its columns.
    out.sort();
    return out;
}

// Only the name varies. The last value is the wage basis, given as the name of another field and
// stored as a code.
Input overtime(const QString& name) {
    return {name, QStringLiteral("Bayram"), QStringLiteral("M"), 50, QStringLiteral("Fazla Mesai")};
}

class PayrollFieldsTest : public DatabaseTest {};

TEST_F(PayrollFieldsTest, FieldElevenComesAndGoesWithItsSixColumns) {
    ASSERT_FALSE(payrollfields::add(db(), overtime(QStringLiteral("Bayram Mesaisi"))));
    const auto fields = payrollfields::list(db());
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields.back().code, 11);
    EXPECT_EQ(fields.back().kind, QStringLiteral("M"));
    EXPECT_EQ(fields.back().premium, 50);
    // The basis was "Fazla Mesai"; code 1 would mean "Normal Çalışma".
    EXPECT_NE(fields.back().wageBasis, 1);
    // PUANTAJ gets DAKIKA11 but no UCRET11, and UCRETLER the other way round. GUN11 and SAAT11
    // exist in both, which makes six columns.
    EXPECT_EQ(columnsOf(db(), "PUANTAJ", 11),
              (QStringList{QStringLiteral("DAKIKA11"), QStringLiteral("GUN11"), QStringLiteral("SAAT11")}));
    EXPECT_EQ(columnsOf(db(), "UCRETLER", 11),
              (QStringList{QStringLiteral("GUN11"), QStringLiteral("SAAT11"), QStringLiteral("UCRET11")}));

    payrollfields::remove(db(), 11);
    EXPECT_EQ(payrollfields::list(db()).size(), 10u);
    EXPECT_TRUE(columnsOf(db(), "PUANTAJ", 11).isEmpty());
    EXPECT_TRUE(columnsOf(db(), "UCRETLER", 11).isEmpty());
    // Field 1's columns are untouched.
    EXPECT_EQ(columnsOf(db(), "PUANTAJ", 1).size(), 3);
}

TEST_F(PayrollFieldsTest, ServerRefusalLeavesTheFieldsAsTheyWere) {
    // A column the server will not add twice.
    db().execute(QStringLiteral("alter table PUANTAJ add SAAT11 VARCHAR(5)"));
    db().clearStatements();
    EXPECT_THROW(payrollfields::add(db(), overtime(QStringLiteral("Bayram Mesaisi"))), db::DbError);
    // Neither the field nor its UCRETLER columns may remain. A field without columns, or columns
    // without a field, would be a half-made definition.
    EXPECT_EQ(payrollfields::list(db()).size(), 10u);
    EXPECT_TRUE(columnsOf(db(), "UCRETLER", 11).isEmpty());
}

TEST_F(PayrollFieldsTest, ChecksComeInOrderAndWriteNothing) {
    // A name of one blank counts as empty.
    const Check empty = payrollfields::add(db(), overtime(QStringLiteral(" ")));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->title, QStringLiteral("Eksik Alan Bilgisi"));
    EXPECT_EQ(empty->text, QStringLiteral("Bordro alan adını boş bırakamazasınız......"));
    const Check clash = payrollfields::add(db(), overtime(QStringLiteral("Fazla Mesai")));
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->title, QStringLiteral("Alan Adı Çakışması"));
    EXPECT_EQ(clash->text, QStringLiteral("Girmiş olduğunuz bordro alanı tanımlı. Lütfen alan adını değiştirin"));

    // Code and name are both missing and the code is reported, so change looks for the record
    // before it checks the name.
    const Check none = payrollfields::change(db(), std::nullopt, overtime(QStringLiteral(" ")));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->title, QStringLiteral("Ekasik Alan Bilgisi"));
    EXPECT_EQ(none->text, QStringLiteral("Değiştirilmesi için kayıt bulunamadı...."));
    const Check changeEmpty = payrollfields::change(db(), 2, overtime(QString()));
    ASSERT_TRUE(changeEmpty);
    EXPECT_EQ(changeEmpty->text, QStringLiteral("Bordro alan adını boş bırakamazasınız..!"));
    // This name belongs to another field, so field 2 cannot take it.
    const Check changeClash = payrollfields::change(db(), 2, overtime(QStringLiteral("Gece Çalışması")));
    ASSERT_TRUE(changeClash);
    EXPECT_EQ(changeClash->text, clash->text);
    EXPECT_EQ(payrollfields::list(db()).size(), 10u);
    // The list is in code order, so index 1 is field 2, still under its old name.
    EXPECT_EQ(payrollfields::list(db())[1].name, QStringLiteral("Fazla Mesai"));
}

TEST_F(PayrollFieldsTest, ChangeKeepsTheCodeAndMayKeepTheName) {
    // Field 2 hands in its own name again, so the search for a clash must leave out the field
    // being changed.
    ASSERT_FALSE(payrollfields::change(db(), 2,
                                       {QStringLiteral("Fazla Mesai"), QStringLiteral("FM"), QStringLiteral("N"), 75,
                                        QStringLiteral("Normal Çalışma")}));
    const auto f = payrollfields::list(db())[1];
    EXPECT_EQ(f.code, 2);
    EXPECT_EQ(f.shortName, QStringLiteral("FM"));
    EXPECT_EQ(f.kind, QStringLiteral("N"));
    EXPECT_EQ(f.premium, 75);
    EXPECT_EQ(f.wageBasis, 1);
    // A change rewrites the definition and leaves the three columns in place.
    EXPECT_EQ(columnsOf(db(), "UCRETLER", 2).size(), 3);
}

TEST(PayrollFieldKinds, LettersAndItemsMatch) {
    // Position to letter and back must end at the same position, or a stored kind would show as
    // another item.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(payrollfields::kindItem(payrollfields::kindLetter(i)), i);
    EXPECT_EQ(payrollfields::kindLetter(1), QStringLiteral("M"));
    EXPECT_EQ(payrollfields::kindItems().at(2), QStringLiteral("Bilgi (B)"));
    // An unknown letter and a null text give no item at all, not the first one.
    EXPECT_FALSE(payrollfields::kindItem(QStringLiteral("X")));
    EXPECT_FALSE(payrollfields::kindItem(QString()));
}

}  // namespace
