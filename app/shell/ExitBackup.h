#pragma once
// The database backup taken when the main program closes: Database/Folder into the
// day's file Temp/_ddmmyyyy.gbk, skipping garbage collection, through the engine of
// this process (ServerStatus 0) or the service manager of the server named by
// Server over TCP/IP. Without ServerStatus and Folder in the settings, a local
// Database/Path is backed up by this process's engine.

#include "app/core/Home.h"
#include "data/BackupService.h"

#include <QDate>
#include <QString>

namespace ExitBackup {

// One file per calendar day: a second exit on the same day overwrites it.
QString fileFor(const Home& home, const QDate& day);
// The service the settings name. Named pipe and SPX exist only on Windows servers:
// DbError says so.
db::ServiceTarget serviceTarget(const Home& home);
// Takes the backup and returns when the service has ended; DbError with the
// server's message when it failed.
void run(const Home& home, const QDate& day);

}  // namespace ExitBackup
