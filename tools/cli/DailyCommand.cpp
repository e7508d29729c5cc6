// daily: the daily timesheet computation of the page "Günlük Puantaj".
// Ctrl+C stops it after the current person; nothing of a stopped run is stored.

#include "TimesheetCommand.h"

#include "timesheet/DailyRun.h"

using namespace timesheet;

static const Command registration{
    "daily", "--from GG.AA.YYYY --to GG.AA.YYYY [--card-from KART] [--card-to KART]   günlük puantaj hesaplar",
    [](CliContext& c) {
        static std::atomic<bool> stop{false};
        return runTimesheetCommand(c, &stop, [&c](db::Connection& db, const RunArguments& a, TextProgress& p) {
            return DailyRun(db, c.home(), c.user()).run({a.from, a.to, a.persons}, p);
        });
    }};
