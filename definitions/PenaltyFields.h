#pragma once
// The one GCEZA row: which payroll fields the monthly computation deducts the
// penalties and the absence from, and which field collects the period's absence and
// penalty minutes. Every value is a BORDRO code, 0 for none.

#include <array>

namespace db {
class Connection;
class Transaction;
}  // namespace db

namespace penaltyfields {

struct Fields {
    std::array<int, 3> deductFrom{};  // KESAL1..KESAL3, "Cezanın Kesileceği Alan 1".."3"
    int absenceFrom = 0;              // DEVKESAL, "Devamsızlığın Kesileceği Alan"
    int collectInto = 0;              // EKAL, "Cezaların Ekleneceği Alan"
};

// The stored row; zeros when there is none.
Fields read(db::Connection& db, db::Transaction& tr);
Fields read(db::Connection& db);
// Replaces the row with these fields, in one transaction: exactly one row remains.
void save(db::Connection& db, const Fields& f);

}  // namespace penaltyfields
