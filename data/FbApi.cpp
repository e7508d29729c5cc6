#include "FbApi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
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

DbError::Cause DbError::cause() const {
    // "Database already opened with engine instance, incompatible with current"
    if (hasCode(isc_already_opened)) return Cause::HeldByAnotherEngine;
    if (hasCode(isc_wrong_ods)) return Cause::OtherVersion;
    // "file ... is not a valid database"; a shorter file fails on reading its first page
    // ("I/O error during read ... File size is less than expected").
    if (hasCode(isc_bad_db_format)) return Cause::NotADatabase;
    if (hasCode(isc_io_error) && hasCode(isc_random) && osError_ == 0) return Cause::NotADatabase;
    if (hasCode(isc_read_only_database)) return Cause::NoWriteAccess;
    const bool refusedFile = hasCode(isc_io_create_err) || hasCode(isc_io_open_err) || hasCode(isc_io_write_err) ||
                             hasCode(isc_io_access_err);
    if (refusedFile && (osError_ == EACCES || osError_ == EROFS || osError_ == EPERM)) return Cause::NoWriteAccess;
    return Cause::Other;
}

namespace fb {

namespace {

// A folder of this user's own, created when missing. Refused (false) when it exists
// and belongs to someone else or is not a folder: another account could otherwise
// place a configuration there that our engine would load.
bool privateFolder(const QString& dir) {
    QDir().mkpath(dir);
    struct stat st {};
    if (lstat(QFile::encodeName(dir).constData(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
    return chmod(QFile::encodeName(dir).constData(), S_IRWXU) == 0;
}

// Writes the file only when its content differs, through a rename: a process that
// starts at the same moment sees the old or the new file, never half of one.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return true;
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size() && out.commit();
}

// The embedded engine's settings: our own firebird.conf first (the first value of
// a setting wins), then the installed one. Returns the root folder to give the
// engine, or an empty string when the installed engine cannot be found.
//
// ServerMode: the installed default (Super) opens a database file for one process
// only: the program, the command-line tool and the backup tools could not work on
// one file at once. In SuperClassic every process runs its own engine and the
// engines share the file through the lock folder, as Classic servers do.
QString prepareEngineRoot(const QString& base) {
    const QString system = QStringLiteral(TIRVELA_FIREBIRD_ROOT);
    if (!QFileInfo::exists(system + QStringLiteral("/intl/fbintl.conf"))) return {};
    const QString root = base + QStringLiteral("/engine");
    if (!privateFolder(root) || !privateFolder(root + QStringLiteral("/intl"))) return {};
    const QByteArray conf =
        "# Written by Tirvela for its embedded engine; rewritten when it differs.\n"
        "ServerMode = SuperClassic\n"
        "include " +
        QFile::encodeName(system) +
        "/firebird.conf\n"
        // The per-process page cache when the installed settings name none.
        "DefaultDbCachePages = 2048\n";
    if (!writeFile(root + QStringLiteral("/firebird.conf"), conf)) return {};
    // The character sets' module is loaded from the root folder itself (a link is refused).
    for (const char* name : {"intl/fbintl.conf", "intl/libfbintl.so"}) {
        QFile in(system + QLatin1Char('/') + QLatin1String(name));
        if (!in.open(QIODevice::ReadOnly) || !writeFile(root + QLatin1Char('/') + QLatin1String(name), in.readAll()))
            return {};
    }
    for (const char* name : {"plugins.conf", "databases.conf", "firebird.msg"}) {
        const QString link = root + QLatin1Char('/') + QLatin1String(name);
        const QString target = system + QLatin1Char('/') + QLatin1String(name);
        if (QFileInfo(link).symLinkTarget() != QFileInfo(target).absoluteFilePath()) {
            QFile::remove(link);
            QFile::link(target, link);
        }
    }
    return root;
}

// The embedded engine keeps its lock files in a folder that every process opening
// the same database must share. The system's folder (/tmp/firebird) belongs to the
// Firebird server's account once the server is installed, so ordinary users get a
// folder of their own. Engines with different lock folders never open one database
// at the same time: the second is refused by the engine. A FIREBIRD or FIREBIRD_LOCK
// set by the user is left as it is.
void prepareEngine() {
    const QString base = QDir::tempPath() + QStringLiteral("/tirvela-firebird-") + QString::number(getuid());
    if (!privateFolder(base)) return;
    if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK")) qputenv("FIREBIRD_LOCK", QFile::encodeName(base));
    if (!qEnvironmentVariableIsSet("FIREBIRD")) {
        const QString root = prepareEngineRoot(base);
        if (!root.isEmpty()) qputenv("FIREBIRD", QFile::encodeName(root));
    }
}

}  // namespace

FileClaim::FileClaim(const QString& databaseFile) {
    master();  // chooses the lock folder
    const QByteArray folder = qgetenv("FIREBIRD_LOCK");
    const QByteArray path = QFile::encodeName(databaseFile + QStringLiteral(".lock"));
    fd_ = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    // Bytes 1 .. 2^30 name the lock folders.
    constexpr off_t kRange = off_t(1) << 30;
    const off_t mine = 1 + off_t(qHash(folder, 0) % size_t(kRange - 1));
    struct flock own {};
    own.l_type = F_RDLCK;
    own.l_whence = SEEK_SET;
    own.l_start = mine;
    own.l_len = 1;
    if (fcntl(fd_, F_OFD_SETLKW, &own) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Another folder's claim is a lock on another byte. Two folders that claim at the
    // same moment may both see the other and both refuse: the safe side.
    for (const auto& [start, length] : {std::pair<off_t, off_t>{1, mine - 1}, {mine + 1, kRange - mine}}) {
        if (length <= 0) continue;
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = start;
        probe.l_len = length;
        if (fcntl(fd_, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) {
            ::close(fd_);
            fd_ = -1;
            throw DbError(
                QStringLiteral("Veri tabanı başka bir kullanıcı hesabının programınca açık: %1").arg(databaseFile),
                {isc_already_opened});
        }
    }
}

FileClaim::~FileClaim() {
    if (fd_ >= 0) ::close(fd_);
}

Firebird::IMaster* master() {
    static Firebird::IMaster* m = [] {
        prepareEngine();
        return Firebird::fb_get_master_interface();
    }();
    return m;
}

Firebird::IUtil* util() {
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

template <class T> void freeInterface(T* p) {
    if constexpr (std::is_base_of_v<Firebird::IDisposable, T>) p->dispose();
    else p->release();
}
template void freeInterface(Firebird::IAttachment*);
template void freeInterface(Firebird::IBlob*);
template void freeInterface(Firebird::IMessageMetadata*);
template void freeInterface(Firebird::IMetadataBuilder*);
template void freeInterface(Firebird::IProvider*);
template void freeInterface(Firebird::IResultSet*);
template void freeInterface(Firebird::IService*);
template void freeInterface(Firebird::IStatement*);
template void freeInterface(Firebird::ITransaction*);
template void freeInterface(Firebird::IXpbBuilder*);

void rethrow(const Firebird::FbException& e, const QString& context) {
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, e.getStatus());
    std::vector<long> codes;
    int osError = 0;
    // The status vector: isc_arg_gds, code, args..., isc_arg_end. Collect every gds code
    // and the operating system's error number.
    const intptr_t* v = e.getStatus()->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t kind = v[0];
        if (kind == isc_arg_gds) {
            codes.push_back(long(v[1]));
            // "no permission for read-write access to database ...": the engine could not
            // open the file for writing. Kept as the read-only database code, since the
            // same main code also refuses SQL rights on tables.
            if (v[1] == isc_no_priv && v[2] == isc_arg_string &&
                std::strcmp(reinterpret_cast<const char*>(v[3]), "read-write") == 0)
                codes.push_back(isc_read_only_database);
        }
        if (kind == isc_arg_unix && osError == 0) osError = int(v[1]);
        v += (kind == isc_arg_cstring) ? 3 : 2;
    }
    QString message = QString::fromUtf8(buf).trimmed();
    if (!context.isEmpty()) message = context + QStringLiteral(": ") + message;
    throw DbError(message, std::move(codes), osError);
}

}  // namespace fb
}  // namespace db
