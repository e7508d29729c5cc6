// The daily computation run on the embedded database.

#include "RecordedProgress.h"
#include "TimesheetData.h"

#include "timesheet/DailyRun.h"

#include "app/core/ActivityLog.h"
#include "data/IndexStatistics.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Persons, plans, passes and leaves go into the database as rows, a DailyRun computes a range of
// days, and the tests read back the timesheet rows, the summary, the progress and the activity
// log. Most dates are offsets from this Monday, 11.03.2024. SetUp() gives group 1 an office
// schedule, and run() starts a new DailyRun each time, so what one run passes to the next lies in
// the database. Rows seeded with insertTimesheetRow carry 60 in DAKIKA1, which tells an untouched
// row from a computed one.
const QDate kMonday(2024, 3, 11);

class DailyRunTest : public DatabaseTest {
protected:
    RecordedProgress progress;
    // Copied from the last run, because the DailyRun itself is gone when run() returns.
    RunSummary summary;

    // The plan covers 04.03 to 25.03.2024. A test that computes days beyond it has to plan them
    // itself, as the index statistics test does.
    void SetUp() override {
        insertGroup(db(), 1);
        insertOfficeSchedule(db(), 1);
        planSchedule(db(), 1, kMonday.addDays(-7), kMonday.addDays(14), 1);
    }

    // The summary is taken whatever the outcome, so a stopped run can be checked for how far it
    // came.
    run::Outcome run(const QDate& from, const QDate& to, PersonFilter persons = {}) {
        DailyRun daily(db(), t.home(), QStringLiteral("ADMIN"));
        const run::Outcome o = daily.run({from, to, persons}, progress);
        summary = daily.summary();
        return o;
    }
};

TEST_F(DailyRunTest, WritesOneRowPerDayWithTheDaysValues) {
    insertPerson(db(), "00001", 1);
    // Late and early on one day: 08:30-16:00 is 450 minutes, less the 60 of the lunch break 390.
    // The entry is 30 minutes after 08:00 and the exit 60 before 17:00.
    insertPass(db(), "00001", kMonday, "08:30", kMonday, "16:00");
    insertPass(db(), "00001", kMonday.addDays(1), "08:02", kMonday.addDays(1), "19:10");
    const run::Outcome o = run(kMonday, kMonday.addDays(2));
    ASSERT_EQ(o.kind, run::Outcome::Completed);
    EXPECT_EQ(summary.persons, 1);

    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 3u);
    const db::Row& late = rows[0];
    EXPECT_EQ(late.date("TARIH"), kMonday);
    EXPECT_EQ(late.text("GIRIS"), "08:30");
    EXPECT_EQ(late.text("CIKIS"), "16:00");
    EXPECT_EQ(late.integer("DAKIKA1"), 390);
    EXPECT_EQ(late.text("SAAT1"), "06:30");
    // One lateness is stored three ways: as minutes, as clock text and as a count.
    EXPECT_EQ(late.integer("GECD"), 30);
    EXPECT_EQ(late.text("GECS"), "00:30");
    EXPECT_EQ(late.integer("GECG"), 1);
    // The 30 minutes late plus 100 % of them.
    EXPECT_EQ(late.integer("GECCEZAD"), 60) << "100 % late penalty";
    EXPECT_EQ(late.integer("ERKEND"), 60);
    EXPECT_EQ(late.integer("EKSIKD"), 0);
    // An amount of 0 leaves its clock text null instead of writing 00:00.
    EXPECT_TRUE(late.isNull("EKSIKS"));
    EXPECT_EQ(late.integer("GIRCIK"), 1);
    EXPECT_EQ(late.integer("BOLUM"), 7);
    EXPECT_EQ(late.integer("SSKD"), 0);
    EXPECT_EQ(late.integer("GUN1"), 0);

    const db::Row& overtime = rows[1];
    // The entry at 08:02 is within the tolerance, so the day counts its full 480 minutes and not
    // 478, and GECD stays 0.
    EXPECT_EQ(overtime.integer("DAKIKA1"), 480);
    EXPECT_EQ(overtime.integer("DAKIKA2"), 130) << "17:00-19:10, not rounded with a step of 0";
    EXPECT_TRUE(overtime.isNull("GUN2"));
    EXPECT_EQ(overtime.integer("GECD"), 0);

    const db::Row& absent = rows[2];
    EXPECT_EQ(absent.integer("DEVAMSIZLIKD"), 480);
    EXPECT_EQ(absent.text("DEVAMSIZLIKS"), "08:00");
    EXPECT_EQ(absent.integer("DEVAMSIZLIKG"), 1);
    EXPECT_EQ(absent.integer("DEVCEZAD"), 540);
    EXPECT_EQ(absent.text("STATUS"), "Devamsız");
    EXPECT_TRUE(absent.isNull("GIRCIK"));
    EXPECT_TRUE(absent.isNull("GIRIS"));
    // A day without passes has BOLUM 0, where the worked day above has 7.
    EXPECT_EQ(absent.integer("BOLUM"), 0);
}

