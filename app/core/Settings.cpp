/*
 * Reads and writes settings as typed values over IniFile. The named getters go through text(),
 * integer() or boolean(), which open the file on each call, and the setters end in setText(), so
 * no value is kept in between. Some getters also pass the value through home_.path() or replace an
 * empty one with a default.
 */
#include "Settings.h"

#include "IniFile.h"

#include "data/Connection.h"

namespace {
const QString kDatabase = QStringLiteral("Database");
}

// The fallback stands in only when IniFile gives no value at all. An empty text that it does give
// is returned as it is, so getters such as databasePath() test for empty themselves.
QString Settings::text(const QString& section, const QString& key, const QString& fallback) const {
    return IniFile(file()).value(section, key).value_or(fallback);
}

int Settings::integer(const QString& section, const QString& key, int fallback) const {
    const auto v = IniFile(file()).value(section, key);
    if (!v) return fallback;
    bool ok = false;
    const int n = v->toInt(&ok);
    // Text that is not wholly a number counts like a missing key: Protocol=tcp reads as 0,
    // ServerStatus=on as -1.
    return ok ? n : fallback;
}

bool Settings::boolean(const QString& section, const QString& key, bool fallback) const {
    const auto v = IniFile(file()).value(section, key);
    if (!v) return fallback;
    const QString s = v->toLower();
    if (s == QLatin1String("0") || s == QLatin1String("false") || s == QLatin1String("no")) return false;
    bool ok = false;
    const int n = s.toInt(&ok);
    // Any other number goes by its value: "-1" and "2" are true, "00" is false.
    if (ok) return n != 0;
    if (s == QLatin1String("true") || s == QLatin1String("yes")) return true;
    return fallback;
}

// Loads the file, changes one key and saves at once. Settings written one after another are
// therefore not saved as a unit: a failure midway leaves the earlier ones changed.
bool Settings::setText(const QString& section, const QString& key, const QString& value, QString* error) const {
    IniFile ini(file());
    ini.setValue(section, key, value);
    return ini.save(error);
}

bool Settings::setInteger(const QString& section, const QString& key, int value, QString* error) const {
    return setText(section, key, QString::number(value), error);
}

bool Settings::setBoolean(const QString& section, const QString& key, bool value, QString* error) const {
    return setText(section, key, value ? QStringLiteral("1") : QStringLiteral("0"), error);
}

QString Settings::databasePath() const {
    const QString v = text(kDatabase, QStringLiteral("Path"));
    if (v.isEmpty()) return home_.defaultDatabase();
    // A remote string names a database on a server, so it must not be joined to the program
    // folder.
    return db::isRemote(v) ? v : home_.path(v);
}
// Unlike databasePath(), a value that is set comes back exactly as written, without home_.path().
QString Settings::databaseFolder() const {
    const QString v = text(kDatabase, QStringLiteral("Folder"));
    return v.isEmpty() ? home_.defaultDatabase() : v;
}
QString Settings::databaseUser() const { return text(kDatabase, QStringLiteral("User"), QStringLiteral("sysdba")); }
int Settings::serverStatus() const { return integer(kDatabase, QStringLiteral("ServerStatus"), -1); }
QString Settings::server() const { return text(kDatabase, QStringLiteral("Server"), QStringLiteral("SERVER")); }
int Settings::protocol() const { return integer(kDatabase, QStringLiteral("Protocol"), 0); }
// The spelling of a key is part of the file format: under another one here, an existing entry
// would go unread and the setting would read as true.
bool Settings::autoBackup() const { return boolean(QStringLiteral("Options"), QStringLiteral("AuotoBackup"), true); }
bool Settings::importKey() const { return boolean(QStringLiteral("Options"), QStringLiteral("Key"), false); }
QString Settings::loadedDate() const { return text(QStringLiteral("Transfer"), QStringLiteral("LoadedDate")); }
QString Settings::tolerance() const {
    return text(QStringLiteral("Transfer"), QStringLiteral("Tolerans"), QStringLiteral("05"));
}
bool Settings::orderStatus() const { return boolean(QStringLiteral("Order"), QStringLiteral("Status"), false); }
int Settings::orderValue(const QString& key) const { return integer(QStringLiteral("Order"), key, 1); }
bool Settings::copyStatus() const { return boolean(QStringLiteral("FileCopy"), QStringLiteral("CopyStatus"), false); }
QString Settings::copyFileName() const {
    const QString v = text(QStringLiteral("FileCopy"), QStringLiteral("CopyFileName"));
    return v.isEmpty() ? home_.path(QStringLiteral("Temp/CopyRecords.cpy")) : home_.path(v);
}
bool Settings::msAccessStatus() const { return boolean(QStringLiteral("MSAccess"), QStringLiteral("Status"), false); }
QString Settings::msAccessValue(const QString& key) const { return text(QStringLiteral("MSAccess"), key); }
QString Settings::editor() const { return text(QStringLiteral("Tools"), QStringLiteral("Editor")); }
QString Settings::calculator() const { return text(QStringLiteral("Tools"), QStringLiteral("Calculator")); }
QString Settings::mailProgram() const {
    const QString v = text(QStringLiteral("Tools"), QStringLiteral("MailProgram")).trimmed();
    // Only the default is put in quotes, which keeps a program folder with blanks in one piece; a
    // configured value keeps whatever quotes or arguments it was given.
    return v.isEmpty() ? u'"' + home_.path(QStringLiteral("email/Postavin")) + u'"' : v;
}
QString Settings::supportMail() const { return text(QStringLiteral("Tools"), QStringLiteral("SupportMail")).trimmed(); }
QString Settings::manualCharacter() const {
    return text(QStringLiteral("ManuelIO"), QStringLiteral("MenulCharecter"), QStringLiteral("E"));
}
QString Settings::backupLoadDateTime() const { return text(QStringLiteral("Backup"), QStringLiteral("LoadDateTime")); }
