#include "TimesheetCommand.h"

#include <csignal>
#include <unistd.h>

using namespace timesheet;

namespace {

std::atomic<bool>* currentStop = nullptr;

extern "C" void requestStop(int) {
    if (currentStop) *currentStop = true;
}

}  // namespace

int runTimesheetCommand(CliContext& c, std::atomic<bool>* stop,
                        const std::function<RunOutcome(db::Connection&, const RunArguments&, TextProgress&)>& run) {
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
        TextProgress progress(c.out, isatty(STDOUT_FILENO), stop);
        currentStop = stop;
        auto previous = stop ? std::signal(SIGINT, requestStop) : SIG_DFL;
        outcome = run(*db, a, progress);
        if (stop) std::signal(SIGINT, previous);
        currentStop = nullptr;
    }
    if (!outcome.logError.isEmpty()) c.err << "Faaliyet kaydı yazılamadı: " << outcome.logError << Qt::endl;
    if (outcome.kind == RunOutcome::Refused) {
        c.err << refusalText(outcome) << Qt::endl;
        return 1;
    }
    return outcome.kind == RunOutcome::Completed ? 0 : 1;
}
