#pragma once
// yedekle: the database backup into a file the user names, through the service the
// settings name, with the time of the last backup kept in Data/Settings.ini.

#include "app/core/Home.h"
#include "data/BackupService.h"

#include <QDateTime>
#include <QString>

namespace backupTool {

// folder + "/" + name + ".Gbk"; a folder that already ends with a separator (a
// root such as "/" or "D:\") gets none added.
QString backupFile(const QString& folder, const QString& name);
// Today's default name: "ddMMyyyy".
QString defaultName(const QDate& day);
// Backup/LoadDateTime: "19 Aralık 2026 Cumartesi 01:05:09".
QString loadDateTimeText(const QDateTime& when);
// Writes Backup/LoadDateTime; false with the reason when the file cannot be written.
bool writeLoadDateTime(const Home& home, const QDateTime& when, QString* error = nullptr);

// Backs the settings' database up into file and returns when the service has
// finished; DbError with the service's message when it failed. The folder must exist.
void run(const Home& home, const QString& file, const db::BackupService::Progress& progress = {});

}  // namespace backupTool
