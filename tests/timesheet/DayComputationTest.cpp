// A whole working day of one person: full-day leave, passes in order, department
// split, neighbouring days' passes, totals.

#include "DayFixtures.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Passes are placed relative to kDay, 12.03.2024: 0 is the day itself, -1 the day before. A test
// fills passes and leaves, calls compute() and checks the returned rows, with no database
// involved.
class DayComputation : public ::testing::Test {
protected:
    PayrollFieldSet fields = standardFields();
    Schedule officeSchedule = office();
    FixedSchedules schedules{&officeSchedule};
    std::vector<Pass> passes;
    std::vector<Leave> leaves;
    QStringList memo;

    // PersonDay points into the vectors, so it is built anew on each call and a test may assign
    // passes again in between. The memo is not cleared between calls. A null dayType is an
    // ordinary day; a null group has no sub-group windows.
    std::vector<DayRecord> compute(const HolidayType* dayType = nullptr, const WorkGroup* group = nullptr) {
        PersonDay d;
        d.day = kDay;
        d.card = QStringLiteral("00042");
        d.personDepartment = 7;
        d.group = group;
        d.schedules = &schedules;
        d.dayType = dayType;
        for (const Pass& p : passes) d.passes.push_back(&p);
        for (const Leave& l : leaves) {
            if (l.fullDay() && !d.fullDayLeave) d.fullDayLeave = &l;
            if (l.hourly) d.hourlyLeaves.push_back(&l);
        }
        return computeDay(d, fields, &memo);
    }
};

// The penalty equals the absence here, as these fields add no surcharge; on the database the same
// absence gives 540. The department is 0 because no pass names one.
TEST_F(DayComputation, AnAbsentWorkingDayIsChargedTheRequiredTime) {
    const auto rows = compute();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].absence, 480);
    EXPECT_EQ(rows[0].absencePenalty, 480);
    EXPECT_EQ(rows[0].department, 0);
    EXPECT_FALSE(rows[0].attended);
}

// 450 minutes less lunch is 390, and 30 late plus 60 early fill the day up to 480, so nothing is
// missing.
TEST_F(DayComputation, TheExampleDay) {
    passes = {pass(0, "08:30", 0, "16:00")};
    const auto rows = compute();
    ASSERT_EQ(rows.size(), 1u);
    const DayRecord& r = rows[0];
    EXPECT_EQ(r.minutes.value(1), 390);
    EXPECT_EQ(r.late, 30);
    EXPECT_EQ(r.latePenalty, 30);
    EXPECT_EQ(r.earlyLeave, 60);
    EXPECT_EQ(r.missing, 0);
    EXPECT_EQ(r.absence, 0);
    EXPECT_EQ(r.department, 7);
}

TEST_F(DayComputation, DepartmentCardSplitsTheDayIntoTwoRows) {
    passes = {pass(0, "08:00", 0, "12:00"), pass(0, "13:00", 0, "17:00", 5)};
    const auto rows = compute();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].department, 7);
    EXPECT_EQ(rows[0].minutes.value(1), 240);
    EXPECT_EQ(rows[0].entryText, "08:00");
    EXPECT_EQ(rows[0].earlyLeave, 240) << "17:00 - 12:00 less lunch; the first row gets no day totals";
    EXPECT_EQ(rows[0].missing, 0);
    EXPECT_EQ(rows[0].latePenalty, 0);
    EXPECT_EQ(rows[1].department, 5);
    EXPECT_EQ(rows[1].minutes.value(1), 240);
    EXPECT_EQ(rows[1].entryText, "13:00") << "the first pass of the new row";
    // 13:00 is 300 minutes after the scheduled entry; the 60 of lunch are taken off.
    EXPECT_EQ(rows[1].late, 240);
    EXPECT_EQ(rows[1].latePenalty, 240) << "the second row gets the day totals";
    EXPECT_EQ(rows[1].missing, 0);
}

// Yesterday's pass comes last in the list, so taking the department from the last pass seen would
// give 5.
TEST_F(DayComputation, APassOfTheDayBeforeDoesNotSplitOrSetTheDepartment) {
    // Yesterday's pass (department card 5) is returned by today's query but belongs
    // to yesterday.
    passes = {pass(0, "08:00", 0, "17:00"), pass(-1, "08:00", -1, "17:00", 5)};
    auto rows = compute();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].department, 7);
    EXPECT_EQ(rows[0].minutes.value(1), 480);

    passes = {pass(-1, "08:00", -1, "17:00", 5)};
    rows = compute();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].department, 0) << "no pass belongs to the day";
    EXPECT_EQ(rows[0].absence, 480);
}

