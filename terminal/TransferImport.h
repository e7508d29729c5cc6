#pragma once
// One press of "&Aktar" once its two preconditions hold (the file exists, a profile
// is chosen): the terminal library's operations, the import run and what follows
// it. The window and the command line share it.
//
// After a completed run: [Transfer] LoadedDate is written, the transfer file is
// emptied (so the same passes are not imported twice), the rejected lines are
// appended to the monthly and the yearly ER file and the accepted lines to the
// monthly TR file. A run whose file could not be opened leaves all of that alone.
// Both are logged (code 2, with the counts). A run that ended on a database error
// leaves the file, the settings and the logs as they were.

#include "ImportEngine.h"
#include "Terminex.h"

#include "app/core/Home.h"
#include "data/Connection.h"

#include <QString>

#include <functional>

namespace terminal {

// The texts of the import's messages.
namespace importText {
inline const QString kFileTitle = QStringLiteral("Dosya Hatası");
inline const QString kProfileTitle = QStringLiteral("Saat Tipi Hatası");
inline const QString kProfileMissing = QStringLiteral("Aktarma işlemini yapabilmeniz için bir saat tipi seçmelisiniz...");
inline const QString kOpenTitle = QStringLiteral("Dosya Açma Hatası");
QString fileMissing(const QString& file);
QString fileNotOpened(const QString& file);
// The activity-log message of a run.
QString activity(const ImportCounts& counts);
}  // namespace importText

// user: the current user, whose activity log gets the entry.
ImportRun runTransferImport(const Home& home, db::Connection& db, const QString& user, const TransferProfile& profile,
                            const QString& file, std::function<int()> tolerance, ImportListener* listener,
                            const terminex::Note& note);

}  // namespace terminal
