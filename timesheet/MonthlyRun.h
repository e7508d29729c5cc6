#pragma once
// The monthly timesheet computation: for every selected person, one UCRETLER row for
// the chosen period (an earlier row of the same person and period is replaced), in
// one transaction for the whole run.
//
// The period totals, extras and payments of all selected persons are each read in
// one grouped query over the period; groups and their period rows once per run.

#include "PersonSelection.h"
#include "RunOutcome.h"
#include "RunProgress.h"

#include "app/core/Home.h"
#include "data/Connection.h"

#include <QDate>

class Session;

namespace timesheet {

struct MonthlyRequest {
    QDate periodStart;
    QDate periodEnd;
    PersonFilter persons;
};

class MonthlyRun {
public:
    MonthlyRun(db::Connection& db, Home home, QString user);
    explicit MonthlyRun(const Session& session);

    // Writes the activity-log entry (code 4), checks the dates and the card range and
    // computes. Reports the persons gauge only; it has no memo and cannot be stopped.
    RunOutcome run(const MonthlyRequest& request, RunProgress& progress);

private:
    db::Connection& db_;
    Home home_;
    QString user_;
};

}  // namespace timesheet
