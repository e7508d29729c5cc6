#pragma once
// What the daily and the monthly run do around their work: one run of a kind at a
// time over the database (a run lock), and a database failure told as a plain
// message instead of the statement's text.

#include "data/Connection.h"
#include "data/DbError.h"
#include "data/RunLock.h"

#include "app/core/Run.h"

#include <QStringList>

#include <optional>

namespace timesheet {

// Takes the run lock called name. When another run holds it, notes waitingNote and
// waits at most waitSeconds (0: not at all); empty when the other run still holds it.
std::optional<db::RunLock> takeRunLock(db::Connection& db, const QString& name, int waitSeconds,
                                       run::Progress& progress, const QString& waitingNote);

// A failed run: a conflict with another transaction (a row it holds or changed, a
// key it stored meanwhile) as the plain message of a conflict; any other failure with
// the database's own message.
run::Outcome failedRun(const db::DbError& error);

}  // namespace timesheet
