// monthly: the monthly timesheet computation of the page "Aylık Puantaj" for the
// period from --from to --to.

#include "TimesheetCommand.h"

#include "timesheet/MonthlyRun.h"

using namespace timesheet;

static const Command registration{
    "monthly", "--from GG.AA.YYYY --to GG.AA.YYYY [--card-from KART] [--card-to KART]   aylık puantaj hesaplar",
    [](CliContext& c) {
        return runTimesheetCommand(c, nullptr, [&c](db::Connection& db, const RunArguments& a, TextProgress& p) {
            return MonthlyRun(db, c.home(), c.user()).run({a.from, a.to, a.persons}, p);
        });
    }};
