#pragma once
// The simple code tables BOLUM, SERVIS, DURUM and GOREV: a code and a unique name.
// All four follow the same rules; only the table and the messages differ. The code and
// name of GRUP and FIRMA are read the same way where a box offers their names.

#include "app/core/Refusal.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace codes {

struct Table {
    const char* table;  // the program's own identifier, never user text
    QString tabCaption;
    QString nameLabel;
    QString emptyName;
    QString nameClash;
    QString deleteOne;  // the questions asked before deleting
    QString deleteAll;
};

const Table& departments();  // BOLUM
const Table& services();     // SERVIS
const Table& states();       // DURUM
const Table& duties();       // GOREV

struct Entry {
    int code;
    QString name;
};

// The code and name of every row of a code table (BOLUM, SERVIS, DURUM, GOREV, and
// GRUP and FIRMA), ordered by name, then code.
std::vector<Entry> entries(db::Connection& db, const char* table);
// The code of the first row with exactly this name; none when no row has it.
std::optional<int> codeOfName(db::Connection& db, const char* table, const QString& name);

// The rows ordered by name.
std::vector<Entry> list(db::Connection& db, const Table& t);

// A new row with the highest code + 1. Refused when the trimmed name is empty or a row
// has the name already.
Check add(db::Connection& db, const Table& t, const QString& name);
// Renames the row with this code. selectedName is its name as shown; keeping it is
// allowed, taking another row's name is refused.
Check rename(db::Connection& db, const Table& t, int code, const QString& selectedName, const QString& name);
// Deletes the rows of this name. Personnel rows that use the code keep it.
void removeNamed(db::Connection& db, const Table& t, const QString& name);
void removeAll(db::Connection& db, const Table& t);

}  // namespace codes
