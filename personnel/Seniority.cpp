/*
 * Turns hire dates into lengths of service and writes them as a fixed-width text file.
 * writeSeniority() reads all persons first, builds the whole text in memory through
 * seniorityLine() and serviceText(), and replaces the file in one step at the end.
 */
#include "Seniority.h"

#include "app/core/Cp1254.h"
#include "app/core/Run.h"
#include "data/Connection.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace personnel {

namespace {

const QString kHeader = QStringLiteral("Kart No   Ad Soyad                           İşe Gir. Tar.  Çalışma Süresi");

}  // namespace

QString serviceText(const QDate& entry, const QDate& day) {
    // For example 800 days: 2 years leave 70 days, which are 2 months and 10 days, "2.2.10". The
    // month part can reach 12, as 364 days give "0.12.4".
    const qint64 d = std::max<qint64>(0, entry.daysTo(day));
    return QStringLiteral("%1.%2.%3").arg(d / 365).arg(d % 365 / 30).arg(d % 365 % 30);
}

QString seniorityLine(const QString& card, const QString& name, const QDate& entry, const QDate& day) {
    const QString c = card.left(5);
    // The card is cut to 5 characters, so at least 6 blanks follow and the name starts at the
    // twelfth character.
    QString line = c + QString(std::max<qsizetype>(0, 11 - c.size()), QLatin1Char(' '));
    line += name.left(35).leftJustified(35, QLatin1Char(' '));
    if (!entry.isValid()) return line;
    line += entry.toString(QStringLiteral("dd.MM.yyyy")).left(15);
    line += QStringLiteral("     ") + serviceText(entry, day);
    return line;
}

QString seniorityFile(const QString& homeRoot) { return QDir(homeRoot).filePath(QStringLiteral("Temp/Kıdem.txt")); }

void writeSeniority(db::Connection& db, const QString& path, const QDate& day, run::Progress* progress) {
    const auto persons = db.select(QStringLiteral("select PKNO, AD, SOYAD, IGTARIH from KIMLIK order by PS"));
    // QSaveFile writes to a temporary file, and the old list stays in place until commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    const QByteArray crlf("\r\n");
    QByteArray text = cp1254::encode(kHeader) + crlf + QByteArray(76, '-') + crlf;
    if (progress) progress->total(int(persons.size()));
    int done = 0;
    for (const db::Row& p : persons) {
        const QString name = (p.text("AD") + QLatin1Char(' ') + p.text("SOYAD"));
        text += cp1254::encode(seniorityLine(p.text("PKNO"), name, p.date("IGTARIH"), day)) + crlf;
        if (progress) progress->done(++done);
    }
    file.write(text);
    // An earlier failed write also makes commit() return false, so this one test covers both.
    if (!file.commit()) throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

}  // namespace personnel
