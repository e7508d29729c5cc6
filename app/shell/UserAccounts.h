#pragma once
// The rows of KULLANICI as the user window edits them. Passwords go in only as
// their salted hash and never come out.

#include "data/Connection.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace UserAccounts {

struct Account {
    QString name;       // KAD, the login name
    QString firstName;  // USERNAME
    QString surname;    // USERSURNAME
    std::map<QString, bool> rights;  // by permission column (Users::permissionKeys()); missing = not allowed

    bool right(const QString& key) const;
};

// Every user, by name, when the current user is ADMIN; otherwise only the current user's own row.
std::vector<Account> visibleTo(db::Connection& db, const QString& currentUser);
std::optional<Account> find(db::Connection& db, const QString& name);
// A user other than `except` already has this name.
bool nameTaken(db::Connection& db, const QString& name, const QString& except = {});

void add(db::Connection& db, const Account& account, const QString& password);
// Rewrites the row found by its current name: name, password, names, and the rights
// only when withRights (a user who is not ADMIN never changes rights).
void change(db::Connection& db, const QString& currentName, const Account& account, const QString& password,
            bool withRights);
void remove(db::Connection& db, const QString& name);

}  // namespace UserAccounts
