#pragma once
// The terminal library's four operations, called in this order before every import;
// the import goes on whatever they do. Each one that has something to say (a
// missing tool, a file that could not be written) says it through note().
//   Extra              nothing to do here;
//   pOrders            [Order] Status: puts the file's lines in date and time order
//                      by the [Order] columns (stable: passes of one minute keep
//                      their order);
//   pMSAccessTransfer  [MSAccess] Status: appends the rows of the desktop database's
//                      first table (each row's columns joined, one line per row) to
//                      TransferFileName and copies the database into BackupFolder;
//                      needs mdb-tables and mdb-export (Debian package mdbtools);
//   pCopyFile          [FileCopy] CopyStatus: appends the file's records to
//                      CopyFileName, keeping the copies of earlier runs.

#include "app/core/Settings.h"

#include <QString>

#include <array>
#include <functional>

namespace terminal::terminex {

using Note = std::function<void(const QString&)>;

// Start and count of year, month, day, hour, minute and second, as in [Order].
using OrderColumns = std::array<int, 12>;

void Extra();
void pOrders(const QString& file, const OrderColumns& columns, const Note& note);
void pMSAccessTransfer(const QString& databaseName, const QString& transferFileName, const QString& backupFolder,
                       const Note& note);
void pCopyFile(const QString& file, const QString& copyFileName, const Note& note);

// The four calls as the settings ask for them.
void prepareTransferFile(const Settings& settings, const QString& file, const Note& note);

}  // namespace terminal::terminex
