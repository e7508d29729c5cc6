/*
 * Maps a stored day type to the form the daily totals use. The braces fill members by position, so
 * reordering the struct's fields would silently swap values.
 */
#include "HolidayType.h"

#include "definitions/DayTypes.h"

namespace timesheet {

HolidayType::Rule HolidayType::ruleOf(const QString& htur) {
    const QString v = htur.trimmed();
    if (v == QLatin1String("1")) return CreditOnly;
    if (v == QLatin1String("2")) return CreditAndPlan;
    if (v == QLatin1String("3")) return WorkOnly;
    return CreditIfWorked;
}

HolidayType HolidayType::from(const daytypes::DayType& stored) {
    return {stored.code, stored.name, stored.minutes, stored.field, ruleOf(stored.treatment)};
}

}  // namespace timesheet
