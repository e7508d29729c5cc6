// The monthly computation run on the embedded database.

#include "RecordedProgress.h"
#include "TimesheetData.h"

#include "timesheet/MonthlyRun.h"

#include "app/core/ActivityLog.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>

namespace timesheet::test {
namespace {

// Runs the monthly computation against the embedded database and reads back the stored rows. Each
// test inserts persons and whatever day rows, advances or period row it needs for April 2024,
// calls run(), then checks UCRETLER, the summary or the refusal. With 12 000 minutes a period, a
// salary of 12 000 prices a minute at exactly 1.00, so most expected amounts can be read straight
// from the minutes. Data must be in place before run(), since a later insert shows only after
// another run.
const QDate kStart(2024, 4, 1);
const QDate kEnd(2024, 4, 30);

class MonthlyRunTest : public DatabaseTest {
protected:
    // Keeps the last reported counts from one run() to the next. stopAfterPersons stays at -1 in
    // these tests, so no run is asked to stop.
    RecordedProgress progress;
    // Overwritten by each run(), so it describes the latest call only.
    RunSummary summary;

    void SetUp() override {
        insertGroup(db(), 1);  // 12 000 minutes a period
        // Absence and shortfall collect in field 10, absence penalty from field 1,
        // penalties from 1 then 2 (the delivered GCEZA row is replaced).
        db().execute("DELETE FROM GCEZA");
        insertRow(db(), "GCEZA", {{"KESAL1", 1}, {"KESAL2", 2}, {"KESAL3", 0}, {"DEVKESAL", 1}, {"EKAL", 10}});
    }

    // Inserts the key first, then sets each column with its own UPDATE. A column name cannot be a
    // bound parameter, so it goes into the SQL text while the value stays bound. Call it once per
    // card and date: a second call would insert the same key again.
    void day(const QString& card, const QDate& date, Columns values) {
        insertRow(db(), "PUANTAJ", {{"PKNO", card}, {"TARIH", date}});
        for (const auto& [name, value] : values)
            db().execute(
                QStringLiteral("UPDATE PUANTAJ SET %1 = ? WHERE PKNO = ? AND TARIH = ?").arg(QString::fromLatin1(name)),
                {value, card, date});
    }

    // Builds a new MonthlyRun for each call, so a rerun meets only what the database holds. The
    // summary is copied out because monthly ends with the call. Inside this class run::Outcome
    // still names the namespace, as lookup before :: ignores functions.
    run::Outcome run(PersonFilter persons = {}, QDate start = kStart, QDate end = kEnd) {
        MonthlyRun monthly(db(), t.home(), QStringLiteral("ADMIN"));
        const run::Outcome o = monthly.run({start, end, persons}, progress);
        summary = monthly.summary();
        return o;
    }

