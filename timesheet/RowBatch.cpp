/*
 * Collects row values in one flat list and sends them once a statement's worth has gathered,
 * whether they came through add() or through next() and added(). A flush picks the statement for
 * the exact number of rows waiting, so a short last batch gets its own SQL. No destructor writes
 * leftovers: the caller must flush() after the last row.
 */
#include "RowBatch.h"

#include <QStringList>

#include <algorithm>

namespace timesheet {

namespace {

constexpr int kMostRows = 8;
// What one statement may hold: parameters, and text (the server's limit is 64 KB).
constexpr int kMostParameters = 1000;
constexpr int kMostText = 60000;

}  // namespace

QString batchInsertSql(const QString& table, const QStringList& columns, int rows) {
    // The two-argument arg() fills %1 and %2 and leaves %3 for each row's values. For two rows of
    // two columns the parameters run P0_0, P0_1, P1_0, P1_1, the order in which pending_ holds the
    // values.
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')));
    if (rows == 1) return insert.arg(QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    QStringList parameters, statements;
    for (int r = 0; r < rows; ++r) {
        QStringList values;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString p = QStringLiteral("P%1_%2").arg(r).arg(i);
            parameters << QStringLiteral("%1 TYPE OF COLUMN %2.%3 = ?").arg(p, table, columns[i]);
            values << QLatin1Char(':') + p;
        }
        statements << insert.arg(values.join(QLatin1Char(','))) + QLatin1Char(';');
    }
    return QStringLiteral("EXECUTE BLOCK (%1) AS BEGIN %2 END")
        .arg(parameters.join(QLatin1Char(',')), statements.join(QLatin1Char(' ')));
}

RowBatch::RowBatch(db::Connection& db, QString table, QStringList columns, int rowsPerStatement)
    : db_(db), table_(std::move(table)), columns_(std::move(columns)) {
    if (rowsPerStatement > 0) {
        rowsPerStatement_ = rowsPerStatement;
    } else if (db::isRemote(db.connectionString())) {
        // With 250 columns this gives 1000 / 250 = 4 rows; with 50 it gives 20, cut to 8. The loop
        // below then shortens the batch until its text fits, stopping at one row.
        rowsPerStatement_ = std::clamp(kMostParameters / std::max<int>(1, int(columns_.size())), 1, kMostRows);
        while (rowsPerStatement_ > 1 && batchInsertSql(table_, columns_, rowsPerStatement_).size() > kMostText)
            --rowsPerStatement_;
    }
    // One slot more than the largest batch, so that the row count itself is the index.
    statements_.assign(size_t(rowsPerStatement_) + 1, nullptr);
    pending_.reserve(columns_.size() * size_t(rowsPerStatement_));
}

db::Statement& RowBatch::statementFor(int rows) {
    db::Statement*& s = statements_[size_t(rows)];
    if (!s) s = &db_.statement(batchInsertSql(table_, columns_, rows));
    return *s;
}

void RowBatch::add(db::Transaction& tr, db::Params row) {
    pending_.insert(pending_.end(), std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
    if (++pendingRows_ == rowsPerStatement_) flush(tr);
}

void RowBatch::added(db::Transaction& tr) {
    if (++pendingRows_ == rowsPerStatement_) flush(tr);
}

void RowBatch::flush(db::Transaction& tr) {
    if (pendingRows_ == 0) return;
    // Cleared after the execution: if it throws, the rows and their count stay as they were.
    statementFor(pendingRows_).execute(tr, pending_);
    pending_.clear();
    pendingRows_ = 0;
}

}  // namespace timesheet
