#pragma once
// The schedules (PUANBILGI) and day types (TATIL) of a run, read once when it starts.

#include "HolidayType.h"
#include "Schedule.h"

#include "data/Connection.h"

#include <unordered_map>

namespace timesheet {

class RunCatalog {
public:
    RunCatalog(db::Connection& db, db::Transaction& tr, const PayrollFieldSet& fields);
    // For tests: a catalog of the given rows.
    RunCatalog(std::vector<Schedule> schedules, std::vector<HolidayType> dayTypes);

    // Null when no row has the code (code 0 included).
    const Schedule* schedule(int code) const;
    const HolidayType* dayType(int code) const;

private:
    std::unordered_map<int, Schedule> schedules_;
    std::unordered_map<int, HolidayType> dayTypes_;
};

}  // namespace timesheet
