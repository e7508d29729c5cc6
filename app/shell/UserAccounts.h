#pragma once
// The rows of KULLANICI as the user window edits them. Passwords go in only as
// their salted hash and never come out.

#include "app/core/Refusal.h"
#include "data/Connection.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace UserAccounts {

struct Account {
    QString name;                    // KAD, the login name
    QString firstName;               // USERNAME
    QString surname;                 // USERSURNAME
    std::map<QString, bool> rights;  // by permission column (Users::permissionKeys()); missing = not allowed

    bool right(const QString& key) const;
};

// Every user, by name, when the current user is ADMIN; otherwise only the current user's own row.
std::vector<Account> visibleTo(db::Connection& db, const QString& currentUser);
std::optional<Account> find(db::Connection& db, const QString& name);
// A user other than `except` already has this name.
bool nameTaken(db::Connection& db, const QString& name, const QString& except = {});

// The longest password (the column holds its hash) and the shortest one set in the
// users window.
inline constexpr int kMaxPasswordLength = 128;
inline constexpr int kMinPasswordLength = 8;

// The boxes a refusal of the users window is about.
enum Field { NoField, Name, Password };

void add(db::Connection& db, const Account& account, const QString& password);
// Rewrites the row found by its current name: name, password (unless empty: the
// stored one stays), names, and the rights only when withRights (a user who is not
// ADMIN never changes rights).
void change(db::Connection& db, const QString& currentName, const Account& account, const QString& password,
            bool withRights);
void remove(db::Connection& db, const QString& name);

// The users window's steps: the checks in the window's order, then the write. A name
// is taken trimmed; a password is compared with its confirmation trimmed.
Check addChecked(db::Connection& db, const Account& account, const QString& password, const QString& confirm);
// A password and confirmation both left empty keep the stored password, so that
// rights and names change without a new one. byAdmin: the rights change too.
Check changeChecked(db::Connection& db, const QString& currentName, const Account& account, const QString& password,
                    const QString& confirm, bool byAdmin);
// ADMIN is never deleted.
Check checkRemove(const QString& name);

}  // namespace UserAccounts
