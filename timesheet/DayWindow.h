#pragma once
// Which passes and hourly leaves belong to the working day D, seen through one
// schedule, and where they lie on D's scale.
//
// The scale counts minutes from the midnight that starts D, or the previous day's
// midnight when the schedule counts the work on the next day (GUNKAY). The day's
// window runs from the day-turn time to the day-end time on that scale.

#include "ClockMath.h"
#include "Leave.h"
#include "Pass.h"
#include "Schedule.h"

#include <optional>

namespace timesheet {

// An interval on the working day's scale.
struct Span {
    int start;
    int end;
    bool operator==(const Span&) const = default;
};

class DayWindow {
public:
    // schedule null: no schedule is in force for the pass (code 0 or no such row).
    DayWindow(DayNumber day, const Schedule* schedule) : day_(day), schedule_(schedule) {}

    bool hasSchedule() const { return schedule_ != nullptr; }
    const Schedule& schedule() const { return schedule_ ? *schedule_ : Schedule::none(); }

    // A complete pass's entry and exit on D's scale when the pass belongs to D.
    // Without a schedule there is no window to test against: the pass belongs to
    // the day of its entry date.
    std::optional<Span> attribute(const Pass& pass) const;

    // A lone entry or exit (the date and minute of the part that is there) lies
    // strictly inside D's window. Without a schedule: it is dated D.
    bool holdsLone(DayNumber date, int minute) const;

    // The part of an hourly leave that lies in D's window. An automatic-exit leave
    // ends at the schedule's exit time, which is already on D's scale and is not
    // shifted by a day again. A leave whose placed end is not after its start
    // (an open end, an end typed before the start) is not in the window: it would
    // credit negative minutes. Without a schedule the window is empty and no hourly
    // leave is in it.
    std::optional<Span> place(const Leave& leave) const;

private:
    DayNumber day_;
    const Schedule* schedule_;
};

}  // namespace timesheet
