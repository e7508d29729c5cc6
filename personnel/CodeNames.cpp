/*
 * Ties each kind of code to its table name and forwards both lookups to the codes functions,
 * adding nothing but that name.
 */
#include "CodeNames.h"

#include "definitions/CodeTables.h"

namespace personnel {

namespace codetables {
// The static is built on the first call and lives until the program ends, so callers may keep the
// reference. The other tables work the same way.
const CodeTable& groups() {
    static const CodeTable t{"GRUP"};
    return t;
}
const CodeTable& services() {
    static const CodeTable t{"SERVIS"};
    return t;
}
const CodeTable& companies() {
    static const CodeTable t{"FIRMA"};
    return t;
}
const CodeTable& departments() {
    static const CodeTable t{"BOLUM"};
    return t;
}
const CodeTable& states() {
    static const CodeTable t{"DURUM"};
    return t;
}
const CodeTable& duties() {
    static const CodeTable t{"GOREV"};
    return t;
}
}  // namespace codetables

std::vector<CodeEntry> entries(db::Connection& db, const CodeTable& t) { return codes::entries(db, t.table); }

std::optional<int> codeOfName(db::Connection& db, const CodeTable& t, const QString& name) {
    return codes::codeOfName(db, t.table, name);
}

}  // namespace personnel
