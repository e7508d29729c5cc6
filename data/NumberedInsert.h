#pragma once
// Row numbers taken as "highest + 1" at the moment of insertion. The unique index on
// the number refuses a number another workstation took at the same moment; the
// insert is then tried again with a number read anew.

#include "Connection.h"

#include <optional>

namespace db {

// insert(number) runs the insert. next holds the number to use (read when empty)
// and is moved on after a successful insert. Returns the number used.
template <class Insert>
int insertNumbered(db::Connection& db, db::Transaction& tr, const char* table, std::optional<int>& next, Insert insert) {
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        if (!next) next = db.nextCode(tr, table, "SIRA");
        try {
            insert(*next);
            return (*next)++;
        } catch (const db::DbError& e) {
            next.reset();
            if (!e.isDuplicateKey() || attempt == kAttempts) throw;
        }
    }
}

}  // namespace db
