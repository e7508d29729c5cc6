/*
 * Supplies the restore window with its page sizes, the target's file name and the restore itself.
 * A restore takes its service from the settings, checks the paths when that service names no
 * server, and passes failures on as DbError.
 */
#include "RestoreTool.h"

#include "app/core/ServiceSettings.h"

#include <QFileInfo>

namespace restoreTool {

const QStringList& pageSizes() {
    static const QStringList sizes = {QStringLiteral("1024"), QStringLiteral("2048"), QStringLiteral("4096"),
                                      QStringLiteral("8192")};
    return sizes;
}

QString targetFile(const QString& folder, const QString& name) {
    // Both separators count: "/data" and "Database" give "/data/Database.gdb", while "/" gives
    // "/Database.gdb".
    const bool endsWithSeparator = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    return folder + (endsWithSeparator ? QString() : QStringLiteral("/")) + name + QStringLiteral(".gdb");
}

db::ServiceTarget serviceTarget(const Home& home) { return serviceSettings::target(home, 0); }

void run(const Home& home, const QString& backupFile, const QString& target, int pageSize, bool replace,
         const db::BackupService::Progress& progress) {
    const db::ServiceTarget service = serviceTarget(home);
    // Paths are checked only without a server name; on another machine they could not be looked up
    // from here.
    if (service.server.isEmpty()) {
        if (!QFileInfo(backupFile).isFile()) throw db::DbError(QStringLiteral("Yedek dosyası yok: %1").arg(backupFile));
        if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
            throw db::DbError(QStringLiteral("Yükleneceği klasör yok: %1").arg(QFileInfo(target).absolutePath()));
    }
    db::BackupService(service).restore(backupFile, target, {.replace = replace, .pageSize = pageSize, .pageBuffers = 0},
                                       progress);
}

}  // namespace restoreTool
