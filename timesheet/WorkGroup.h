#pragma once
// The parts of a work group (a GRUP row) the computations read: the sub-group
// windows that tell which shift a pass belongs to, and the period's working minutes.

#include "definitions/WorkGroups.h"

#include <QString>

#include <array>

namespace timesheet {

// name (VADn; blank: no such sub-group), entry and exit (BASSAATn, BITSAATn, 1440
// added for a shift that crosses midnight).
using SubGroupWindow = workgroups::Shift;

struct WorkGroup {
    int code = 0;
    workgroups::Shifts subGroups;
    int periodMinutes = 0;  // TSAAT

    static WorkGroup from(const workgroups::Group& g) { return {g.code, g.shifts, g.periodMinutes}; }

    // The sub-group 1..5 whose window holds the minute of day (directly or on the
    // next day, +1440), 0 when none does; 1 when only the first sub-group can exist.
    int subGroupOf(int minute) const { return workgroups::subGroupOf(subGroups, minute); }
};

}  // namespace timesheet
