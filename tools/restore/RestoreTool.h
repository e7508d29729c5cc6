#pragma once
// geriyukle: a database rebuilt from a backup file, through the service the
// settings name (Database/Serverstatus, default 0: this process's engine).

#include "app/core/Home.h"
#include "data/BackupService.h"

#include <QString>
#include <QStringList>

namespace restoreTool {

// The page sizes offered, in bytes, and the one chosen at first.
const QStringList& pageSizes();
inline const QString kDefaultPageSize = QStringLiteral("2048");
inline const QString kDefaultName = QStringLiteral("Database");

// folder + "/" + name + ".gdb" (no separator added after a root such as "/").
QString targetFile(const QString& folder, const QString& name);
// The service of the settings, with the restore tool's default of Serverstatus 0.
db::ServiceTarget serviceTarget(const Home& home);

// Restores backupFile into target, replacing an existing file only with replace;
// page buffers are left to the server. Returns when the service has ended; DbError
// with the service's message when it failed, and the old file is then untouched.
void run(const Home& home, const QString& backupFile, const QString& target, int pageSize, bool replace,
         const db::BackupService::Progress& progress = {});

}  // namespace restoreTool