TEST_F(DailyRunTest, DatesWithATimeOfDayCountByTheirDay) {
    insertPerson(db(), "00001", 1);
    insertPass(db(), "00001", kMonday, "08:00", kMonday, "17:00");
    // Without a WHERE this changes every pass. The times differ from the real 08:00 and 17:00, and
    // the exit's is the earlier one, so any use of them would spoil the 480 minutes.
    db().execute("UPDATE GIRCIK SET GTARIH = ?, CTARIH = ?",
                 {QDateTime(kMonday, QTime(23, 59)), QDateTime(kMonday, QTime(12, 0))});
    run(kMonday, kMonday);
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer("DAKIKA1"), 480);
    EXPECT_EQ(rows[0]["TARIH"].toDateTime().date(), kMonday);
    EXPECT_EQ(rows[0]["TARIH"].toDateTime().time(), QTime(0, 0)) << "the row is dated at midnight";

    // A hire day stored with a time of day still has its row when a later day is computed.
    db().execute("UPDATE KIMLIK SET IGTARIH = ?", {QDateTime(kMonday, QTime(10, 0))});
    // Monday's row is dated 00:00, before the stored hire moment of 10:00. Compared as moments it
    // would count as a row from before the hiring and be deleted; compared by day it stays, and
    // Tuesday's makes two.
    run(kMonday.addDays(1), kMonday.addDays(1));
    EXPECT_EQ(timesheetRows(db(), "00001").size(), 2u);
}

TEST_F(DailyRunTest, OvertimeIsRoundedByTheRoundingTable) {
    // Step 30, rounding down: 17:00-19:10 is 130 minutes, which becomes 120.
    db().execute("UPDATE YUVARLA SET SAAT = 30, SYON = '-'");
    insertPerson(db(), "00001", 1);
    insertPass(db(), "00001", kMonday, "08:00", kMonday, "19:10");
    run(kMonday, kMonday);
    EXPECT_EQ(timesheetRows(db(), "00001")[0].integer("DAKIKA2"), 120);
}

// The index statistics are taken again after a run that wrote more rows than they
// counted (a young database), not after a run small beside the table.
TEST_F(DailyRunTest, IndexStatisticsAreRefreshedWhileTheyCountFewerRowsThanTheRunWrote) {
    // 1 divided by the number of distinct keys, or -1 if the index is not found.
    auto statistic = [&] { return db::indexStatistic(db(), "PUANTAJ_PKNO_TARIH").value_or(-1); };
    for (int i = 1; i <= 40; ++i) insertPerson(db(), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), 1);
    const QDate march(2024, 3, 1), april(2024, 4, 1);
    // SetUp() plans only part of March, and this test computes all of March and April.
    planSchedule(db(), 1, march.addDays(-7), april.addDays(40), 1);
    ASSERT_EQ(statistic(), 0.0);
    // 40 persons times 31 days, each with a key of its own.
    run(march, march.addDays(30));  // 1,240 rows
    EXPECT_NEAR(1 / statistic(), 1240, 10);

    // Makes the table large beside the next run: 6000 rows on successive days of a card that no
    // person here has, so every key is new. The loop runs inside the database as one statement.
    db().execute(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 6000) DO BEGIN"
        " INSERT INTO PUANTAJ (PKNO, TARIH) VALUES ('99999', DATEADD(:I DAY TO CAST('01.01.2000' AS"
        " TIMESTAMP))); I = I + 1; END END");
    // Taken by hand, so that the value to compare with counts all 1240 + 6000 = 7240 rows, more
    // than the 1200 the next run writes.
    db().execute("SET STATISTICS INDEX PUANTAJ_PKNO_TARIH");
    const double large = statistic();
    run(april, april.addDays(30));  // 1,200 rows more: left as they were
    // Exact equality is right for a double here: a statistic that was not taken again is the very
    // same value.
    EXPECT_EQ(statistic(), large);
}

