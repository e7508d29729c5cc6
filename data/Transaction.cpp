#include "Transaction.h"

#include "FbApi.h"

#include <QtGlobal>

#include <algorithm>

using namespace Firebird;

namespace db {

namespace {
const unsigned char kReadOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
}  // namespace

// Read committed with record versions; a row locked by another workstation is waited
// for at most lockWaitSeconds, then the statement fails with the server's message.
Transaction::Transaction(IAttachment* att, Mode mode, int lockWaitSeconds) {
    // The wait is a four-byte little-endian number: a one-byte one above 127 would
    // read as negative.
    const quint32 wait = quint32(std::clamp(lockWaitSeconds, 0, 24 * 60 * 60));
    const unsigned char readWrite[] = {isc_tpb_version3,
                                       isc_tpb_write,
                                       isc_tpb_read_committed,
                                       isc_tpb_rec_version,
                                       isc_tpb_wait,
                                       isc_tpb_lock_timeout,
                                       4,
                                       static_cast<unsigned char>(wait & 0xFF),
                                       static_cast<unsigned char>((wait >> 8) & 0xFF),
                                       static_cast<unsigned char>((wait >> 16) & 0xFF),
                                       static_cast<unsigned char>((wait >> 24) & 0xFF)};
    const unsigned char readWriteNoWait[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                             isc_tpb_rec_version, isc_tpb_nowait};
    tr_.reset(fb::call([&](ThrowStatusWrapper* st) {
        if (mode == ReadOnly) return att->startTransaction(st, sizeof kReadOnly, kReadOnly);
        if (wait == 0) return att->startTransaction(st, sizeof readWriteNoWait, readWriteNoWait);
        return att->startTransaction(st, sizeof readWrite, readWrite);
    }));
}

Transaction::Transaction(Transaction&& o) noexcept = default;

Transaction::~Transaction() {
    if (!tr_) return;
    try {
        rollback();
    } catch (const DbError&) {
        // The attachment is gone; the reference frees the interface.
    }
}

ITransaction* Transaction::handle() const {
    if (!tr_) throw DbError(QStringLiteral("İşlem (transaction) kapalı"));
    return tr_.get();
}

void Transaction::commit() {
    fb::call([&](ThrowStatusWrapper* st) { handle()->commit(st); });
    tr_.freed();
}

void Transaction::commitRetaining() {
    fb::call([&](ThrowStatusWrapper* st) { handle()->commitRetaining(st); });
}

// Ends the transaction whether or not the rollback succeeds: after a failed one (a
// lost server) the interface is freed and the transaction is closed all the same.
void Transaction::rollback() {
    fb::Ref<ITransaction> t = std::move(tr_);
    if (!t) handle();  // refuses a closed transaction
    fb::call([&](ThrowStatusWrapper* st) { t->rollback(st); });
    t.freed();
}

}  // namespace db
