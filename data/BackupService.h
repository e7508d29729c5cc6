#pragma once
// Backup and restore through Firebird's services: the engine of this process for a
// local database, or the service manager of a Firebird server reached over TCP/IP.
// Both calls return only when the service has ended, so a backup is never cut off
// by the program ending; a failure leaves as DbError with the server's message.

#include "DbError.h"

#include <QString>

#include <functional>

namespace db {

struct ServiceTarget {
    // Empty: the embedded engine of this process. Otherwise the server as
    // "host" or "host/port"; the database and backup file names are then the
    // server's own.
    QString server;
    QString user = QStringLiteral("SYSDBA");
    QString password;  // empty: none (the embedded engine needs none)
};

struct BackupOptions {
    bool skipGarbageCollection = false;
};

struct RestoreOptions {
    // Overwrite an existing database file; otherwise an existing file is refused.
    bool replace = false;
};

class BackupService {
public:
    // Receives the service's report lines as they come (the verbose output).
    using Progress = std::function<void(const QString& line)>;

    explicit BackupService(ServiceTarget target) : target_(std::move(target)) {}

    void backup(const QString& database, const QString& backupFile, const BackupOptions& options = {},
                const Progress& progress = {}) const;
    void restore(const QString& backupFile, const QString& database, const RestoreOptions& options = {},
                 const Progress& progress = {}) const;

private:
    ServiceTarget target_;
};

}  // namespace db
