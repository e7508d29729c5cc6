#pragma once
// The database's tables, keys and indexes, and the delivered rows of a new database.

#include <QString>
#include <QStringList>

namespace db {

class Connection;

namespace schema {

// The names of the program's tables, in creation order.
QStringList tableNames();
// Creates every table, key, index and the delivered rows (payroll fields 1 to 10,
// the single GCEZA and YUVARLA rows, the provinces and districts) in a new database.
void create(Connection& db);
// Tables of the program found in the database (user tables only).
int countTables(Connection& db);
// The columns of a table as the database stores them, in order.
QStringList columns(Connection& db, const QString& table);

}  // namespace schema
}  // namespace db
