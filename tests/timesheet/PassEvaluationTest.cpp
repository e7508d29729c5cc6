// One pass against one schedule: snapping, lateness, early leave, band credits.

#include "DayFixtures.h"

#include "timesheet/PassEvaluation.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Evaluates single passes against the office schedule and checks what they leave in a day record:
// credited minutes, lateness, early leave, texts and attendance. The fixture's evaluate() builds a
// pass and a day window, asks the window which day the pass belongs to and hands everything to
// evaluateCompletePass. The record accumulates over calls, which is how a day with two passes is
// tested; a test that wants a fresh day must call record.reset() in between. Tests change the
// schedule or the leaves before evaluating, and the next call picks the change up.
class PassEvaluation : public ::testing::Test {
protected:
    // Must stay above record, which is built from it: members are initialised in the order of
    // their declaration.
    PayrollFieldSet fields = standardFields();
    DayRecord record{fields};
    Schedule schedule = office();
    // Holds plain pointers to leaves local to a test, so those must live until the last evaluate()
    // that uses them.
    std::vector<const Leave*> leaves;

    // Evaluates a pass of today, entry and exit on today's scale.
    void evaluate(const char* entry, const char* exit) {
        // The result of attribute() is dereferenced unchecked, so the pass must belong to kDay.
        // The 7 is the person's department, used when the pass has none.
        const Pass p = pass(0, entry, 0, exit);
        const DayWindow w(kDay, &schedule);
        evaluateCompletePass(record, p, *w.attribute(p), w, leaves, 7);
    }
};

// The numbers are minutes. A negative late means the entry came before the schedule began.
struct EvaluationCase {
    const char* entry;
    const char* exit;
    int credit, late, earlyLeave;
};

class OfficeDay : public PassEvaluation, public ::testing::WithParamInterface<EvaluationCase> {};

TEST_P(OfficeDay, CreditsTheBandLessTheBreakAndMeasuresTheGaps) {
    const auto& c = GetParam();
    evaluate(c.entry, c.exit);
    EXPECT_EQ(record.minutes.value(1), c.credit) << c.entry << "-" << c.exit;
    EXPECT_EQ(record.late, c.late);
    EXPECT_EQ(record.earlyLeave, c.earlyLeave);
}

// Working time is 08:00-17:00 with lunch from 12:00 to 13:00. For 08:30-16:00 the pass lasts 450
// minutes, less 60 for lunch gives 390. For 13:30 the gap since 08:00 is 330, less lunch gives
// 270. In the last row 540 is the full span from 08:00 to 17:00, with lunch not taken off.
INSTANTIATE_TEST_SUITE_P(
    Table, OfficeDay,
    ::testing::Values(
        EvaluationCase{"08:03", "17:10", 480, 0, 0},      // both snapped to the schedule
        EvaluationCase{"08:30", "16:00", 390, 30, 60},    // the lunch break lies outside both gaps
        EvaluationCase{"07:30", "17:30", 480, -30, 0},    // early, outside the tolerance: credit stays in the band
        EvaluationCase{"08:06", "16:54", 468, 6, 6},      // just outside the tolerances
        EvaluationCase{"13:30", "17:00", 210, 270, 0},    // the lunch break inside the late gap is not late
        EvaluationCase{"08:00", "12:30", 240, 0, 240},    // half of lunch and the afternoon are early leave
        EvaluationCase{"07:00", "07:40", 0, -60, 540}));  // no overlap with the band; leaving before the entry time

TEST_F(PassEvaluation, SetsTextsDepartmentAndAttendance) {
    evaluate("08:30", "16:00");
    EXPECT_EQ(record.entryText, "08:30");
    EXPECT_EQ(record.exitText, "16:00");
    EXPECT_EQ(record.department, 7) << "a pass without a department takes the person's";
    EXPECT_TRUE(record.attended);
    EXPECT_FALSE(record.firstPass);
}

// After the first pass alone the afternoon would be early leave; the second pass, ending at 17:00,
// brings it back to 0. The 20 minutes from 13:00 to 13:20 lower the credit but count as neither
// gap.
TEST_F(PassEvaluation, ASecondPassIsNotFirst) {
    evaluate("08:00", "12:00");
    evaluate("13:20", "17:00");
    EXPECT_EQ(record.entryText, "08:00") << "the second entry does not set the entry text";
    EXPECT_EQ(record.exitText, "17:00");
    EXPECT_EQ(record.late, 0) << "nor the lateness";
    EXPECT_EQ(record.minutes.value(1), 240 + 220);
    EXPECT_EQ(record.earlyLeave, 0);
}

TEST_F(PassEvaluation, BandMinimumDropsAndMaximumCuts) {
    // A band lists its field, start, end, minimum and maximum. A credit under the minimum is
    // dropped whole, not rounded up.
    schedule.bands = {{1, at("08:00"), at("17:00"), 0, at("09:00")}, {2, at("17:00"), at("22:00"), 30, 120}};
    evaluate("08:00", "17:20");
    EXPECT_EQ(record.minutes.value(2), 0) << "20 overtime minutes are below the minimum of 30";
    record.reset();
    evaluate("08:00", "21:00");
    EXPECT_EQ(record.minutes.value(2), 120) << "240 overtime minutes are cut at the maximum";
    EXPECT_EQ(record.minutes.value(1), 480);
}

