#pragma once
// One person's working day D: the full-day leave, the passes in order with the
// department split, and the day totals. Pure: everything the day needs comes in.
//
// Only the passes that belong to D take part. The pass query of a day also returns
// passes of the neighbouring days (a night shift may belong to D); a complete pass
// that the attribution rules give to another day, or a lone entry or exit outside
// D's window, does not split D's row by department, does not set D's department
// and does not choose the schedule whose rules govern D's totals. The schedule in
// force for the totals is that of the last pass that belongs to D; with none, the
// schedule of sub-group 1. The department of the day is that of its first pass
// that belongs to it (0 when that pass has none, or when no pass belongs to D).

#include "DayRecord.h"
#include "HolidayType.h"
#include "Leave.h"
#include "Pass.h"
#include "Schedule.h"
#include "WorkGroup.h"

#include <QStringList>

#include <functional>
#include <limits>
#include <vector>

namespace timesheet {

class ScheduleLookup {
public:
    virtual ~ScheduleLookup() = default;
    // The schedule for sub-group n (0..5) on the day; null when none is in force.
    virtual const Schedule* scheduleFor(DayNumber day, int subGroup) const = 0;
};

struct PersonDay {
    DayNumber day = 0;
    QString card;
    int personDepartment = 0;          // KIMLIK.BOLUM
    const WorkGroup* group = nullptr;  // null: every pass is of sub-group 1
    const ScheduleLookup* schedules = nullptr;
    const HolidayType* dayType = nullptr;    // null: the day has no type
    const Leave* fullDayLeave = nullptr;     // the first full-day leave dated D
    std::vector<const Leave*> hourlyLeaves;  // dated D-1..D+1, in leave order
    std::vector<const Pass*> passes;         // the day query's passes, in pass order
    // The memo names no date outside these (a lone pass of the day after the run's
    // range may belong to its last day).
    DayNumber firstNamed = std::numeric_limits<DayNumber>::min();
    DayNumber lastNamed = std::numeric_limits<DayNumber>::max();
};

// Computes the rows of the day; write gets each row in order (a department split
// gives more than one). record is working space, reset here.
void computeDay(const PersonDay& in, const PayrollFieldSet& fields, DayRecord& record,
                const std::function<void(const DayRecord&)>& write, QStringList* memo);

std::vector<DayRecord> computeDay(const PersonDay& in, const PayrollFieldSet& fields, QStringList* memo = nullptr);

}  // namespace timesheet
