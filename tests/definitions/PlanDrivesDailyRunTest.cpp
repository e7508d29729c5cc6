// Plans written by the transfers drive the daily computation: the sub-group numbers
// the plan stores are those the computation finds for a pass, also for a group whose
// sub-group names have gaps, and a person's own entry beats the group's plan.

#include "app/core/Run.h"
#include "definitions/WorkPlans.h"

#include "tests/support/TestHome.h"
#include "tests/timesheet/TimesheetData.h"

#include "timesheet/DailyRun.h"

namespace {

using namespace timesheet::test;

// With a Monday as the start, index 0 of a week's rows is Monday and index 6 is Sunday.
const QDate kMonday(2024, 3, 11);

// Puts the same code on all days of the week, for tests in which the weekday does not matter.
workplans::Week everyDay(int code) {
    workplans::Week w;
    w.fill(code);
    return w;
}

class PlanDrivesDailyRunTest : public DatabaseTest {
protected:
    run::Progress quiet;

    // The order matters: group, schedules, day types and persons must exist before the plans are
    // transferred, and the plans before a test runs the computation.
    void SetUp() override {
        // VAD1 and VAD3 are blank: the "Alt Grup" list is "Gündüz", "Gece".
        insertRow(db(), "GRUP",
                  {{"KOD", 1},
                   {"AD", "Vardiyalı"},
                   {"VAD2", "Gündüz"},
                   {"BASSAAT2", minutesOf("07:00")},
                   {"BITSAAT2", minutesOf("19:00")},
                   {"VAD4", "Gece"},
                   {"BASSAAT4", minutesOf("20:00")},
                   {"BITSAAT4", minutesOf("30:00")},
                   {"TSAAT", 12000},
                   {"GSAAT", 480}});
        insertOfficeSchedule(db(), 1);  // credits field 1
        // Times above 24:00 run on into the next day, so 30:00 is 06:00 of the following morning.
        // The stretch from 22:00 to 30:00 is 480 minutes, and CSEBA1 credits it to field 3.
        insertRow(db(), "PUANBILGI",
                  {{"KOD", 5},
                   {"AD", "Gece"},
                   {"IGIRISS", minutesOf("22:00")},
                   {"GGTOL", minutesOf("22:05")},
                   {"EGTOL", minutesOf("21:45")},
                   {"DCIKISS", minutesOf("30:00")},
                   {"ECTOL", minutesOf("29:55")},
                   {"GCTOL", minutesOf("30:15")},
                   {"CSEBA1", 3},
                   {"BASLAMAS1", minutesOf("22:00")},
                   {"BITISS1", minutesOf("30:00")},
                   {"MINSURE1", 0},
                   {"MAKSURE1", 480},
                   {"GDSAAT", minutesOf("12:00")},
                   {"GUNBIT", minutesOf("36:00")},
                   {"DEVAMSIZLIK", 480},
                   {"HESTUR", "0"},
                   {"GUNKAY", "-1"}});
        // The two day types differ in minutes and field, 450 to field 4 and 480 to field 6, so a
        // row shows which one was applied.
        insertRow(db(), "TATIL", {{"KOD", 1}, {"AD", "Pazar"}, {"HSURE", 450}, {"HSBALAN", 4}, {"HTUR", "3"}});
        insertRow(db(), "TATIL", {{"KOD", 2}, {"AD", "Bayram"}, {"HSURE", 480}, {"HSBALAN", 6}, {"HTUR", "1"}});
        insertPerson(db(), "00001", 1);
        insertPerson(db(), "00002", 1);

        const auto group = workgroups::byCode(db(), 1);
        // The group is dereferenced below, so it must exist. A fatal failure in SetUp also keeps
        // the test body from running.
        ASSERT_TRUE(group);
        // Blank names are left out, so list position 0 is VAD2 and position 1 is VAD4. A position
        // is therefore not a sub-group number, and subGroupNumber has to translate it before a
        // plan is stored.
        ASSERT_EQ(workplans::subGroupNames(*group), QStringList({"Gündüz", "Gece"}));
        // Sunday to the Monday after next Sunday: one day more on either side than runWeek
        // computes, so a night that crosses the edge of the week has a plan too.
        const QDate from = kMonday.addDays(-1), to = kMonday.addDays(7);
        ASSERT_TRUE(
            workplans::transferSchedules(db(), 1, workplans::subGroupNumber(*group, 0), from, to, everyDay(1), quiet)
                .completed());
        ASSERT_TRUE(
            workplans::transferSchedules(db(), 1, workplans::subGroupNumber(*group, 1), from, to, everyDay(5), quiet)
                .completed());
        workplans::Week sundays;
        // Monday is index 0, so 6 is Sunday. The other days keep the value of a new Week.
        sundays[6] = 1;
        ASSERT_TRUE(workplans::transferDayTypes(db(), 1, from, to, sundays, quiet).completed());
    }

