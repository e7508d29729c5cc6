/*
 * Turns one person's day into timesheet rows, using a single record that is filled, handed to the
 * callback and reset whenever the department changes. A full-day leave settles the day without
 * looking at the passes. Otherwise the passes are taken in order and the day totals go onto the
 * last row alone. The vector form wraps the callback form and copies each row, because the record
 * is reused.
 */
#include "DayComputation.h"

#include "DayTotals.h"
#include "DayWindow.h"
#include "PassEvaluation.h"

namespace timesheet {

void computeDay(const PersonDay& in, const PayrollFieldSet& fields, DayRecord& r,
                const std::function<void(const DayRecord&)>& write, QStringList* memo) {
    r.reset();
    if (const Leave* l = in.fullDayLeave) {
        r.minutes[l->field] = l->fullDayMinutes;
        r.dayFlags[l->field] = 1;
        r.status = l->reason;
        r.department = in.personDepartment;
        write(r);
        return;
    }
    r.department = 0;
    const Schedule* inForce = in.schedules->scheduleFor(in.day, 1);
    bool first = true;
    for (const Pass* p : in.passes) {
        if (!p->hasEntry() && !p->hasExit()) continue;
        // The entry decides the sub-group; the exit is used just when there is no entry.
        const int minute = p->hasEntry() ? p->entryMinute.value_or(0) : p->exitMinute.value_or(0);
        const int subGroup = in.group ? in.group->subGroupOf(minute) : 1;
        const Schedule* schedule = in.schedules->scheduleFor(in.day, subGroup);
        const DayWindow window(in.day, schedule);

        std::optional<Span> span;
        if (p->complete()) {
            span = window.attribute(*p);
            if (!span) continue;
        } else if (p->hasEntry() ? !window.holdsLone(*p->entryDay, p->entryMinute.value_or(0))
                                 : !window.holdsLone(*p->exitDay, p->exitMinute.value_or(0))) {
            continue;
        }

        // A pass without a department never splits the row. Departments 5, none, 7 give two rows:
        // the first two passes in 5, the third in 7.
        if (first) {
            r.department = p->department.value_or(0);
            first = false;
        } else if (p->department && *p->department != r.department) {
            // The row so far is written without the day totals; the new row starts
            // in the pass's department.
            write(r);
            r.reset();
            r.department = *p->department;
        }
        inForce = schedule;
        if (span) evaluateCompletePass(r, *p, *span, window, in.hourlyLeaves, in.personDepartment);
        else {
            const DayNumber date = p->hasEntry() ? *p->entryDay : *p->exitDay;
            // A null memo withholds the text only; the pass is still evaluated.
            evaluateLonePass(r, *p, in.card, date >= in.firstNamed && date <= in.lastNamed ? memo : nullptr);
        }
    }
    applyDayTotals(r, {in.day, inForce, &in.hourlyLeaves, in.dayType, in.personDepartment}, fields);
    write(r);
}

std::vector<DayRecord> computeDay(const PersonDay& in, const PayrollFieldSet& fields, QStringList* memo) {
    std::vector<DayRecord> rows;
    DayRecord record(fields);
    computeDay(
        in, fields, record, [&](const DayRecord& r) { rows.push_back(r); }, memo);
    return rows;
}

}  // namespace timesheet
