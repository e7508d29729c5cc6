#pragma once
// A database transaction that rolls back when it ends without a commit.

#include "FbRef.h"

namespace Firebird {
class IAttachment;
class ITransaction;
}  // namespace Firebird

namespace db {

class Transaction {
public:
    enum Mode { ReadWrite, ReadOnly };

    // A read-write transaction waits for a row another workstation has locked at
    // most lockWaitSeconds (0: not at all) before the statement fails.
    Transaction(Firebird::IAttachment* att, Mode mode, int lockWaitSeconds = kDefaultLockWait);
    static constexpr int kDefaultLockWait = 10;
    ~Transaction();
    Transaction(Transaction&& o) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;

    void commit();
    void rollback();
    // Commits the work so far and goes on in the same transaction context.
    void commitRetaining();
    bool active() const { return bool(tr_); }
    Firebird::ITransaction* handle() const;

private:
    fb::Ref<Firebird::ITransaction> tr_;
};

}  // namespace db
