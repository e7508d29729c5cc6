#pragma once
// The code tables a person refers to: the boxes show their names (AD), the record
// keeps their codes (KOD).

#include "definitions/CodeTables.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace personnel {

struct CodeTable {
    const char* table;  // the program's own identifier, never user text
};

namespace codetables {
const CodeTable& groups();       // GRUP
const CodeTable& services();     // SERVIS
const CodeTable& companies();    // FIRMA
const CodeTable& departments();  // BOLUM
const CodeTable& states();       // DURUM
const CodeTable& duties();       // GOREV
}  // namespace codetables

using CodeEntry = codes::Entry;

// The rows in Turkish alphabetical order of their names.
std::vector<CodeEntry> entries(db::Connection& db, const CodeTable& t);
// The code of the first row with exactly this name; none when no row has it.
std::optional<int> codeOfName(db::Connection& db, const CodeTable& t, const QString& name);

}  // namespace personnel
