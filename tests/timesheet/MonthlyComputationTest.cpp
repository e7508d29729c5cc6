// A person's wages for a period, from the period totals.

#include "DayFixtures.h"

#include "timesheet/MonthlyComputation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace timesheet::test {
namespace {

// Field 1 normal (salary), 2 overtime +50 % (hourly wage), 9 information (salary),
// 4 normal (salary).
PayrollFieldSet wageFields() {
    // The order matters: results are read by position as well as by code, so codes 1, 2, 4 and 9
    // sit at positions 0 to 3. In each entry the fifth value is the premium in percent and the
    // last one the wage basis, 1 for salary and 2 for hourly wage.
    return PayrollFieldSet({{1, "Normal Çalışma", "N", "N", 0, 1},
                            {2, "Fazla Mesai", "FM", "M", 50, 2},
                            {4, "Hafta Tatili", "HT", "N", 0, 1},
                            {9, "Ücretsiz İzin", "ÜSİ", "B", 0, 1}});
}

// Starts from a person employed for the whole of April with no minutes, penalties or adjustment.
// Tests fill in the input, call compute() and read the result. The salary rate is 1 per minute, so
// salary amounts can be read directly as minutes.
class Wages : public ::testing::Test {
protected:
    PayrollFieldSet fields = wageFields();
    PenaltyFields penalties;
    MoneyRounding rounding;
    WageInput in;

