/*
 * Puts a record back to its starting values, department -1 and firstPass true included, so it can
 * hold another result.
 */
#include "DayRecord.h"

namespace timesheet {

void DayRecord::reset() {
    absence = absencePenalty = earlyLeave = earlyLeavePenalty = 0;
    missing = missingPenalty = late = latePenalty = 0;
    entryText.clear();
    exitText.clear();
    status.clear();
    firstPass = true;
    department = -1;
    attended = false;
    minutes.clear();
    dayFlags.clear();
}

}  // namespace timesheet
