#pragma once
// One press of "&Aktar" once its two preconditions hold (the file exists, a profile
// is chosen): the terminal library's operations, the import run and what follows
// it. The window and the command line share it.
//
// Imports of one database run one at a time: a run waits for the run lock of an
// import on another workstation (saying so through the progress's note line).
//
// The run reads what the file holds when it starts; lines the terminal appends
// meanwhile stay in the file for the next run. After a completed run: [Transfer]
// LoadedDate is written, what was read is copied to Transfer/Arsiv/ (the file's name
// with the run's date and time) and then taken out of the file (so the same passes
// are not imported twice), the rejected lines are appended to the monthly and the
// yearly ER file and the accepted lines to the monthly TR file. When no line was
// accepted and some were rejected for another reason than a repeat, the file is
// emptied only when confirmEmptying() says so. A run whose file could not be opened
// leaves all of that alone. Both are logged (code 2, with the counts). A run that
// ended on a database error or was stopped leaves the file, the settings and the
// logs as they were.

#include "ImportEngine.h"
#include "Terminex.h"

#include "app/core/Home.h"
#include "app/core/Run.h"
#include "data/Connection.h"

#include <QString>

#include <functional>

namespace terminal {

// The texts of the import's messages.
namespace importText {
inline const QString kFileTitle = QStringLiteral("Dosya Hatası");
inline const QString kProfileTitle = QStringLiteral("Saat Tipi Hatası");
inline const QString kProfileMissing =
    QStringLiteral("Aktarma işlemini yapabilmeniz için bir saat tipi seçmelisiniz...");
inline const QString kOpenTitle = QStringLiteral("Dosya Açma Hatası");
inline const QString kTitle = QStringLiteral("Bilgi Aktarma");
inline const QString kDatabaseTitle = QStringLiteral("Veri Tabanı Hatası");
inline const QString kWaiting = QStringLiteral("Başka bir bilgi aktarma işlemi sürüyor; onun bitmesi bekleniyor...");
inline const QString kBusy = QStringLiteral(
    "Başka bir bilgi aktarma işlemi sürüyor. Lütfen o işlem bittikten sonra aktarmayı tekrar deneyiniz.");
inline const QString kStopped =
    QStringLiteral("Aktarma durduruldu. Aktarım dosyası ve son aktarma tarihi olduğu gibi bırakıldı.");
inline const QString kNothingAccepted =
    QStringLiteral("Dosyadaki satırların hiçbiri aktarılamadı. Aktarım dosyası yine de boşaltılsın mı?");
inline const QString kNotEmptied =
    QStringLiteral("Dosyadaki satırların hiçbiri aktarılamadı; aktarım dosyası boşaltılmadı.");
QString notArchived(const QString& file, const QString& why);
QString notEmptied(const QString& file, const QString& why);
QString fileMissing(const QString& file);
QString fileNotOpened(const QString& file);
// The activity-log message of a run.
QString activity(const ImportCounts& counts);
}  // namespace importText

struct ImportOptions {
    std::function<int()> tolerance;  // read at each repeat check
    // Asked whether a file of which no line was accepted is emptied; without it, it is kept.
    std::function<bool()> confirmEmptying;
    int lockWaitSeconds = 600;  // how long to wait for another import to end
};

// The folder the files read are copied to before they are emptied.
QString archiveFolder(const Home& home);

// user: the current user, whose activity log gets the entry. The outcome is in the
// result's outcome; notes (the terminal library, the files written) go to
// progress.note().
ImportRun runTransferImport(const Home& home, db::Connection& db, const QString& user, const TransferProfile& profile,
                            const QString& file, const ImportOptions& options, ImportListener* listener,
                            run::Progress& progress);

}  // namespace terminal
