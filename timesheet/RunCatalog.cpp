#include "RunCatalog.h"

namespace timesheet {

RunCatalog::RunCatalog(db::Connection& db, db::Transaction& tr, const PayrollFieldSet& fields) {
    for (const db::Row& r : db.statement(QStringLiteral("SELECT * FROM PUANBILGI")).selectAll(tr)) {
        Schedule s = Schedule::fromRow(r, fields);
        schedules_.emplace(s.code, std::move(s));
    }
    for (const db::Row& r :
         db.statement(QStringLiteral("SELECT KOD, AD, HSURE, HSBALAN, HTUR FROM TATIL")).selectAll(tr)) {
        HolidayType t = HolidayType::fromRow(r);
        dayTypes_.emplace(t.code, std::move(t));
    }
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
