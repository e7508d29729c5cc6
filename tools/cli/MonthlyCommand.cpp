// monthly: the monthly timesheet computation of the page "Aylık Puantaj" for the
// period from --from to --to.

#include "TimesheetCommand.h"

#include "timesheet/MonthlyRun.h"

using namespace timesheet;

static const Command registration{
    "monthly",
    "--from GG.AA.YYYY --to GG.AA.YYYY [--card-from KART] [--card-to KART] [--wait SANİYE] [--json]"
    "   aylık puantaj hesaplar",
    [](CliContext& c) {
        return runTimesheetCommand(c, TimesheetKind::Monthly, [&c](TimesheetCommandRun& r) {
            MonthlyRun monthly(r.db, c.home(), c.user());
            const run::Outcome o =
                monthly.run({r.arguments.from, r.arguments.to, r.arguments.persons, r.lockWaitSeconds}, r.progress);
            r.summary = monthly.summary();
            return o;
        });
    }};
