#pragma once
// Row numbers taken as "highest + 1" at the moment of insertion. The unique index on
// the number refuses a number another workstation took at the same moment; the
// insert is then tried again with a number read anew.

#include "Connection.h"

#include <optional>

namespace db {

// insert(number) runs the insert. next holds the number to use (read when empty)
// and is moved on after a successful insert. Returns the number used.
// GCC 12 takes the optional's value for uninitialized when the insert is inlined (a
// false positive), hence the local pragma.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <class Insert> int insertNumbered(db::Connection& db, db::Transaction& tr, const char* table,
                                           std::optional<int>& next, Insert insert) {
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        const int number = next ? *next : db.nextCode(tr, table, "SIRA");
        try {
            insert(number);
            next = number + 1;
            return number;
        } catch (const db::DbError& e) {
            next.reset();
            if (!e.isDuplicateKey() || attempt == kAttempts) throw;
        }
    }
}
#pragma GCC diagnostic pop

}  // namespace db
