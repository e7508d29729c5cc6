// monthly: the monthly timesheet computation of the page "Aylık Puantaj" for the
// period from --from to --to.

#include "Cli.h"

#include "timesheet/CommandLineRun.h"
#include "timesheet/MonthlyRun.h"

#include <unistd.h>

using namespace timesheet;

static const Command registration{
    "monthly", "--from GG.AA.YYYY --to GG.AA.YYYY [--card-from KART] [--card-to KART]   aylık puantaj hesaplar",
    [](CliContext& c) {
        const RunArguments a = readRunArguments(c.takeOption(QStringLiteral("--from")), c.takeOption(QStringLiteral("--to")),
                                                c.takeOption(QStringLiteral("--card-from")),
                                                c.takeOption(QStringLiteral("--card-to")));
        if (!c.noArgumentsLeft()) return 2;
        if (!a.error.isEmpty()) {
            c.err << a.error << Qt::endl;
            return 2;
        }
        db::Connection* db = c.loginWithPermission(QStringLiteral("PUANTAJ"));
        if (!db) return 1;
        RunOutcome outcome;
        {
            TextProgress progress(c.out, isatty(STDOUT_FILENO));
            outcome = MonthlyRun(*db, c.home(), c.user()).run({a.from, a.to, a.persons}, progress);
        }
        if (!outcome.logError.isEmpty()) c.err << "Faaliyet kaydı yazılamadı: " << outcome.logError << Qt::endl;
        if (outcome.kind == RunOutcome::Refused) {
            c.err << refusalText(outcome) << Qt::endl;
            return 1;
        }
        return 0;
    }};