TEST_F(DailyRunTest, RunningAgainReplacesTheRowsOfTheRange) {
    insertPerson(db(), "00001", 1);
    insertTimesheetRow(db(), "00001", kMonday);
    insertTimesheetRow(db(), "00001", kMonday.addDays(5));
    run(kMonday, kMonday.addDays(1));
    // The second run meets the rows of the first. If it did not delete them, Monday and Tuesday
    // would show up twice.
    run(kMonday, kMonday.addDays(1));
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 3u);
    // The seeded row had no absence; 480 shows that it was replaced and not kept.
    EXPECT_EQ(rows[0].integer("DEVAMSIZLIKD"), 480);
    EXPECT_EQ(rows[2].date("TARIH"), kMonday.addDays(5)) << "a row outside the range stays";
    EXPECT_EQ(rows[2].integer("DAKIKA1"), 60);
}

TEST_F(DailyRunTest, PersonHiredAfterTheEndDate) {
    insertPerson(db(), "00001", 1, {{"IGTARIH", kMonday.addDays(10)}});
    // Friday 08.03 lies before the range too, yet it goes, because the person is hired only on
    // 21.03. The row on the hire day itself is after the range and stays.
    insertTimesheetRow(db(), "00001", kMonday.addDays(-3));
    insertTimesheetRow(db(), "00001", kMonday);
    insertTimesheetRow(db(), "00001", kMonday.addDays(10));
    run(kMonday, kMonday.addDays(2));
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 1u) << "rows before the hire date and in the range are gone, none written";
    EXPECT_EQ(rows[0].date("TARIH"), kMonday.addDays(10));
}

TEST_F(DailyRunTest, PersonWhoLeftBeforeTheStartDate) {
    // Left on 06.03. The row of 05.03 stays; those of 07.03 and 31.03 go, although both lie
    // outside the range of 11.03 to 13.03.
    insertPerson(db(), "00001", 1, {{"ICTARIH", kMonday.addDays(-5)}});
    insertTimesheetRow(db(), "00001", kMonday.addDays(-6));
    insertTimesheetRow(db(), "00001", kMonday.addDays(-4));
    insertTimesheetRow(db(), "00001", kMonday.addDays(20));
    run(kMonday, kMonday.addDays(2));
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 1u) << "rows after the leaving date are gone, none written";
    EXPECT_EQ(rows[0].date("TARIH"), kMonday.addDays(-6));
}

TEST_F(DailyRunTest, EmployedPartOfTheRangeOnly) {
    // The hire day and the leaving day both count as employed, so of 11.03 to 15.03 only 12.03 and
    // 13.03 get rows.
    insertPerson(db(), "00001", 1, {{"IGTARIH", kMonday.addDays(1)}, {"ICTARIH", kMonday.addDays(2)}});
    run(kMonday, kMonday.addDays(4));
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].date("TARIH"), kMonday.addDays(1));
    EXPECT_EQ(rows[1].date("TARIH"), kMonday.addDays(2));
}

// A working day of 06:00 to 08:00 the next morning: a lone entry at 07:00 lies in
// the windows of its own day and of the day before.
TEST_F(DailyRunTest, TheMemoTellsALonePassOnceAndNoDateOutsideTheRange) {
    // On Monday's scale Tuesday 07:00 is 31:00, before the new day end of 32:00, so both days find
    // the pass.
    db().execute("UPDATE PUANBILGI SET GUNBIT = ? WHERE KOD = 1", {minutesOf("32:00")});
    insertPerson(db(), "00001", 1);
    insertPass(db(), "00001", kMonday.addDays(1), "07:00", kMonday.addDays(1), nullptr);
    const QString line = "00001 12.03.2024 Çıkış Eksik";
    run(kMonday, kMonday.addDays(1));
    EXPECT_EQ(progress.memoLines.count(line), 1) << progress.memoLines.join("\n").toStdString();

    // Monday alone still finds the pass and takes its status from it, but the memo line would
    // carry the pass's own date, 12.03.
    run(kMonday, kMonday);
    EXPECT_FALSE(progress.memoLines.contains(line)) << "12.03 is after the range";
    EXPECT_EQ(timesheetRows(db(), "00001").at(0).text("STATUS"), "Çıkış Eksik") << "the day still takes the pass";
}

