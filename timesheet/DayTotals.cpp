/*
 * Turns what the passes left in a day's record into its final totals. applyDayTotals runs the
 * steps on one shared record, and each reads what the earlier ones wrote: the day type may wipe
 * leave credits, and missing time is measured only after credits and lateness are settled.
 * Reordering the calls changes the results.
 */
#include "DayTotals.h"

#include "DayWindow.h"

namespace timesheet {

void creditHourlyLeaves(DayRecord& r, DayNumber day, const Schedule* schedule,
                        const std::vector<const Leave*>& hourlyLeaves) {
    const DayWindow window(day, schedule);
    for (const Leave* l : hourlyLeaves) {
        const auto span = window.place(*l);
        if (!span) continue;
        r.status = l->reason;
        // With several leaves in the window their credits add up, but the status keeps the reason
        // of the last one.
        r.minutes[l->field] += window.schedule().minusBreaks(span->start, span->end);
    }
}

void applyDayType(DayRecord& r, const HolidayType* t, const Schedule& s, int personDepartment) {
    auto chargeAbsence = [&](int minutes) {
        r.absence = minutes;
        // The penalty is a fixed surcharge on top of the absence, not a percentage: 450 minutes
        // with a surcharge of 60 gives 510.
        r.absencePenalty = s.absencePenalty + minutes;
    };
    if (!t) {
        if (!r.attended) chargeAbsence(s.required);
        return;
    }
    auto credit = [&] {
        r.minutes[t->field] += t->minutes;
        r.dayFlags[t->field] = 1;
    };
    switch (t->rule) {
    case HolidayType::CreditOnly:
        // The reset also drops hourly leave credits and the attended flag, so it must come before
        // the credit; the department it clears is then set again.
        r.reset();
        credit();
        r.department = personDepartment;
        break;
    case HolidayType::CreditAndPlan:
        credit();
        if (!r.attended) chargeAbsence(s.required - t->minutes);
        break;
    case HolidayType::WorkOnly:
        if (!r.attended) credit();
        break;
    case HolidayType::CreditIfWorked:
        if (r.attended) credit();
        else chargeAbsence(s.required);
        break;
    }
    r.status = t->name;
}

void applyPenalties(DayRecord& r, const Schedule& s) {
    if (r.late > 0) r.latePenalty = withPenalty(s.latePercent, r.late);
    else r.late = 0;
    if (r.earlyLeave > 0) r.earlyLeavePenalty = withPenalty(s.earlyExitPercent, r.earlyLeave);
    else r.earlyLeave = 0;
}

void poolBands(DayRecord& r, const Schedule& s) {
    int pool = 0;
    // Emptying each field as it is read keeps two bands that share a field from counting its
    // minutes twice.
    for (const Band& b : s.bands) {
        pool += r.minutes[b.field];
        r.minutes[b.field] = 0;
    }
    for (const Band& b : s.bands) {
        // With maxima 450 and 120 and a second minimum of 30, a pool of 500 fills 450 and 50; a
        // pool of 470 fills 450 and loses the last 20.
        if (pool > b.max) {
            r.minutes[b.field] += b.max;
            pool -= b.max;
        } else {
            if (pool >= b.min) r.minutes[b.field] += pool;
            pool = 0;
        }
    }
    r.late = r.latePenalty = r.earlyLeave = r.earlyLeavePenalty = 0;
}

void computeMissing(DayRecord& r, const Schedule& s, const PayrollFieldSet& fields) {
    if (r.absence >= 1 || !s.normalBand) return;
    // Lateness and early leave count as covered because they carry their own penalties. Required
    // 450, credits 400 and 20 late leave 30 missing.
    int covered = r.earlyLeave + r.late;
    for (int i = 0; i < fields.size(); ++i)
        if (fields.kindAt(i) != 'M') covered += r.minutes.atIndex(i);
    r.missing = s.required + r.missing - covered;
    if (r.missing < 0) r.missing = 0;
    else r.missingPenalty = withPenalty(s.missingPercent, r.missing);
}

void applyFullDayRule(DayRecord& r, const Schedule& s) {
    if (r.minutes.value(s.fullDayField) > s.fullDayThreshold) r.dayFlags[s.fullDayField] = 1;
}

void applyDayTotals(DayRecord& r, const DayTotalsInput& in, const PayrollFieldSet& fields) {
    const Schedule& s = in.schedule ? *in.schedule : Schedule::none();
    creditHourlyLeaves(r, in.day, in.schedule, *in.hourlyLeaves);
    applyDayType(r, in.dayType, s, in.personDepartment);
    applyPenalties(r, s);
    if (s.pooled) poolBands(r, s);
    computeMissing(r, s, fields);
    applyFullDayRule(r, s);
}

}  // namespace timesheet
