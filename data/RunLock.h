#pragma once
// A lock that one run of a kind holds while it works (the import, a daily or monthly
// computation), so that two programs or workstations never run it at the same time.
// It is a row lock held by a transaction of its own: it ends with the run, and with
// the process if that dies, so nothing is ever left locked.

#include "Connection.h"

#include <functional>
#include <optional>

namespace db {

class RunLock {
public:
    // Takes the lock called name (a name of the program's own). When another run
    // holds it, calls waiting() once and waits for it at most waitSeconds (0: not at
    // all). Empty when the other run still holds it then.
    static std::optional<RunLock> take(Connection& db, const QString& name, int waitSeconds,
                                       const std::function<void()>& waiting = {});

    RunLock(RunLock&&) = default;
    ~RunLock() = default;  // the transaction rolls back: the lock is released

private:
    explicit RunLock(Transaction tr) : tr_(std::move(tr)) {}
    Transaction tr_;
};

}  // namespace db
