#pragma once
// Statements that name the index they read through.
//
// The per-person reads of the daily run look up one person's dates. A new database
// has its index statistics from empty tables, and the optimizer then takes the date
// index alone, which reads the dates of every person; the run would grow with the
// square of the persons. The planned text names the (card, date) index. A database
// without that index (one restored from an older installation) gets the plain text.

#include "Connection.h"

namespace db {

db::Statement& indexedStatement(db::Connection& db, const QString& planned, const QString& plain);

}  // namespace db
