#pragma once
// The daily timesheet computation: for every selected person and every day of the
// range, the PUANTAJ rows of that day, in one transaction for the whole run.
//
// The run clears the person's rows dated before the hire date, after the leaving
// date and in the employed part of the range, then writes one row per day (more
// when a department-change card splits the day). A stop request between two persons
// ends the run and rolls back everything it did: nothing of a stopped run is stored.
//
// The old rows, passes, leaves and per-person plan entries of all selected persons
// are cleared and read by one statement (SelectionReads); the group's yearly plan is
// read once per group, the schedules and day types once per run.
//
// One daily run at a time works on a database: a second one waits for the first
// (at most the request's wait) and then sees what the first stored, or is refused.

#include "PersonSelection.h"
#include "RunSummary.h"

#include "app/core/Home.h"
#include "app/core/Run.h"
#include "data/Connection.h"

#include <QDate>

class Session;

namespace timesheet {

struct DailyRequest {
    QDate from;
    QDate to;
    PersonFilter persons;
    int lockWaitSeconds = 60;  // how long to wait for another daily run to end
};

class DailyRun {
public:
    // The name of the run lock (db::RunLock) one run of this kind holds.
    inline static const QString kLockName = QStringLiteral("GUNLUK_PUANTAJ");

    DailyRun(db::Connection& db, Home home, QString user);
    explicit DailyRun(const Session& session);

    // Writes the activity-log entry (code 4), checks the dates and the card range,
    // and computes. The progress's outer count is the persons, the inner the days of
    // the current person. A database failure ends the run as Failed with nothing of
    // it stored.
    run::Outcome run(const DailyRequest& request, run::Progress& progress);

    // Who the last run computed and skipped.
    const RunSummary& summary() const { return summary_; }

private:
    run::Outcome compute(const DailyRequest& request, run::Progress& progress);

    RunSummary summary_;
    db::Connection& db_;
    Home home_;
    QString user_;
};

}  // namespace timesheet