TEST_F(DailyRunTest, TheSummaryNamesWhoWasSkippedAndWhy) {
    insertPerson(db(), "00001", 1);
    // Group 0 means no group.
    insertPerson(db(), "00002", 0);
    insertPerson(db(), "00003", 1, {{"IGTARIH", kMonday.addDays(5)}});
    ASSERT_TRUE(run(kMonday, kMonday.addDays(1)).completed());
    EXPECT_EQ(summary.persons, 1);
    ASSERT_EQ(summary.skipped.size(), 2u);
    // Skipped persons are listed in card order, each with one reason; only 00001 counts as
    // computed.
    EXPECT_EQ(summary.skipped[0].card, "00002");
    EXPECT_EQ(summary.skipped[0].reason, messages::kNoGroup);
    EXPECT_EQ(summary.skipped[1].card, "00003");
    EXPECT_EQ(summary.skipped[1].reason, messages::kNotEmployed);
}

TEST_F(DailyRunTest, PersonWithoutGroupIsReportedAndGetsNoRows) {
    insertPerson(db(), "00005", 0);
    // The old row is deleted although no new one can be computed for this person.
    insertTimesheetRow(db(), "00005", kMonday);
    run(kMonday, kMonday);
    EXPECT_TRUE(timesheetRows(db(), "00005").empty());
    EXPECT_TRUE(progress.memoLines.contains("00005 Grubu Bulunamadı..."));
}

TEST_F(DailyRunTest, DepartmentCardSplitsTheDay) {
    insertPerson(db(), "00001", 1);
    insertPass(db(), "00001", kMonday, "08:00", kMonday, "12:00");
    // The last argument is the department of the pass. The morning pass has none and is counted
    // under 7.
    insertPass(db(), "00001", kMonday, "13:00", kMonday, "17:00", 3);
    run(kMonday, kMonday);
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 2u);
    // The rows are not read back in the order of the day: this one is the afternoon, the next the
    // morning.
    EXPECT_EQ(rows[0].integer("BOLUM"), 3);
    EXPECT_EQ(rows[0].integer("DAKIKA1"), 240);
    // From 08:00 to 13:00 is 300 minutes, less the lunch hour 240; the penalty of 100 % doubles
    // that to 480. The early leaving of the morning row comes out the same way from 12:00 to
    // 17:00.
    EXPECT_EQ(rows[0].integer("GECD"), 240);
    EXPECT_EQ(rows[0].integer("GECCEZAD"), 480) << "the row with the day totals";
    EXPECT_EQ(rows[1].integer("BOLUM"), 7);
    EXPECT_EQ(rows[1].integer("DAKIKA1"), 240);
    EXPECT_EQ(rows[1].integer("ERKEND"), 240);
    EXPECT_EQ(rows[1].integer("ERCEZAD"), 0) << "the first row gets no day totals";
}

