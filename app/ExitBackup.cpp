/*
 * Backs up the database into the Temp folder under a name made from the day. run() builds the
 * connection target first, so network settings that cannot work throw before the folder is made or
 * the backup begins.
 */
#include "ExitBackup.h"

#include "DatabaseAccess.h"
#include "Settings.h"

#include <QDir>

namespace ExitBackup {

// 5 March 2026 gives Temp/_05032026.gbk, so two runs for one day name the same file.
QString fileFor(const Home& home, const QDate& day) {
    return home.path(QStringLiteral("Temp/_%1.gbk").arg(day.toString(QStringLiteral("ddMMyyyy"))));
}

db::ServiceTarget serviceTarget(const Home& home) {
    const Settings s(home);
    const db::ConnectionParams account = DatabaseAccess::connectionParams(home);
    db::ServiceTarget t;
    t.user = account.user;
    t.password = account.password;
    // With status 0 the target keeps its default server and the protocol setting is not looked at.
    if (s.serverStatus() == 0) return t;
    switch (s.protocol()) {
    // TCP/IP is the one protocol that yields a server target; the others throw, naming the setting
    // to change.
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
    db::BackupService(target).backup(Settings(home).databaseFolder(), fileFor(home, day),
                                     {.skipGarbageCollection = true});
}

}  // namespace ExitBackup
