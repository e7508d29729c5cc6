#include "BackupService.h"

#include "Connection.h"
#include "FbApi.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace Firebird;

namespace db {

namespace {

QByteArray bufferOf(ThrowStatusWrapper* st, IXpbBuilder* b) {
    return QByteArray(reinterpret_cast<const char*>(b->getBuffer(st)), int(b->getBufferLength(st)));
}

// The threads of this process, by their ids.
QStringList threadsOfProcess() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// A service manager attachment, detached when it goes out of scope.
//
// The engine of this process runs a service in a thread of its own. That thread
// reports the end, lets the detach go on, and only then puts itself on the list of
// threads the engine's shutdown joins. A process that ends in that moment (the
// command-line tool right after a restore) unloads the engine at exit while the
// thread still runs its last instructions: the process dies of SIGSEGV in code that
// is no longer mapped. So the threads that the start created are waited for after
// the detach, before anything can shut the engine down.
class ServiceManager {
public:
    explicit ServiceManager(const ServiceTarget& t) : embedded_(t.server.trimmed().isEmpty()) {
        const bool embedded = embedded_;
        const QByteArray name = embedded ? QByteArrayLiteral("service_mgr")
                                         : (t.server.trimmed() + QStringLiteral(":service_mgr")).toUtf8();
        const QByteArray spb = fb::call([&](ThrowStatusWrapper* st) {
            IXpbBuilder* b = fb::util()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
            b->insertString(st, isc_spb_user_name, t.user.toUtf8().constData());
            if (!t.password.isEmpty()) b->insertString(st, isc_spb_password, t.password.toUtf8().constData());
            // A local database is served by the engine inside this process, never by a server.
            b->insertString(st, isc_spb_config, embedded ? "Providers=Engine12" : "Providers=Remote");
            const QByteArray out = bufferOf(st, b);
            b->dispose();
            return out;
        });
        svc_ = fb::call(
            [&](ThrowStatusWrapper* st) {
                IProvider* provider = fb::master()->getDispatcher();
                IService* s = nullptr;
                try {
                    s = provider->attachServiceManager(st, name.constData(), unsigned(spb.size()),
                                                       reinterpret_cast<const unsigned char*>(spb.constData()));
                } catch (...) {
                    provider->release();
                    throw;
                }
                provider->release();
                return s;
            },
            QStringLiteral("Veri tabanı hizmetine bağlanılamadı (%1)").arg(QString::fromUtf8(name)));
    }

    ~ServiceManager() {
        try {
            fb::call([&](ThrowStatusWrapper* st) { svc_->detach(st); });
        } catch (const DbError&) {
            svc_->release();
        }
        waitForServiceThreads();
    }
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    void start(const QByteArray& spb) {
        const QStringList before = embedded_ ? threadsOfProcess() : QStringList();
        const auto noteServiceThreads = [&] {
            if (!embedded_) return;
            for (const QString& id : threadsOfProcess())
                if (!before.contains(id)) serviceThreads_ << id;
        };
        try {
            fb::call([&](ThrowStatusWrapper* st) {
                svc_->start(st, unsigned(spb.size()), reinterpret_cast<const unsigned char*>(spb.constData()));
            });
        } catch (const DbError&) {
            noteServiceThreads();
            throw;
        }
        noteServiceThreads();
    }

    // Reads the service's output line by line until it has ended and returns it. The
    // server reports most failures through the status of this query, raised here as
    // DbError; the rest only as report lines, which the caller checks.
    QStringList waitForEnd(const BackupService::Progress& progress) {
        QStringList lines;
        const unsigned char items[] = {isc_info_svc_line};
        std::vector<unsigned char> buffer(16384);
        for (;;) {
            fb::call([&](ThrowStatusWrapper* st) {
                svc_->query(st, 0, nullptr, sizeof items, items, unsigned(buffer.size()), buffer.data());
            });
            const unsigned char* p = buffer.data();
            if (*p != isc_info_svc_line) throw DbError(QStringLiteral("Veri tabanı hizmetinden beklenmeyen yanıt"));
            ++p;
            const int length = p[0] | (p[1] << 8);  // little-endian, as every info block
            p += 2;
            if (length == 0) {
                // An empty line: the service has ended once it says so, otherwise it is busy.
                if (p[0] == isc_info_end && !running()) return lines;
                continue;
            }
            lines << QString::fromUtf8(reinterpret_cast<const char*>(p), length);
            if (progress) progress(lines.back());
        }
    }

private:
    bool running() {
        const unsigned char items[] = {isc_info_svc_running};
        unsigned char buffer[16] = {};
        fb::call(
            [&](ThrowStatusWrapper* st) { svc_->query(st, 0, nullptr, sizeof items, items, sizeof buffer, buffer); });
        return buffer[0] == isc_info_svc_running && (buffer[1] | buffer[2] | buffer[3] | buffer[4]) != 0;
    }

