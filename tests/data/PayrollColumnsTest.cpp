// Payroll fields own exactly six columns, added and dropped with their row.

#include "support/TestHome.h"

#include "data/PayrollColumns.h"
#include "data/Schema.h"

namespace {

class PayrollColumnsTest : public DatabaseTest {
protected:
    QStringList columnsOf(const char* table) { return db::schema::columns(db(), QString::fromLatin1(table)); }
};

TEST_F(PayrollColumnsTest, AddingFieldElevenAddsItsSixColumns) {
    const QStringList puantajBefore = columnsOf("PUANTAJ"), ucretlerBefore = columnsOf("UCRETLER");
    db::payroll::addField(db(), {11, QStringLiteral("Yol Mesaisi"), QStringLiteral("Yol"), "M", 50, 2});
    EXPECT_EQ(columnsOf("PUANTAJ"), puantajBefore + QStringList({"SAAT11", "DAKIKA11", "GUN11"}));
    EXPECT_EQ(columnsOf("UCRETLER"), ucretlerBefore + QStringList({"SAAT11", "GUN11", "UCRET11"}));
    EXPECT_EQ(db::payroll::fields(db()).back().code, 11);
    // The new columns are usable at once through the same connection.
    db().execute(QStringLiteral("insert into PUANTAJ (PKNO, SAAT11, DAKIKA11, GUN11) values ('1', '01:00', 60, 1)"));

    db::payroll::removeField(db(), 11);
    EXPECT_EQ(columnsOf("PUANTAJ"), puantajBefore);
    EXPECT_EQ(columnsOf("UCRETLER"), ucretlerBefore);
    EXPECT_FALSE(db().selectOne(QStringLiteral("select KOD from BORDRO where KOD = 11")));
}

TEST_F(PayrollColumnsTest, RefusedColumnsLeaveBordroAsItWas) {
    // Field 3's columns exist already: adding a field with the same code must fail
    // on the row itself, and a new code whose columns cannot be made is taken out.
    EXPECT_THROW(db::payroll::addField(db(), {3, "x", "x", "N", 0, 1}), db::DbError);
    db().execute(QStringLiteral("alter table PUANTAJ add SAAT12 varchar(5)"));
    db().clearStatements();
    EXPECT_THROW(db::payroll::addField(db(), {12, "Ek", "Ek", "N", 0, 1}), db::DbError);
    EXPECT_FALSE(db().selectOne(QStringLiteral("select KOD from BORDRO where KOD = 12")));
    EXPECT_EQ(db::payroll::fields(db()).size(), 10u);
}

TEST_F(PayrollColumnsTest, ColumnListsFollowTheFieldsInCodeOrder) {
    db().execute(QStringLiteral("delete from BORDRO where KOD > 2"));
    const auto fields = db::payroll::fields(db());
    EXPECT_EQ(db::payroll::puantajColumns(fields),
              QStringList({"SAAT1", "DAKIKA1", "GUN1", "SAAT2", "DAKIKA2", "GUN2"}));
    EXPECT_EQ(db::payroll::ucretlerColumns(fields),
              QStringList({"SAAT1", "UCRET1", "GUN1", "SAAT2", "UCRET2", "GUN2"}));
    EXPECT_EQ(db::payroll::columnsNamed("DAKIKA", fields), QStringList({"DAKIKA1", "DAKIKA2"}));
}

}  // namespace
