/*
 * Gives out the shared connection, or throws without one, and adds the current user's name to
 * permission and log calls.
 */
#include "Session.h"

#include "ActivityLog.h"
#include "Users.h"

db::Connection& Session::db() const {
    if (!db_) throw db::DbError(QStringLiteral("Veri tabanına bağlı değil"));
    return *db_;
}

// Throws without a connection even for ADMIN, as db() is evaluated first.
bool Session::allowed(const QString& key) const { return Users::allowed(db(), user_, key); }

bool Session::log(int code, const QString& message, QString* error) const {
    return ActivityLog::write(home_, user_, code, message, error);
}
