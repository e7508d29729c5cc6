#include "TransferImport.h"

#include "ImportLogs.h"

#include "app/core/ActivityLog.h"
#include "app/core/Settings.h"

#include <QFile>

namespace terminal {

namespace importText {

QString fileMissing(const QString& file) {
    return QLatin1Char('"') + file + QLatin1Char('"') +
           QStringLiteral(" İsimli dosya bulunamıyor. Muhtemelen silinmiştir veya başka bir klasör altına "
                          "taşınmıştır. Lütfen dosya adını ve yolunu yeniden belirtiniz.");
}

QString fileNotOpened(const QString& file) {
    return file + QStringLiteral(" İsimli dosyadan bilgi okunurken bir hata ile karşılaştı. Lütfen bu dosya ile "
                                 "ilgili açık uygulamaları kapattıktan sonra bilgi aktarmayı tekrar deneyiniz.");
}

QString activity(const ImportCounts& c) {
    return QStringLiteral("Saatten Bilgi Aktarma. Aktarılan Kayıt : %1 Tanımsız Kart : %2 Geçersiz Tarih ve Saat : %3 "
                          "Kart Tekrarı : %4")
        .arg(c[Counter::Accepted])
        .arg(c[Counter::UndefinedCard])
        .arg(c[Counter::InvalidDateTime])
        .arg(c[Counter::Repeat]);
}

}  // namespace importText

namespace {

void finishRun(const Home& home, const QString& file, const ImportRun& run, const terminex::Note& note) {
    const QDateTime now = QDateTime::currentDateTime();
    QString error;
    if (!Settings(home).setText(QStringLiteral("Transfer"), QStringLiteral("LoadedDate"), loadedDateText(now), &error))
        note(error);
    QFile transfer(file);
    if (!transfer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        note(QStringLiteral("%1 boşaltılamadı: %2").arg(file, transfer.errorString()));
    transfer.close();
    if (run.counts.rejected() > 0) {
        QStringList lines;
        for (const RejectedLine& r : run.rejected) lines << r.line;
        for (const QString& log : {monthlyRejectedFile(home, now.date()), yearlyRejectedFile(home, now.date())})
            if (!appendLogBlock(log, lines, now, &error)) note(error);
    }
    if (run.counts[Counter::Accepted] > 0 && !appendLogBlock(monthlyAcceptedFile(home, now.date()), run.accepted, now, &error))
        note(error);
}

}  // namespace

ImportRun runTransferImport(const Home& home, db::Connection& db, const QString& user, const TransferProfile& profile,
                            const QString& file, std::function<int()> tolerance, ImportListener* listener,
                            const terminex::Note& note) {
    const Settings settings(home);
    terminex::prepareTransferFile(settings, file, note);
    ImportRun run = importTransferFile(db, profile, file, {settings.importKey(), std::move(tolerance)}, listener);
    if (run.status == ImportRun::DatabaseError) return run;
    if (run.status == ImportRun::Completed) finishRun(home, file, run, note);
    QString error;
    if (!ActivityLog::write(home, user, 2, importText::activity(run.counts), &error)) note(error);
    return run;
}

}  // namespace terminal
