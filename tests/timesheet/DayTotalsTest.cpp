// The day totals: leave credit, day type, penalties, pooling, missing time, full day.

#include "DayFixtures.h"

#include "timesheet/DayTotals.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Runs each step of the day totals alone on a hand-filled record, then runs them together to check
// their order. Every test starts with a new field set, an empty record and the office schedule,
// and sets just the values its case depends on. The steps write into the record they are given, so
// a second call within a test works on what the first one left behind. That is why some tests
// reset a value between two calls.
class DayTotals : public ::testing::Test {
protected:
    // Must stay above the record: members are constructed in declaration order and the record is
    // built from the field set.
    PayrollFieldSet fields = standardFields();
    DayRecord r{fields};
    Schedule s = office();
};

// Pooling adds up the minutes of the band fields and deals them out again: 400 + 200 = 600, of
// which the first band takes its maximum of 480 and the second the remaining 120.
TEST_F(DayTotals, PoolingFillsTheBandsInOrder) {
    // The last two numbers of a band are its minimum and maximum minutes.
    s.bands = {{1, at("08:00"), at("17:00"), 0, 480}, {2, at("17:00"), at("22:00"), 0, 180}};
    r.minutes[1] = 400;
    r.minutes[2] = 200;
    r.late = 10;
    r.latePenalty = 12;
    r.earlyLeave = 5;
    r.earlyLeavePenalty = 6;
    poolBands(r, s);
    EXPECT_EQ(r.minutes.value(1), 480);
    EXPECT_EQ(r.minutes.value(2), 120);
    EXPECT_EQ(r.late + r.latePenalty + r.earlyLeave + r.earlyLeavePenalty, 0);
}

// After the first band takes 480 of 600, 120 are left. The second band needs at least 150, so the
// rest is lost and does not go back to the first band.
TEST_F(DayTotals, PoolingDropsARestBelowTheBandMinimum) {
    s.bands = {{1, at("08:00"), at("17:00"), 0, 480}, {2, at("17:00"), at("22:00"), 150, 180}};
    r.minutes[1] = 600;
    poolBands(r, s);
    EXPECT_EQ(r.minutes.value(1), 480);
    EXPECT_EQ(r.minutes.value(2), 0);
}

// Two bands pay into field 1, so the second must add to what the first wrote: 240 + 300 = 540,
// leaving 60 for field 2. Overwriting would leave just 300.
TEST_F(DayTotals, PoolingKeepsEveryBandOfASharedField) {
    s.bands = {{1, at("08:00"), at("12:00"), 0, 240},
               {1, at("13:00"), at("17:00"), 0, 300},
               {2, at("17:00"), at("22:00"), 0, 180}};
    r.minutes[1] = 600;
    poolBands(r, s);
    EXPECT_EQ(r.minutes.value(1), 540) << "both normal bands fill the normal field";
    EXPECT_EQ(r.minutes.value(2), 60);
}

TEST_F(DayTotals, PenaltiesAddTheirPercentTruncated) {
    s.latePercent = 50;
    s.earlyExitPercent = 33;
    r.late = 15;
    r.earlyLeave = 10;
    applyPenalties(r, s);
    EXPECT_EQ(r.latePenalty, 22);        // 50 * 15 / 100 = 7 (7.5 truncated) + 15
    EXPECT_EQ(r.earlyLeavePenalty, 13);  // 33 * 10 / 100 = 3 + 10
    // The second call checks the lower bound. Without it, -20 minutes at 50 percent would give a
    // penalty of -30.
    r.late = -20;
    r.latePenalty = 0;
    applyPenalties(r, s);
    EXPECT_EQ(r.late, 0) << "an early arrival is no lateness";
    EXPECT_EQ(r.latePenalty, 0);
}

// Normal minutes, early leave and lateness all count as covered, because the latter two are
// charged separately: 480 - 390 - 60 - 20 = 10. The penalty is 10 percent of that, 1, plus the 10
// minutes themselves.
TEST_F(DayTotals, MissingTimeIsTheRequiredTimeNotCovered) {
    r.minutes[1] = 390;
    r.minutes[2] = 100;  // overtime does not cover required time
    r.earlyLeave = 60;
    r.late = 20;
    s.missingPercent = 10;
    computeMissing(r, s, fields);
    EXPECT_EQ(r.missing, 10);
    EXPECT_EQ(r.missingPenalty, 11);
}

