#pragma once
// Internal: the Firebird client's OO API and the conversion of its failures into DbError.

#include "DbError.h"
#include "FbRef.h"

#include <firebird/Interface.h>

#include <QByteArray>

#include <utility>

namespace db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();

// The bytes of a parameter block built with an XPB builder.
inline QByteArray bufferOf(Firebird::ThrowStatusWrapper* st, Firebird::IXpbBuilder* b) {
    return QByteArray(reinterpret_cast<const char*>(b->getBuffer(st)), int(b->getBufferLength(st)));
}

// The embedded engines of every process that opens one database file must share a
// lock folder: engines with different folders (two user accounts, each with its own)
// would both open the file in the shared mode and overwrite each other's pages. A
// claim is a read lock on a byte of "<file>.lock" chosen by the lock folder; a lock
// on any other byte means another folder's engine holds the file. The claim lasts
// until the object goes; a place where the lock file cannot be made is not guarded.
class FileClaim {
public:
    // Throws DbError (cause HeldByAnotherEngine) when another lock folder's engine
    // holds the file.
    explicit FileClaim(const QString& databaseFile);
    ~FileClaim();
    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;

private:
    int fd_ = -1;
};

// Turns a Firebird exception into a DbError carrying the client's formatted message.
[[noreturn]] void rethrow(const Firebird::FbException& e, const QString& context = {});

// Runs f with a throwing status wrapper; failures leave as DbError.
template <class F> auto call(F&& f, const QString& context = {}) {
    Firebird::ThrowStatusWrapper status(master()->getStatus());
    try {
        if constexpr (std::is_void_v<decltype(f(&status))>) {
            f(&status);
            status.dispose();
        } else {
            auto r = f(&status);
            status.dispose();
            return r;
        }
    } catch (const Firebird::FbException& e) {
        status.dispose();
        rethrow(e, context);
    }
}

}  // namespace db::fb