TEST_F(DailyRunTest, LeavesHolidaysAndPerPersonPlans) {
    insertPerson(db(), "00001", 1);
    // HSBALAN names the payroll field that a holiday credits with its HSURE minutes: 4 leads to
    // DAKIKA4 and 6 to DAKIKA6. EBALAN does the same for the leaves below.
    insertRow(db(), "TATIL", {{"KOD", 1}, {"AD", "Pazar"}, {"HSURE", 450}, {"HSBALAN", 4}, {"HTUR", "3"}});
    insertRow(db(), "TATIL", {{"KOD", 2}, {"AD", "Bayram"}, {"HSURE", 480}, {"HSBALAN", 6}, {"HTUR", "1"}});
    // Sunday is a holiday for the whole group, Saturday for this person alone, so both sources of
    // holidays are covered in one run.
    insertRow(db(), "PLANG", {{"TARIH", kMonday.addDays(6)}, {"GKOD", 1}, {"TTKOD", 1}});
    insertRow(db(), "PERPLANTAT", {{"PKNO", "00001"}, {"TARIH", kMonday.addDays(5)}, {"TATILKOD", 2}});
    // A leave for the full day: its 450 minutes go to field 8, and the day is no absence although
    // there is no pass.
    insertRow(db(), "OZELIZIN",
              {{"SIRA", 1},
               {"PKNO", "00001"},
               {"TARIH", kMonday},
               {"SURESAAT", "07:30"},
               {"SUREDAKIKA", 450},
               {"EBALAN", 8},
               {"MAZERET", "Yıllık İzin"},
               {"TIP", "Ücretli"}});
    // An hourly leave with a start and no end. Work from 08:00 to 15:00 gives 420 - 60 = 360
    // minutes, and the leave runs on to 17:00 for another 120, which fills the 480 of the day and
    // leaves nothing to count as early.
    insertRow(db(), "OZELIZIN",
              {{"SIRA", 2},
               {"PKNO", "00001"},
               {"TARIH", kMonday.addDays(1)},
               {"BASSAAT", "15:00"},
               {"BASDAKIKA", minutesOf("15:00")},
               {"EBALAN", 8},
               {"MAZERET", "Görevli"},
               {"OTOCIK", "-1"}});
    insertPass(db(), "00001", kMonday.addDays(1), "08:00", kMonday.addDays(1), "15:00");
    // A full working day on the personal holiday, to show that its passes do not reach DAKIKA1.
    insertPass(db(), "00001", kMonday.addDays(5), "08:00", kMonday.addDays(5), "17:00");
    run(kMonday, kMonday.addDays(6));
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].integer("DAKIKA8"), 450);
    EXPECT_EQ(rows[0].integer("GUN8"), 1);
    EXPECT_EQ(rows[0].text("STATUS"), "Yıllık İzin");
    EXPECT_EQ(rows[0].integer("DEVAMSIZLIKD"), 0);

    EXPECT_EQ(rows[1].integer("DAKIKA1"), 360);
    EXPECT_EQ(rows[1].integer("DAKIKA8"), 120) << "until the scheduled exit";
    EXPECT_EQ(rows[1].integer("ERKEND"), 0);
    EXPECT_EQ(rows[1].text("STATUS"), "Görevli");

    EXPECT_EQ(rows[5].integer("DAKIKA1"), 0) << "the per-person holiday ignores the work";
    EXPECT_EQ(rows[5].integer("DAKIKA6"), 480);
    EXPECT_EQ(rows[5].text("STATUS"), "Bayram");
    EXPECT_EQ(rows[6].integer("DAKIKA4"), 450) << "the group's Sunday credits an absent person";
    EXPECT_EQ(rows[6].integer("DEVAMSIZLIKD"), 0);
    EXPECT_EQ(rows[6].text("STATUS"), "Pazar");
}

TEST_F(DailyRunTest, NightShiftCountedOnTheDayItEnds) {
    // The clock texts run past 24:00, since the scale starts at midnight of the day before: 30:00
    // is 06:00 on the day the shift is counted, and 36:00 is noon of that day.
    insertRow(db(), "PUANBILGI",
              {{"KOD", 5},
               {"AD", "Gece"},
               {"IGIRISS", minutesOf("22:00")},
               {"GGTOL", minutesOf("22:05")},
               {"EGTOL", minutesOf("21:45")},
               {"DCIKISS", minutesOf("30:00")},
               {"ECTOL", minutesOf("29:55")},
               {"GCTOL", minutesOf("30:15")},
               {"CSEBA1", 1},
               {"BASLAMAS1", minutesOf("22:00")},
               {"BITISS1", minutesOf("30:00")},
               {"MINSURE1", 0},
               {"MAKSURE1", 480},
               {"GDSAAT", minutesOf("12:00")},
               {"GUNBIT", minutesOf("36:00")},
               {"DEVAMSIZLIK", 480},
               {"HESTUR", "0"},
               {"GUNKAY", "-1"}});
    insertPerson(db(), "00001", 1);
    for (int d = 0; d < 3; ++d)
        insertRow(db(), "PERPLANMES", {{"PKNO", "00001"}, {"TARIH", kMonday.addDays(d)}, {"MESAIKOD", 5}});
    // The pass lasts 486 minutes, but the band from 22:00 to 30:00 cuts it to 480. The texts of
    // entry and exit keep the real times.
    insertPass(db(), "00001", kMonday, "21:58", kMonday.addDays(1), "06:04");
    run(kMonday, kMonday.addDays(2));
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].integer("DEVAMSIZLIKD"), 480) << "the night starting on Monday is Tuesday's";
    EXPECT_EQ(rows[1].integer("DAKIKA1"), 480);
    EXPECT_EQ(rows[1].text("GIRIS"), "21:58");
    EXPECT_EQ(rows[1].text("CIKIS"), "06:04");
    EXPECT_EQ(rows[1].integer("DEVAMSIZLIKD"), 0);
    // Wednesday is absent for the same reason as Monday: no pass began on the evening before it.
    EXPECT_EQ(rows[2].integer("DEVAMSIZLIKD"), 480);
}

