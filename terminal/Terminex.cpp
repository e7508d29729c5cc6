/*
 * Prepares the transfer file on disk before it is imported. The steps share no state except the
 * files, so their order matters: the sort rewrites the file in place first, and the copy comes
 * last and so holds the lines in sorted order. A step that fails reports through note() and
 * returns normally, which lets the following steps run. Files and tool output are read into memory
 * whole.
 */
#include "Terminex.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace terminal::terminex {

namespace {

// Columns count from 1, and a start below 1 is taken as 1: field("ABCDEF", 3, 2) gives "CD". A
// line that ends early gives a shorter or empty field.
QByteArray field(const QByteArray& line, int start, int count) {
    start = std::max(start, 1);
    if (count <= 0 || start > line.size()) return {};
    return line.mid(start - 1, count);
}

// Creates missing folders and keeps what the file already holds. The result matters to
// pMSAccessTransfer(), which makes no backup when the rows could not be added.
bool appendTo(const QString& path, const QByteArray& bytes, const Note& note) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Append) && out.write(bytes) == bytes.size()) return true;
    note(QStringLiteral("%1 dosyasına yazılamadı: %2").arg(path, out.errorString()));
    return false;
}

// Runs a tool and returns what it printed; nullopt when it failed.
std::optional<QByteArray> runTool(const QString& program, const QStringList& args, const Note& note) {
    QProcess p;
    p.start(program, args);
    // The wait also fails when the program cannot be started or needs more than two minutes;
    // leaving the function then destroys p, which kills a process still running.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        note(QStringLiteral("%1 çalıştırılamadı: %2")
                 .arg(program, QString::fromLocal8Bit(p.readAllStandardError()).trimmed()));
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}

}  // namespace

void Extra() {}

void pOrders(const QString& file, const OrderColumns& c, const Note& note) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        note(QStringLiteral("Sıralama yapılamadı, %1 okunamadı: %2").arg(file, in.errorString()));
        return;
    }
    const QByteArray all = in.readAll();
    in.close();
    // One CR LF anywhere makes every line end in CR LF; a file with only CR breaks is written back
    // with LF.
    const QByteArray eol = all.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    // CR, LF and CR LF each end a line.
    QList<QByteArray> lines;
    // i runs one past the last byte so that a final line without a break is kept too. Empty lines
    // between breaks are kept, but a break at the very end adds none: "a", CR LF, LF, "b" gives
    // "a", "" and "b".
    for (qsizetype i = 0, start = 0; i <= all.size(); ++i) {
        if (i < all.size() && all[i] != '\n' && all[i] != '\r') continue;
        if (i < all.size() || start < i) lines.push_back(all.mid(start, i - start));
        if (i + 1 < all.size() && all[i] == '\r' && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    struct Keyed {
        QByteArray key, line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(lines.size()));
    for (QByteArray& l : lines) {
        QByteArray key;
        // Parts are compared as bytes, not numbers, so they need leading zeros: "9" would sort
        // after "10". The zero byte closes each part, so a short or empty one sorts before a
        // longer one that begins with it and cannot run into the next part.
        for (int i = 0; i < 12; i += 2) key += field(l, c[size_t(i)], c[size_t(i + 1)]) + '\0';
        keyed.push_back({key, l});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    QByteArray sorted;
    sorted.reserve(all.size() + 2);
    for (const Keyed& k : keyed) sorted += k.line + eol;
    // Written beside the file and renamed into its place: a run killed meanwhile
    // leaves the file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(sorted) != sorted.size() || !out.commit())
        note(QStringLiteral("Sıralama yapılamadı, %1 yazılamadı: %2").arg(file, out.errorString()));
}

void pMSAccessTransfer(const QString& databaseName, const QString& transferFileName, const QString& backupFolder,
                       const Note& note) {
    const QString tables = QStandardPaths::findExecutable(QStringLiteral("mdb-tables"));
    const QString exporter = QStandardPaths::findExecutable(QStringLiteral("mdb-export"));
    if (tables.isEmpty() || exporter.isEmpty()) {
        note(QStringLiteral("MS Access aktarımı yapılmadı: mdbtools (mdb-tables, mdb-export) kurulu değil."));
        return;
    }
    if (!QFileInfo::exists(databaseName)) {
        note(QStringLiteral("MS Access aktarımı yapılmadı: %1 bulunamadı.").arg(databaseName));
        return;
    }
    // With -1 the tool prints one table name per line, so the first line is the first table.
    const auto names = runTool(tables, {QStringLiteral("-1"), databaseName}, note);
    if (!names) return;
    const QString table = QString::fromUtf8(*names).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (table.isEmpty()) {
        note(QStringLiteral("MS Access aktarımı yapılmadı: %1 içinde tablo yok.").arg(databaseName));
        return;
    }
    const auto rows = runTool(
        exporter, {QStringLiteral("-H"), QStringLiteral("-Q"), QStringLiteral("-d"), QString(), databaseName, table},
        note);
    // No note is needed here, as runTool() and appendTo() have already given theirs.
    if (!rows || !appendTo(transferFileName, *rows, note)) return;
    if (backupFolder.isEmpty()) return;
    QDir().mkpath(backupFolder);
    const QFileInfo source(databaseName);
    // The time goes between name and extension because QFile::copy() does not overwrite: a second
    // backup within the same second fails and is noted.
    const QString copy =
        QDir(backupFolder)
            .filePath(source.completeBaseName() +
                      QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_hhmmss.")) + source.suffix());
    if (!QFile::copy(databaseName, copy)) note(QStringLiteral("%1 yedeklenemedi: %2").arg(databaseName, copy));
}

void pCopyFile(const QString& file, const QString& copyFileName, const Note& note) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        note(QStringLiteral("Kayıtlar kopyalanamadı, %1 okunamadı: %2").arg(file, in.errorString()));
        return;
    }
    QByteArray bytes = in.readAll();
    // Without a closing line break the first record of the next run would be joined to the last
    // one of this run.
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += '\n';
    appendTo(copyFileName, bytes, note);
}

void prepareTransferFile(const Settings& s, const QString& file, const Note& note) {
    Extra();
    if (s.orderStatus()) {
        OrderColumns c{};
        // The order is the one pOrders() reads: start before count, from the year down to the
        // second. The names are looked up exactly as spelled here.
        const char* keys[] = {"YearStart", "YearCount", "MounthStart", "MounthCount", "DayStart",    "DayCount",
                              "HourStart", "HourCount", "MinuteStart", "MinuteCount", "SecondStart", "SecondCount"};
        for (size_t i = 0; i < c.size(); ++i) c[i] = s.orderValue(QLatin1String(keys[i]));
        pOrders(file, c, note);
    }
    if (s.msAccessStatus())
        pMSAccessTransfer(s.msAccessValue(QStringLiteral("DatabaseName")),
                          s.msAccessValue(QStringLiteral("TransferFileName")),
                          s.msAccessValue(QStringLiteral("BackupFolder")), note);
    if (s.copyStatus()) pCopyFile(file, s.copyFileName(), note);
}

}  // namespace terminal::terminex
