#include "RunGuard.h"

#include "RunSummary.h"

namespace timesheet {

std::optional<db::RunLock> takeRunLock(db::Connection& db, const QString& name, int waitSeconds,
                                       run::Progress& progress, const QString& waitingNote) {
    return db::RunLock::take(db, name, waitSeconds, [&] { progress.note(waitingNote); });
}

run::Outcome failedRun(const db::DbError& e) {
    if (e.isLockConflict() || e.isDuplicateKey()) return run::Outcome::failed(messages::kRunTitle, messages::kConflict);
    return run::Outcome::failed(messages::kRunTitle, e.message());
}

void refreshIndexStatistics(db::Connection& db, const QStringList& indexes, long rowsWritten) {
    if (rowsWritten < kStatisticsAfterRows) return;
    for (const QString& index : indexes) {
        try {
            // The statistic is the share of one key among the distinct keys (0: none counted).
            const auto stored = db.selectOne(
                QStringLiteral("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {index});
            if (!stored) continue;
            const double share = stored->at(0).toDouble();
            if (share > 0 && 1 / share >= double(rowsWritten)) continue;
            // Index names are the program's own, never typed by a user.
            db.execute(QStringLiteral("SET STATISTICS INDEX ") + index);
        } catch (const db::DbError&) {
            // The index is missing (an older database) or the user may not change it.
        }
    }
}

}  // namespace timesheet
