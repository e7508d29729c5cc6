/*
 * Stores the run state as a one-letter line that the next start reads back. A run that dies before
 * marking its end leaves the running letter behind.
 */
#include "RunMarker.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace RunMarker {

namespace {

bool write(const Home& home, const char* line, QString* error) {
    QDir().mkpath(home.tempDir());
    QSaveFile f(file(home));
    // The new marker takes the old one's place only at commit, after both writes went through.
    if (f.open(QIODevice::WriteOnly) && f.write(line) >= 0 && f.write("\r\n") >= 0 && f.commit()) return true;
    if (error) *error = f.errorString();
    return false;
}

}  // namespace

QString file(const Home& home) { return home.path(QStringLiteral("Temp/Kivrel.ctl")); }

bool previousRunEndedAbnormally(const Home& home) {
    QFile f(file(home));
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.readLine(64).trimmed() == "G";
}

bool markRunning(const Home& home, QString* error) { return write(home, "G", error); }
bool markEnded(const Home& home, QString* error) { return write(home, "C", error); }

}  // namespace RunMarker
