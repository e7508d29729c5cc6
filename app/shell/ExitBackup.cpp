#include "ExitBackup.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Settings.h"

#include "data/Connection.h"

#include <QDir>

namespace ExitBackup {

QString fileFor(const Home& home, const QDate& day) {
    return home.path(QStringLiteral("Temp/_%1.gbk").arg(day.toString(QStringLiteral("ddMMyyyy"))));
}

namespace {

const QString kDatabase = QStringLiteral("Database");

// A settings file without ServerStatus (or Folder) follows the connection string:
// a local file is opened by this program's engine, and so is its backup.
bool localService(const Settings& s) {
    if (s.text(kDatabase, QStringLiteral("ServerStatus")).isEmpty()) return !db::isRemote(s.databasePath());
    return s.serverStatus() == 0;
}

QString databaseName(const Settings& s) {
    if (s.text(kDatabase, QStringLiteral("Folder")).isEmpty() && !db::isRemote(s.databasePath()))
        return s.databasePath();
    return s.databaseFolder();
}

}  // namespace

db::ServiceTarget serviceTarget(const Home& home) {
    const Settings s(home);
    const db::ConnectionParams account = DatabaseAccess::connectionParams(home);
    db::ServiceTarget t;
    t.user = account.user;
    t.password = account.password;
    if (localService(s)) return t;
    switch (s.protocol()) {
    case 0: t.server = s.server(); return t;
    case 1:
        throw db::DbError(QStringLiteral(
            "Veri tabanı sunucusuna adlandırılmış kanal (Named Pipe) ile bağlanılamaz: bu protokol yalnız Windows'ta "
            "vardır. Data/Settings.ini dosyasında [Database] Protocol=0 (TCP/IP) yazınız."));
    case 2:
        throw db::DbError(QStringLiteral(
            "Veri tabanı sunucusuna SPX ile bağlanılamaz: bu protokol yalnız Windows'ta vardır. Data/Settings.ini "
            "dosyasında [Database] Protocol=0 (TCP/IP) yazınız."));
    default:
        throw db::DbError(QStringLiteral("Bilinmeyen ağ protokolü: [Database] Protocol=%1. Data/Settings.ini dosyasında "
                                             "[Database] Protocol=0 (TCP/IP) yazınız.")
                              .arg(s.protocol()));
    }
}

void run(const Home& home, const QDate& day) {
    const db::ServiceTarget target = serviceTarget(home);
    QDir().mkpath(home.tempDir());
    db::BackupService(target).backup(databaseName(Settings(home)), fileFor(home, day),
                                     {.skipGarbageCollection = true});
}

}  // namespace ExitBackup
