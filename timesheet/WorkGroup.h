#pragma once
// The parts of a work group (a GRUP row) the computations read: the sub-group
// windows that tell which shift a pass belongs to, and the period's working minutes.

#include <QString>

#include <array>

namespace db { class Row; }

namespace timesheet {

struct SubGroupWindow {
    QString name;   // VADn; a blank name means no such sub-group
    int start = 0;  // BASSAATn
    int end = 0;    // BITSAATn (1440 added for a shift that crosses midnight)
};

struct WorkGroup {
    int code = 0;
    std::array<SubGroupWindow, 5> subGroups;
    int periodMinutes = 0;  // TSAAT

    static WorkGroup fromRow(const db::Row& row);

    // The sub-group 1..5 whose window holds the minute of day (directly or on the
    // next day, +1440), 0 when none does; 1 when only the first sub-group can exist.
    int subGroupOf(int minute) const;
};

}  // namespace timesheet
