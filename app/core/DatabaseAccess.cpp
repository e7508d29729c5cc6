/*
 * Gathers the connection parameters from the settings, the environment and the password file, then
 * opens or creates the database with them. Failures to connect or create pass through
 * explainFailure(), which turns the recognised ones into Unusable and lets the rest through as
 * they came. open() also upgrades the schema before handing the connection out, while create()
 * builds the schema and the ADMIN row, and drops the new database if either step fails.
 */
#include "DatabaseAccess.h"

#include "PasswordHash.h"
#include "Settings.h"
#include "Users.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DatabaseAccess {

namespace {

QString passwordFromFile(const Home& home) {
    const QString path = home.path(QStringLiteral("Data/Database.pwd"));
    QFileInfo info(path);
    // A missing file means an empty password, not an error; the server then decides whether to
    // accept the login.
    if (!info.exists()) return {};
    const auto open =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // One group or other read or write bit is enough to refuse: mode 0640 throws, 0600 passes. The
    // check comes before the file is opened.
    if (info.permissions() & open)
        throw db::DbError(
            QStringLiteral("%1 başkalarınca okunabiliyor; dosyanın izinlerini yalnız sahibine açın (chmod 600)")
                .arg(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw db::DbError(QStringLiteral("%1 okunamadı: %2").arg(path, f.errorString()));
    // Only the first line counts, and trimming removes its line end, along with spaces around the
    // password.
    return QString::fromUtf8(f.readLine()).trimmed();
}

// The client's status codes of the failures explained below.
constexpr long kNotADatabase = 335544323;   // isc_bad_db_format
constexpr long kIoError = 335544344;        // isc_io_error
constexpr long kNoWriteAccess = 335544352;  // isc_no_priv (read-write access)

// Keeps the client's code and text in the new error, so callers can still test the code and
// support can read the detail.
Unusable unusable(const QString& what, const db::DbError& e) {
    return Unusable(what + QStringLiteral("\n\nAyrıntı (destek için): ") + e.message(), std::vector<long>{e.code()});
}

std::unique_ptr<db::Connection> explainFailure(const std::function<std::unique_ptr<db::Connection>()>& connect) {
    try {
        return connect();
    } catch (const db::DbError& e) {
        if (auto u = explained(e)) throw *u;
        // A bare throw passes on the caught error itself, with its own type and codes.
        throw;
    }
}

}  // namespace

// The lock by another engine is known by its message text and tested first; the other cases go by
// status code.
std::optional<Unusable> explained(const db::DbError& e) {
    const QString& m = e.message();
    if (m.contains(QLatin1String("incompatible with current")))
        return unusable(
            QStringLiteral("Veri tabanı şu anda başka bir veri tabanı motorunca (başka bir sürüm ya da bir "
                           "sunucu) açık tutuluyor. Veri tabanını kullanan diğer programları kapatıp yeniden "
                           "deneyiniz ya da veri tabanına sunucu üzerinden bağlanınız."),
            e);
    if (e.hasCode(kNotADatabase))
        return unusable(
            QStringLiteral("Veri tabanı yolundaki dosya bir veri tabanı değil ya da bozuk. Data/Settings.ini "
                           "dosyasındaki veri tabanı yolunu düzeltiniz ya da veri tabanını yedekten geri "
                           "yükleyiniz."),
            e);
    // A general I/O error counts only when its text speaks of permission; the missing first letter
    // lets both "Permission" and "permission" match. Other I/O errors, such as a missing file,
    // give nullopt.
    if (e.hasCode(kNoWriteAccess) || (e.hasCode(kIoError) && m.contains(QLatin1String("ermission denied"))))
        return unusable(QStringLiteral("Veri tabanı dosyasına ya da bulunduğu klasöre yazma izni yok. Dosyanın ve "
                                       "klasörünün izinlerini programı kullanan kullanıcının yazabileceği biçimde "
                                       "düzeltiniz."),
                        e);
    return std::nullopt;
}

db::ConnectionParams connectionParams(const Home& home) {
    return connectionParams(home, Settings(home).databasePath());
}

db::ConnectionParams connectionParams(const Home& home, const QString& path) {
    const Settings s(home);
    db::ConnectionParams p;
    p.path = path;
    p.user = s.databaseUser();
    p.password = qEnvironmentVariable("ISC_PASSWORD");
    // The environment wins over the file. For a local path the file is not even looked at, so its
    // permissions cannot stop the embedded engine.
    if (p.password.isEmpty() && db::isRemote(p.path)) p.password = passwordFromFile(home);
    return p;
}

std::unique_ptr<db::Connection> open(const Home& home) {
    auto conn = explainFailure([&] { return db::Connection::open(connectionParams(home)); });
    // Runs outside explainFailure(), so an upgrade error reaches the caller unchanged.
    db::schema::upgrade(*conn);
    return conn;
}

bool localDatabaseMissing(const Home& home) {
    const QString path = Settings(home).databasePath();
    return !db::isRemote(path) && !QFileInfo::exists(path);
}

void create(const Home& home, const QString& adminPassword, bool replace) {
    const db::ConnectionParams p = connectionParams(home);
    // Both password checks come before an existing database is touched, so a bad password cannot
    // cost the old data.
    if (adminPassword.isEmpty()) throw db::DbError(QStringLiteral("ADMIN şifresi boş olamaz"));
    if (adminPassword.size() > Users::kPasswordLength)
        throw db::DbError(QStringLiteral("ADMIN şifresi en çok %1 karakter olabilir").arg(Users::kPasswordLength));
    if (!db::isRemote(p.path)) {
        if (QFileInfo::exists(p.path)) {
            if (!replace)
                throw db::DbError(
                    QStringLiteral("Veri tabanı zaten var: %1 (yenisiyle değiştirmek için --replace)").arg(p.path));
            // The old database must open before it can be dropped; if it does not, the error
            // leaves here and nothing is created.
            db::Connection::open(p)->drop();
        }
        QDir().mkpath(QFileInfo(p.path).absolutePath());
    } else if (replace) {
        // A server's file cannot be looked at from here: drop it when it opens.
        std::unique_ptr<db::Connection> old;
        try {
            // A failure to open is taken as no old database. The drop stands outside this try, so
            // its own failure is not swallowed.
            old = db::Connection::open(p);
        } catch (const db::DbError&) {}
        if (old) old->drop();
    }
    auto conn = explainFailure([&] { return db::Connection::create(p); });
    try {
        db::schema::create(*conn);
        conn->execute(
            QStringLiteral("insert into KULLANICI (KAD, USERSURNAME, USERNAME, PASS, PERBILGI, GIRCIK,"
                           " PUANTAJ, SGBA, IZIN, EKKK, RAPOR, YPLAN, GRUP, CS, BORDRO, TABLO)"
                           " values ('ADMIN', null, null, ?, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)"),
            {PasswordHash::hash(adminPassword)});
    } catch (...) {
        // A half-made database is worse than none.
        try {
            // Reached for other exceptions too, such as a runtime_error from hashing. A failed
            // drop is ignored so that the first error is the one reported.
            conn->drop();
        } catch (const db::DbError&) {}
        throw;
    }
}

}  // namespace DatabaseAccess
