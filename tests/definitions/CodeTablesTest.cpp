/*
 * Runs one set of checks for adding, renaming, listing and deleting against four code tables, each
 * handed in as the test parameter. Where a test needs certain codes, rows are put in with plain
 * SQL; the codes functions then act on them, and rowsOf reads the table directly, so that a fault
 * in codes::list can't hide a wrong write. The expected refusal texts come from the table object
 * itself, because each table has its own wording.
 */
#include "definitions/CodeTables.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace codes {
// Test names show the table.
void PrintTo(const Table* t, std::ostream* os) { *os << t->table; }
}  // namespace codes

namespace {

// KOD:AD pairs in code order.
QStringList rowsOf(db::Connection& db, const codes::Table& t) {
    QStringList out;
    // The table name is set into the statement text because SQL placeholders stand for values
    // only, not for identifiers.
    for (const db::Row& r :
         db.select(QStringLiteral("select KOD, AD from %1 order by KOD").arg(QLatin1String(t.table))))
        out << QStringLiteral("%1:%2").arg(r.integer("KOD")).arg(r.text("AD"));
    return out;
}

// The parameter is a pointer, so the tests work on the very table object that codes hands out.
class CodeTablesTest : public DatabaseTest, public ::testing::WithParamInterface<const codes::Table*> {
protected:
    const codes::Table& t() const { return *GetParam(); }
    void insert(int code, const QString& name) {
        // Goes around codes::add, which picks the code itself, so a test can leave gaps between
        // codes.
        db().execute(QStringLiteral("insert into %1 (KOD, AD) values (?, ?)").arg(QLatin1String(t().table)),
                     {code, name});
    }
};

// A new code is the highest plus one, or 1 in an empty table. After 1, 2 and 5 it is 6; the gap at
// 3 is not filled.
TEST_P(CodeTablesTest, NewCodesFollowTheHighest) {
    ASSERT_FALSE(codes::add(db(), t(), QStringLiteral("Birinci")));
    EXPECT_EQ(rowsOf(db(), t()), QStringList{QStringLiteral("1:Birinci")});

    db().execute(QStringLiteral("delete from %1").arg(QLatin1String(t().table)));
    insert(1, QStringLiteral("A"));
    insert(2, QStringLiteral("B"));
    insert(5, QStringLiteral("C"));
    ASSERT_FALSE(codes::add(db(), t(), QStringLiteral("D")));
    EXPECT_EQ(rowsOf(db(), t()).last(), QStringLiteral("6:D"));
}

TEST_P(CodeTablesTest, EmptyAndTakenNamesAreRefusedAndNothingIsWritten) {
    insert(1, QStringLiteral("Üretim"));
    // A null string and one of blanks only both count as empty.
    for (const QString& empty : {QString(), QStringLiteral("   ")}) {
        const Check r = codes::add(db(), t(), empty);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->title, QStringLiteral("Eksik Alan Bilgisi"));
        EXPECT_EQ(r->text, t().emptyName);
    }
    const Check clash = codes::add(db(), t(), QStringLiteral("Üretim"));
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->title, QStringLiteral("Alan Adı Çakışması"));
    EXPECT_EQ(clash->text, t().nameClash);
    // Names are compared as typed: another case is another name.
    EXPECT_FALSE(codes::add(db(), t(), QStringLiteral("ÜRETİM")));
    // The second name got code 2, right after the first, so the three refusals before it used up
    // no code.
    EXPECT_EQ(rowsOf(db(), t()), (QStringList{QStringLiteral("1:Üretim"), QStringLiteral("2:ÜRETİM")}));
}

TEST_P(CodeTablesTest, RenamingKeepsOwnNameAndRefusesAnothersName) {
    insert(1, QStringLiteral("Montaj"));
    insert(2, QStringLiteral("Boya"));
    // Saving a name unchanged must pass, so the clash check has to leave out the row being
    // renamed.
    EXPECT_FALSE(codes::rename(db(), t(), 1, QStringLiteral("Montaj"), QStringLiteral("Montaj")));
    const Check clash = codes::rename(db(), t(), 1, QStringLiteral("Montaj"), QStringLiteral("Boya"));
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->text, t().nameClash);
    const Check empty = codes::rename(db(), t(), 1, QStringLiteral("Montaj"), QStringLiteral(" "));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, t().emptyName);
    EXPECT_FALSE(codes::rename(db(), t(), 1, QStringLiteral("Montaj"), QStringLiteral("Kaynak")));
    // The row keeps its code 1 under the new name, and the refused attempts changed neither row.
    EXPECT_EQ(rowsOf(db(), t()), (QStringList{QStringLiteral("1:Kaynak"), QStringLiteral("2:Boya")}));
}

TEST_P(CodeTablesTest, ListIsByNameAndDeletesGoByNameOrAll) {
    insert(1, QStringLiteral("Zımpara"));
    insert(2, QStringLiteral("Ambar"));
    insert(3, QStringLiteral("Kalite"));
    QStringList names;
    for (const codes::Entry& e : codes::list(db(), t())) names << e.name;
    // By code the order would be Zımpara, Ambar, Kalite.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ambar"), QStringLiteral("Kalite"), QStringLiteral("Zımpara")}));

    codes::removeNamed(db(), t(), QStringLiteral("Kalite"));
    EXPECT_EQ(rowsOf(db(), t()), (QStringList{QStringLiteral("1:Zımpara"), QStringLiteral("2:Ambar")}));
    codes::removeAll(db(), t());
    EXPECT_TRUE(rowsOf(db(), t()).isEmpty());
}

TEST_P(CodeTablesTest, NameWithDoubleQuoteIsStoredAsTyped) {
    // Were the name pasted into a statement between double quotes, the text would end right after
    // the A. The whole name has to be stored, and the clash check has to find it again as a whole.
    const QString name = QStringLiteral("A\" or \"1\"=\"1");
    ASSERT_FALSE(codes::add(db(), t(), name));
    EXPECT_EQ(rowsOf(db(), t()), QStringList{QStringLiteral("1:") + name});
    EXPECT_TRUE(codes::add(db(), t(), name));
}

// GoogleTest accepts only letters, digits and underscores in these suffixes and wants them unique,
// so the table names must keep to that.
INSTANTIATE_TEST_SUITE_P(FourTables, CodeTablesTest,
                         ::testing::Values(&codes::departments(), &codes::services(), &codes::states(),
                                           &codes::duties()),
                         [](const auto& info) { return std::string(info.param->table); });

}  // namespace