    // The card only selects the rows returned. The run itself covers the other person too, so a
    // test may read the rows of 00002 after asking for 00001.
    std::vector<db::Row> runWeek(const QString& card) {
        timesheet::DailyRun daily(db(), t.home(), QStringLiteral("ADMIN"));
        run::Progress none;
        daily.run({kMonday, kMonday.addDays(6), {}}, none);
        return timesheetRows(db(), card);
    }
};

TEST_F(PlanDrivesDailyRunTest, EachSubGroupGetsItsOwnPlanDespiteTheGaps) {
    insertPass(db(), "00001", kMonday, "08:00", kMonday, "17:00");
    // 21:58 lies between EGTOL 21:45 and GGTOL 22:05. 06:04 of the next day counts as 30:04,
    // between ECTOL 29:55 and GCTOL 30:15. The pass is credited as the full 480 minutes.
    insertPass(db(), "00002", kMonday, "21:58", kMonday.addDays(1), "06:04");
    const auto day = runWeek("00001");
    ASSERT_EQ(day.size(), 7u);
    EXPECT_EQ(day[0].integer("DAKIKA1"), 480) << "the day shift's schedule";
    const auto night = timesheetRows(db(), "00002");
    ASSERT_EQ(night.size(), 7u);
    EXPECT_EQ(night[1].integer("DAKIKA3"), 480) << "the night shift's schedule, on the day it ends";
    // Index 1 is Tuesday, the morning the night ends. A 0 here shows that the day shift's schedule
    // had no part in it.
    EXPECT_EQ(night[1].integer("DAKIKA1"), 0);
}

TEST_F(PlanDrivesDailyRunTest, APersonsDayTypeBeatsTheGroupsPlan) {
    // The range is the single Sunday, the one day for which the group has a day type as well, so
    // the two plans compete. The entry must be stored before runWeek.
    ASSERT_TRUE(workplans::transferPersonDayTypes(db(), QStringLiteral("00002"), kMonday.addDays(6), kMonday.addDays(6),
                                                  everyDay(2), quiet)
                    .completed());
    // Nobody has a pass in this test, so the minutes below come from the day types alone.
    const auto group = runWeek("00001");
    ASSERT_EQ(group.size(), 7u);
    EXPECT_EQ(group[6].integer("DAKIKA4"), 450) << "the group's Sunday credits an absent person";
    EXPECT_EQ(group[6].text("STATUS"), "Pazar");
    const auto person = timesheetRows(db(), "00002");
    ASSERT_EQ(person.size(), 7u);
    EXPECT_EQ(person[6].integer("DAKIKA6"), 480);
    // The person's own day type replaces the group's and is not added to it, so field 4 stays
    // empty of minutes.
    EXPECT_EQ(person[6].integer("DAKIKA4"), 0);
    EXPECT_EQ(person[6].text("STATUS"), "Bayram");
}

TEST_F(PlanDrivesDailyRunTest, APersonsScheduleAppliesToEveryPassOfTheDay) {
    ASSERT_TRUE(workplans::transferPersonSchedules(db(), QStringLiteral("00002"), kMonday, kMonday.addDays(6),
                                                   everyDay(1), quiet)
                    .completed());
    // Monday plus two is Wednesday, which is index 2 of the rows read below.
    insertPass(db(), "00002", kMonday.addDays(2), "08:00", kMonday.addDays(2), "17:00");
    runWeek("00002");
    const auto rows = timesheetRows(db(), "00002");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2].integer("DAKIKA1"), 480);
}

}  // namespace
