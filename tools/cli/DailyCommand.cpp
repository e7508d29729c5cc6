// daily: the daily timesheet computation of the page "Günlük Puantaj".
// Ctrl+C or SIGTERM stops it after the current person; nothing of a stopped run is stored.

#include "TimesheetCommand.h"

#include "timesheet/DailyRun.h"

using namespace timesheet;

static const Command registration{
    "daily",
    "--from GG.AA.YYYY --to GG.AA.YYYY [--card-from KART] [--card-to KART] [--wait SANİYE] [--json]"
    "   günlük puantaj hesaplar",
    [](CliContext& c) {
        return runTimesheetCommand(c, TimesheetKind::Daily, [&c](TimesheetCommandRun& r) {
            DailyRun daily(r.db, c.home(), c.user());
            const run::Outcome o =
                daily.run({r.arguments.from, r.arguments.to, r.arguments.persons, r.lockWaitSeconds}, r.progress);
            r.summary = daily.summary();
            return o;
        });
    }};
