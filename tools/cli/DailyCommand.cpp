// daily: the daily timesheet computation of the page "Günlük Puantaj".
// Ctrl+C stops it after the current person; nothing of a stopped run is stored.

#include "Cli.h"

#include "timesheet/CommandLineRun.h"
#include "timesheet/DailyRun.h"

#include <atomic>
#include <csignal>
#include <unistd.h>

using namespace timesheet;

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void requestStop(int) { stopRequested = true; }

}  // namespace

static const Command registration{
    "daily", "--from GG.AA.YYYY --to GG.AA.YYYY [--card-from KART] [--card-to KART]   günlük puantaj hesaplar",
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
            TextProgress progress(c.out, isatty(STDOUT_FILENO), &stopRequested);
            auto previous = std::signal(SIGINT, requestStop);
            outcome = DailyRun(*db, c.home(), c.user()).run({a.from, a.to, a.persons}, progress);
            std::signal(SIGINT, previous);
        }
        if (!outcome.logError.isEmpty()) c.err << "Faaliyet kaydı yazılamadı: " << outcome.logError << Qt::endl;
        if (outcome.kind == RunOutcome::Refused) {
            c.err << refusalText(outcome) << Qt::endl;
            return 1;
        }
        return outcome.kind == RunOutcome::Completed ? 0 : 1;
    }};
