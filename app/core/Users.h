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

// The KULLANICI row of this name exists and the password matches its hash.
bool checkLogin(db::Connection& db, const QString& user, const QString& password);

// ADMIN is always allowed; anyone else when the user's column is -1. The table is
// read on every call, so a changed right takes effect at once. key must be one of
// permissionKeys().
bool allowed(db::Connection& db, const QString& user, const QString& key);

inline const QString kRefusalTitle = QStringLiteral("Yetki Kısıtlaması");
inline const QString kRefusalText = QStringLiteral(
    "Bu bölüm ile ilgili işlem yapmanız için yetkiniz yok. Lütfen daha fazla bilgi için sistem yöneticiniz ile görüşünüz.");

}  // namespace Users
