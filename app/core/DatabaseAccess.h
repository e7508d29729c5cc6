#pragma once
// Opening and creating the database named in Data\Settings.ini.
//
// The database account is Database/User (default sysdba). Its password is never
// kept in Settings.ini: it comes from the environment variable ISC_PASSWORD, or
// from the file Data/Database.pwd, which must be readable by its owner alone.
// The embedded engine (a plain file path) needs no password.

#include "Home.h"
#include "data/Connection.h"

#include <memory>

namespace DatabaseAccess {

db::ConnectionParams connectionParams(const Home& home);
// The same for a connection string not saved in the settings yet.
db::ConnectionParams connectionParams(const Home& home, const QString& path);
// Throws db::DbError (naming the path) when the database cannot be reached.
std::unique_ptr<db::Connection> open(const Home& home);

// Creates the database of the settings with every table, the delivered rows and the
// user ADMIN with the given password. An existing database is refused unless replace.
void create(const Home& home, const QString& adminPassword, bool replace);
// True when the settings name a local database file that does not exist yet.
bool localDatabaseMissing(const Home& home);

}  // namespace DatabaseAccess
