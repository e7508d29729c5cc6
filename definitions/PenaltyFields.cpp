#include "PenaltyFields.h"

#include "data/Connection.h"

namespace penaltyfields {

Fields read(db::Connection& db) {
    Fields f;
    if (const auto r = db.selectOne(QStringLiteral("select first 1 KESAL1, KESAL2, KESAL3, DEVKESAL, EKAL from GCEZA"))) {
        f.deductFrom = {r->integer("KESAL1"), r->integer("KESAL2"), r->integer("KESAL3")};
        f.absenceFrom = r->integer("DEVKESAL");
        f.collectInto = r->integer("EKAL");
    }
    return f;
}

void save(db::Connection& db, const Fields& f) {
    db::Transaction tr = db.begin();
    db.statement(QStringLiteral("delete from GCEZA")).execute(tr);
    db.statement(QStringLiteral("insert into GCEZA (KESAL1, KESAL2, KESAL3, DEVKESAL, EKAL) values (?, ?, ?, ?, ?)"))
        .execute(tr, {f.deductFrom[0], f.deductFrom[1], f.deductFrom[2], f.absenceFrom, f.collectInto});
    tr.commit();
}

}  // namespace penaltyfields
