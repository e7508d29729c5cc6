#pragma once
// The optimizer's statistics of indexes after bulk work.
//
// A new database's index statistics are taken on empty tables, and the optimizer
// then prefers a date index that reads every person's rows of the dates over a
// (card, date) index. After a run that wrote many rows the statistics are taken
// again (SET STATISTICS INDEX), but only for an index whose statistics count fewer
// distinct keys than the run wrote rows: on a table of years a day's work leaves
// them as they are, since reading a whole index would cost more than the work.

#include <QStringList>

#include <optional>

namespace db {

class Connection;

// How many rows a run writes before the statistics are looked at.
inline constexpr long kStatisticsAfterRows = 1000;

// indexes: names of the program's own, never typed by a user, of indexes whose keys
// are (nearly) one per row, so that the count of distinct keys grows with the table
// (an index on a date alone would be read again after every run). A user without
// the right to change them leaves them as they were; the run's rows are stored already.
void refreshIndexStatistics(Connection& db, const QStringList& indexes, long rowsWritten);

// The stored statistic of an index: the share of one key among its distinct keys
// (0: none counted yet); empty when there is no such index.
std::optional<double> indexStatistic(Connection& db, const QString& index);

}  // namespace db
