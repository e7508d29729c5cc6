#pragma once
// Dates that a run reads and writes by the ten thousand travel as day numbers.
//
// The data module reads a TIMESTAMP as a local date-time and writes a date as one;
// each local date-time costs a time-zone look-up (about 4 µs on the benchmark
// machine, a fifth of a person-day's work). The statements here turn a date column
// into a number of days, and a number of days into a date, inside the database.

#include "ClockMath.h"

#include "data/Value.h"

#include <QString>

namespace timesheet {

// The day number of a date column, e.g. "... AS GTARIH": NULL stays NULL.
QString dayNumberOf(const QString& column);
// A parameter that stores the date of a day number (bind sqlDay(d)).
QString dateFromDayNumber();
db::Value sqlDay(DayNumber day);

// A date read either as a date or as a day number; empty for NULL.
std::optional<DayNumber> dayFrom(const db::Value& value);

}  // namespace timesheet