    Wages() {
        // The first and last day match the period bounds, which makes this a person of the whole
        // period. The tests on hiring move just the first day.
        in.periodStart = in.first = QDate(2024, 4, 1);
        in.periodEnd = in.last = QDate(2024, 4, 30);
        in.person.salary = 12000;  // with 12 000 minutes: 1 per minute
        in.person.periodMinutes = 12000;
        in.person.overtimeWage = 90;  // 1.5 per minute
        // One slot per field of wageFields(); a field added there needs another slot here and in
        // the days.
        in.sums.minutes.assign(4, 0);
        in.sums.days.assign(4, 0);
    }
    // Returns a reference, so tests can assign by field code. The code must be one of the four in
    // wageFields(), as the index is used without a check.
    int& minutes(int code) { return in.sums.minutes[size_t(fields.indexOf(code))]; }
    WageResult compute() { return computeWages(in, fields, penalties, rounding); }
    int paidMinutes(const WageResult& w, int code) const { return w.minutes[size_t(fields.indexOf(code))]; }
};

// Field 2 has the hourly basis and a 50 percent premium: 600 minutes at 1.5, times 1.5, is 1350.
// Field 1 takes the salary rate of 1 and no premium.
TEST_F(Wages, PricesEachFieldByItsBasisAndPremium) {
    minutes(1) = 9000;
    minutes(2) = 600;
    in.sums.days[0] = 20;
    const WageResult w = compute();
    EXPECT_DOUBLE_EQ(w.amounts[0], 9000.0);
    EXPECT_DOUBLE_EQ(w.amounts[1], 600 * 1.5 * 1.5);
    EXPECT_EQ(w.normalMinutes, 9000);
    EXPECT_EQ(w.normalDays, 20);
    EXPECT_DOUBLE_EQ(w.normalAmount, 9000.0);
    EXPECT_EQ(w.overtimeMinutes, 600);
    EXPECT_DOUBLE_EQ(w.overtimeAmount, 1350.0);
}

// At 0.5 per minute, 120 information minutes give -60. That amount stays in its own field: the
// normal total is just the 100 minutes of field 1, or 50.
TEST_F(Wages, InformationFieldIsPricedAsADeductionOutsideTheTotals) {
    in.person.salary = 6000;  // 0.5 per minute
    minutes(9) = 120;
    minutes(1) = 100;
    const WageResult w = compute();
    EXPECT_DOUBLE_EQ(w.amounts[3], -60.0);
    EXPECT_DOUBLE_EQ(w.normalAmount, 50.0);
    EXPECT_DOUBLE_EQ(w.overtimeAmount, 0.0);
}

// The rule rounds up to the next multiple of 5, so 1002.30 becomes 1005 and 2.25 becomes 5.
TEST_F(Wages, MoneyRoundingAppliesToTheNormalAndOvertimeAmountsOnly) {
    rounding = {QStringLiteral("+"), 5};
    in.person.salary = 1002.30;
    in.person.periodMinutes = 1000;
    minutes(1) = 1000;
    minutes(2) = 1;  // 2.25
    const WageResult w = compute();
    EXPECT_DOUBLE_EQ(w.normalAmount, 1005.0);
    EXPECT_DOUBLE_EQ(w.overtimeAmount, 5.0);
    EXPECT_NEAR(w.amounts[0], 1002.30, 1e-9) << "the field's own amount is not rounded";
}

// The salary rate divides by the period minutes, so zero has to be caught or infinite and
// undefined amounts would spread through the result.
TEST_F(Wages, ZeroPeriodMinutesGiveARateOfZero) {
    in.person.periodMinutes = 0;
    minutes(1) = 9000;
    minutes(2) = 60;
    in.sums.absence = 480;
    in.adjustment = PeriodAdjustment{1, 600, 0, 0, 0, 1, 1};
    const WageResult w = compute();
    EXPECT_DOUBLE_EQ(w.amounts[0], 0.0);
    EXPECT_DOUBLE_EQ(w.absenceAmount, 0.0);
    // Deductions are negated, and negating a zero gives -0.0, which the comparison above accepts
    // as equal to zero. Just the sign bit reveals it.
    EXPECT_FALSE(std::signbit(w.absenceAmount));
    EXPECT_DOUBLE_EQ(w.adjustmentAmount, 0.0);
    EXPECT_DOUBLE_EQ(w.amounts[1], 60 * 1.5 * 1.5) << "the overtime wage does not depend on the period minutes";
    for (double a : w.amounts) EXPECT_TRUE(std::isfinite(a));
}

// The shortfall is missing time, lateness and early leave together, 30 + 20 + 10 = 60. With the
// 480 of absence it makes 540 minutes in field 4, while each part is also priced on its own as a
// deduction.
TEST_F(Wages, AbsenceAndShortfallGoToTheCollectingField) {
    penalties.collectInto = 4;
    in.sums.absence = 480;
    in.sums.missing = 30;
    in.sums.late = 20;
    in.sums.earlyLeave = 10;
    const WageResult w = compute();
    EXPECT_EQ(paidMinutes(w, 4), 540);
    EXPECT_EQ(w.shortfall, 60);
    EXPECT_DOUBLE_EQ(w.absenceAmount, -480.0);
    EXPECT_DOUBLE_EQ(w.missingAmount, -30.0);
    EXPECT_DOUBLE_EQ(w.lateAmount, -20.0);
    EXPECT_DOUBLE_EQ(w.earlyLeaveAmount, -10.0);
}

// Field 4 can absorb just 100 of the 250 penalty minutes. The other 150 join the 50 from lateness
// and are taken from field 1, which leaves 800.
TEST_F(Wages, AbsencePenaltyBeyondItsFieldJoinsThePenaltyTotal) {
    penalties.absenceFrom = 4;
    penalties.deductFrom = {1, 0, 0};
    minutes(4) = 100;
    minutes(1) = 1000;
    in.sums.absencePenalty = 250;
    in.sums.latePenalty = 50;
    const WageResult w = compute();
    EXPECT_EQ(paidMinutes(w, 4), 0);
    EXPECT_EQ(paidMinutes(w, 1), 1000 - 150 - 50);
    EXPECT_DOUBLE_EQ(w.absencePenaltyAmount, -250.0) << "priced from the period's own penalty minutes";
}

// The three fields hold 180 minutes, so 500 empties them all and the remaining 320 are dropped.
// With 120, field 2 gives its 100 and field 4 the last 20.
TEST_F(Wages, PenaltyCascadeEmptiesTheFieldsInOrderAndDropsTheRest) {
    penalties.deductFrom = {2, 4, 1};
    minutes(2) = 100;
    minutes(4) = 50;
    minutes(1) = 30;
    in.sums.missingPenalty = 500;
    const WageResult w = compute();
    EXPECT_EQ(paidMinutes(w, 2), 0);
    EXPECT_EQ(paidMinutes(w, 4), 0);
    EXPECT_EQ(paidMinutes(w, 1), 0);

    // The second result starts again from the full 100, 50 and 30 minutes, since computing wages
    // leaves the input sums as they were.
    in.sums.missingPenalty = 120;
    const WageResult partly = compute();
    EXPECT_EQ(paidMinutes(partly, 2), 0);
    EXPECT_EQ(paidMinutes(partly, 4), 30);
    EXPECT_EQ(paidMinutes(partly, 1), 30) << "the cascade stops at the field that absorbs the rest";
}

// Neither the 480 minutes of absence nor the 100 of penalty reach a real field, so the normal
// minutes stay at 1000.
TEST_F(Wages, UnsetPenaltyFieldsUseCodeZeroWhichNoFieldHas) {
    // All GCEZA fields 0: minutes moved into code 0 and out of it vanish.
    minutes(1) = 1000;
    in.sums.absence = 480;
    in.sums.missingPenalty = 100;
    const WageResult w = compute();
    EXPECT_EQ(paidMinutes(w, 1), 1000);
    EXPECT_EQ(w.normalMinutes, 1000);
}

TEST_F(Wages, ShortfallAdjustmentForAPersonOfTheWholePeriod) {
    // The second and third values are the shortfall minutes and days, the next two the excess
    // minutes and days, and the last two the fields that receive the shortfall and give up the
    // excess. Here 120 minutes go to field 1 and its days become 20 + 2 - 1 = 21.
    in.adjustment = PeriodAdjustment{7, 120, 2, 0, 1, 1, 4};
    in.sums.socialSecurityDays = 20;
    minutes(1) = 1000;
    in.sums.days[0] = 20;
    const WageResult w = compute();
    EXPECT_EQ(paidMinutes(w, 1), 1120);
    EXPECT_EQ(w.days[0], 21) << "days + SSKACE - SSKACF";
    EXPECT_EQ(w.adjustmentText, "02:00");
    EXPECT_DOUBLE_EQ(w.adjustmentAmount, 120.0);
    EXPECT_EQ(w.socialSecurityDays, 22) << "the shortfall days are added";
}

// Field 4 holds 60 of the 90 excess minutes and stops at zero, but text and amount still show the
// full 90. The social security days lose the one excess day.
TEST_F(Wages, ExcessAdjustmentTakesMinutesAndDays) {
    in.adjustment = PeriodAdjustment{7, 0, 0, 90, 1, 1, 4};
    in.sums.socialSecurityDays = 20;
    minutes(4) = 60;
    const WageResult w = compute();
    EXPECT_EQ(paidMinutes(w, 4), 0) << "never below zero";
    EXPECT_EQ(w.adjustmentText, "-01:30");
    EXPECT_DOUBLE_EQ(w.adjustmentAmount, -90.0);
    EXPECT_EQ(w.socialSecurityDays, 19);
}

TEST_F(Wages, NoPeriodRowGivesAZeroAdjustment) {
    const WageResult w = compute();
    EXPECT_EQ(w.adjustmentText, "00:00");
    EXPECT_DOUBLE_EQ(w.adjustmentAmount, 0.0);
}

// Starting after the first day of the period switches the adjustment off and scales the fixed
// extra pay. April 16 to 30 is 15 days with both ends counted, so 1000 * 15 / 30 = 500.
TEST_F(Wages, HiredInTheMiddleOfThePeriod) {
    in.first = QDate(2024, 4, 16);
    in.adjustment = PeriodAdjustment{7, 120, 2, 0, 0, 1, 4};
    in.person.extraPay = 1000;
    minutes(1) = 500;
    const WageResult w = compute();
    EXPECT_EQ(paidMinutes(w, 1), 500) << "no period adjustment";
    EXPECT_EQ(w.adjustmentText, "");
    EXPECT_DOUBLE_EQ(w.adjustmentAmount, 0.0);
    EXPECT_DOUBLE_EQ(w.extraEarnings, 500.0) << "15 of 30 days";
}

// The first day lies after the last one, which would count as -9 days; the pay must come out as
// zero and not as a negative amount.
TEST_F(Wages, NotEmployedInThePeriodGetsNoFixedExtraPay) {
    in.first = QDate(2024, 5, 10);
    in.person.extraPay = 1000;
    EXPECT_DOUBLE_EQ(compute().extraEarnings, 0.0);
}

// The sign of an extra, not its type, decides which total it joins: -150 and -20 make -170, and
// 300 with the fixed 3000 makes 3300. Both allowances are paid per day with passes, here 21.
TEST_F(Wages, ExtrasByTypeAndAllowances) {
    in.extras = {{1, -150.0}, {2, 300.0}, {3, 0.0}, {7, -20.0}};
    in.person.extraPay = 3000;
    in.person.travelAllowance = 10;
    in.person.mealAllowance = 25;
    in.sums.daysWithPasses = 21;
    const WageResult w = compute();
    EXPECT_EQ(w.extrasByType[0], -150.0);
    EXPECT_EQ(w.extrasByType[1], 300.0);
    EXPECT_EQ(w.extrasByType[2], 0.0);
    // No extra of type 4 was given, so its slot is empty, whereas type 3 was given as 0 and holds
    // a value.
    EXPECT_FALSE(w.extrasByType[3]);
    EXPECT_DOUBLE_EQ(w.extraDeductions, -170.0);
    EXPECT_DOUBLE_EQ(w.extraEarnings, 3300.0);
    EXPECT_DOUBLE_EQ(w.travel, 210.0);
    EXPECT_DOUBLE_EQ(w.meal, 525.0);
}

// Sums of amounts in kuruş are kuruş: no binary remainder reaches the wage row.
TEST_F(Wages, SumsOfExtraAmountsAreWholeKurus) {
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3. The exact comparisons below
    // would fail if that remainder were kept, while EXPECT_DOUBLE_EQ would let it pass.
    in.extras = {{1, 0.1 + 0.2}, {2, -(0.1 + 0.2)}};
    const WageResult w = compute();
    EXPECT_EQ(w.extrasByType[0], 0.3);
    EXPECT_EQ(w.extrasByType[1], -0.3);
    EXPECT_EQ(w.extraEarnings, 0.3);
    EXPECT_EQ(w.extraDeductions, -0.3);
}

}  // namespace
}  // namespace timesheet::test
