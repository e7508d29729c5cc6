#pragma once
// A failure reported by the database client or server, with the server's own message.

#include <QString>

#include <stdexcept>
#include <vector>

namespace db {

class DbError : public std::runtime_error {
public:
    // codes: the status vector's error codes (isc_...), first the main one; empty for
    // failures found by the data module itself. osError: the operating system's error
    // number the client reported (errno), 0 when none.
    explicit DbError(const QString& message, std::vector<long> codes = {}, int osError = 0)
        : std::runtime_error(message.toStdString()), message_(message), codes_(std::move(codes)), osError_(osError) {}

    const QString& message() const { return message_; }
    long code() const { return codes_.empty() ? 0 : codes_.front(); }
    bool hasCode(long c) const;
    // A unique key or unique index refused the row.
    bool isDuplicateKey() const;
    // Another transaction holds the row (a lock conflict, a wait that timed out, or a
    // concurrent update).
    bool isLockConflict() const;
    int osError() const { return osError_; }

    // Why a database could not be opened or created, for a sentence that says what to do.
    enum class Cause {
        Other,
        HeldByAnotherEngine,  // another engine (a server, another program's engine) holds the file
        NotADatabase,         // the file is not a Firebird database (or is cut short)
        OtherVersion,         // a database of another Firebird version (on-disk structure)
        NoWriteAccess,        // the file or its folder is read-only for this user
    };
    Cause cause() const;

private:
    QString message_;
    std::vector<long> codes_;
    int osError_ = 0;
};

}  // namespace db
