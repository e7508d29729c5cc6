/*
 * Reads leave rows and gives hourly leaves their order. Absent start and end times stay empty,
 * whereas an unreadable date becomes day 0.
 */
#include "Leave.h"

#include "SqlDays.h"
#include "data/NullOrder.h"

#include "data/Statement.h"

namespace timesheet {

Leave Leave::fromRow(const db::Row& row) {
    Leave l;
    l.date = dayFrom(row["TARIH"]).value_or(0);
    l.start = row["BASDAKIKA"].optInt();
    l.end = row["BITDAKIKA"].optInt();
    l.hourly = row.isNull("SURESAAT");
    l.fullDayMinutes = row.integer("SUREDAKIKA");
    l.field = row.integer("EBALAN");
    l.reason = row.text("MAZERET");
    l.autoExit = row.text("OTOCIK").trimmed() == QLatin1String("-1");
    return l;
}

bool leaveBefore(const Leave& a, const Leave& b) {
    if (a.date != b.date) return a.date < b.date;
    // Zero means equal starts, so the end decides; fully equal leaves return false both ways, as
    // std::sort requires.
    if (int c = db::compareNullsFirst(a.start, b.start)) return c < 0;
    return db::compareNullsFirst(a.end, b.end) < 0;
}

}  // namespace timesheet
