/*
 * Builds the backup path, has the service write the file and records the time. run() does not
 * record the time itself, so a caller adds writeLoadDateTime() once it has returned.
 */
#include "BackupTool.h"

#include "app/core/ServiceSettings.h"
#include "app/core/Settings.h"
#include "app/core/TurkishTexts.h"

#include <QFileInfo>

namespace backupTool {

QString backupFile(const QString& folder, const QString& name) {
    // "D:\" and "19122026" give "D:\19122026.Gbk". An empty folder gives "/19122026.Gbk", a path
    // at the root, so the caller must refuse an empty folder itself.
    const bool endsWithSeparator = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    return folder + (endsWithSeparator ? QString() : QStringLiteral("/")) + name + QStringLiteral(".Gbk");
}

QString defaultName(const QDate& day) { return day.toString(QStringLiteral("ddMMyyyy")); }

QString loadDateTimeText(const QDateTime& when) {
    return turkish::longDate(when.date()) + QLatin1Char(' ') + turkish::timeOfDay(when.time());
}

bool writeLoadDateTime(const Home& home, const QDateTime& when, QString* error) {
    return Settings(home).setText(QStringLiteral("Backup"), QStringLiteral("LoadDateTime"), loadDateTimeText(when),
                                  error);
}

// The folder check resolves a relative file against the current directory, but the service
// receives the path unchanged.
void run(const Home& home, const QString& file, const db::BackupService::Progress& progress) {
    const db::ServiceTarget target = serviceSettings::target(home);
    // A server writes the file in its own folders: only a local one is checked here.
    if (target.server.isEmpty() && !QFileInfo(QFileInfo(file).absolutePath()).isDir())
        throw db::DbError(QStringLiteral("Yedek klasörü yok: %1").arg(QFileInfo(file).absolutePath()));
    db::BackupService(target).backup(serviceSettings::databaseToBackUp(home), file, {.skipGarbageCollection = true},
                                     progress);
}

}  // namespace backupTool