TEST_F(DayComputation, ANeighbourDaysPassDoesNotChooseTheScheduleOfTheTotals) {
    // Sub-group 2 (night shift) has a schedule without normal band; yesterday's
    // night pass is of sub-group 2 and belongs to yesterday.
    Schedule night = nightCountedNextDay();
    night.nextDay = false;
    // With a turn at noon and an end at 36:00, a night from 22:00 to 06:00 lies wholly within
    // yesterday's window.
    night.dayTurn = at("12:00");
    night.dayEnd = at("36:00");
    night.required = 0;
    WorkGroup g;
    g.subGroups[0] = {QStringLiteral("Gündüz"), at("07:00"), at("19:00")};
    g.subGroups[1] = {QStringLiteral("Gece"), at("21:00"), at("30:00")};
    // Sub-group 1 keeps the office schedule, so 08:00 to 16:00 counts 480 - 60 = 420 minutes.
    schedules.set(2, &night);
    passes = {pass(0, "08:00", 0, "16:00"), pass(-1, "22:00", 0, "06:00")};
    const auto rows = compute(nullptr, &g);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].minutes.value(1), 420);
    EXPECT_EQ(rows[0].missing, 0) << "the office schedule's required time: 480 - 420 - 60 early";
    EXPECT_EQ(rows[0].earlyLeave, 60);
}

TEST_F(DayComputation, TheNightPassCountsOnTheDayItEndsWithGunkay) {
    Schedule night = nightCountedNextDay();
    schedules = FixedSchedules(&night);
    passes = {pass(-1, "22:00", 0, "06:00")};
    auto rows = compute();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].minutes.value(1), 480);
    EXPECT_EQ(rows[0].absence, 0);

    // schedules keeps a pointer to night, so this change takes effect without building it again.
    night.nextDay = false;
    rows = compute();
    EXPECT_EQ(rows[0].minutes.value(1), 0) << "without it the pass is the previous day's";
    EXPECT_EQ(rows[0].absence, 480);
}

// Without a schedule there is no window to place a pass in, so its entry date decides: the night
// that ends today at 02:00 must not replace the exit at 18:00. No time is required either, so
// nothing is credited and nothing is charged.
TEST_F(DayComputation, WithoutScheduleThePassesStillSetTextsAndAttendance) {
    schedules = FixedSchedules(nullptr);
    passes = {pass(0, "09:00", 0, "18:00"), pass(-1, "22:00", 0, "02:00")};
    const auto rows = compute();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].entryText, "09:00");
    EXPECT_EQ(rows[0].exitText, "18:00") << "yesterday's pass belongs to yesterday by its date";
    EXPECT_TRUE(rows[0].attended);
    EXPECT_EQ(rows[0].absence, 0);
    EXPECT_EQ(rows[0].minutes.value(1), 0);
}

// Half a pass is enough for attendance: it cancels the absence of 480, and the missing exit goes
// into both the status and the memo.
TEST_F(DayComputation, LoneEntryMakesTheDayAttended) {
    passes = {pass(0, "08:10", 0, nullptr)};
    const auto rows = compute();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].attended);
    EXPECT_EQ(rows[0].absence, 0);
    EXPECT_EQ(rows[0].status, "Çıkış Eksik");
    EXPECT_EQ(rows[0].entryText, "08:10");
    EXPECT_EQ(memo, QStringList{"00042 12.03.2024 Çıkış Eksik"});
}

// An exit at 23:00 of the day before does not belong to this day. It must neither cancel the
// absence nor put a line into the memo.
TEST_F(DayComputation, LoneExitOutsideTheWindowIsIgnored) {
    passes = {pass(0, nullptr, -1, "23:00")};
    const auto rows = compute();
    EXPECT_FALSE(rows[0].attended);
    EXPECT_EQ(rows[0].absence, 480);
    EXPECT_TRUE(memo.isEmpty());
}

