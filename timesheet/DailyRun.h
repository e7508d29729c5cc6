#pragma once
// The daily timesheet computation: for every selected person and every day of the
// range, the PUANTAJ rows of that day, in one transaction for the whole run.
//
// The run clears the person's rows dated before the hire date, after the leaving
// date and in the employed part of the range, then writes one row per day (more
// when a department-change card splits the day). A stop request between two persons
// ends the run and rolls back everything it did: nothing of a stopped run is stored.
//
// What a person's range needs is read in a few queries (passes, leaves, per-person
// plan entries); the group's yearly plan is read once per group, the schedules and
// day types once per run.

#include "PersonSelection.h"
#include "RunOutcome.h"
#include "RunProgress.h"

#include "app/core/Home.h"
#include "data/Connection.h"

#include <QDate>

class Session;

namespace timesheet {

struct DailyRequest {
    QDate from;
    QDate to;
    PersonFilter persons;
};

class DailyRun {
public:
    DailyRun(db::Connection& db, Home home, QString user);
    explicit DailyRun(const Session& session);

    // Writes the activity-log entry (code 4), checks the dates and the card range,
    // and computes. Database failures are thrown (db::DbError); the run's changes are
    // then not stored.
    RunOutcome run(const DailyRequest& request, RunProgress& progress);

private:
    db::Connection& db_;
    Home home_;
    QString user_;
};

}  // namespace timesheet
