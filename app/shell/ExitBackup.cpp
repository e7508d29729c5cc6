#include "ExitBackup.h"

#include "app/core/ServiceSettings.h"

#include <QDir>

namespace ExitBackup {

QString fileFor(const Home& home, const QDate& day) {
    return home.path(QStringLiteral("Temp/_%1.gbk").arg(day.toString(QStringLiteral("ddMMyyyy"))));
}

db::ServiceTarget serviceTarget(const Home& home) { return serviceSettings::target(home); }

void run(const Home& home, const QDate& day) {
    const db::ServiceTarget target = serviceTarget(home);
    QDir().mkpath(home.tempDir());
    // The service writes beside the day's file and renames it when complete, so a
    // killed backup never leaves a file that looks like today's.
    db::BackupService(target).backup(serviceSettings::databaseToBackUp(home), fileFor(home, day),
                                     {.skipGarbageCollection = true});
}

}  // namespace ExitBackup
