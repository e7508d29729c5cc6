/*
 * Converts between the program's Julian day numbers and the day counts used in the statements,
 * with the same epoch on both sides.
 */
#include "SqlDays.h"

namespace timesheet {

namespace {

// The day numbers count from 17 November 1858 (Julian day 2400001).
constexpr int kEpochJulianDay = 2400001;
// Must name the same day as kEpochJulianDay, or every date shifts.
constexpr char kEpoch[] = "CAST('17.11.1858' AS TIMESTAMP)";

}  // namespace

QString dayNumberOf(const QString& column) {
    return QStringLiteral("DATEDIFF(DAY FROM %1 TO %2)").arg(QLatin1String(kEpoch), column);
}

QString dateFromDayNumber() { return QStringLiteral("DATEADD(? DAY TO %1)").arg(QLatin1String(kEpoch)); }

// Day 2400002 is bound as 1, which DATEADD turns into 18.11.1858; dayFrom() makes 2400002 of that
// 1 again.
db::Value sqlDay(DayNumber day) { return db::Value(day - kEpochJulianDay); }

std::optional<DayNumber> dayFrom(const db::Value& v) {
    if (v.isNull()) return std::nullopt;
    if (v.isNumber()) return DayNumber(v.toInt64() + kEpochJulianDay);
    return DayNumber(v.toDate().toJulianDay());
}

}  // namespace timesheet
