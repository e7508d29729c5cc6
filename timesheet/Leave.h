#pragma once
// A leave (an OZELIZIN row) as the daily computation reads it: a full day with a
// duration, or an hourly absence with a start and an end on its date.

#include "ClockMath.h"

#include <QString>

#include <optional>

namespace db {
class Row;
}

namespace timesheet {

struct Leave {
    DayNumber date = 0;        // TARIH
    std::optional<int> start;  // BASDAKIKA
    std::optional<int> end;    // BITDAKIKA (empty while an hourly leave is open)
    bool hourly = false;       // SURESAAT is empty
    int fullDayMinutes = 0;    // SUREDAKIKA
    int field = 0;             // EBALAN
    QString reason;            // MAZERET
    bool autoExit = false;     // OTOCIK "-1": lasts until the schedule's exit

    // A full-day leave credits its duration and replaces the day's evaluation.
    bool fullDay() const { return fullDayMinutes > 0; }

    static Leave fromRow(const db::Row& row);
};

// The order of the hourly leaves: TARIH, BASDAKIKA, BITDAKIKA, empty values first.
bool leaveBefore(const Leave& a, const Leave& b);

}  // namespace timesheet
