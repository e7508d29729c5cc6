/*
 * Fills two maps keyed by code, from the database or from given rows, and answers look-ups from
 * them without a further query. The pointers handed out point into the maps, so they are valid
 * only while the catalog lives.
 */
#include "RunCatalog.h"

#include "definitions/DayTypes.h"
#include "definitions/Schedules.h"

namespace timesheet {

RunCatalog::RunCatalog(db::Connection& db, db::Transaction& tr, const PayrollFieldSet& fields) {
    // emplace() leaves an existing entry alone, so of two rows with the same code the first one
    // counts; the same holds for the day types and the other constructor.
    for (const schedules::Schedule& stored : schedules::list(db, tr))
        schedules_.emplace(stored.code, Schedule::from(stored, fields));
    for (const daytypes::DayType& stored : daytypes::list(db, tr))
        dayTypes_.emplace(stored.code, HolidayType::from(stored));
}

RunCatalog::RunCatalog(std::vector<Schedule> schedules, std::vector<HolidayType> dayTypes) {
    for (Schedule& s : schedules) schedules_.emplace(s.code, std::move(s));
    for (HolidayType& t : dayTypes) dayTypes_.emplace(t.code, std::move(t));
}

const Schedule* RunCatalog::schedule(int code) const {
    auto it = schedules_.find(code);
    return it == schedules_.end() ? nullptr : &it->second;
}

const HolidayType* RunCatalog::dayType(int code) const {
    auto it = dayTypes_.find(code);
    return it == dayTypes_.end() ? nullptr : &it->second;
}

}  // namespace timesheet
