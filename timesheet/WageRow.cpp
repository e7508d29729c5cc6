/*
 * Builds one wage row as two parallel lists, column names and values, that match only by position.
 * Both run in the same order: four key columns, the columns of each payroll field, then the fixed
 * totals. Nothing here compares the two, so a column added, dropped or moved in one must change in
 * the other.
 */
#include "WageRow.h"

#include "app/core/TimeValues.h"

#include <QStringList>

namespace timesheet {

namespace {

// 42 names: 25 filled from totals, 6 from extrasByType, 11 from rest.
const char* const kTotalsColumns =
    "DEVS,DEVU,DEVG,DEVCEZAS,DEVCEZAU,GECS,GECU,GECG,GECCEZAS,GECCEZAU,ERS,ERU,ERG,ERCEZAS,ERCEZAU,"
    "EKS,EKU,EKG,EKCEZAS,EKCEZAU,NCSAAT,NCGUN,NCUCRET,FMSAAT,FMUCRET,EX1,EX2,EX3,EX4,EX5,EX6,"
    "EKKES,EKKAZ,AYS,AYU,YOLU,YEMEKU,NCODENEN,FMODENEN,SSKG,TOPEKS,DEVIR";

db::Value duration(int minutes) {
    return minutes < 1 ? db::Value() : db::Value(TimeValues::MinutesToDurationText(minutes));
}

}  // namespace

QStringList wageColumns(const PayrollFieldSet& fields) {
    return QStringList{QStringLiteral("PKNO"), QStringLiteral("BASTAR"), QStringLiteral("BITTAR"),
                       QStringLiteral("DONEM")} +
           db::payroll::ucretlerColumns(fields.fields()) + QString::fromLatin1(kTotalsColumns).split(QLatin1Char(','));
}

db::Params wageRowValues(const PayrollFieldSet& fields, const WageRowKey& key, const WageInput& in,
                         const WageResult& w) {
    const TimesheetSums& s = in.sums;
    db::Params p{key.card, key.periodStart, key.periodEnd, key.period};
    // Each field adds minutes, amount and days, so two fields give 4 + 6 + 42 = 52 values.
    for (int i = 0; i < fields.size(); ++i) {
        p.push_back(duration(w.minutes[size_t(i)]));
        p.emplace_back(w.amounts[size_t(i)]);
        p.emplace_back(double(w.days[size_t(i)]));
    }
    // The four deduction groups go minutes, amount, days; the normal-work group goes minutes,
    // days, amount, as NCSAAT, NCGUN, NCUCRET do.
    const db::Value totals[] = {
        duration(s.absence),
        w.absenceAmount,
        s.absenceDays,
        duration(s.absencePenalty),
        w.absencePenaltyAmount,
        duration(s.late),
        w.lateAmount,
        s.lateDays,
        duration(s.latePenalty),
        w.latePenaltyAmount,
        duration(s.earlyLeave),
        w.earlyLeaveAmount,
        s.earlyLeaveDays,
        duration(s.earlyLeavePenalty),
        w.earlyLeavePenaltyAmount,
        duration(s.missing),
        w.missingAmount,
        s.missingDays,
        duration(s.missingPenalty),
        w.missingPenaltyAmount,
        duration(w.normalMinutes),
        w.normalDays,
        w.normalAmount,
        duration(w.overtimeMinutes),
        w.overtimeAmount,
    };
    p.insert(p.end(), std::begin(totals), std::end(totals));
    // Must yield exactly six values, for EX1 to EX6, or everything after shifts.
    for (const auto& e : w.extrasByType) p.emplace_back(e);
    // An empty adjustment text becomes NULL in AYS; DEVIR is always written as 0.
    const db::Value rest[] = {
        w.extraDeductions,
        w.extraEarnings,
        w.adjustmentText.isEmpty() ? db::Value() : db::Value(w.adjustmentText),
        w.adjustmentAmount,
        w.travel,
        w.meal,
        in.paidNormal,
        in.paidOvertime,
        w.socialSecurityDays,
        duration(w.shortfall),
        0.0,
    };
    p.insert(p.end(), std::begin(rest), std::end(rest));
    return p;
}

}  // namespace timesheet
