#pragma once
// Daily work schedules (PUANBILGI) as stored: the entry and exit times with their
// tolerances, up to six working bands crediting payroll fields, up to eight named
// breaks, and the penalty and day settings. Times are minutes on the working day's own
// scale (1440 and more is the next calendar day); a NULL number reads as 0.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace db { class Connection; class Transaction; }

namespace schedules {

struct Band {
    std::optional<int> field;  // CSEBAn, a BORDRO code; none: the band is not used
    int start = 0;             // BASLAMASn
    int end = 0;               // BITISSn
    int min = 0;               // MINSUREn
    int max = 0;               // MAKSUREn
};

struct Break {
    std::optional<QString> name;  // MADn; none: the break is not used
    int start = 0;                // MBASn
    int end = 0;                  // MBITn
};

struct Schedule {
    int code = 0;               // KOD
    QString name;               // AD
    int entry = 0;              // IGIRISS
    int lateTolerance = 0;      // GGTOL
    int earlyTolerance = 0;     // EGTOL
    int exit = 0;               // DCIKISS
    int earlyExitTolerance = 0; // ECTOL
    int lateExitTolerance = 0;  // GCTOL
    std::array<Band, 6> bands;
    std::array<Break, 8> breaks;
    int fullDayField = 0;       // SSKBA
    int fullDayThreshold = 0;   // SSKSURE
    int dayTurn = 0;            // GDSAAT
    int dayEnd = 0;             // GUNBIT
    int earlyExitPercent = 0;   // ERCEZA
    int latePercent = 0;        // GECCEZA
    int missingPercent = 0;     // EKSIKCEZA
    int required = 0;           // DEVAMSIZLIK
    int absencePenalty = 0;     // DEVCEZA
    bool pooled = false;        // HESTUR "-1"
    bool nextDay = false;       // GUNKAY "-1"
};

// Every schedule, in code order.
std::vector<Schedule> list(db::Connection& db, db::Transaction& tr);
std::vector<Schedule> list(db::Connection& db);
std::optional<Schedule> byName(db::Connection& db, const QString& name);

}  // namespace schedules
