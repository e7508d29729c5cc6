/*
 * Prices a person's period totals in one pass over working copies of the per-field minutes and
 * days. Minutes are first moved between fields: absence and shortfall, then the period adjustment,
 * then penalties. Pricing comes afterwards and sees the moved values, while the separate absence,
 * lateness and missing amounts are priced from the untouched input sums.
 */
#include "MonthlyComputation.h"

#include <cmath>

#include "app/core/TimeValues.h"

#include <algorithm>

namespace timesheet {

namespace {

// A price written as a deduction; no negative zero.
double negated(double amount) { return amount == 0 ? 0.0 : -amount; }

}  // namespace

WageResult computeWages(const WageInput& in, const PayrollFieldSet& fields, const PenaltyFields& pf,
                        const MoneyRounding& rounding) {
    const TimesheetSums& s = in.sums;
    const WagePerson& person = in.person;
    CodeValues m(fields), g(fields);
    // The sums are matched to fields by position, so both vectors need an entry for each field, in
    // the same order as the field set.
    for (int i = 0; i < fields.size(); ++i) {
        const int code = fields.fields()[size_t(i)].code;
        m[code] = s.minutes[size_t(i)];
        g[code] = s.days[size_t(i)];
    }
    const double salaryRate = person.periodMinutes > 0 ? person.salary / person.periodMinutes : 0.0;

    WageResult w;
    w.socialSecurityDays = s.socialSecurityDays;

    // Absence and shortfall move into the collecting field; the absence penalty is
    // taken from its field first, what it cannot absorb joins the penalty total.
    m[pf.collectInto] += s.absence;
    int absencePenalty = s.absencePenalty;
    // A reference, so the changes below land in the field itself. With 100 minutes in the field
    // and a penalty of 160, the field drops to 0 and 60 go on to the penalty total.
    int& absenceField = m[pf.absenceFrom];
    if (absenceField < absencePenalty) {
        absencePenalty -= absenceField;
        absenceField = 0;
    } else {
        absenceField -= absencePenalty;
        absencePenalty = 0;
    }
    w.shortfall = s.missing + s.late + s.earlyLeave;
    m[pf.collectInto] += w.shortfall;
    int penaltyTotal = s.missingPenalty + absencePenalty + s.latePenalty + s.earlyLeavePenalty;

    // The period adjustment applies only to a person employed the whole period.
    if (in.first == in.periodStart && in.last == in.periodEnd) {
        // Without a stored adjustment all amounts are zero, yet the text and amount below are
        // still filled in.
        const PeriodAdjustment a = in.adjustment.value_or(PeriodAdjustment{});
        m[a.addField] += a.addMinutes;
        g[a.addField] += a.addDays - a.removeDays;
        int& removeField = m[a.removeField];
        removeField = std::max(0, removeField - a.removeMinutes);
        // Both transfers have been made by now, but the text, the amount and the social-security
        // days reflect one side only: a removal takes precedence over an addition. The amount
        // prices the full removal, even where the field held fewer minutes.
        if (a.removeMinutes > 0) {
            w.adjustmentText = QLatin1Char('-') + TimeValues::MinutesToDurationText(a.removeMinutes);
            w.adjustmentAmount = negated(a.removeMinutes * salaryRate);
            w.socialSecurityDays -= a.removeDays;
        } else {
            w.adjustmentText = TimeValues::MinutesToDurationText(a.addMinutes);
            w.adjustmentAmount = a.addMinutes * salaryRate;
            w.socialSecurityDays += a.addDays;
        }
    }

    // Each field is drained before the next is touched. A penalty of 100 against 60, 30 and 50
    // leaves 0, 0 and 40; whatever remains after the last field is not carried further.
    for (int code : pf.deductFrom) {
        int& field = m[code];
        if (penaltyTotal >= field) {
            penaltyTotal -= field;
            field = 0;
        } else {
            field -= penaltyTotal;
            break;
        }
    }

    double normalAmount = 0, overtimeAmount = 0;
    for (int i = 0; i < fields.size(); ++i) {
        const auto& f = fields.fields()[size_t(i)];
        // Both rates are per minute: the overtime wage is hourly, hence the division by 60.
        const double rate = f.wageBasis == 1 ? salaryRate : person.overtimeWage / 60;
        // The premium is a percentage on top: a rate of 2 with a premium of 50 gives 3.
        const double factor = rate + rate * f.premium / 100;
        const int minutes = m.atIndex(i);
        double amount = 0;
        switch (fields.kindAt(i)) {
        case 'N':
            amount = minutes * factor;
            w.normalMinutes += minutes;
            w.normalDays += g.atIndex(i);
            normalAmount += amount;
            break;
        case 'M':
            amount = minutes * factor;
            w.overtimeMinutes += minutes;
            overtimeAmount += amount;
            break;
        case 'B': amount = negated(minutes * factor); break;
        default: break;
        }
        // Pushed for every kind, priced or not, so the three vectors stay aligned with the field
        // order.
        w.minutes.push_back(minutes);
        w.days.push_back(g.atIndex(i));
        w.amounts.push_back(amount);
    }
    // Only the two totals are rounded; the amounts per field keep their fractions.
    w.normalAmount = TimeValues::RoundAmount(rounding.direction, normalAmount, rounding.step);
    w.overtimeAmount = TimeValues::RoundAmount(rounding.direction, overtimeAmount, rounding.step);

    auto price = [&](int minutes) { return negated(salaryRate * minutes); };
    w.absenceAmount = price(s.absence);
    w.absencePenaltyAmount = price(s.absencePenalty);
    w.lateAmount = price(s.late);
    w.latePenaltyAmount = price(s.latePenalty);
    w.earlyLeaveAmount = price(s.earlyLeave);
    w.earlyLeavePenaltyAmount = price(s.earlyLeavePenalty);
    w.missingAmount = price(s.missing);
    w.missingPenaltyAmount = price(s.missingPenalty);

    // Extra amounts are stored in whole kuruş, so their sums are too: the binary
    // remainder of a sum (0.1 + 0.2) is no money.
    const auto kurus = [](double v) { return std::round(v * 100.0) / 100.0; };
    for (const Extra& e : in.extras) {
        const double sum = kurus(e.sum);
        // The range check guards the array index.
        if (e.type && *e.type >= 1 && *e.type <= 6) w.extrasByType[size_t(*e.type - 1)] = sum;
        (sum < 0 ? w.extraDeductions : w.extraEarnings) += sum;
    }
    w.extraDeductions = kurus(w.extraDeductions);
    w.extraEarnings = kurus(w.extraEarnings);
    // Both end days count, so the 1st to the 10th is 10 days.
    const int employedDays = std::max<qint64>(0, in.first.daysTo(in.last) + 1);
    // The monthly extra pay is shared out by the length of the month in which employment in the
    // period starts: 3000 over 10 days of a 30-day month adds 1000. It joins after the rounding
    // above, so the earnings can again hold a fraction.
    if (in.first.isValid() && employedDays > 0)
        w.extraEarnings += person.extraPay / in.first.daysInMonth() * employedDays;

    w.travel = person.travelAllowance * s.daysWithPasses;
    w.meal = person.mealAllowance * s.daysWithPasses;
    return w;
}

}  // namespace timesheet
