#pragma once
// The wages of one person for one pay period, from the period totals of the daily
// timesheet: minute transfers between payroll fields, the period adjustment, the
// penalty deduction, pricing and the allowances. Pure arithmetic; MonthlyRun reads
// the inputs and writes the result.

#include "PayrollFieldSet.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace timesheet {

// The sums of a person's PUANTAJ rows over the employed part of the period.
struct TimesheetSums {
    int absence = 0, absencePenalty = 0;                                     // DEVAMSIZLIKD, DEVCEZAD
    int missing = 0, missingPenalty = 0;                                     // EKSIKD, EKCEZAD
    int late = 0, latePenalty = 0;                                           // GECD, GECCEZAD
    int earlyLeave = 0, earlyLeavePenalty = 0;                               // ERKEND, ERCEZAD
    int daysWithPasses = 0;                                                  // GIRCIK
    int socialSecurityDays = 0;                                              // SSKD
    int absenceDays = 0, missingDays = 0, lateDays = 0, earlyLeaveDays = 0;  // the G flags
    std::vector<int> minutes, days;                                          // DAKIKAk, GUNk per field, in KOD order
};

// The period's adjustment rules (a DONEM row of the group and period).
struct PeriodAdjustment {
    int code = 0;           // KOD
    int addMinutes = 0;     // ACESAAT, added to addField
    int addDays = 0;        // SSKACE, added to the social-security days
    int removeMinutes = 0;  // ACFSAAT, taken from removeField
    int removeDays = 0;     // SSKACF, taken from the social-security days
    int addField = 0;       // EBALAN
    int removeField = 0;    // CBALAN
};

// Where absence and penalty minutes go (the GCEZA row); 0 for a field not set.
struct PenaltyFields {
    std::array<int, 3> deductFrom{};  // KESAL1..3, in this order
    int absenceFrom = 0;              // DEVKESAL
    int collectInto = 0;              // EKAL
};

// YUVARLA's rule for money amounts (UYON, UCRET).
struct MoneyRounding {
    QString direction;
    double step = 0;
};

struct WagePerson {
    double salary = 0;           // MAAS
    double overtimeWage = 0;     // MSUCRET, per hour
    double mealAllowance = 0;    // GYEMUCRET, per day with passes
    double travelAllowance = 0;  // GYUCRET, per day with passes
    double extraPay = 0;         // EKUCRET, per month
    int periodMinutes = 0;       // the group's TSAAT
};

struct Extra {
    std::optional<int> type;  // AVANS TURKOD
    double sum = 0;           // of MIKTAR over the employed part of the period
};

struct WageInput {
    WagePerson person;
    QDate periodStart, periodEnd;  // the chosen period
    QDate first, last;             // its employed part
    TimesheetSums sums;
    std::optional<PeriodAdjustment> adjustment;
    std::vector<Extra> extras;
    double paidNormal = 0, paidOvertime = 0;  // ODEME
};

struct WageResult {
    std::vector<int> minutes, days;  // per field, in KOD order
    std::vector<double> amounts;
    double absenceAmount = 0, absencePenaltyAmount = 0;  // negative prices
    double lateAmount = 0, latePenaltyAmount = 0;
    double earlyLeaveAmount = 0, earlyLeavePenaltyAmount = 0;
    double missingAmount = 0, missingPenaltyAmount = 0;
    int normalMinutes = 0, normalDays = 0, overtimeMinutes = 0;
    double normalAmount = 0, overtimeAmount = 0;        // rounded
    std::array<std::optional<double>, 6> extrasByType;  // EX1..EX6
    double extraDeductions = 0, extraEarnings = 0;      // EKKES, EKKAZ
    QString adjustmentText;                             // AYS; empty unless the person is employed the whole period
    double adjustmentAmount = 0;
    double travel = 0, meal = 0;
    int socialSecurityDays = 0;
    int shortfall = 0;  // missing + late + early leave (TOPEKS)
};

// Choices made here:
// - A group whose period minutes (TSAAT) are 0 gives a salary-based rate of 0, so
//   no price is ever a division by zero.
// - The shortfall days of the period adjustment (SSKACE) are added to the social-
//   security days; the excess days (SSKACF) are taken from them.
// - The fixed extra pay counts the employed days of the period, never fewer than 0
//   (a person hired after the period, or gone before it, gets none).
// - Extras of a type without a column EX1..EX6 still count in EKKES or EKKAZ.
// - A field kind other than "N", "M" and "B" is not priced.
// - A person without an ODEME row for the period has paid 0.
WageResult computeWages(const WageInput& in, const PayrollFieldSet& fields, const PenaltyFields& penalties,
                        const MoneyRounding& rounding);

}  // namespace timesheet
