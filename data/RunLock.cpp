#include "RunLock.h"

namespace db {

namespace {

// The row exists once; a second workstation inserting it meanwhile is refused by the
// key. A row that exists is not touched: another run may hold it.
void ensureRow(Connection& db, const QString& name) {
    if (db.selectOne(QStringLiteral("select 1 from CALISMAKILIDI where AD = ?"), {name})) return;
    try {
        Transaction tr = db.begin(Transaction::ReadWrite, 0);
        db.statement(QStringLiteral("insert into CALISMAKILIDI (AD) values (?)")).execute(tr, {name});
        tr.commit();
    } catch (const DbError& e) {
        if (!e.isDuplicateKey() && !e.isLockConflict()) throw;
    }
}

// Updating the row locks it until the transaction ends.
bool lockRow(Connection& db, Transaction& tr, const QString& name) {
    try {
        db.statement(QStringLiteral("update CALISMAKILIDI set AD = AD where AD = ?")).execute(tr, {name});
        return true;
    } catch (const DbError& e) {
        if (e.isLockConflict()) return false;
        throw;
    }
}

}  // namespace

std::optional<RunLock> RunLock::take(Connection& db, const QString& name, int waitSeconds,
                                     const std::function<void()>& waiting) {
    ensureRow(db, name);
    {
        Transaction tr = db.begin(Transaction::ReadWrite, 0);
        if (lockRow(db, tr, name)) return RunLock(std::move(tr));
    }
    if (waitSeconds <= 0) return std::nullopt;
    if (waiting) waiting();
    Transaction tr = db.begin(Transaction::ReadWrite, waitSeconds);
    if (lockRow(db, tr, name)) return RunLock(std::move(tr));
    return std::nullopt;
}

}  // namespace db
