/*
 * Turns a database date into a day number, testing for NULL before converting.
 */
#include "SqlDays.h"

namespace timesheet {

std::optional<DayNumber> dayFrom(const db::Value& v) {
    if (v.isNull()) return std::nullopt;
    return dayNumber(v.toDate());
}

}  // namespace timesheet
