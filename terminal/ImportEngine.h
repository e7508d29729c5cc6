#pragma once
// The import of a transfer file: every line is cut by the profile, checked, and
// stored as half of an entry/exit pair of a person, or handed to the special-card
// processing; bad lines are rejected with their reason and the run goes on.
//
// The run state follows the lines: the last person card ("none" before the first
// stored person pass and after a repeat), the last person minute (the minute after
// one rounding, t', also for an exit, which is stored rounded twice), the row the
// last person pass opened, and the loaded work group (that of the last person pass
// that got as far as the terminal check).
//
// The database work of a run is committed in batches. A database error ends the
// run at its line: the work of the lines before it (and of that line's statements
// that did succeed) is committed, so a second run over the same file finds those
// passes stored and rejects them as repeats. A stop request is answered between two
// lines: the work of the lines before it is committed.
//
// Every accepted pass is kept as it was read (KeptPasses): a pass kept before is a
// repeat ("Kart Tekrarı") before any rounding. When it was kept by an earlier run,
// the run state becomes what that pass left it, so a run over a file that an earlier
// run had imported in part stores exactly what one whole run would have stored.

#include "ImportCounts.h"
#include "TransferProfile.h"

#include "app/core/Run.h"
#include "data/Connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace terminal {

struct ImportSettings {
    bool keyDirection = false;          // [Options] Key
    std::function<int()> tolerance;     // read at each repeat check
    qint64 byteLimit = -1;              // read no more of the file than this; -1: all of it
    bool keepLines = false;             // keep the accepted and rejected lines in the result
    run::Progress* progress = nullptr;  // told the line count and lines done; asked for a stop
};

// Told about the run as it goes (the window fills its lists and counters).
class ImportListener {
public:
    virtual ~ImportListener() = default;
    virtual void started(int lineCount) {}
    virtual void rejected(const RejectedLine& line, const ImportCounts& counts) {}
    virtual void accepted(const QString& line, const ImportCounts& counts) {}
    virtual void lineDone(int linesDone) {}
};

struct ImportRun {
    enum Status { Completed, FileNotOpened, DatabaseError, Stopped };
    Status status = Completed;
    QString error;  // the database's message
    ImportCounts counts;
    qint64 bytesRead = 0;  // the bytes of the lines read, line breaks included
    // Only with ImportSettings::keepLines (a listener gets them as they come).
    std::vector<RejectedLine> rejected;
    QStringList accepted;
    // Set by runTransferImport: how the whole press ended.
    run::Outcome outcome;
};

ImportRun importTransferFile(db::Connection& db, const TransferProfile& profile, const QString& file,
                             const ImportSettings& settings, ImportListener* listener = nullptr);

}  // namespace terminal
