#pragma once
// A failure reported by the database client or server, with the server's own message.

#include <QString>

#include <stdexcept>
#include <vector>

namespace db {

class DbError : public std::runtime_error {
public:
    // codes: the status vector's error codes (isc_...), first the main one; empty for
    // failures found by the data module itself.
    explicit DbError(const QString& message, std::vector<long> codes = {})
        : std::runtime_error(message.toStdString()), message_(message), codes_(std::move(codes)) {}

    const QString& message() const { return message_; }
    long code() const { return codes_.empty() ? 0 : codes_.front(); }
    bool hasCode(long c) const;
    // A unique key or unique index refused the row.
    bool isDuplicateKey() const;
    // Another transaction holds the row (a lock conflict, a wait that timed out, or a
    // concurrent update).
    bool isLockConflict() const;

private:
    QString message_;
    std::vector<long> codes_;
};

}  // namespace db