// 390 + 30 + 60 is exactly the required 480, so nothing is left to charge.
TEST_F(DayTotals, MissingTimeOfTheExampleDayIsZero) {
    r.minutes[1] = 390;
    r.late = 30;
    r.earlyLeave = 60;
    computeMissing(r, s, fields);
    EXPECT_EQ(r.missing, 0);
    EXPECT_EQ(r.missingPenalty, 0);
}

// No minutes are recorded here, so without these two conditions the whole required 480 would count
// as missing, and on the absent day it would be charged a second time.
TEST_F(DayTotals, NoMissingTimeOnAnAbsentDayOrWithoutNormalBand) {
    r.absence = 480;
    computeMissing(r, s, fields);
    EXPECT_EQ(r.missing, 0);
    r.absence = 0;
    s.normalBand = false;
    computeMissing(r, s, fields);
    EXPECT_EQ(r.missing, 0);
}

// The comparison is strict: 240 minutes do not earn the day flag, 241 do.
TEST_F(DayTotals, FullDayRuleNeedsMoreThanTheThreshold) {
    s.fullDayField = 1;
    s.fullDayThreshold = 240;
    r.minutes[1] = 240;
    applyFullDayRule(r, s);
    EXPECT_EQ(r.dayFlags.value(1), 0);
    r.minutes[1] = 241;
    applyFullDayRule(r, s);
    EXPECT_EQ(r.dayFlags.value(1), 1);
}

// 11:00 to 14:00 is 180 minutes, and the lunch break from 12:00 to 13:00 takes 60 of them.
TEST_F(DayTotals, HourlyLeaveCreditsItsLengthLessBreaksAndSetsTheStatus) {
    const Leave l = hourlyLeave(0, "11:00", "14:00", 8, "Hasta");
    creditHourlyLeaves(r, kDay, &s, {&l});
    EXPECT_EQ(r.minutes.value(8), 120);
    EXPECT_EQ(r.status, "Hasta");
}

// Without a schedule the day has no window to place the leave in, so nothing is credited.
TEST_F(DayTotals, NoHourlyLeaveCreditWithoutASchedule) {
    const Leave l = hourlyLeave(0, "11:00", "14:00", 8, "Hasta");
    creditHourlyLeaves(r, kDay, nullptr, {&l});
    EXPECT_EQ(r.minutes.value(8), 0);
    EXPECT_EQ(r.status, "");
}

// The leave has no end of its own, so the office exit at 17:00 closes it: 15:00 to 17:00 is 120
// minutes.
TEST_F(DayTotals, AutomaticExitLeaveRunsToTheScheduledExit) {
    const Leave l = hourlyLeave(0, "15:00", nullptr, 8, "Görevli", true);
    creditHourlyLeaves(r, kDay, &s, {&l});
    EXPECT_EQ(r.minutes.value(8), 120);
}

// On this scale 03:33 of the day under test is 1653, while the scheduled exit is already stored as
// 30:00, or 1800. Adding a day to the exit as well would move it past the day end at 2520 and
// credit 867 minutes instead of 147.
TEST_F(DayTotals, AutomaticExitLeaveUnderANightScheduleIsNotShiftedTwice) {
    Schedule night = nightCountedNextDay();
    night.dayEnd = at("42:00");
    const Leave l = hourlyLeave(0, "03:33", nullptr, 8, "Görevli", true);
    creditHourlyLeaves(r, kDay, &night, {&l});
    EXPECT_EQ(r.minutes.value(8), 147) << "03:33 to 06:00, not to the day end";
}

// A null day type means an ordinary day. Nobody came, so the required 480 minutes become absence,
// and the penalty is those minutes plus the fixed 30.
TEST_F(DayTotals, NoDayTypeChargesAnUnattendedDay) {
    s.absencePenalty = 30;
    applyDayType(r, nullptr, s, 7);
    EXPECT_EQ(r.absence, 480);
    EXPECT_EQ(r.absencePenalty, 510);
    EXPECT_EQ(r.status, "");
}

// One row of the day type table: the rule text, attendance and holiday minutes go in; the credit
// and day flag of field 4 and the absence come out.
struct DayTypeCase {
    const char* what;
    const char* htur;
    bool attended;
    int holidayMinutes;
    int credit, flag, absence;
};

// Takes the parameter through WithParamInterface because DayTotals already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class DayTypeEffect : public DayTotals, public ::testing::WithParamInterface<DayTypeCase> {};

