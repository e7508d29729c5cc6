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
#include <optional>

namespace DatabaseAccess {

// A database that was reached but cannot be used as it is: a file that is no
// database, one held by another engine, one without write permission. The message
// says in Turkish what is wrong and what to do, then gives the client's text.
class Unusable : public db::DbError {
public:
    using db::DbError::DbError;
};
// The error as Unusable when it is one of those, otherwise nullopt.
std::optional<Unusable> explained(const db::DbError& e);

db::ConnectionParams connectionParams(const Home& home);
// The same for a connection string not saved in the settings yet.
db::ConnectionParams connectionParams(const Home& home, const QString& path);
// Throws db::DbError (naming the path) when the database cannot be reached, and
// Unusable when it was reached but cannot be used.
std::unique_ptr<db::Connection> open(const Home& home);

// Creates the database of the settings with every table, the delivered rows and the
// user ADMIN with the given password (at most Users::kPasswordLength characters;
// the places where a person chooses it ask for Users::kPasswordMinimum at least).
// An existing database is refused unless replace.
void create(const Home& home, const QString& adminPassword, bool replace);
// True when the settings name a local database file that does not exist yet.
bool localDatabaseMissing(const Home& home);

}  // namespace DatabaseAccess
