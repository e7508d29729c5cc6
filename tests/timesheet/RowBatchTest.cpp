// Several rows to a statement, as the runs write behind a server.

#include "TimesheetData.h"

#include "timesheet/RowBatch.h"

#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Checks how rows are gathered into multi-row inserts, first as SQL text and then against the
// database. Added rows wait in the batch until a statement is full, and flush() writes the
// remainder, so it has to come before the commit. The four columns here fix the order of the
// values in each add().
const QStringList kColumns{"PKNO", "TARIH", "STATUS", "DAKIKA1"};

TEST(RowBatchSql, OneRowIsAPlainInsert) {
    EXPECT_EQ(batchInsertSql("PUANTAJ", kColumns, 1),
              "INSERT INTO PUANTAJ (PKNO,TARIH,STATUS,DAKIKA1) VALUES (?,?,?,?)");
}

// Parameters are named by row and column, P1_0 being the first column of the second row. Each
// takes the type of its table column.
TEST(RowBatchSql, SeveralRowsAreOneBlockWithTypedParameters) {
    const QString sql = batchInsertSql("PUANTAJ", kColumns, 2);
    EXPECT_TRUE(
        sql.startsWith("EXECUTE BLOCK (P0_0 TYPE OF COLUMN PUANTAJ.PKNO = ?,P0_1 TYPE OF COLUMN PUANTAJ.TARIH = ?,"
                       "P0_2 TYPE OF COLUMN PUANTAJ.STATUS = ?,P0_3 TYPE OF COLUMN PUANTAJ.DAKIKA1 = ?,P1_0 "))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains("VALUES (:P1_0,:P1_1,:P1_2,:P1_3); END")) << sql.toStdString();
}

class RowBatchTest : public DatabaseTest {};

// Seven rows at three to a statement: the third and sixth add() write, the seventh waits. Odd rows
// have a null STATUS, so null and text share a statement.
TEST_F(RowBatchTest, WritesFullStatementsAndTheRest) {
    const QDate first(2024, 3, 1);
    db::Transaction tr = db().begin();
    RowBatch batch(db(), "PUANTAJ", kColumns, 3);
    for (int i = 0; i < 7; ++i)
        batch.add(tr, {"00001", first.addDays(i), i % 2 ? db::Value() : db::Value("Özel"), i * 10});
    // Counted through the same transaction, which sees its own rows before the commit.
    EXPECT_EQ(db().statement("SELECT COUNT(*) FROM PUANTAJ").selectOne(tr)->at(0).toInt(), 6)
        << "the seventh row waits for the flush";
    batch.flush(tr);
    tr.commit();
    const auto rows = db().select("SELECT TARIH, STATUS, DAKIKA1 FROM PUANTAJ ORDER BY TARIH");
    ASSERT_EQ(rows.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rows[size_t(i)].date("TARIH"), first.addDays(i));
        EXPECT_EQ(rows[size_t(i)].isNull("STATUS"), i % 2 == 1);
        EXPECT_EQ(rows[size_t(i)].integer("DAKIKA1"), i * 10);
    }
    EXPECT_EQ(rows[0].text("STATUS"), "Özel");
}

// The first add() only stores the overlong card number. The error appears at the second, which
// fills the statement, although that row itself is fine.
TEST_F(RowBatchTest, TooLongAValueIsRefusedByTheDatabase) {
    db::Transaction tr = db().begin();
    RowBatch batch(db(), "PUANTAJ", kColumns, 2);
    batch.add(tr, {"0000123", QDate(2024, 3, 1), db::Value(), 0});
    EXPECT_THROW(batch.add(tr, {"00001", QDate(2024, 3, 2), db::Value(), 0}), db::DbError);
}

}  // namespace
}  // namespace timesheet::test