    // Returns once the service's threads have ended; a thread that is still there
    // after some seconds is no longer waited for (it was another part's).
    void waitForServiceThreads() const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (const QString& id : serviceThreads_) {
            const QString task = QStringLiteral("/proc/self/task/") + id;
            while (QFileInfo::exists(task) && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const bool embedded_;
    IService* svc_ = nullptr;
    QStringList serviceThreads_;  // started by start(), in the engine of this process
};

QByteArray startBlock(unsigned char action, const std::function<void(ThrowStatusWrapper*, IXpbBuilder*)>& fill) {
    return fb::call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* b = fb::util()->getXpbBuilder(st, IXpbBuilder::SPB_START, nullptr, 0);
        b->insertTag(st, action);
        fill(st, b);
        const QByteArray out = bufferOf(st, b);
        b->dispose();
        return out;
    });
}

}  // namespace

namespace {

// The engine of this process asks on the terminal for the next volume when a backup
// file ends early, and prints its errors there. While one of its services runs, it
// gets no terminal: the process lets go of its controlling terminal (signals from it
// still reach the process group), standard input reads as empty and standard output
// goes to a file whose text is kept for the failure message.
class QuietEngine {
public:
    explicit QuietEngine(bool embedded) : active_(embedded) {
        if (!active_) return;
        static const bool detached = [] {
            // A session leader letting go would hang up its whole foreground group.
            if (::getsid(0) == ::getpid()) return false;
            const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY);
            if (tty < 0) return true;
            ::ioctl(tty, TIOCNOTTY);
            ::close(tty);
            return true;
        }();
        (void)detached;
        std::fflush(stdout);
        savedIn_ = ::dup(STDIN_FILENO);
        savedOut_ = ::dup(STDOUT_FILENO);
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing >= 0) {
            ::dup2(nothing, STDIN_FILENO);
            ::close(nothing);
        }
        char name[] = "/tmp/tirvela-service-XXXXXX";
        capture_ = ::mkstemp(name);
        if (capture_ >= 0) {
            ::unlink(name);
            ::dup2(capture_, STDOUT_FILENO);
        }
    }
    ~QuietEngine() {
        if (!active_) return;
        std::fflush(stdout);
        if (savedIn_ >= 0) ::dup2(savedIn_, STDIN_FILENO), ::close(savedIn_);
        if (savedOut_ >= 0) ::dup2(savedOut_, STDOUT_FILENO), ::close(savedOut_);
        if (capture_ >= 0) ::close(capture_);
    }
    QuietEngine(const QuietEngine&) = delete;
    QuietEngine& operator=(const QuietEngine&) = delete;

    // What the engine printed so far.
    QString printed() const {
        if (!active_ || capture_ < 0) return {};
        std::fflush(stdout);
        QByteArray text;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(capture_, buffer, sizeof buffer, at);
            if (n <= 0) break;
            text.append(buffer, int(n));
            at += n;
        }
        return QString::fromUtf8(text).trimmed();
    }

private:
    bool active_;
    int savedIn_ = -1;
    int savedOut_ = -1;
    int capture_ = -1;
};

// A service's run is complete only when its report says so at the end and names no error.
void checkComplete(const QStringList& lines, const QString& printed, const QString& finalWords, const QString& what) {
    QStringList errors;
    for (const QString& l : lines)
        if (l.contains(QLatin1String("ERROR"), Qt::CaseInsensitive) || l.contains(QLatin1String("incomplete")))
            errors << l.trimmed();
    if (!printed.isEmpty()) errors << printed.simplified();
    const bool finished =
        std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(finalWords); });
    if (errors.isEmpty() && finished) return;
    if (errors.isEmpty()) errors << QStringLiteral("Backup incomplete");
    throw DbError(QStringLiteral("%1 tamamlanmadı: %2").arg(what, errors.join(QLatin1Char(' '))));
}

// A name beside target for the file being written, unique per run.
QString partName(const QString& target, const char* kind) {
    return target +
           QStringLiteral(".%1-%2").arg(QLatin1String(kind), QUuid::createUuid().toString(QUuid::Id128).left(8));
}

// The service's files are this machine's: the engine of this process, or a server
// on this machine. Only then can a file it wrote be renamed from here.
bool filesAreHere(const ServiceTarget& t) {
    const QString server = t.server.trimmed();
    if (server.isEmpty()) return true;
    const QString host = server.section(QLatin1Char('/'), 0, 0).toLower();
    return host == QLatin1String("localhost") || host.startsWith(QLatin1String("127.")) ||
           host == QLatin1String("::1") || host == QSysInfo::machineHostName().toLower();
}

// The file's folder can be seen from here.
bool visibleHere(const ServiceTarget& t, const QString& file) {
    return filesAreHere(t) && QFileInfo(QFileInfo(file).absolutePath()).isDir();
}

}  // namespace

std::unique_ptr<Connection> BackupService::connect(const QString& database) const {
    const QString server = target_.server.trimmed();
    return Connection::open(
        {server.isEmpty() ? database : server + QLatin1Char(':') + database, target_.user, target_.password});
}

