/*
 * Runs one import from the lock to the activity log. runTransferImport() takes the run lock, lets
 * the terminal library prepare the file, fixes how many bytes belong to this run and hands the
 * file to the engine. LineLogs sits between the engine and the caller's listener and copies the
 * accepted and rejected lines to temporary files on the way. After a completed run finishRun()
 * archives the bytes read, takes them out of the transfer file and appends the temporary files to
 * the logs. Bytes leave the transfer file only once their archive copy is committed.
 */
#include "TransferImport.h"

#include "ImportLogs.h"

#include "app/core/ActivityLog.h"
#include "app/core/Settings.h"
#include "data/RunLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace terminal {

namespace importText {

QString fileMissing(const QString& file) {
    return QLatin1Char('"') + file + QLatin1Char('"') +
           QStringLiteral(
               " İsimli dosya bulunamıyor. Muhtemelen silinmiştir veya başka bir klasör altına "
               "taşınmıştır. Lütfen dosya adını ve yolunu yeniden belirtiniz.");
}

QString fileNotOpened(const QString& file) {
    return file + QStringLiteral(
                      " İsimli dosyadan bilgi okunurken bir hata ile karşılaştı. Lütfen bu dosya ile "
                      "ilgili açık uygulamaları kapattıktan sonra bilgi aktarmayı tekrar deneyiniz.");
}

QString activity(const ImportCounts& c) {
    return QStringLiteral(
               "Saatten Bilgi Aktarma. Aktarılan Kayıt : %1 Tanımsız Kart : %2 Geçersiz Tarih ve Saat : %3 "
               "Kart Tekrarı : %4")
        .arg(c[Counter::Accepted])
        .arg(c[Counter::UndefinedCard])
        .arg(c[Counter::InvalidDateTime])
        .arg(c[Counter::Repeat]);
}

QString notArchived(const QString& file, const QString& why) {
    // Both texts go in with one arg() call, so a "%2" inside a file name is not taken for the
    // second place.
    return QStringLiteral("%1 arşive kopyalanamadı (%2); aktarım dosyası boşaltılmadı.").arg(file, why);
}

QString notEmptied(const QString& file, const QString& why) {
    return QStringLiteral(
               "%1 boşaltılamadı: %2. Aktarılan satırlar dosyada kaldı; bir sonraki aktarmada tekrar "
               "olarak ayrılırlar.")
        .arg(file, why);
}

}  // namespace importText

QString archiveFolder(const Home& home) { return home.path(QStringLiteral("Transfer/Arsiv")); }

namespace {

const QString kLockName = QStringLiteral("AKTARIM");

// Streams the accepted and rejected lines to files of their own for the logs, so
// that the run keeps none of them, and passes everything on.
class LineLogs : public ImportListener {
public:
    // The XXXXXX is filled in when open() creates the files, so both can share one template. next
    // may be null; the lines are then only logged.
    LineLogs(const Home& home, ImportListener* next)
        : next_(next),
          accepted_(home.tempDir() + QStringLiteral("/aktarim-XXXXXX.tmp")),
          rejected_(home.tempDir() + QStringLiteral("/aktarim-XXXXXX.tmp")) {}

    // QTemporaryFile creates no folders, hence the mkpath() first. A failure names the template,
    // because the file has no name of its own yet.
    bool open(QString* error) {
        QDir().mkpath(QFileInfo(accepted_.fileTemplate()).absolutePath());
        for (QTemporaryFile* f : {&accepted_, &rejected_})
            if (!f->open()) {
                *error = f->fileTemplate() + QStringLiteral(": ") + f->errorString();
                return false;
            }
        return true;
    }
    // Call this before another reader opens the files by name: it would miss the lines still in
    // the write buffer.
    bool flush(QString* error) {
        for (QTemporaryFile* f : {&accepted_, &rejected_})
            if (!f->flush()) {
                *error = f->fileName() + QStringLiteral(": ") + f->errorString();
                return false;
            }
        return true;
    }
    QString acceptedFile() const { return accepted_.fileName(); }
    QString rejectedFile() const { return rejected_.fileName(); }

