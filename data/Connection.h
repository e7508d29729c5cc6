#pragma once
// The connection to the database: the embedded engine for a plain file path, a
// Firebird server for "host:path", "host/port:path" or "inet://host[:port]/path".

#include "DbError.h"
#include "FbRef.h"
#include "Statement.h"
#include "Transaction.h"
#include "Value.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace Firebird {
class IAttachment;
}
namespace db::fb {
class FileClaim;
}

namespace db {

struct ConnectionParams {
    ConnectionParams() = default;
    // Implicit: a path alone names an embedded database opened without a password.
    ConnectionParams(QString path, QString user = QStringLiteral("SYSDBA"), QString password = {})
        : path(std::move(path)), user(std::move(user)), password(std::move(password)) {}
    QString path;  // the connection string
    QString user = QStringLiteral("SYSDBA");
    QString password;  // empty: none (the embedded engine needs none)
};

// A plain path (embedded) or a server address: decided from the connection string.
bool isRemote(const QString& connectionString);

class Connection {
public:
    // Opens an existing database. A missing local file or an unreachable server
    // gives a DbError that names the connection string.
    static std::unique_ptr<Connection> open(const ConnectionParams& params);
    // Creates a new, empty database (dialect 1, page size 8192, WIN1254) and opens it.
    // Refuses when a local file of that name exists.
    static std::unique_ptr<Connection> create(const ConnectionParams& params);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& connectionString() const { return params_.path; }
    // Another attachment to the same database with the same credentials, e.g. for a
    // reader in a thread of its own (a connection serves one thread at a time).
    std::unique_ptr<Connection> openAnother() const { return open(params_); }
    QString serverVersion();

    Transaction begin(Transaction::Mode mode = Transaction::ReadWrite,
                      int lockWaitSeconds = Transaction::kDefaultLockWait);

    // A prepared statement kept for reuse: the same text gives the same statement.
    Statement& statement(const QString& sql);
    // Forgets the prepared statements; called after the schema changes.
    void clearStatements();

    // One data-changing statement in a transaction of its own, committed at once.
    void execute(const QString& sql, const Params& params = {});
    // The same, returning the number of rows changed.
    long executeCounted(const QString& sql, const Params& params = {});
    // Reads in a transaction of its own.
    std::vector<Row> select(const QString& sql, const Params& params = {});
    std::optional<Row> selectOne(const QString& sql, const Params& params = {});
    // "Highest code + 1": the highest value of an integer column, + 1; 1 in an empty table.
    // table and column are identifiers of the program's own, never user text.
    int nextCode(const char* table, const char* column = "KOD");
    int nextCode(Transaction& tr, const char* table, const char* column = "KOD");

    Firebird::IAttachment* handle() const { return att_.get(); }
    void drop();  // deletes the database; the connection is closed afterwards

private:
    Connection(ConnectionParams params, Firebird::IAttachment* att, std::unique_ptr<fb::FileClaim> claim);
    ConnectionParams params_;
    std::unique_ptr<fb::FileClaim> claim_;  // embedded: the file kept for this lock folder's engines
    fb::Ref<Firebird::IAttachment> att_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
};

}  // namespace db