TEST_F(DailyRunTest, PerPersonScheduleOverridesThePlan) {
    insertOfficeSchedule(db(), 2);
    // Both schedules are alike except for this value, so the absence minutes tell which one a day
    // used.
    db().execute("UPDATE PUANBILGI SET DEVAMSIZLIK = 240 WHERE KOD = 2");
    insertPerson(db(), "00001", 1);
    // Covers Monday only; Tuesday falls back to the plan of the group.
    insertRow(db(), "PERPLANMES", {{"PKNO", "00001"}, {"TARIH", kMonday}, {"MESAIKOD", 2}});
    run(kMonday, kMonday.addDays(1));
    const auto rows = timesheetRows(db(), "00001");
    EXPECT_EQ(rows[0].integer("DEVAMSIZLIKD"), 240);
    EXPECT_EQ(rows[1].integer("DEVAMSIZLIKD"), 480);
}

TEST_F(DailyRunTest, StartCardAloneSelectsItAndTheGreaterCards) {
    for (const char* card : {"00001", "00002", "00003"}) insertPerson(db(), card, 1);
    PersonFilter f;
    // The spaces around the card must not matter, and the empty cardTo leaves the range open at
    // its upper end.
    f.cardFrom = QStringLiteral(" 00002 ");
    run(kMonday, kMonday, f);
    EXPECT_TRUE(timesheetRows(db(), "00001").empty());
    EXPECT_EQ(timesheetRows(db(), "00002").size(), 1u);
    EXPECT_EQ(timesheetRows(db(), "00003").size(), 1u);
    // The total counts the selected persons, not all three.
    EXPECT_EQ(progress.personsMax, 2);
}

TEST_F(DailyRunTest, CodeFiltersNarrowTheSelection) {
    insertGroup(db(), 2);
    insertPerson(db(), "00001", 1);
    insertPerson(db(), "00002", 2);
    PersonFilter f;
    // The test plans no schedule for group 2, yet a row is expected: the filter picks the person,
    // and the missing plan does not drop the day.
    f.group = 2;
    run(kMonday, kMonday, f);
    EXPECT_TRUE(timesheetRows(db(), "00001").empty());
    EXPECT_EQ(timesheetRows(db(), "00002").size(), 1u);
}

TEST_F(DailyRunTest, RefusedDatesAndCardsChangeNothing) {
    insertPerson(db(), "00001", 1);
    insertTimesheetRow(db(), "00001", kMonday);
    // The dates are refused before anything is deleted. The seeded row lies on one of the two days
    // and still has its 60 minutes at the end.
    run::Outcome o = run(kMonday.addDays(1), kMonday);
    EXPECT_EQ(o.kind, run::Outcome::Refused);
    EXPECT_EQ(o.title, "Tarih Hatası");
    EXPECT_EQ(o.message, "Bitiş tarihi başlangıç tarihinden büyük olamaz. Lütfen tarih bilgilerini düzeltiniz..!");
    PersonFilter f;
    f.cardFrom = QStringLiteral("00009");
    f.cardTo = QStringLiteral("00001");
    o = run(kMonday, kMonday, f);
    EXPECT_EQ(o.kind, run::Outcome::Refused);
    EXPECT_EQ(o.message, "Kart no başlangıç Kart no bitişten büyük olamaz. Lütfen Kart no bilgilerini düzeltiniz..!");
    ASSERT_EQ(timesheetRows(db(), "00001").size(), 1u);
    EXPECT_EQ(timesheetRows(db(), "00001")[0].integer("DAKIKA1"), 60);
}

// The reading runs beside the computation: when it fails, the run ends with the
// database's message and nothing of it is stored.
TEST_F(DailyRunTest, AFailedReadingEndsTheRunWithTheDatabasesMessage) {
    insertPerson(db(), "00001", 1);
    insertTimesheetRow(db(), "00001", kMonday);
    // The run reads the holidays of single persons from this table, so one of its queries now
    // fails.
    db().execute("DROP TABLE PERPLANTAT");
    db().clearStatements();
    const run::Outcome o = run(kMonday, kMonday.addDays(1));
    EXPECT_EQ(o.kind, run::Outcome::Failed);
    EXPECT_TRUE(o.message.contains("PERPLANTAT")) << o.message.toStdString();
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 1u);
    // Still the seeded value: a failed run takes nothing away either.
    EXPECT_EQ(rows[0].integer("DAKIKA1"), 60);
}

