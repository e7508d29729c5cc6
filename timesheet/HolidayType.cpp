#include "HolidayType.h"

#include "data/Statement.h"

namespace timesheet {

HolidayType::Rule HolidayType::ruleOf(const QString& htur) {
    const QString v = htur.trimmed();
    if (v == QLatin1String("1")) return CreditOnly;
    if (v == QLatin1String("2")) return CreditAndPlan;
    if (v == QLatin1String("3")) return WorkOnly;
    return CreditIfWorked;
}

HolidayType HolidayType::fromRow(const db::Row& row) {
    HolidayType t;
    t.code = row.integer("KOD");
    t.name = row.text("AD");
    t.minutes = row.integer("HSURE");
    t.field = row.integer("HSBALAN");
    t.rule = ruleOf(row.text("HTUR"));
    return t;
}

}  // namespace timesheet
