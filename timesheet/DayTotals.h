#pragma once
// The totals of a day, applied after its passes in this order: hourly leave credit,
// day type, late and early-leave penalties, pooling of the band credits, missing
// time, the full-day rule. The schedule is the one in force for the day's totals;
// Schedule::none() when there is none.

#include "DayRecord.h"
#include "HolidayType.h"
#include "Leave.h"
#include "Schedule.h"

#include <vector>

namespace timesheet {

// Every hourly leave in the day's window credits its length, less breaks, to its
// field and puts its reason into the status.
void creditHourlyLeaves(DayRecord& record, DayNumber day, const Schedule* schedule,
                        const std::vector<const Leave*>& hourlyLeaves);

// The day type's effect; dayType null when the day has none.
void applyDayType(DayRecord& record, const HolidayType* dayType, const Schedule& schedule, int personDepartment);

// Late and early-leave penalties; minutes that are not positive become 0.
void applyPenalties(DayRecord& record, const Schedule& schedule);

// With HESTUR: the bands' credits are pooled and filled into the bands in order up
// to each maximum (a rest below a band's minimum is dropped); lateness and early
// leave are cleared. Two bands of one field both add to it.
void poolBands(DayRecord& record, const Schedule& schedule);

// The required time not covered by credits (other than overtime), lateness and
// early leave, with its penalty; only for a day without absence.
void computeMissing(DayRecord& record, const Schedule& schedule, const PayrollFieldSet& fields);

// A day on which the full-day field got more than the threshold counts as a full day.
void applyFullDayRule(DayRecord& record, const Schedule& schedule);

struct DayTotalsInput {
    DayNumber day;
    const Schedule* schedule;  // in force; null when none
    const std::vector<const Leave*>* hourlyLeaves;
    const HolidayType* dayType;
    int personDepartment;
};

void applyDayTotals(DayRecord& record, const DayTotalsInput& in, const PayrollFieldSet& fields);

}  // namespace timesheet
