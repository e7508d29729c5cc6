#pragma once
// What the daily run reads and clears for its persons, in one statement for the
// whole selection: an EXECUTE BLOCK that walks the selected persons in the run's
// order (group, card) and, for each, clears the person's old PUANTAJ rows (dated
// before the hire date, after the leaving date, or in the range), then returns the
// person, the passes, the leaves and the per-person plan entries of the range, each
// through the person's (card, date) index. The rows are handed out person by person
// as the run reaches them, so only one person's rows are held at a time, and no
// statement per person crosses from the program to the database.
//
// A day reads only the rows of its own dates and neighbours (see PersonRange and
// PersonPlan), so reading the run's whole range for every person gives the same days
// as reading each person's employed part alone.

#include "PersonRange.h"
#include "PersonSelection.h"
#include "PlanCalendar.h"

#include "data/Connection.h"

#include <QDate>

namespace timesheet {

struct RunPerson {
    QString card;
    QDate hired;         // IGTARIH; invalid when empty
    QDate left;          // ICTARIH; invalid when empty
    int group = 0;       // GRUP; 0 when empty
    int department = 0;  // BOLUM
};

class SelectionReads {
public:
    // filter: the run's persons; from, to: the run's first and last day.
    SelectionReads(db::Connection& db, db::Transaction& tr, const PersonFilter& filter, DayNumber from, DayNumber to);

    // The next person, whose old rows are cleared now; false after the last.
    bool next(RunPerson& person);
    // The current person's rows; first and last: the employed part of the range.
    void load(DayNumber first, DayNumber last, PersonRange& range, PersonPlan& plan);

private:
    db::Cursor cursor_;
    bool more_ = false;  // the cursor's row is the next one to hand out
};

}  // namespace timesheet
