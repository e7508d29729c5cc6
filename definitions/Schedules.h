#pragma once
// Daily work schedules (PUANBILGI): the entry and exit times with their tolerances, up
// to six working bands crediting payroll fields, up to eight named breaks, and the
// penalty and day settings.
//
// As stored, times are minutes on the working day's own scale (1440 and more is the
// next calendar day) and a NULL number reads as 0; the computations read them so. The
// window "Günlük Çalışma Saatleri" shows the same record on the clock (times of day
// 0..1439, -1 for an empty box): onClock() turns a stored schedule into that, and
// saving puts a typed one back onto the working day (onWorkingDay()).

#include "app/core/Refusal.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
}  // namespace db

namespace schedules {

struct Band {
    std::optional<int> field;  // CSEBAn, a BORDRO code; none: the band is not used, stored as five nulls
    int start = 0;             // BASLAMASn
    int end = 0;               // BITISSn
    int min = 0;               // MINSUREn, a duration
    int max = 0;               // MAKSUREn, a duration
};

struct Break {
    std::optional<QString> name;  // MADn; none: the break is not used, stored as three nulls
    int start = 0;                // MBASn
    int end = 0;                  // MBITn
};

struct Schedule {
    int code = 0;                // KOD
    QString name;                // AD
    int entry = 0;               // IGIRISS
    int lateTolerance = 0;       // GGTOL
    int earlyTolerance = 0;      // EGTOL
    int exit = 0;                // DCIKISS
    int earlyExitTolerance = 0;  // ECTOL
    int lateExitTolerance = 0;   // GCTOL
    std::array<Band, 6> bands;
    std::array<Break, 8> breaks;
    int fullDayField = 0;      // SSKBA, 0 for none (stored as NULL)
    int fullDayThreshold = 0;  // SSKSURE
    int dayTurn = 0;           // GDSAAT
    int dayEnd = 0;            // GUNBIT
    int earlyExitPercent = 0;  // ERCEZA
    int latePercent = 0;       // GECCEZA
    int missingPercent = 0;    // EKSIKCEZA
    int required = 0;          // DEVAMSIZLIK
    int absencePenalty = 0;    // DEVCEZA
    bool pooled = false;       // HESTUR "-1"
    bool nextDay = false;      // GUNKAY "-1"
};

// The entry/exit times in the window's order.
inline constexpr std::array<int Schedule::*, 6> kTimes{
    &Schedule::entry, &Schedule::lateTolerance,      &Schedule::earlyTolerance,
    &Schedule::exit,  &Schedule::earlyExitTolerance, &Schedule::lateExitTolerance};

// Every schedule, in code order, as stored.
std::vector<Schedule> list(db::Connection& db, db::Transaction& tr);
std::vector<Schedule> list(db::Connection& db);
std::optional<Schedule> byName(db::Connection& db, const QString& name);

// A stored schedule on the clock: every time modulo 1440; a band without a field and a
// break without a name (or with a blank one) have empty times.
Schedule onClock(const Schedule& stored);
// An empty form on the clock: every time box empty.
Schedule blankOnClock();
// A schedule typed on the clock, put onto the working day that starts at the day-turn:
// a time before the day-turn belongs to the next calendar day (+1440), an end before
// its start likewise, and the day end lies after the day-turn. A band without a field
// and a break with a blank name are dropped; an empty time counts as 00:00.
Schedule onWorkingDay(const Schedule& clock);

enum Field { Name = 1, Times, Bands };

// Checks the schedule typed on the clock, in order: a name, a name no other schedule
// has, the six entry/exit times, at least one band with a field; then stores it on
// the working day under the highest code + 1.
Check add(db::Connection& db, const Schedule& clock);
// The same checks (the name may stay); the schedule keeps the code of the one shown.
Check change(db::Connection& db, const Schedule& shown, const Schedule& clock);
void remove(db::Connection& db, int code);
void removeAll(db::Connection& db);

extern const QString kRemoveQuestion;
extern const QString kRemoveAllQuestion;

}  // namespace schedules
