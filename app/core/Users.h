#pragma once
// Users of the program: the login check and the permission check.

#include "data/Connection.h"

#include <QString>
#include <QStringList>

namespace Users {

// The login name that has every right (compared case-sensitively).
inline const QString kAdmin = QStringLiteral("ADMIN");

// The permission columns of KULLANICI.
const QStringList& permissionKeys();

// The longest login name (KULLANICI.KAD) and password.
constexpr int kNameLength = 10;
constexpr int kPasswordLength = 128;
// The shortest password of a new database's ADMIN and of a password set for a user.
constexpr int kPasswordMinimum = 8;

// Why a name cannot be a login name, or "" when it can: it must be 1 to 10
// characters without blanks at either end, and map one-to-one to its activity-log
// file name (no path separators, no characters a file name drops, no leading dot,
// every character in the log file's code page).
QString loginNameProblem(const QString& name);

// The KULLANICI row of exactly this name exists and the password matches its hash.
bool checkLogin(db::Connection& db, const QString& user, const QString& password);

// ADMIN is always allowed; anyone else when the user's column is -1. The table is
// read on every call, so a changed right takes effect at once. key must be one of
// permissionKeys().
bool allowed(db::Connection& db, const QString& user, const QString& key);

inline const QString kRefusalTitle = QStringLiteral("Yetki Kısıtlaması");
inline const QString kRefusalText = QStringLiteral(
    "Bu bölüm ile ilgili işlem yapmanız için yetkiniz yok. Lütfen daha fazla bilgi için sistem yöneticiniz ile görüşünüz.");

}  // namespace Users
