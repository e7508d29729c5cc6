#pragma once
// What the import needs of a work group (a GRUP row): the shift bands with their
// day-turn minutes and the terminal code of the group.

#include "definitions/WorkGroups.h"

#include "data/Connection.h"

#include <QHash>
#include <QString>

namespace terminal {

struct WorkGroup {
    workgroups::Shifts bands;
    QString terminalCode;  // MKOD, trimmed

    // The day-turn minute of m: that of the first band holding m (or m + 1440, for the
    // morning part of a band over midnight); 0 when no band holds it.
    int dayTurn(int m) const { return workgroups::dayTurnOf(bands, m); }
};

// Every group by its code.
QHash<int, WorkGroup> loadWorkGroups(db::Connection& db);

}  // namespace terminal