// The pass ends before the second band starts, yet that band still clears the 30 and 60 minutes
// this pass has under the plain office schedule.
TEST_F(PassEvaluation, ABandWithoutMaximumCreditsNothingAndClearsLateAndEarlyLeave) {
    schedule.bands.push_back({2, at("17:00"), at("22:00"), 0, 0});
    evaluate("08:30", "16:00");
    EXPECT_EQ(record.minutes.value(2), 0);
    EXPECT_EQ(record.late, 0);
    EXPECT_EQ(record.earlyLeave, 0);
}

TEST_F(PassEvaluation, WithoutNormalBandThereIsNoLatenessOrEarlyLeave) {
    schedule.bands = {{2, at("08:00"), at("17:00"), 0, at("09:00")}};
    // Lateness and early leave depend on this flag, so replacing the bands alone would not
    // describe a schedule without normal time.
    schedule.normalBand = false;
    evaluate("08:30", "16:00");
    EXPECT_EQ(record.minutes.value(2), 390);
    EXPECT_EQ(record.late, 0);
    EXPECT_EQ(record.earlyLeave, 0);
}

TEST_F(PassEvaluation, HourlyLeaveIsTakenOutOfTheCreditAndTheGaps) {
    const Leave morning = hourlyLeave(0, "08:00", "09:00");
    const Leave afternoon = hourlyLeave(0, "15:30", "17:00");
    leaves = {&morning, &afternoon};
    evaluate("09:00", "15:30");
    EXPECT_EQ(record.minutes.value(1), 390 - 60) << "the leaves lie outside the pass";
    EXPECT_EQ(record.late, 0) << "the morning leave covers the late gap";
    EXPECT_EQ(record.earlyLeave, 0) << "the afternoon leave covers the early gap";

    record.reset();
    const Leave inside = hourlyLeave(0, "10:00", "11:00");
    leaves = {&inside};
    evaluate("08:00", "17:00");
    // 540 minutes, less 60 for lunch and 60 for the leave, make 420.
    EXPECT_EQ(record.minutes.value(1), 480 - 60) << "a leave inside the pass is not worked";
}

TEST_F(PassEvaluation, ABreakInTheEarlyLeaveGapIsTakenOffOncePerPass) {
    schedule.bands = {{1, at("08:00"), at("12:00"), 0, at("09:00")}, {4, at("13:00"), at("17:00"), 0, at("09:00")}};
    schedule.breaks.push_back({at("15:00"), at("15:30")});
    evaluate("08:00", "14:00");
    EXPECT_EQ(record.minutes.value(1), 240);
    EXPECT_EQ(record.minutes.value(4), 60);
    // The gap from 14:00 to 17:00 is 180 minutes. Taking the break off once for each band would
    // give 120 instead of 150.
    EXPECT_EQ(record.earlyLeave, 180 - 30) << "both bands overlap the pass; the tea break counts once";
}

TEST_F(PassEvaluation, WithoutScheduleOnlyTextsAndAttendanceAreSet) {
    const Pass first = pass(0, "09:10", 0, "12:00", 3);
    const Pass second = pass(0, "13:00", 0, "18:00", 3);
    // Even without a schedule the window assigns the pass to a day, so the dereference below
    // holds.
    const DayWindow none(kDay, nullptr);
    evaluateCompletePass(record, first, *none.attribute(first), none, leaves, 7);
    evaluateCompletePass(record, second, *none.attribute(second), none, leaves, 7);
    EXPECT_EQ(record.entryText, "09:10") << "the first evaluated entry";
    EXPECT_EQ(record.exitText, "18:00");
    EXPECT_EQ(record.department, 3);
    EXPECT_TRUE(record.attended);
    EXPECT_EQ(record.minutes.value(1), 0);
    EXPECT_EQ(record.late, 0);
}

// A nullptr time stands for the missing half. Both calls share one record: the second replaces the
// status, while the memo gains a line per call with card, date and status.
TEST(LonePassEvaluation, ReportsTheMissingHalf) {
    const PayrollFieldSet fields = standardFields();
    DayRecord r(fields);
    QStringList memo;
    evaluateLonePass(r, pass(0, "08:10", 0, nullptr), "00042", &memo);
    EXPECT_EQ(r.entryText, "08:10");
    EXPECT_EQ(r.status, "Çıkış Eksik");
    EXPECT_TRUE(r.attended);
    evaluateLonePass(r, pass(0, nullptr, 0, "17:05"), "00042", &memo);
    EXPECT_EQ(r.exitText, "17:05");
    EXPECT_EQ(r.status, "Giriş Eksik");
    EXPECT_EQ(memo, (QStringList{"00042 12.03.2024 Çıkış Eksik", "00042 12.03.2024 Giriş Eksik"}));
    EXPECT_EQ(r.department, -1) << "a lone pass leaves the department alone";
    EXPECT_EQ(r.minutes.value(1), 0);
}

}  // namespace
}  // namespace timesheet::test
