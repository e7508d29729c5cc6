#pragma once
// The daily work schedules (PUANBILGI) as the window "Günlük Çalışma Saatleri" keeps
// them (the computations read them through schedules::, on the stored scale). The window works on the clock (times of day 0..1439, -1 for an empty box);
// the table holds the working day's scale, which saving normalises to: a time before
// the day-turn belongs to the next calendar day (+1440), an end before its start
// likewise, and the day end lies after the day-turn.

#include "app/core/Refusal.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace db { class Connection; }

namespace scheduleforms {

struct Band {
    std::optional<int> field;  // CSEBAn, a BORDRO code; none: no band, stored as five nulls
    int start = -1;            // BASLAMASn
    int end = -1;              // BITISSn
    int min = 0;               // MINSUREn, a duration
    int max = 0;               // MAKSUREn, a duration
};

struct Break {
    QString name;  // MADn; blank: no break, stored as three nulls
    int start = -1;
    int end = -1;
};

// The entry/exit times in the window's order.
enum Time { Entry, LateEntry, EarlyEntry, Exit, EarlyExit, LateExit };

struct Schedule {
    int code = 0;                 // KOD
    QString name;                 // AD
    std::array<int, 6> times{-1, -1, -1, -1, -1, -1};  // IGIRISS, GGTOL, EGTOL, DCIKISS, ECTOL, GCTOL
    std::array<Band, 6> bands;
    std::optional<int> fullDayField;  // SSKBA
    int fullDayThreshold = 0;         // SSKSURE
    std::array<Break, 8> breaks;
    int dayTurn = -1;                 // GDSAAT
    int dayEnd = -1;                  // GUNBIT
    int earlyExitPercent = 0;         // ERCEZA
    int latePercent = 0;              // GECCEZA
    int missingPercent = 0;           // EKSIKCEZA
    int required = 0;                 // DEVAMSIZLIK
    int absencePenalty = 0;           // DEVCEZA
    bool pooled = false;              // HESTUR "-1"
    bool nextDay = false;             // GUNKAY "-1"
};

enum Field { Name = 1, Times, Bands };

// The schedules by code, their times shown back on the clock.
std::vector<Schedule> list(db::Connection& db);
// Checks, in order: a name, a name no other schedule has, the six entry/exit times, at
// least one band with a field; then stores the schedule, normalised, under the
// highest code + 1.
Check add(db::Connection& db, const Schedule& s);
// The same checks (the name may stay); the schedule keeps the code of the one shown.
Check change(db::Connection& db, const Schedule& shown, const Schedule& s);
void remove(db::Connection& db, int code);
void removeAll(db::Connection& db);

extern const QString kRemoveQuestion;
extern const QString kRemoveAllQuestion;

}  // namespace scheduleforms