// The leave is decided before the passes: a full day of work adds nothing to its 450 minutes.
// Unlike an absent day, the row carries the person's department.
TEST_F(DayComputation, FullDayLeaveReplacesTheDay) {
    passes = {pass(0, "08:00", 0, "17:00")};
    leaves = {fullDayLeave(450, 8, "Yıllık İzin"), fullDayLeave(300, 9, "Raporu")};
    const auto rows = compute();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].minutes.value(8), 450) << "only the first full-day leave counts";
    EXPECT_EQ(rows[0].minutes.value(9), 0);
    EXPECT_EQ(rows[0].dayFlags.value(8), 1);
    EXPECT_EQ(rows[0].minutes.value(1), 0) << "passes are not looked at";
    EXPECT_EQ(rows[0].status, "Yıllık İzin");
    EXPECT_EQ(rows[0].department, 7);
    EXPECT_EQ(rows[0].absence, 0);
}

// CreditOnly gives the holiday's minutes to field 4 and leaves the entry text empty, although the
// person worked from 08:00 to 17:00.
TEST_F(DayComputation, HolidayOfKindOneIgnoresThePasses) {
    HolidayType bayram;
    bayram.name = QStringLiteral("Bayram");
    bayram.minutes = 480;
    bayram.field = 4;
    bayram.rule = HolidayType::CreditOnly;
    passes = {pass(0, "08:00", 0, "17:00")};
    const auto rows = compute(&bayram);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].minutes.value(1), 0);
    EXPECT_EQ(rows[0].minutes.value(4), 480);
    EXPECT_EQ(rows[0].status, "Bayram");
    EXPECT_EQ(rows[0].entryText, "");
    EXPECT_EQ(rows[0].missing, 0);
}

// The work gives 120 and 300 - 60 of lunch = 240, the leave another 120. Together they make 480,
// so the gap between the passes is not missing time.
TEST_F(DayComputation, HourlyLeaveDuringTheDay) {
    passes = {pass(0, "08:00", 0, "10:00"), pass(0, "12:00", 0, "17:00")};
    leaves = {hourlyLeave(0, "10:00", "12:00", 8, "Hasta")};
    const auto rows = compute();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].minutes.value(1), 120 + 240);
    EXPECT_EQ(rows[0].minutes.value(8), 120);
    EXPECT_EQ(rows[0].status, "Hasta");
    EXPECT_EQ(rows[0].missing, 0);
}

TEST_F(DayComputation, APassOutsideEveryWindowHasNoScheduleButCountsAsAttendance) {
    WorkGroup g;
    g.subGroups[0] = {QStringLiteral("Sabah"), at("06:00"), at("14:00")};
    g.subGroups[1] = {QStringLiteral("Akşam"), at("14:00"), at("22:00")};
    // Schedule 0 is the one for a pass in no sub-group's window. It has to be taken away, or the
    // entry at 23:00 would still be judged by the office schedule.
    schedules.set(0, nullptr);
    passes = {pass(0, "23:00", 0, "23:50")};
    const auto rows = compute(nullptr, &g);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].attended);
    EXPECT_EQ(rows[0].entryText, "23:00");
    EXPECT_EQ(rows[0].minutes.value(1), 0);
    EXPECT_EQ(rows[0].absence, 0);
    EXPECT_EQ(rows[0].missing, 0) << "no schedule is in force for the totals";
}

// The entry alone chooses: 05:00 lies in the first window, while the exit at 09:00 would lie in
// the second. The first sub-group's schedule has just a band for field 3, so a wrong choice would
// show in field 1.
TEST_F(DayComputation, SubGroupWindowChoosesTheSchedule) {
    Schedule early = office();
    early.code = 5;
    early.bands = {{3, at("05:00"), at("09:00"), 0, 240}};
    early.normalBand = false;
    // Set before the entry at 05:00, so that the pass belongs to this day and not to the previous
    // one.
    early.dayTurn = at("04:00");
    WorkGroup g;
    g.subGroups[0] = {QStringLiteral("Sabah"), at("04:00"), at("06:00")};
    g.subGroups[1] = {QStringLiteral("Gündüz"), at("07:00"), at("19:00")};
    schedules.set(1, &early).set(2, &officeSchedule);
    passes = {pass(0, "05:00", 0, "09:00")};
    const auto rows = compute(nullptr, &g);
    EXPECT_EQ(rows[0].minutes.value(3), 240) << "the entry at 05:00 is of sub-group 1";
    EXPECT_EQ(rows[0].minutes.value(1), 0);
}

}  // namespace
}  // namespace timesheet::test
