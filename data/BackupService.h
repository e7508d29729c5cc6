#pragma once
// Backup and restore through Firebird's services: the engine of this process for a
// local database, or the service manager of a Firebird server reached over TCP/IP.
// Both calls return only when the service has ended, so a backup is never cut off
// by the program ending; a failure leaves as DbError with the server's message. A
// run counts as done only when the service's report ends as a complete one and
// names no error ("Backup incomplete" for a cut-off backup file).
//
// Files are never left half-written under their own name: a backup is written
// beside its file and renamed over it when complete; a restore goes to a new file
// beside the database, which takes the database's name only after a complete
// restore (with replace over the old one, in one rename). A server on another
// machine writes on its own disks, where nothing can be renamed from here: its
// backup is written under its name, and its restore first goes to a trial file that
// is dropped before the database is restored. The engine of this process never
// prompts on the terminal.

#include "DbError.h"

#include <QString>

#include <functional>
#include <memory>

namespace db {

class Connection;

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
    // The new database's page size in bytes (1024 ... 16384); 0: the backup's own.
    int pageSize = 0;
    // The database's page buffers; 0 sends none, so the server's default is used.
    int pageBuffers = 0;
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
    std::unique_ptr<Connection> connect(const QString& database) const;
    // Another attachment holds the database: replacing it would lose its work.
    void refuseWhenInUse(const QString& database) const;

    ServiceTarget target_;
};

}  // namespace db