TEST_P(DayTypeEffect, FollowsTheComputationKind) {
    const auto& c = GetParam();
    HolidayType t;
    t.name = QStringLiteral("Pazar");
    t.minutes = c.holidayMinutes;
    t.field = 4;
    t.rule = HolidayType::ruleOf(QString::fromLatin1(c.htur));
    s.absencePenalty = 15;
    r.attended = c.attended;
    r.minutes[1] = c.attended ? 300 : 0;
    applyDayType(r, &t, s, 7);
    EXPECT_EQ(r.minutes.value(4), c.credit) << c.what;
    EXPECT_EQ(r.dayFlags.value(4), c.flag) << c.what;
    EXPECT_EQ(r.absence, c.absence) << c.what;
    // The fixed 15 is added just when there is an absence. A negative absence is not cut to zero,
    // so -120 gives a penalty of -105.
    EXPECT_EQ(r.absencePenalty, c.absence ? c.absence + 15 : 0) << c.what;
    EXPECT_EQ(r.status, "Pazar") << c.what;
}

// Rule 1 credits the holiday whether or not the person came. Rule 2 does too, but charges an
// absent person the required time less the credit: 480 - 450 = 30, or 480 - 600 = -120. Rule 3
// credits just the absent and rule 4 just those who came, with the full 480 charged otherwise.
INSTANTIATE_TEST_SUITE_P(
    Table, DayTypeEffect,
    ::testing::Values(
        DayTypeCase{"1, came", "1", true, 450, 450, 1, 0}, DayTypeCase{"1, absent", "1", false, 450, 450, 1, 0},
        DayTypeCase{"2, came", "2", true, 450, 450, 1, 0}, DayTypeCase{"2, absent", "2", false, 450, 450, 1, 30},
        DayTypeCase{"2, absent, credit above the required time", "2", false, 600, 600, 1, -120},
        DayTypeCase{"3, came", "3", true, 450, 0, 0, 0}, DayTypeCase{"3, absent", "3", false, 450, 450, 1, 0},
        DayTypeCase{"4, came", "4", true, 450, 450, 1, 0}, DayTypeCase{"4, absent", "4", false, 450, 0, 0, 480},
        DayTypeCase{"0 acts as 4, came", "0", true, 450, 450, 1, 0},
        DayTypeCase{"0 acts as 4, absent", "0", false, 450, 0, 0, 480}));

// The person did come, yet work, lateness and clock text are cleared and the department goes back
// to the one passed in the call. Just the holiday credit remains.
TEST_F(DayTotals, DayTypeOneDiscardsTheWork) {
    HolidayType t;
    t.name = QStringLiteral("Bayram");
    t.minutes = 480;
    t.field = 4;
    t.rule = HolidayType::CreditOnly;
    r.attended = true;
    r.entryText = QStringLiteral("08:00");
    r.minutes[1] = 480;
    r.late = 30;
    r.department = 3;
    applyDayType(r, &t, s, 7);
    EXPECT_EQ(r.minutes.value(1), 0);
    EXPECT_EQ(r.minutes.value(4), 480);
    EXPECT_EQ(r.late, 0);
    EXPECT_EQ(r.entryText, "");
    EXPECT_EQ(r.department, 7);
    EXPECT_EQ(r.status, "Bayram");
}

TEST_F(DayTotals, AllStepsInTheirOrder) {
    // An hourly leave's reason is replaced by the day type's name; pooling clears the
    // lateness before the missing time is measured.
    s.pooled = true;
    // At 100 percent the 20 minutes of lateness would cost 40, so a penalty of zero shows that
    // pooling cleared it.
    s.latePercent = 100;
    // No band uses field 8, so the 60 leave minutes stay out of the pool and do not top field 1 up
    // from 400 to its maximum of 420.
    s.bands = {{1, at("08:00"), at("17:00"), 0, 420}, {2, at("17:00"), at("22:00"), 0, 180}};
    HolidayType workday;
    workday.name = QStringLiteral("İş Günü");
    workday.rule = HolidayType::CreditIfWorked;
    workday.field = 4;
    const Leave l = hourlyLeave(0, "16:00", "17:00", 8, "Özel");
    const std::vector<const Leave*> leaves{&l};
    r.attended = true;
    r.minutes[1] = 400;
    r.late = 20;
    applyDayTotals(r, {kDay, &s, &leaves, &workday, 7}, fields);
    EXPECT_EQ(r.minutes.value(8), 60);
    EXPECT_EQ(r.minutes.value(1), 400);
    EXPECT_EQ(r.status, "İş Günü");
    EXPECT_EQ(r.late, 0);
    EXPECT_EQ(r.latePenalty, 0);
    // Covered are 400 worked and 60 leave minutes. Had the lateness of 20 still been there, it
    // would have counted as covered and the result would be 0.
    EXPECT_EQ(r.missing, 480 - 460);
}

}  // namespace
}  // namespace timesheet::test
