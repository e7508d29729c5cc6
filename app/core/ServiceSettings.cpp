/*
 * Turns the [Database] settings into the connection target of the backup and restore services and
 * into the database to back up. target() first chooses between the local engine and a server; only
 * the server branch reads Protocol, so a bad protocol number does not disturb local use.
 */
#include "ServiceSettings.h"

#include "DatabaseAccess.h"
#include "Settings.h"

namespace serviceSettings {

namespace {

const QString kDatabase = QStringLiteral("Database");

bool localService(const Settings& s, std::optional<int> serverStatusDefault) {
    // The raw text is tested because serverStatus() reads a missing key as -1, which would count
    // as a server and hide the default. A value that is no number also gives -1 and so means the
    // server.
    if (!s.text(kDatabase, QStringLiteral("ServerStatus")).isEmpty()) return s.serverStatus() == 0;
    if (serverStatusDefault) return *serverStatusDefault == 0;
    return !db::isRemote(s.databasePath());
}

}  // namespace

db::ServiceTarget target(const Home& home, std::optional<int> serverStatusDefault) {
    const Settings s(home);
    const db::ConnectionParams account = DatabaseAccess::connectionParams(home);
    db::ServiceTarget t;
    t.user = account.user;
    t.password = account.password;
    // For the local engine t.server keeps its initial value; the account is filled in either way.
    if (localService(s, serverStatusDefault)) return t;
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
        throw db::DbError(
            QStringLiteral("Bilinmeyen ağ protokolü: [Database] Protocol=%1. Data/Settings.ini dosyasında "
                           "[Database] Protocol=0 (TCP/IP) yazınız.")
                .arg(s.protocol()));
    }
}

QString databaseToBackUp(const Home& home) {
    const Settings s(home);
    // Folder is tested here because databaseFolder() replaces an empty one with the default
    // database, which would hide a local file named in Path.
    if (s.text(kDatabase, QStringLiteral("Folder")).isEmpty() && !db::isRemote(s.databasePath()))
        return s.databasePath();
    return s.databaseFolder();
}

}  // namespace serviceSettings