TEST_F(DailyRunTest, StopAfterTheFirstPersonStoresNothing) {
    insertPerson(db(), "00001", 1);
    insertPerson(db(), "00002", 1);
    insertTimesheetRow(db(), "00001", kMonday);
    // By the time the stop is seen, the first person is finished. The summary counts that person
    // although the result is thrown away.
    progress.stopAfterPersons = 1;
    const run::Outcome o = run(kMonday, kMonday.addDays(1));
    EXPECT_EQ(o.kind, run::Outcome::Stopped);
    EXPECT_EQ(summary.persons, 1);
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 1u) << "the delete is rolled back too";
    EXPECT_EQ(rows[0].integer("DAKIKA1"), 60);
    EXPECT_TRUE(timesheetRows(db(), "00002").empty());
    // Next to last, because one more line follows the one that tells the outcome.
    EXPECT_EQ(progress.memoLines.mid(progress.memoLines.size() - 2, 1),
              QStringList{"*** Hesaplama İşlemi İptal Edildi ***"});
}

TEST_F(DailyRunTest, ReportsProgressMemoAndActivityLog) {
    insertPerson(db(), "00001", 1);
    insertPerson(db(), "00002", 1);
    // A pass without an exit, the one thing in this run that deserves a memo line. The absent days
    // of 00001 give none.
    insertPass(db(), "00002", kMonday, "08:00", kMonday, nullptr);
    run(kMonday, kMonday.addDays(2));
    EXPECT_EQ(progress.personsMax, 2);
    EXPECT_EQ(progress.persons, 2);
    // The days are counted for one person at a time: 3, not 6 for both.
    EXPECT_EQ(progress.daysMax, 3);
    EXPECT_EQ(progress.days, 3);
    // Has to be an ASSERT, as the lines below index the list up to 6.
    ASSERT_GE(progress.memoLines.size(), 7);
    EXPECT_EQ(progress.memoLines[0], "*** Hesaplama İşlemi Başladı ***");
    EXPECT_EQ(progress.memoLines[1], "İşlem Tarihi : " + QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(progress.memoLines[2], "İşlem Yapılan Personel Sayısı = 2");
    EXPECT_TRUE(progress.memoLines[3].startsWith("Hesaplama Başlangıcı : "));
    EXPECT_EQ(progress.memoLines[4], "00002 11.03.2024 Çıkış Eksik");
    EXPECT_EQ(progress.memoLines[5], "*** Hesaplama İşlemi Tamamlandı ***");
    EXPECT_TRUE(progress.memoLines[6].startsWith("Hesaplama Bitişi : "));

    const auto log = ActivityLog::read(t.home(), "ADMIN");
    ASSERT_FALSE(log.empty());
    // The daily run has its own code in the activity log; the terminal import writes 2.
    EXPECT_EQ(log.back().code, 4);
    EXPECT_EQ(log.back().message, "Günlük Puantaj. 11.03.2024 ile 13.03.2024 tarihleri arası.");
}

TEST_F(DailyRunTest, NothingIsVisibleToOthersBeforeTheRunEnds) {
    insertPerson(db(), "00001", 1);
    insertPerson(db(), "00002", 1);
    // The run asks stopRequested() while it works, which makes it the place to look from outside.
    // Once one person is done, a second connection counts the rows.
    struct Peek : RecordedProgress {
        db::Connection* other = nullptr;
        // Tells "did not look" from "saw no rows": if the run did not ask after the first person,
        // this would stay -1 and the test would fail.
        int seen = -1;
        bool stopRequested() override {
            if (persons == 1) seen = other->selectOne("SELECT COUNT(*) FROM PUANTAJ")->at(0).toInt();
            return false;
        }
    } peek;
    auto other = t.connect();
    peek.other = other.get();
    // Calls DailyRun directly, because the fixture's run() reports to its own progress object.
    DailyRun(db(), t.home(), "ADMIN").run({kMonday, kMonday, {}}, peek);
    EXPECT_EQ(peek.seen, 0);
    // One day for two persons. The same connection that saw 0 sees both rows once the run is over.
    EXPECT_EQ(other->selectOne("SELECT COUNT(*) FROM PUANTAJ")->at(0).toInt(), 2);
}

}  // namespace
}  // namespace timesheet::test
