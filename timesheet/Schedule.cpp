/*
 * Turns a stored schedule into the form the computation reads, and measures a span of minutes less
 * its breaks. from() keeps only the bands with a field and the breaks with a name, then derives
 * normalBand from the bands it kept.
 */
#include "Schedule.h"

#include "ClockMath.h"

#include "definitions/Schedules.h"

namespace timesheet {

Schedule Schedule::from(const schedules::Schedule& stored, const PayrollFieldSet& fields) {
    Schedule s;
    s.code = stored.code;
    s.entry = stored.entry;
    s.lateTolerance = stored.lateTolerance;
    s.earlyTolerance = stored.earlyTolerance;
    s.exit = stored.exit;
    s.earlyExitTolerance = stored.earlyExitTolerance;
    s.lateExitTolerance = stored.lateExitTolerance;
    // Dropped bands leave no gap: stored bands 1 and 3 become elements 0 and 1, so an index here
    // is not a band number.
    for (const schedules::Band& b : stored.bands)
        if (b.field) s.bands.push_back({*b.field, b.start, b.end, b.min, b.max});
    for (const schedules::Break& b : stored.breaks)
        if (b.name) s.breaks.push_back({b.start, b.end});
    s.fullDayField = stored.fullDayField;
    s.fullDayThreshold = stored.fullDayThreshold;
    s.dayTurn = stored.dayTurn;
    s.dayEnd = stored.dayEnd;
    s.earlyExitPercent = stored.earlyExitPercent;
    s.latePercent = stored.latePercent;
    s.missingPercent = stored.missingPercent;
    s.required = stored.required;
    s.absencePenalty = stored.absencePenalty;
    s.pooled = stored.pooled;
    s.nextDay = stored.nextDay;
    for (const Band& b : s.bands)
        if (fields.kindOf(b.field) == 'N') s.normalBand = true;
    return s;
}

const Schedule& Schedule::none() {
    static const Schedule empty;
    return empty;
}

int Schedule::minusBreaks(int s, int e) const {
    // A span from 480 to 1020 with a break from 720 to 780 gives 540 - 60 = 480 minutes.
    int minutes = e - s;
    for (const Break& b : breaks) minutes -= overlap(s, e, b.start, b.end);
    return minutes;
}

}  // namespace timesheet
