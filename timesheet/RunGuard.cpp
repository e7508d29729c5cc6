/*
 * Wraps a run's work at both ends: the lock taken before it and the outcome reported when the
 * database fails.
 */
#include "RunGuard.h"

#include "RunSummary.h"

namespace timesheet {

std::optional<db::RunLock> takeRunLock(db::Connection& db, const QString& name, int waitSeconds,
                                       run::Progress& progress, const QString& waitingNote) {
    // The callback holds progress and waitingNote by reference, so it must not outlive this call.
    return db::RunLock::take(db, name, waitSeconds, [&] { progress.note(waitingNote); });
}

run::Outcome failedRun(const db::DbError& e) {
    if (e.isLockConflict() || e.isDuplicateKey()) return run::Outcome::failed(messages::kRunTitle, messages::kConflict);
    return run::Outcome::failed(messages::kRunTitle, e.message());
}

}  // namespace timesheet
