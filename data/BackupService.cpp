#include "BackupService.h"

#include "FbApi.h"

#include <QByteArray>

#include <vector>

using namespace Firebird;

namespace db {

namespace {

QByteArray bufferOf(ThrowStatusWrapper* st, IXpbBuilder* b) {
    return QByteArray(reinterpret_cast<const char*>(b->getBuffer(st)), int(b->getBufferLength(st)));
}

// A service manager attachment, detached when it goes out of scope.
class ServiceManager {
public:
    explicit ServiceManager(const ServiceTarget& t) {
        const bool embedded = t.server.trimmed().isEmpty();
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
        svc_ = fb::call([&](ThrowStatusWrapper* st) {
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
        }, QStringLiteral("Veri tabanı hizmetine bağlanılamadı (%1)").arg(QString::fromUtf8(name)));
    }

    ~ServiceManager() {
        try {
            fb::call([&](ThrowStatusWrapper* st) { svc_->detach(st); });
        } catch (const DbError&) {
            svc_->release();
        }
    }
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    void start(const QByteArray& spb) {
        fb::call([&](ThrowStatusWrapper* st) {
            svc_->start(st, unsigned(spb.size()), reinterpret_cast<const unsigned char*>(spb.constData()));
        });
    }

    // Reads the service's output line by line until it has ended. The server reports
    // a failed service through the status of this query, raised here as DbError.
    void waitForEnd(const BackupService::Progress& progress) {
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
                if (p[0] == isc_info_end && !running()) return;
                continue;
            }
            if (progress) progress(QString::fromUtf8(reinterpret_cast<const char*>(p), length));
        }
    }

private:
    bool running() {
        const unsigned char items[] = {isc_info_svc_running};
        unsigned char buffer[16] = {};
        fb::call([&](ThrowStatusWrapper* st) {
            svc_->query(st, 0, nullptr, sizeof items, items, sizeof buffer, buffer);
        });
        return buffer[0] == isc_info_svc_running && (buffer[1] | buffer[2] | buffer[3] | buffer[4]) != 0;
    }

    IService* svc_ = nullptr;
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

void BackupService::backup(const QString& database, const QString& backupFile, const BackupOptions& options,
                           const Progress& progress) const {
    ServiceManager svc(target_);
    svc.start(startBlock(isc_action_svc_backup, [&](ThrowStatusWrapper* st, IXpbBuilder* b) {
        b->insertString(st, isc_spb_dbname, database.toUtf8().constData());
        b->insertString(st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        b->insertInt(st, isc_spb_options, options.skipGarbageCollection ? isc_spb_bkp_no_garbage_collect : 0);
        if (progress) b->insertTag(st, isc_spb_verbose);
    }));
    svc.waitForEnd(progress);
}

void BackupService::restore(const QString& backupFile, const QString& database, const RestoreOptions& options,
                            const Progress& progress) const {
    ServiceManager svc(target_);
    svc.start(startBlock(isc_action_svc_restore, [&](ThrowStatusWrapper* st, IXpbBuilder* b) {
        b->insertString(st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        b->insertString(st, isc_spb_dbname, database.toUtf8().constData());
        b->insertInt(st, isc_spb_options, options.replace ? isc_spb_res_replace : isc_spb_res_create);
        if (progress) b->insertTag(st, isc_spb_verbose);
    }));
    svc.waitForEnd(progress);
}

}  // namespace db