void BackupService::refuseWhenInUse(const QString& database) const {
    const QString inUse = QStringLiteral(
                              "Veri tabanı şu anda başka bir program tarafından kullanılıyor: %1. "
                              "Veri tabanını kullanan programları kapatıp yeniden deneyiniz.")
                              .arg(database);
    std::unique_ptr<Connection> c;
    try {
        c = connect(database);
    } catch (const DbError& e) {
        // Held by an engine that does not share it; anything else (not a database at
        // all) may be replaced.
        if (e.message().contains(QLatin1String("incompatible with current")) ||
            e.message().contains(QLatin1String("lock")))
            throw DbError(inUse + QStringLiteral("\n") + e.message(), {e.code()});
        return;
    }
    const auto others = c->selectOne(QStringLiteral(
        "select count(*) as N from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION and MON$SYSTEM_FLAG = 0"));
    if (others && others->integer("N") > 0) throw DbError(inUse);
}

void BackupService::backup(const QString& database, const QString& backupFile, const BackupOptions& options,
                           const Progress& progress) const {
    // Written under another name, and renamed only once complete: a backup cut off
    // half-way never takes the name of a good one.
    const bool rename = visibleHere(target_, backupFile);
    const QString written = rename ? partName(backupFile, "yaziliyor") : backupFile;
    QStringList lines;
    QString printed;
    try {
        ServiceManager svc(target_);
        QuietEngine quiet(target_.server.trimmed().isEmpty());
        svc.start(startBlock(isc_action_svc_backup, [&](ThrowStatusWrapper* st, IXpbBuilder* b) {
            b->insertString(st, isc_spb_dbname, database.toUtf8().constData());
            b->insertString(st, isc_spb_bkp_file, written.toUtf8().constData());
            b->insertInt(st, isc_spb_options, options.skipGarbageCollection ? isc_spb_bkp_no_garbage_collect : 0);
            b->insertTag(st, isc_spb_verbose);
        }));
        lines = svc.waitForEnd(progress);
        printed = quiet.printed();
        checkComplete(lines, printed, QStringLiteral("closing file, committing, and finishing"),
                      QStringLiteral("Yedekleme"));
    } catch (const DbError& e) {
        if (rename) QFile::remove(written);
        if (e.message().contains(written) && written != backupFile)
            throw DbError(QString(e.message()).replace(written, backupFile), {e.code()});
        throw;
    }
    if (!rename) return;
    // rename(2) replaces the old file in one step.
    if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(backupFile).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(written);
        throw DbError(QStringLiteral("Yedek dosyası yerine konamadı: %1 (%2)").arg(backupFile, reason));
    }
}

void BackupService::restore(const QString& backupFile, const QString& database, const RestoreOptions& options,
                            const Progress& progress) const {
    const bool rename = visibleHere(target_, database);
    if (rename && !options.replace && QFileInfo::exists(database))
        throw DbError(QStringLiteral("Veri tabanı dosyası zaten var: %1").arg(database));
    if (options.replace && (!rename || QFileInfo::exists(database))) refuseWhenInUse(database);
    // The restore goes to a new file beside the database; the database is replaced
    // only by a complete restore, so a bad backup never destroys a good database.
    // A server's folder that cannot be seen from here is first restored into a
    // trial file there, which is dropped, and only then onto the database.
    const QString trial = partName(database, "yukleniyor");
    const auto run = [&](const QString& target, bool replace) {
        ServiceManager svc(target_);
        QuietEngine quiet(target_.server.trimmed().isEmpty());
        svc.start(startBlock(isc_action_svc_restore, [&](ThrowStatusWrapper* st, IXpbBuilder* b) {
            b->insertString(st, isc_spb_bkp_file, backupFile.toUtf8().constData());
            b->insertString(st, isc_spb_dbname, target.toUtf8().constData());
            b->insertInt(st, isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
            if (options.pageSize > 0) b->insertInt(st, isc_spb_res_page_size, unsigned(options.pageSize));
            if (options.pageBuffers > 0) b->insertInt(st, isc_spb_res_buffers, unsigned(options.pageBuffers));
            b->insertTag(st, isc_spb_verbose);
        }));
        const QStringList lines = svc.waitForEnd(progress);
        checkComplete(lines, quiet.printed(), QStringLiteral("finishing, closing, and going home"),
                      QStringLiteral("Geri yükleme"));
    };
    const auto dropTrial = [&] {
        if (rename) {
            QFile::remove(trial);
            return;
        }
        try {
            connect(trial)->drop();
        } catch (const DbError&) {}
    };
    try {
        run(trial, false);
    } catch (const DbError& e) {
        dropTrial();
        throw DbError(QString(e.message()).replace(trial, database), {e.code()});
    }
    if (!rename) {
        dropTrial();
        run(database, options.replace);
        return;
    }
    if (::rename(QFile::encodeName(trial).constData(), QFile::encodeName(database).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(trial);
        throw DbError(QStringLiteral("Geri yüklenen veri tabanı yerine konamadı: %1 (%2)").arg(database, reason));
    }
}

}  // namespace db
