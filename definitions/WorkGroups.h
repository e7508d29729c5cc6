#pragma once
// Work groups (GRUP): up to five sub-groups with entry, exit and day-turn times, the
// working minutes per period and per day, and the terminal code of the import.
// Times are minutes; -1 is an empty time.

#include "app/core/Refusal.h"

#include <QString>

#include <array>
#include <vector>

namespace db { class Connection; }

namespace workgroups {

struct Shift {
    QString name;     // VADn
    int entry = -1;   // BASSAATn
    int exit = -1;    // BITSAATn: past midnight when below the entry, so up to 2879
    int dayTurn = -1; // GDSAATn
};

struct Group {
    int code = 0;
    QString name;
    std::array<Shift, 5> shifts;
    int periodMinutes = 0;  // TSAAT
    int dailyMinutes = 0;   // GSAAT
    QString terminalCode;   // MKOD
};

// The exit time stored for the two clock boxes of a sub-group: 1440 is added when the
// exit is below the entry, so an empty exit after a filled entry is 1439 and a row
// left wholly empty stays -1.
int storedExit(int entry, int exit);

enum Field { Name = 1, PeriodTime };

std::vector<Group> list(db::Connection& db);  // in code order
Check add(db::Connection& db, const Group& g);
// Changes the group with selected's code; selected is the group as it was shown.
Check change(db::Connection& db, const Group& selected, const Group& g);
// Deletes the group with its yearly plan; its members are left without a group.
void remove(db::Connection& db, int code);
void removeAll(db::Connection& db);

extern const QString kRemoveQuestion;
extern const QString kRemoveAllQuestion;

}  // namespace workgroups
