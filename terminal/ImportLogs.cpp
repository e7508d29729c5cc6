/*
 * Builds the dated texts and file paths of the import logs and appends blocks to those files. A
 * block is a header line followed by the raw lines, taken either from memory or from a file; the
 * second way uses the first to write its header. Both report failure through the return value and
 * an optional error text.
 */
#include "ImportLogs.h"

#include "app/core/TurkishTexts.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace terminal {

QString loadedDateText(const QDateTime& when) { return turkish::longDateTime(when); }

QString logBlockHeader(const QDateTime& when) {
    return QStringLiteral("*********************************  ") +
           turkish::locale().toString(when, QStringLiteral("dd MMMM yyyy dddd hh:mm:ss")) +
           QStringLiteral(" ********************************");
}

QString monthlyRejectedFile(const Home& home, const QDate& day) {
    // The month appears as a Turkish name here but as two digits in the accepted file's name.
    return home.path(QStringLiteral("Temp/ER%1%2.Err")
                         .arg(turkish::locale().monthName(day.month()))
                         .arg(day.year(), 4, 10, QLatin1Char('0')));
}

QString yearlyRejectedFile(const Home& home, const QDate& day) {
    return home.path(QStringLiteral("Temp/ER%1.Err").arg(day.year(), 4, 10, QLatin1Char('0')));
}

QString monthlyAcceptedFile(const Home& home, const QDate& day) {
    return home.path(QStringLiteral("Temp/TR%1%2.Tnf")
                         .arg(day.month(), 2, 10, QLatin1Char('0'))
                         .arg(day.year(), 4, 10, QLatin1Char('0')));
}

bool appendLogBlock(const QString& path, const QStringList& lines, const QDateTime& when, QString* error) {
    // Opening a file for appending creates the file but not its folder, so the folder must be made
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error) *error = path + QStringLiteral(": ") + f.errorString();
        return false;
    }
    QByteArray block = logBlockHeader(when).toUtf8() + '\n';
    for (const QString& l : lines) block += l.toUtf8() + '\n';
    if (f.write(block) != block.size()) {
        if (error) *error = path + QStringLiteral(": ") + f.errorString();
        return false;
    }
    return true;
}

bool appendLogBlockFrom(const QString& path, const QString& linesFile, const QDateTime& when, QString* error) {
    // Opened before the log is touched, so an unreadable source does not leave a header without
    // lines.
    QFile in(linesFile);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = linesFile + QStringLiteral(": ") + in.errorString();
        return false;
    }
    // The empty list writes the header alone. That call closes the file before it is opened again
    // below, so the lines land behind the header.
    if (!appendLogBlock(path, {}, when, error)) return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error) *error = path + QStringLiteral(": ") + f.errorString();
        return false;
    }
    // Copies 64 KiB at a time to keep memory use small. The bytes are not decoded, so a UTF-8
    // character cut between two chunks arrives whole.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (f.write(chunk) != chunk.size()) {
            if (error) *error = path + QStringLiteral(": ") + f.errorString();
            return false;
        }
    }
    return true;
}

}  // namespace terminal
