#include "FbApi.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <unistd.h>

namespace db {

bool DbError::hasCode(long c) const {
    for (long x : codes_)
        if (x == c) return true;
    return false;
}

bool DbError::isDuplicateKey() const { return hasCode(isc_unique_key_violation) || hasCode(isc_no_dup); }
bool DbError::isLockConflict() const {
    return hasCode(isc_lock_conflict) || hasCode(isc_deadlock) || hasCode(isc_update_conflict) ||
           hasCode(isc_lock_timeout);
}

namespace fb {

namespace {

// The embedded engine keeps its lock files in a folder that every process opening
// the same database must share. The system's folder (/tmp/firebird) belongs to the
// Firebird server's account once the server is installed, so ordinary users get a
// folder of their own. Two engines with different lock folders never open one
// database at the same time: the second is refused by the engine.
void chooseLockFolder() {
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK")) return;
    const QString dir = QDir::tempPath() + QStringLiteral("/tirvela-firebird-") + QString::number(getuid());
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(dir));
}

}  // namespace

Firebird::IMaster* master() {
    static Firebird::IMaster* m = [] {
        chooseLockFolder();
        return Firebird::fb_get_master_interface();
    }();
    return m;
}

Firebird::IUtil* util() {
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

void rethrow(const Firebird::FbException& e, const QString& context) {
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, e.getStatus());
    std::vector<long> codes;
    // The status vector: isc_arg_gds, code, args..., isc_arg_end. Collect every gds code.
    const intptr_t* v = e.getStatus()->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t kind = v[0];
        if (kind == isc_arg_gds) codes.push_back(long(v[1]));
        v += (kind == isc_arg_cstring) ? 3 : 2;
    }
    QString message = QString::fromUtf8(buf).trimmed();
    if (!context.isEmpty()) message = context + QStringLiteral(": ") + message;
    throw DbError(message, std::move(codes));
}

}  // namespace fb
}  // namespace db
