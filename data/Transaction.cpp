#include "Transaction.h"

#include "FbApi.h"

using namespace Firebird;

namespace db {

namespace {
// Read committed with record versions; a row locked by another workstation is
// waited for at most ten seconds, then the statement fails with the server's message.
const unsigned char kReadWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                    isc_tpb_rec_version, isc_tpb_wait, isc_tpb_lock_timeout, 1, 10};
const unsigned char kReadOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
}  // namespace

Transaction::Transaction(IAttachment* att, Mode mode) {
    tr_ = fb::call([&](ThrowStatusWrapper* st) {
        return mode == ReadOnly ? att->startTransaction(st, sizeof kReadOnly, kReadOnly)
                                : att->startTransaction(st, sizeof kReadWrite, kReadWrite);
    });
}

Transaction::Transaction(Transaction&& o) noexcept : tr_(o.tr_) { o.tr_ = nullptr; }

Transaction::~Transaction() {
    if (!tr_) return;
    try {
        rollback();
    } catch (const DbError&) {
        if (tr_) tr_->release();
        tr_ = nullptr;
    }
}

ITransaction* Transaction::handle() const {
    if (!tr_) throw DbError(QStringLiteral("İşlem (transaction) kapalı"));
    return tr_;
}

void Transaction::commit() {
    fb::call([&](ThrowStatusWrapper* st) { handle()->commit(st); });
    tr_ = nullptr;
}

void Transaction::commitRetaining() {
    fb::call([&](ThrowStatusWrapper* st) { handle()->commitRetaining(st); });
}

void Transaction::rollback() {
    ITransaction* t = handle();
    tr_ = nullptr;
    fb::call([&](ThrowStatusWrapper* st) { t->rollback(st); });
}

}  // namespace db
