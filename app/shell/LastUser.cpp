/*
 * Keeps one login name in a small file. Writing replaces the whole file, and reading takes off the
 * line ending and encoding that writing put on.
 */
#include "LastUser.h"

#include "app/core/Cp1254.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace LastUser {

QString file(const Home& home) { return home.path(QStringLiteral("Temp/User.log")); }

QString read(const Home& home) {
    QFile f(file(home));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray line = f.readLine(256);
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    // Control characters of a damaged file are no part of a name.
    QString name = cp1254::decode(line);
    name.removeIf([](QChar c) { return c.unicode() < 32; });
    return name;
}

bool write(const Home& home, const QString& name, QString* error) {
    QDir().mkpath(home.tempDir());
    QSaveFile f(file(home));
    // The old file is replaced only when commit succeeds, so a failed write leaves the former name
    // in place.
    if (f.open(QIODevice::WriteOnly) && f.write(cp1254::encode(name) + "\r\n") >= 0 && f.commit()) return true;
    if (error) *error = f.errorString();
    return false;
}

}  // namespace LastUser
