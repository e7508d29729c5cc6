// The value rules of a written PUANTAJ row.

#include "DayFixtures.h"

#include "timesheet/TimesheetRow.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Checks how a computed day becomes the column values of a PUANTAJ row. Each test changes the
// record r or the rounding and asks value() for single columns, which rebuilds the whole row every
// time, so changes between two checks take effect. fields is declared before r because r is
// constructed from it.
class TimesheetRowValues : public ::testing::Test {
protected:
    PayrollFieldSet fields = standardFields();
    DayRecord r{fields};
    MinuteRounding rounding{QStringLiteral("+"), 30};

    // The written value of a column, found by its name in the statement's column list.
    db::Value value(const char* column) const {
        // The one-row form is a plain INSERT whose first parentheses hold the column names. The
        // text between them, split at the commas, gives each value its position.
        const QString sql = batchInsertSql("PUANTAJ", timesheetColumns(fields), 1);
        const QStringList columns =
            sql.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0).split(QLatin1Char(','));
        const db::Params p =
            timesheetRowValues(fields, rounding, QStringLiteral("00042"), dayNumber(QDate(2024, 3, 12)), r);
        // Names and values are matched by position only, so one value too few or too many would
        // shift all that follow.
        EXPECT_EQ(int(p.size()), int(columns.size()));
        const int i = int(columns.indexOf(QString::fromLatin1(column)));
        EXPECT_GE(i, 0) << column;
        // A misspelt column returns null and would satisfy an isNull() check, hence the
        // expectation above. It is not an ASSERT, which needs a function returning void.
        return i < 0 ? db::Value() : p[size_t(i)];
    }
};

TEST_F(TimesheetRowValues, ColumnsFollowThePayrollFields) {
    const QString sql = batchInsertSql("PUANTAJ", timesheetColumns(fields), 1);
    EXPECT_TRUE(sql.startsWith("INSERT INTO PUANTAJ (PKNO,TARIH,GIRIS,CIKIS,STATUS,SSKD,BOLUM,DEVAMSIZLIKS,"));
    EXPECT_TRUE(sql.contains(",ERCEZAD,GIRCIK,SAAT1,DAKIKA1,GUN1,SAAT2,DAKIKA2,GUN2,SAAT3,"));
    EXPECT_TRUE(sql.contains("SAAT9,DAKIKA9,GUN9) VALUES (?,"));
}

// Negative and zero minutes are treated alike: null text, 0 minutes and, where there is a flag,
// flag 0.
TEST_F(TimesheetRowValues, MinutesBelowOneAreZeroWithoutText) {
    r.late = -15;
    r.missing = 0;
    r.absencePenalty = -120;
    EXPECT_TRUE(value("GECS").isNull());
    EXPECT_EQ(value("GECD"), db::Value(0));
    EXPECT_EQ(value("GECG"), db::Value(0));
    EXPECT_TRUE(value("EKSIKS").isNull());
    EXPECT_TRUE(value("DEVCEZAS").isNull());
    EXPECT_EQ(value("DEVCEZAD"), db::Value(0));
    EXPECT_TRUE(value("SAAT1").isNull());
    EXPECT_EQ(value("DAKIKA1"), db::Value(0));
}

// The text is hours and minutes, so 65 becomes 01:05 and 390 becomes 06:30. ERKENG follows from
// the minutes being above zero, whereas GUN1 is taken from dayFlags.
TEST_F(TimesheetRowValues, MinutesWithTextAndFlag) {
    r.absence = 480;
    r.earlyLeave = 65;
    r.earlyLeavePenalty = 75;
    r.minutes[1] = 390;
    r.dayFlags[1] = 1;
    EXPECT_EQ(value("DEVAMSIZLIKS").toString(), "08:00");
    EXPECT_EQ(value("DEVAMSIZLIKD"), db::Value(480));
    EXPECT_EQ(value("DEVAMSIZLIKG"), db::Value(1));
    EXPECT_EQ(value("ERKENS").toString(), "01:05");
    EXPECT_EQ(value("ERKENG"), db::Value(1));
    EXPECT_EQ(value("ERCEZAS").toString(), "01:15");
    EXPECT_EQ(value("ERCEZAD"), db::Value(75));
    EXPECT_EQ(value("SAAT1").toString(), "06:30");
    EXPECT_EQ(value("DAKIKA1"), db::Value(390));
    EXPECT_EQ(value("GUN1"), db::Value(1));
}

// An entry time alone sets the pass mark; no exit is needed. A single minute of absence already
// replaces the status text.
TEST_F(TimesheetRowValues, StatusAndPassMark) {
    r.status = QStringLiteral("Çıkış Eksik");
    EXPECT_EQ(value("STATUS").toString(), "Çıkış Eksik");
    EXPECT_TRUE(value("GIRCIK").isNull());
    EXPECT_TRUE(value("GIRIS").isNull());
    r.entryText = QStringLiteral("08:10");
    EXPECT_EQ(value("GIRCIK"), db::Value(1));
    r.absence = 1;
    EXPECT_EQ(value("STATUS").toString(), "Devamsız") << "whatever it held";
    r.reset();
    EXPECT_TRUE(value("STATUS").isNull());
}

// With a step of 30 upwards, 70 minutes become 90, where the nearest step would be 60. The text is
// made from the rounded minutes, and the flag set for field 2 is not written.
TEST_F(TimesheetRowValues, OvertimeIsRoundedAndHasNoDayCount) {
    r.minutes[2] = 70;
    r.dayFlags[2] = 1;
    r.minutes[1] = 70;
    EXPECT_EQ(value("DAKIKA2"), db::Value(90));
    EXPECT_EQ(value("SAAT2").toString(), "01:30");
    EXPECT_TRUE(value("GUN2").isNull());
    EXPECT_EQ(value("DAKIKA1"), db::Value(70)) << "normal work is not rounded";
    EXPECT_EQ(value("GUN1"), db::Value(0));
    rounding = {};
    EXPECT_EQ(value("DAKIKA2"), db::Value(70)) << "an empty rounding table leaves the minutes";
}

// The card number stays text and keeps its leading zeros, and the day number turns back into the
// same calendar date.
TEST_F(TimesheetRowValues, FixedValues) {
    r.department = 5;
    EXPECT_EQ(value("PKNO").toString(), "00042");
    EXPECT_EQ(value("TARIH").toDate(), QDate(2024, 3, 12));
    EXPECT_EQ(value("SSKD"), db::Value(0));
    EXPECT_EQ(value("BOLUM"), db::Value(5));
}

}  // namespace
}  // namespace timesheet::test