    // Returns the rows of all periods, so a test that seeds another period has to count that row
    // as well.
    std::vector<db::Row> wages(const QString& card) {
        return db().select("SELECT * FROM UCRETLER WHERE PKNO = ?", {card});
    }
};

// Three days lie inside the period and one just after it. The rows outside carry 999, so a wrong
// boundary would show at once in the sums.
TEST_F(MonthlyRunTest, SumsPricesAndWritesThePeriodRow) {
    insertPerson(db(), "00001", 1, {{"MAAS", 12000.0}, {"MSUCRET", 60.0}, {"GYUCRET", 10.0}, {"GYEMUCRET", 20.0}});
    day("00001", kStart,
        {{"DAKIKA1", 480}, {"GUN1", 1}, {"DAKIKA2", 120}, {"GIRCIK", 1}, {"GECD", 30}, {"GECG", 1}, {"GECCEZAD", 60}});
    day("00001", kStart.addDays(1), {{"DAKIKA1", 450}, {"GIRCIK", 1}, {"EKSIKD", 30}, {"EKSIKG", 1}});
    day("00001", kStart.addDays(2), {{"DEVAMSIZLIKD", 480}, {"DEVAMSIZLIKG", 1}, {"DEVCEZAD", 540}});
    day("00001", kEnd.addDays(1), {{"DAKIKA1", 999}});  // outside the period
    // Type 1 sums to -100 - 50 = -150 in EX1 and EKKES, type 3 gives 400 in EX3 and EKKAZ. The
    // rows on the first and the last day show that both ends of the period count.
    insertRow(db(), "AVANS", {{"PKNO", "00001"}, {"TARIH", kStart.addDays(5)}, {"TURKOD", 1}, {"MIKTAR", -100.0}});
    insertRow(db(), "AVANS", {{"PKNO", "00001"}, {"TARIH", kEnd}, {"TURKOD", 1}, {"MIKTAR", -50.0}});
    insertRow(db(), "AVANS", {{"PKNO", "00001"}, {"TARIH", kStart}, {"TURKOD", 3}, {"MIKTAR", 400.0}});
    insertRow(db(), "AVANS", {{"PKNO", "00001"}, {"TARIH", kEnd.addDays(1)}, {"TURKOD", 3}, {"MIKTAR", 999.0}});
    insertRow(db(), "ODEME",
              {{"PKNO", "00001"}, {"BASTAR", kStart}, {"BITTAR", kEnd}, {"NODENEN", 500.0}, {"FMODENEN", 25.0}});

    const run::Outcome o = run();
    ASSERT_EQ(o.kind, run::Outcome::Completed);
    const auto rows = wages("00001");
    ASSERT_EQ(rows.size(), 1u);
    const db::Row& w = rows[0];
    EXPECT_EQ(w.date("BASTAR"), kStart);
    EXPECT_EQ(w.date("BITTAR"), kEnd);
    EXPECT_EQ(w.integer("DONEM"), 0);
    // Field 1: 930 minutes, 540 absence penalty taken, the late penalty 60 as well.
    EXPECT_EQ(w.text("SAAT1"), "05:30");
    // 480 + 450 = 930 minutes, less 540 and 60, leaves 330 at 1.00 a minute.
    EXPECT_DOUBLE_EQ(w.number("UCRET1"), 330.0);
    EXPECT_DOUBLE_EQ(w.number("GUN1"), 1.0);
    EXPECT_EQ(w.text("SAAT2"), "02:00");
    // Field 1 covers the whole 600 minutes of penalties, so nothing is taken from field 2 and its
    // 120 minutes are paid in full, at factor 1.5.
    EXPECT_DOUBLE_EQ(w.number("UCRET2"), 120 * 1.0 * 1.5);
    // Field 10 collects absence and shortfall: 480 + 30 + 30.
    EXPECT_EQ(w.text("SAAT10"), "09:00");
    EXPECT_DOUBLE_EQ(w.number("UCRET10"), -540.0) << "an information field is priced as a deduction";
    EXPECT_EQ(w.text("DEVS"), "08:00");
    EXPECT_DOUBLE_EQ(w.number("DEVU"), -480.0);
    EXPECT_EQ(w.integer("DEVG"), 1);
    EXPECT_EQ(w.text("DEVCEZAS"), "09:00");
    EXPECT_DOUBLE_EQ(w.number("DEVCEZAU"), -540.0);
    EXPECT_EQ(w.text("GECS"), "00:30");
    EXPECT_EQ(w.integer("GECG"), 1);
    EXPECT_EQ(w.text("EKS"), "00:30");
    // A kind of minutes that did not occur leaves its text null, while AYS below is stored as
    // 00:00.
    EXPECT_TRUE(w.isNull("ERS"));
    EXPECT_EQ(w.text("NCSAAT"), "05:30");
    EXPECT_DOUBLE_EQ(w.number("NCUCRET"), 330.0);
    EXPECT_EQ(w.text("FMSAAT"), "02:00");
    EXPECT_DOUBLE_EQ(w.number("FMUCRET"), 180.0);
    EXPECT_DOUBLE_EQ(w.number("EX1"), -150.0);
    EXPECT_TRUE(w.isNull("EX2"));
    EXPECT_DOUBLE_EQ(w.number("EX3"), 400.0);
    EXPECT_DOUBLE_EQ(w.number("EKKES"), -150.0);
    EXPECT_DOUBLE_EQ(w.number("EKKAZ"), 400.0);
    EXPECT_EQ(w.text("AYS"), "00:00");
    EXPECT_DOUBLE_EQ(w.number("AYU"), 0.0);
    // Two days carry GIRCIK, so this is 2 × 10, and the next amount is 2 × 20.
    EXPECT_DOUBLE_EQ(w.number("YOLU"), 20.0);
    EXPECT_DOUBLE_EQ(w.number("YEMEKU"), 40.0);
    EXPECT_DOUBLE_EQ(w.number("NCODENEN"), 500.0);
    EXPECT_DOUBLE_EQ(w.number("FMODENEN"), 25.0);
    EXPECT_EQ(w.integer("SSKG"), 0);
    // Lateness 30 plus shortfall 30; the 480 minutes of absence are not part of it.
    EXPECT_EQ(w.text("TOPEKS"), "01:00");
    EXPECT_DOUBLE_EQ(w.number("DEVIR"), 0.0);
    // Comes to 140. The overtime amount of 180 and the 25 paid for it stay out, and so do the
    // deductions of field 10 and of absence, which are shown but not subtracted here.
    EXPECT_DOUBLE_EQ(w.number("NCKALAN"), 330.0 - 150 + 400 + 20 + 40 - 500);
}

// The second run must replace the row of the first: 01:00 comes from a day inserted between the
// two runs. The seeded row of 1 to 31 March must survive, which is why 00001 ends with two rows
// and 00002 with one.
TEST_F(MonthlyRunTest, RunningThePeriodTwiceLeavesOneRow) {
    insertPerson(db(), "00001", 1, {{"MAAS", 12000.0}});
    insertPerson(db(), "00002", 1, {{"MAAS", 12000.0}});
    insertRow(db(), "UCRETLER", {{"PKNO", "00001"}, {"BASTAR", kStart.addMonths(-1)}, {"BITTAR", kStart.addDays(-1)}});
    run();
    day("00001", kStart, {{"DAKIKA1", 60}});
    run();
    EXPECT_EQ(wages("00001").size(), 2u) << "the other period's row stays";
    const auto rows = db().select("SELECT * FROM UCRETLER WHERE PKNO = ? AND BASTAR = ?", {"00001", kStart});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("SAAT1"), "01:00");
    EXPECT_EQ(wages("00002").size(), 1u);
}

// The period row adds 120 minutes and 2 days, but only for a person employed from its first to its
// last day. The hired person still gets the period's code, with AYS null instead of 00:00.
TEST_F(MonthlyRunTest, PeriodAdjustmentOnlyForPersonsOfTheWholePeriod) {
    insertRow(db(), "DONEM",
              {{"KOD", 4},
               {"AD", "Nisan"},
               {"BASTAR", kStart},
               {"BITTAR", kEnd},
               {"ACESAAT", 120},
               {"SSKACE", 2},
               {"ACFSAAT", 0},
               {"SSKACF", 0},
               {"EBALAN", 1},
               {"CBALAN", 1},
               {"GRUP", 1}});
    insertPerson(db(), "00001", 1, {{"MAAS", 12000.0}, {"EKUCRET", 300.0}});
    // Employed from 16 to 30 April, which is 15 days, so the extra pay is 300 × 15 / 30 = 150.
    insertPerson(db(), "00002", 1, {{"MAAS", 12000.0}, {"EKUCRET", 300.0}, {"IGTARIH", QDate(2024, 4, 16)}});
    day("00001", kStart, {{"SSKD", 1}});
    day("00002", kStart, {{"DAKIKA1", 100}});  // before the hire date: not counted
    day("00002", QDate(2024, 4, 20), {{"DAKIKA1", 60}});
    run();
    const db::Row whole = wages("00001").at(0);
    EXPECT_EQ(whole.integer("DONEM"), 4);
    EXPECT_EQ(whole.text("SAAT1"), "02:00");
    EXPECT_EQ(whole.text("AYS"), "02:00");
    EXPECT_DOUBLE_EQ(whole.number("AYU"), 120.0);
    // One day from the day row plus the 2 of SSKACE. GUN1 below gets its 2 from the adjustment
    // alone, as the day row sets none.
    EXPECT_EQ(whole.integer("SSKG"), 3);
    EXPECT_DOUBLE_EQ(whole.number("GUN1"), 2.0);
    EXPECT_DOUBLE_EQ(whole.number("EKKAZ"), 300.0);

    const db::Row hired = wages("00002").at(0);
    EXPECT_EQ(hired.integer("DONEM"), 4);
    EXPECT_EQ(hired.text("SAAT1"), "01:00") << "sums from the hire date, no adjustment";
    EXPECT_TRUE(hired.isNull("AYS"));
    EXPECT_DOUBLE_EQ(hired.number("AYU"), 0.0);
    EXPECT_DOUBLE_EQ(hired.number("EKKAZ"), 150.0) << "15 of 30 days";
}

// 00003 leaves one day before the period and 00004 is hired one day after it, the closest dates
// that must still be skipped. A skipped person's row from an earlier run has to go as well.
TEST_F(MonthlyRunTest, ThePersonsNotEmployedInThePeriodAreSkippedAndSummarised) {
    insertRow(db(), "DONEM",
              {{"KOD", 4},
               {"AD", "Nisan"},
               {"BASTAR", kStart},
               {"BITTAR", kEnd},
               {"ACESAAT", 0},
               {"SSKACE", 0},
               {"ACFSAAT", 0},
               {"SSKACF", 0},
               {"EBALAN", 1},
               {"CBALAN", 1},
               {"GRUP", 1}});
    insertPerson(db(), "00001", 1, {{"MAAS", 12000.0}});
    insertPerson(db(), "00002", 1, {{"MAAS", 12000.0}, {"IGTARIH", QDate(2024, 4, 16)}});
    insertPerson(db(), "00003", 1, {{"MAAS", 12000.0}, {"ICTARIH", QDate(2024, 3, 31)}});
    insertPerson(db(), "00004", 1, {{"MAAS", 12000.0}, {"IGTARIH", QDate(2024, 5, 1)}});
    insertRow(db(), "UCRETLER", {{"PKNO", "00003"}, {"BASTAR", kStart}, {"BITTAR", kEnd}});  // an earlier run's row
    ASSERT_TRUE(run().completed());
    EXPECT_EQ(wages("00001").size(), 1u);
    EXPECT_EQ(wages("00002").size(), 1u);
    EXPECT_TRUE(wages("00003").empty()) << "left before the period";
    EXPECT_TRUE(wages("00004").empty()) << "hired after the period";
    // Progress counts the skipped persons too, so it reaches 4, while the summary counts the 2
    // computed ones.
    EXPECT_EQ(progress.persons, 4);
    EXPECT_EQ(summary.persons, 2);
    ASSERT_EQ(summary.skipped.size(), 2u);
    EXPECT_EQ(summary.skipped[0].card, "00003");
    EXPECT_EQ(summary.skipped[1].card, "00004");
    EXPECT_EQ(summary.skipped[1].reason, messages::kNotEmployed);
    ASSERT_EQ(summary.periods.size(), 1u);
    EXPECT_EQ(summary.periods[0].group, 1);
    EXPECT_EQ(summary.periods[0].code, 4);
    EXPECT_EQ(summary.periods[0].persons, 1) << "only 00001 is employed the whole period";
}

// Hire and leaving dates stored with a time of day count by their day, as the daily
// run counts them.
TEST_F(MonthlyRunTest, HireAndLeavingDatesWithATimeOfDayCountByTheirDay) {
    // The day rows hold plain dates, so comparing them with 16 April 10:00 as a moment would drop
    // the hire day.
    insertPerson(db(), "00001", 1,
                 {{"MAAS", 12000.0},
                  {"IGTARIH", QDateTime(QDate(2024, 4, 16), QTime(10, 0))},
                  {"ICTARIH", QDateTime(QDate(2024, 4, 25), QTime(9, 0))}});
    for (const QDate d : {QDate(2024, 4, 16), QDate(2024, 4, 25)}) {
        day("00001", d, {{"DAKIKA1", 480}, {"GUN1", 1}});
        insertRow(db(), "AVANS", {{"PKNO", "00001"}, {"TARIH", d}, {"TURKOD", 1}, {"MIKTAR", -50.0}});
    }
    // The days next to the employment carry large values: counting either would push GUN1 above 2
    // and EX1 below -100.
    for (const QDate d : {QDate(2024, 4, 15), QDate(2024, 4, 26)}) {
        day("00001", d, {{"DAKIKA1", 999}, {"GUN1", 5}});
        insertRow(db(), "AVANS", {{"PKNO", "00001"}, {"TARIH", d}, {"TURKOD", 1}, {"MIKTAR", -999.0}});
    }
    ASSERT_TRUE(run().completed());
    const auto rows = wages("00001");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].number("GUN1"), 2.0);
    EXPECT_DOUBLE_EQ(rows[0].number("EX1"), -100.0);
}