    void started(int lineCount) override {
        if (next_) next_->started(lineCount);
    }
    void rejected(const RejectedLine& line, const ImportCounts& counts) override {
        // Written as UTF-8 with a bare LF, whatever encoding and line break the transfer file
        // used.
        rejected_.write(line.line.toUtf8() + '\n');
        if (next_) next_->rejected(line, counts);
    }
    void accepted(const QString& line, const ImportCounts& counts) override {
        accepted_.write(line.toUtf8() + '\n');
        if (next_) next_->accepted(line, counts);
    }
    void lineDone(int linesDone) override {
        if (next_) next_->lineDone(linesDone);
    }

private:
    ImportListener* next_;
    // Deleted from disk together with this object, so the logs must be built from them before it
    // goes.
    QTemporaryFile accepted_, rejected_;
};

// Copies the first bytes of the file (what the run read) to the archive folder.
bool archive(const Home& home, const QString& file, qint64 bytes, const QDateTime& when, QString* error) {
    const QString folder = archiveFolder(home);
    if (!QDir().mkpath(folder)) {
        *error = folder;
        return false;
    }
    const QFileInfo info(file);
    // Only the last suffix is split off: "a.b.txt" becomes "a.b-", the run's date and time, then
    // ".txt".
    const QString stem = info.completeBaseName() + QLatin1Char('-') + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString target = folder + QLatin1Char('/') + stem + suffix;
    // A second archive of the same name within one second gets "-2", the next "-3", so an earlier
    // copy is never replaced.
    for (int n = 2; QFile::exists(target); ++n)
        target = folder + QLatin1Char('/') + stem + QStringLiteral("-%1").arg(n) + suffix;
    QFile in(file);
    // QSaveFile writes beside the target and renames on commit(), so an early return leaves no
    // partial copy in the archive.
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    // Copies in blocks of up to 65536 bytes: 150000 bytes go as 65536, 65536 and 18928. An empty
    // block while bytes are still due means the file is shorter than what was read, or unreadable,
    // and fails the archive.
    for (qint64 left = bytes; left > 0;) {
        const QByteArray chunk = in.read(std::min<qint64>(left, 1 << 16));
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            *error = chunk.isEmpty() ? in.errorString() : out.errorString();
            return false;
        }
        left -= chunk.size();
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

// Takes the first bytes (what the run read) out of the file; lines written after
// them stay. Without such lines the file is emptied where it is (a terminal program
// holding it open goes on writing to it), else the rest is written beside and
// renamed into its place.
bool removeRead(const QString& file, qint64 bytes, QString* error) {
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite)) {
        *error = f.errorString();
        return false;
    }
    // With 1000 bytes read, a file of 1000 bytes is cut to nothing here; one of 1200 goes on below
    // and keeps its last 200.
    if (f.size() <= bytes) {
        if (!f.resize(0)) {
            *error = f.errorString();
            return false;
        }
        return true;
    }
    if (!f.seek(bytes)) {
        *error = f.errorString();
        return false;
    }
    const QByteArray rest = f.readAll();
    // Closed before the rename, since Windows does not replace a file that is held open this way.
    f.close();
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(rest) != rest.size() || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

// After a completed run. False with the outcome's message when the file could not be emptied.
run::Outcome finishRun(const Home& home, const QString& file, const ImportRun& run, const LineLogs& logs,
                       const ImportOptions& options, run::Progress& progress) {
    const QDateTime now = QDateTime::currentDateTime();
    // Repeats are lines that were imported before, so they are no reason to ask: 5 rejected with 5
    // repeats gives 0 and no question, 5 with 3 repeats gives 2 and asks if nothing was accepted.
    const int otherRejections = run.counts.rejected() - run.counts[Counter::Repeat];
    if (run.counts[Counter::Accepted] == 0 && otherRejections > 0 &&
        !(options.confirmEmptying && options.confirmEmptying()))
        return run::Outcome::refused(importText::kTitle, importText::kNotEmptied);

    run::Outcome outcome;
    QString error;
    // A failure here or in the line logs is only noted; the outcome fails only when archiving or
    // emptying does.
    if (!Settings(home).setText(QStringLiteral("Transfer"), QStringLiteral("LoadedDate"), loadedDateText(now), &error))
        progress.note(error);
    if (run.bytesRead > 0) {
        // The else keeps the order strict: when the archive copy fails, removeRead() is not called
        // and the lines remain in the transfer file.
        if (!archive(home, file, run.bytesRead, now, &error))
            outcome = run::Outcome::failed(importText::kFileTitle, importText::notArchived(file, error));
        else if (!removeRead(file, run.bytesRead, &error))
            outcome = run::Outcome::failed(importText::kFileTitle, importText::notEmptied(file, error));
    }
    if (run.counts.rejected() > 0)
        for (const QString& log : {monthlyRejectedFile(home, now.date()), yearlyRejectedFile(home, now.date())})
            if (!appendLogBlockFrom(log, logs.rejectedFile(), now, &error)) progress.note(error);
    if (run.counts[Counter::Accepted] > 0 &&
        !appendLogBlockFrom(monthlyAcceptedFile(home, now.date()), logs.acceptedFile(), now, &error))
        progress.note(error);
    return outcome;
}

}  // namespace

