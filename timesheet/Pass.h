#pragma once
// A pass pair (a GIRCIK row) as the daily computation reads it. Dates are day
// numbers; a missing part of a pair is an empty optional.

#include "ClockMath.h"

#include <QString>

#include <optional>

namespace db {
class Row;
}

namespace timesheet {

struct Pass {
    std::optional<DayNumber> entryDay;  // GTARIH
    std::optional<int> entryMinute;     // GDAKIKA, minutes of its own date
    QString entryText;                  // GSAAT
    std::optional<DayNumber> exitDay;   // CTARIH
    std::optional<int> exitMinute;      // CDAKIKA
    QString exitText;                   // CSAAT
    std::optional<int> department;      // BOLUM, set by a department-change card

    bool hasEntry() const { return entryDay.has_value(); }
    bool hasExit() const { return exitDay.has_value(); }
    bool complete() const { return hasEntry() && hasExit(); }

    static Pass fromRow(const db::Row& row);
};

// The order of a day's passes: BOLUM, GTARIH, CTARIH, GDAKIKA, CDAKIKA, each
// ascending with empty values first, as the database sorts them.
bool passBefore(const Pass& a, const Pass& b);

}  // namespace timesheet