// A salary divided by zero minutes would be infinite, and zero minutes at that price undefined.
// AYU covers the second case, as there is no adjustment; each of these amounts must be stored as
// 0.
TEST_F(MonthlyRunTest, ZeroPeriodMinutesStoreNoInfiniteOrUndefinedAmount) {
    db().execute("UPDATE GRUP SET TSAAT = 0");
    insertPerson(db(), "00001", 1, {{"MAAS", 12000.0}});
    day("00001", kStart, {{"DAKIKA1", 480}, {"DEVAMSIZLIKD", 480}});
    run();
    const db::Row w = wages("00001").at(0);
    for (const char* c : {"UCRET1", "DEVU", "NCUCRET", "AYU"}) {
        EXPECT_TRUE(std::isfinite(w.number(c))) << c;
        EXPECT_DOUBLE_EQ(w.number(c), 0.0) << c;
    }
}

// 12 027.6 / 12 000 × 1000 minutes = 1002.30, which the field keeps. Only the total is rounded, up
// to the next multiple of 5; rounding to the nearest would give 1000.
TEST_F(MonthlyRunTest, MoneyRoundingOfTheTotals) {
    db().execute("UPDATE YUVARLA SET UCRET = 5, UYON = '+'");
    insertPerson(db(), "00001", 1, {{"MAAS", 12027.6}});
    day("00001", kStart, {{"DAKIKA1", 1000}});
    run();
    const db::Row w = wages("00001").at(0);
    EXPECT_NEAR(w.number("UCRET1"), 1002.30, 1e-9);
    EXPECT_DOUBLE_EQ(w.number("NCUCRET"), 1005.0);
}

// An upper card limit alone is a valid selection. Reversed dates and a first card above the last
// are refused before anything is written.
TEST_F(MonthlyRunTest, SelectionRefusalsAndLog) {
    insertPerson(db(), "00001", 1);
    insertPerson(db(), "00002", 1);
    PersonFilter f;
    f.cardTo = QStringLiteral("00001");
    run(f);
    EXPECT_EQ(wages("00001").size(), 1u);
    EXPECT_TRUE(wages("00002").empty());
    EXPECT_EQ(progress.personsMax, 1);

    EXPECT_EQ(run({}, kEnd, kStart).kind, run::Outcome::Refused);
    f.cardFrom = QStringLiteral("00002");
    const run::Outcome o = run(f);
    EXPECT_EQ(o.kind, run::Outcome::Refused);
    EXPECT_EQ(o.title, "Tarih Hatası");
    EXPECT_TRUE(wages("00002").empty());

    const auto log = ActivityLog::read(t.home(), "ADMIN");
    // Three calls, three entries: a refused run is logged like a computed one.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].code, 4);
    EXPECT_EQ(log[0].message, "Aylık Puantaj. 01.04.2024 ile 30.04.2024 tarihleri arası.");
}

}  // namespace
}  // namespace timesheet::test
