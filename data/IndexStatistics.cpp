/*
 * Re-takes an index's statistics after a bulk write when the stored share implies fewer distinct
 * keys than rows written; one index's DbError does not stop the rest.
 */
#include "IndexStatistics.h"

#include "Connection.h"

namespace db {

void refreshIndexStatistics(Connection& db, const QStringList& indexes, long rowsWritten) {
    if (rowsWritten < kStatisticsAfterRows) return;
    for (const QString& index : indexes) {
        try {
            const std::optional<double> share = indexStatistic(db, index);
            // With 5000 rows written, a share of 0.0001 means 10000 keys and is skipped; 0.001
            // means 1000 and is refreshed, as is 0.
            if (!share || (*share > 0 && 1 / *share >= double(rowsWritten))) continue;
            db.execute(QStringLiteral("SET STATISTICS INDEX ") + index);
        } catch (const DbError&) {
            // The user may not change it.
        }
    }
}

std::optional<double> indexStatistic(Connection& db, const QString& index) {
    const auto stored =
        db.selectOne(QStringLiteral("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), {index});
    if (!stored) return std::nullopt;
    return stored->at(0).toDouble();
}

}  // namespace db
