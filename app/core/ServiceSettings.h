#pragma once
// The database services (backup and restore) the settings name, shared by the
// backup on exit, the backup and restore tools and the command line: the engine
// of this process for a local database, or the service manager of the server in
// Database/Server over TCP/IP. The account is the database account of
// DatabaseAccess (no password in Settings.ini).

#include "Home.h"
#include "data/BackupService.h"

#include <optional>

namespace serviceSettings {

// ServiceStatus 0: this process's engine; any other value: the server. Without
// the key, serverStatusDefault decides; when that is nullopt too, the connection
// string does (a local file is served by this process's engine). Named pipe and
// SPX exist only on Windows servers: DbError says so.
db::ServiceTarget target(const Home& home, std::optional<int> serverStatusDefault = std::nullopt);
// The database to back up: Database/Folder, else the connection string's file.
QString databaseToBackUp(const Home& home);

}  // namespace serviceSettings
