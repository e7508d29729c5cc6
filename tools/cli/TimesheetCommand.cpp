/*
 * Turns the command line into one timesheet run: options are taken and checked first, then the
 * login, then the run inside cli::runCommand. The run fills a RunSummary, which is copied into the
 * cli::Summary before the body returns its outcome. That order matters because runCommand receives
 * the summary by reference and prints it after the body.
 */
#include "TimesheetCommand.h"

#include "RunCommand.h"

#include <QJsonArray>

using namespace timesheet;

namespace {

void summarise(const RunSummary& s, cli::Summary& out) {
    out.add(QStringLiteral("persons"), QStringLiteral("Hesaplanan personel"), s.persons);
    QJsonArray skipped;
    QStringList skippedLines;
    for (const RunSummary::Skipped& p : s.skipped) {
        // The same person goes into both lists in step, so the JSON items and the text lines agree
        // in number and order.
        skipped.append(QJsonObject{{QStringLiteral("card"), p.card}, {QStringLiteral("reason"), p.reason}});
        skippedLines << p.card + QStringLiteral(": ") + p.reason;
    }
    out.addList(QStringLiteral("skipped"), QStringLiteral("Atlanan personel"), skipped, skippedLines);
}

}  // namespace

int runTimesheetCommand(CliContext& c, TimesheetKind kind,
                        const std::function<run::Outcome(TimesheetCommandRun&)>& run) {
    const RunArguments a =
        readRunArguments(c.takeOption(QStringLiteral("--from")), c.takeOption(QStringLiteral("--to")),
                         c.takeOption(QStringLiteral("--card-from")), c.takeOption(QStringLiteral("--card-to")));
    const QString waitText = c.takeOption(QStringLiteral("--wait"));
    const bool json = c.takeFlag(QStringLiteral("--json"));
    // Has to follow every takeOption and takeFlag above, since whatever they did not take counts
    // as a leftover. Argument mistakes return 2 here, before a login is tried.
    if (!c.noArgumentsLeft()) return 2;
    if (!a.error.isEmpty()) {
        c.err << a.error << Qt::endl;
        return 2;
    }
    bool ok = true;
    // No --wait gives 60 seconds and "0" is accepted; "abc" clears ok and "-5" fails the range
    // test, so both return 2.
    const int wait = waitText.isEmpty() ? 60 : waitText.toInt(&ok);
    if (!ok || wait < 0) {
        c.err << "--wait saniye sayısı geçersiz: " << waitText << Qt::endl;
        return 2;
    }
    db::Connection* db = c.loginWithPermission(QStringLiteral("PUANTAJ"));
    if (!db) return 1;
    RunSummary result;
    cli::Summary summary;
    const bool daily = kind == TimesheetKind::Daily;
    return cli::runCommand(c.out, c.err, {json, daily, {}}, summary, [&](run::Progress& p) {
        TimesheetCommandRun r{*db, a, wait, p, result};
        const run::Outcome o = run(r);
        summarise(result, summary);
        if (!daily) {
            QJsonArray periods;
            QStringList lines;
            for (const RunSummary::PeriodUsed& u : result.periods) {
                periods.append(QJsonObject{{QStringLiteral("group"), u.group},
                                           {QStringLiteral("period"), u.code},
                                           {QStringLiteral("persons"), u.persons}});
                lines << QStringLiteral("Grup %1: Dönem %2 (%3 personel)").arg(u.group).arg(u.code).arg(u.persons);
            }
            summary.addList(QStringLiteral("periods"), QStringLiteral("Kullanılan dönem bilgileri"), periods, lines);
        }
        return o;
    });
}
