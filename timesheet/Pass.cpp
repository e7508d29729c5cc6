/*
 * Turns a GIRCIK row into a Pass and defines the order in which a day's passes are handled.
 */
#include "Pass.h"

#include "SqlDays.h"
#include "data/NullOrder.h"

#include "data/Statement.h"

namespace timesheet {

Pass Pass::fromRow(const db::Row& row) {
    Pass p;
    p.entryDay = dayFrom(row["GTARIH"]);
    p.entryMinute = row["GDAKIKA"].optInt();
    p.entryText = row.text("GSAAT");
    p.exitDay = dayFrom(row["CTARIH"]);
    p.exitMinute = row["CDAKIKA"].optInt();
    p.exitText = row.text("CSAAT");
    p.department = row["BOLUM"].optInt();
    return p;
}

// A later key counts only when all earlier ones tie. Passes equal in every key give false both
// ways, as a sort predicate must.
bool passBefore(const Pass& a, const Pass& b) {
    if (int c = db::compareNullsFirst(a.department, b.department)) return c < 0;
    if (int c = db::compareNullsFirst(a.entryDay, b.entryDay)) return c < 0;
    if (int c = db::compareNullsFirst(a.exitDay, b.exitDay)) return c < 0;
    if (int c = db::compareNullsFirst(a.entryMinute, b.entryMinute)) return c < 0;
    return db::compareNullsFirst(a.exitMinute, b.exitMinute) < 0;
}

}  // namespace timesheet
