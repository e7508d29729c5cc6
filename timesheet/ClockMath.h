#pragma once
// Minute arithmetic of the timesheet: intervals on the working day's scale and
// penalty percentages. Integer minutes; divisions truncate toward zero.

#include <QDate>

#include <algorithm>

namespace timesheet {

// Length of the common part of [a, b] and [c, d]; 0 when they do not overlap.
inline int overlap(int a, int b, int c, int d) { return (a < d && c < b) ? std::min(b, d) - std::max(a, c) : 0; }

// The minutes with their penalty: percent × minutes / 100 + minutes.
inline int withPenalty(int percent, int minutes) { return percent * minutes / 100 + minutes; }

// One calendar day as a number (Julian day), so that day offsets are plain integers.
using DayNumber = int;

inline DayNumber dayNumber(const QDate& d) { return DayNumber(d.toJulianDay()); }
inline QDate dateOf(DayNumber d) { return QDate::fromJulianDay(d); }

}  // namespace timesheet
