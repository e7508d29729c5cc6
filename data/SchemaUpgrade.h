#pragma once
// Tables, keys and indexes of the program's own beyond the described schema. Each is
// added once: to a new database when it is made, and to a database made by an older
// program (one restored from an existing installation's backup) when it is opened.
// The described tables keep their columns.

#include <QStringList>

namespace db {

class Connection;

namespace schema {

// Adds what is missing; does nothing on a database that has everything.
void upgrade(Connection& db);
// The names of the tables of the program's own.
QStringList ownTables();

}  // namespace schema
}  // namespace db
