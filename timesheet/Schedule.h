#pragma once
// A daily work schedule (a PUANBILGI row) as the computation reads it. Times of day
// are minutes on the working day's own scale (1440 and more is the next calendar
// day); durations are minutes.

#include "PayrollFieldSet.h"

#include <QString>

#include <vector>

namespace schedules {
struct Schedule;
}

namespace timesheet {

// A working band: minutes worked inside [start, end] are credited to field.
struct Band {
    int field;  // CSEBAn, a BORDRO code
    int start;  // BASLAMASn
    int end;    // BITISSn
    int min;    // MINSUREn: a smaller credit is dropped
    int max;    // MAKSUREn: a larger credit is cut
};

struct Break {
    int start;  // MBASn
    int end;    // MBITn
};

struct Schedule {
    int code = 0;
    int entry = 0;               // IGIRISS
    int lateTolerance = 0;       // GGTOL: the latest entry still taken as on time
    int earlyTolerance = 0;      // EGTOL: the earliest entry taken as on time
    int exit = 0;                // DCIKISS
    int earlyExitTolerance = 0;  // ECTOL: the earliest exit taken as on time
    int lateExitTolerance = 0;   // GCTOL: the latest exit taken as on time
    std::vector<Band> bands;     // the bands with a field, in band order 1..6
    std::vector<Break> breaks;   // the named breaks, in break order 1..8
    int fullDayField = 0;        // SSKBA
    int fullDayThreshold = 0;    // SSKSURE
    int dayTurn = 0;             // GDSAAT: the working day's window starts here
    int dayEnd = 0;              // GUNBIT: and ends here
    int earlyExitPercent = 0;    // ERCEZA
    int latePercent = 0;         // GECCEZA
    int missingPercent = 0;      // EKSIKCEZA
    int required = 0;            // DEVAMSIZLIK: required working time, the absence of a missed day
    int absencePenalty = 0;      // DEVCEZA
    bool pooled = false;         // HESTUR "-1": pool the band credits and fill the bands in order
    bool nextDay = false;        // GUNKAY "-1": the working day's scale starts on the previous day
    // At least one band credits a field of kind "N"; lateness, early leave and
    // missing time are measured only then.
    bool normalBand = false;

    static Schedule from(const schedules::Schedule& stored, const PayrollFieldSet& fields);
    // The values used when no schedule is in force: every number 0, no band.
    static const Schedule& none();

    // [s, e] less the parts of it that lie in the named breaks.
    int minusBreaks(int s, int e) const;
};

}  // namespace timesheet
