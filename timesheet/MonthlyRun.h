#pragma once
// The monthly timesheet computation: for every selected person, one UCRETLER row for
// the chosen period (an earlier row of the same person and period is replaced), in
// one transaction for the whole run.
//
// The period totals, extras and payments of all selected persons are each read in
// one grouped query over the period; groups and their period rows once per run.
// A person not employed on any day of the period (hired after its end, left before
// its start) gets no row and is reported as skipped.
//
// One monthly run at a time works on a database: a second one waits for the first
// (at most the request's wait) and then replaces what the first stored, or is refused.

#include "PersonSelection.h"
#include "RunSummary.h"

#include "app/core/Home.h"
#include "app/core/Run.h"
#include "data/Connection.h"

#include <QDate>

class Session;

namespace timesheet {

struct MonthlyRequest {
    QDate periodStart;
    QDate periodEnd;
    PersonFilter persons;
    int lockWaitSeconds = 60;  // how long to wait for another monthly run to end
};

class MonthlyRun {
public:
    // The name of the run lock (db::RunLock) one run of this kind holds.
    inline static const QString kLockName = QStringLiteral("AYLIK_PUANTAJ");

    MonthlyRun(db::Connection& db, Home home, QString user);
    explicit MonthlyRun(const Session& session);

    // Writes the activity-log entry (code 4), checks the dates and the card range and
    // computes. Reports the persons (the outer count) only; it has no memo and cannot
    // be stopped. A database failure ends the run as Failed with nothing of it stored.
    run::Outcome run(const MonthlyRequest& request, run::Progress& progress);

    // Who the last run computed and skipped, and the period rows it used.
    const RunSummary& summary() const { return summary_; }

private:
    run::Outcome compute(const MonthlyRequest& request, run::Progress& progress);

    RunSummary summary_;
    db::Connection& db_;
    Home home_;
    QString user_;
};

}  // namespace timesheet