ImportRun runTransferImport(const Home& home, db::Connection& db, const QString& user, const TransferProfile& profile,
                            const QString& file, const ImportOptions& options, ImportListener* listener,
                            run::Progress& progress) {
    ImportRun run;
    // Kept in a local until the function returns, so finishRun() also works under it and the next
    // import does not read lines that are about to be taken out.
    const auto lock =
        db::RunLock::take(db, kLockName, options.lockWaitSeconds, [&] { progress.note(importText::kWaiting); });
    if (!lock) {
        run.status = ImportRun::Stopped;
        run.outcome = run::Outcome::refused(importText::kTitle, importText::kBusy);
        return run;
    }
    const Settings settings(home);
    const terminex::Note note = [&](const QString& n) { progress.note(n); };
    // Comes before the size is taken below, so the byte limit fits the file as this step leaves
    // it.
    terminex::prepareTransferFile(settings, file, note);

    LineLogs logs(home, listener);
    QString error;
    if (!logs.open(&error)) {
        run.status = ImportRun::Stopped;
        run.outcome = run::Outcome::failed(importText::kFileTitle, error);
        return run;
    }
    ImportSettings s{settings.importKey(), options.tolerance};
    s.byteLimit = QFileInfo(file).size();  // what the file holds now; later lines are the next run's
    s.progress = &progress;
    // Replaces the whole run, status and counts included; the outcome is set afterwards from the
    // status.
    run = importTransferFile(db, profile, file, s, &logs);
    switch (run.status) {
    // This case and the next return at once and so skip both finishRun() and the activity log; the
    // two cases that break are logged.
    case ImportRun::DatabaseError:
        run.outcome = run::Outcome::failed(importText::kDatabaseTitle, run.error);
        return run;
    case ImportRun::Stopped: run.outcome = run::Outcome::stopped(importText::kStopped); return run;
    case ImportRun::FileNotOpened:
        run.outcome = run::Outcome::failed(importText::kOpenTitle, importText::fileNotOpened(file));
        break;
    case ImportRun::Completed:
        // The database work is over by now, so a log that cannot be flushed gives a note and does
        // not fail the run.
        if (!logs.flush(&error)) progress.note(error);
        run.outcome = finishRun(home, file, run, logs, options, progress);
        break;
    }
    // Kept apart in logError, so a failed log entry does not hide how the import itself ended.
    if (!ActivityLog::write(home, user, 2, importText::activity(run.counts), &error)) run.outcome.logError = error;
    return run;
}

}  // namespace terminal
