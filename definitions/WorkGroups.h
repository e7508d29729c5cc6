#pragma once
// Work groups (GRUP): up to five sub-groups with entry, exit and day-turn times, the
// working minutes per period and per day, and the terminal code of the import.
// Times are minutes; -1 is an empty time.

#include "app/core/Refusal.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
}  // namespace db

namespace workgroups {

struct Shift {
    QString name;      // VADn; a blank name means no such sub-group
    int entry = -1;    // BASSAATn
    int exit = -1;     // BITSAATn: past midnight when below the entry, so up to 2879
    int dayTurn = -1;  // GDSAATn

    // Minute m of the day lies in the band [entry, exit], both ends included: directly
    // or, for the morning part of a band over midnight, as m + 1440.
    bool holds(int m) const { return (entry <= m && m <= exit) || (entry <= m + 1440 && m + 1440 <= exit); }
};

using Shifts = std::array<Shift, 5>;

// The sub-group 1..5 (VAD1..VAD5: the position, gaps in the names included) whose band
// holds minute m: the first named one, 0 when none does; 1 when sub-groups 2..5 have
// no name, so that a group of one shift takes every pass.
int subGroupOf(const Shifts& shifts, int m);
// The day-turn minute of the first band holding m, named or not; 0 when none does.
int dayTurnOf(const Shifts& shifts, int m);

struct Group {
    int code = 0;
    QString name;
    Shifts shifts;
    int periodMinutes = 0;  // TSAAT
    int dailyMinutes = 0;   // GSAAT
    QString terminalCode;   // MKOD, trimmed

    int subGroupOf(int m) const { return workgroups::subGroupOf(shifts, m); }
    int dayTurnOf(int m) const { return workgroups::dayTurnOf(shifts, m); }
    // The sub-group numbers 1..5 that have a name, in order: what a plan may be made for.
    std::vector<int> namedSubGroups() const;
};

// The exit time stored for the two clock boxes of a sub-group: 1440 is added when the
// exit is below the entry, so an empty exit after a filled entry is 1439 and a row
// left wholly empty stays -1.
int storedExit(int entry, int exit);

enum Field { Name = 1, PeriodTime };

std::vector<Group> list(db::Connection& db);  // in code order
std::vector<Group> list(db::Connection& db, db::Transaction& tr);
std::optional<Group> byCode(db::Connection& db, db::Transaction& tr, int code);
std::optional<Group> byCode(db::Connection& db, int code);
std::optional<Group> byName(db::Connection& db, const QString& name);
Check add(db::Connection& db, const Group& g);
// Changes the group with selected's code; selected is the group as it was shown.
Check change(db::Connection& db, const Group& selected, const Group& g);
// Deletes the group with its yearly plan; its members are left without a group.
void remove(db::Connection& db, int code);
void removeAll(db::Connection& db);

extern const QString kRemoveQuestion;
extern const QString kRemoveAllQuestion;

}  // namespace workgroups
