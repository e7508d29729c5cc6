#pragma once
// Evaluating one pass that belongs to the working day: snapping to the schedule,
// lateness, early leave and the credits of the working bands.

#include "DayRecord.h"
#include "DayWindow.h"

#include <QStringList>

#include <vector>

namespace timesheet {

// An entry inside the entry tolerances is taken as the scheduled entry, an exit
// inside the exit tolerances as the scheduled exit (both ends inclusive).
Span snapToSchedule(Span pass, const Schedule& schedule);

// A complete pass attributed to the day, with its entry and exit on the day's scale.
// Without a schedule the pass only sets the entry and exit texts, the department and
// the attended mark; the next pass is then no longer the first, so the entry text
// stays that of the first pass.
//
// The breaks and hourly leaves in the early-leave gap are taken off the early-leave
// minutes once per pass (at the first band the pass overlaps), not once per band:
// two bands that both overlap the pass must not take the same break off twice.
void evaluateCompletePass(DayRecord& record, const Pass& pass, Span span, const DayWindow& window,
                          const std::vector<const Leave*>& hourlyLeaves, int personDepartment);

// An entry without an exit, or an exit without an entry, inside the day's window:
// reported in the memo, it marks the day attended and sets the status.
void evaluateLonePass(DayRecord& record, const Pass& pass, const QString& card, QStringList* memo);

}  // namespace timesheet
