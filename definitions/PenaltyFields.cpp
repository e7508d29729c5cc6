/*
 * Reads and replaces the single GCEZA row through one column mapping; without a row both reads
 * give zeros, and saving deletes and inserts under one commit.
 */
#include "PenaltyFields.h"

#include "Columns.h"

namespace penaltyfields {

namespace {

// Members count from 0 and columns from 1, so deduct(0) is KESAL1. The lambdas capture i by value
// because they outlive this call inside the static mapping.
records::Column<Fields> deduct(size_t i) {
    return {QStringLiteral("KESAL") + QString::number(i + 1),
            [i](const Fields& f) { return db::Value(f.deductFrom[i]); },
            [i](Fields& f, const db::Value& v) { f.deductFrom[i] = v.toInt(); }};
}

const records::Columns<Fields>& columns() {
    using namespace records;
    static const Columns<Fields> c(QStringLiteral("GCEZA"),
                                   {deduct(0), deduct(1), deduct(2), integer("DEVKESAL", &Fields::absenceFrom),
                                    integer("EKAL", &Fields::collectInto)});
    return c;
}

}  // namespace

Fields read(db::Connection& db, db::Transaction& tr) { return columns().readOne(db, tr, {}).value_or(Fields{}); }

Fields read(db::Connection& db) { return columns().readOne(db, {}).value_or(Fields{}); }

void save(db::Connection& db, const Fields& f) {
    db::Transaction tr = db.begin();
    // Having no where clause, this also clears surplus rows, and the insert works whether or not a
    // row existed.
    db.statement(QStringLiteral("delete from GCEZA")).execute(tr);
    columns().insertRow(db, tr, f);
    tr.commit();
}

}  // namespace penaltyfields
