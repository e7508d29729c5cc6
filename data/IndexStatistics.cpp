#include "IndexStatistics.h"

#include "Connection.h"

namespace db {

void refreshIndexStatistics(Connection& db, const QStringList& indexes, long rowsWritten) {
    if (rowsWritten < kStatisticsAfterRows) return;
    for (const QString& index : indexes) {
        try {
            // The statistic is the share of one key among the distinct keys (0: none counted).
            const auto stored = db.selectOne(
                QStringLiteral("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {index});
            if (!stored) continue;
            const double share = stored->at(0).toDouble();
            if (share > 0 && 1 / share >= double(rowsWritten)) continue;
            db.execute(QStringLiteral("SET STATISTICS INDEX ") + index);
        } catch (const DbError&) {
            // The user may not change it.
        }
    }
}

}  // namespace db
