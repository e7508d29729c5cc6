#pragma once
// Rows for one table, written several to a statement when the database is behind a
// server, where every statement is a round trip; one INSERT a row otherwise.
//
// Several rows go into one EXECUTE BLOCK whose parameters take the types of their
// columns (TYPE OF COLUMN), with one INSERT per row inside.

#include "data/Connection.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace timesheet {

// The statement that inserts rows rows (1: a plain INSERT ... VALUES); its parameters
// are the rows' values one row after the other, in the order of the columns named.
QString batchInsertSql(const QString& table, const QStringList& columns, int rows);

class RowBatch {
public:
    // rowsPerStatement 0: several behind a server, one on the embedded engine.
    RowBatch(db::Connection& db, QString table, QStringList columns, int rowsPerStatement = 0);

    int rowsPerStatement() const { return rowsPerStatement_; }
    // Adds a row of parameters in column order; writes when a statement's worth is due.
    void add(db::Transaction& tr, db::Params row);
    // The same without a vector of its own: append the row's values to next(), then
    // call added().
    db::Params& next() { return pending_; }
    void added(db::Transaction& tr);
    // Writes the rows still waiting.
    void flush(db::Transaction& tr);

private:
    db::Statement& statementFor(int rows);

    db::Connection& db_;
    QString table_;
    QStringList columns_;
    int rowsPerStatement_ = 1;
    std::vector<db::Statement*> statements_;  // by number of rows, prepared when first needed
    db::Params pending_;
    int pendingRows_ = 0;
};

}  // namespace timesheet
