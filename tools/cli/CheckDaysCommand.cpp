// check-days: the days a clerk should look at and the faults of the set-up, for a
// nightly job. Exit 0 when there is nothing to look at, 3 when there are findings.

#include "Cli.h"

#include "timesheet/ConfigurationCheck.h"
#include "timesheet/DayFindings.h"

#include "app/core/TimeValues.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Kept apart from 1 (login or file failure) and 2 (wrong arguments), so a job can tell findings
// from a run that did not work.
constexpr int kFindings = 3;

// Blank text means no bound and leaves *ok untouched, so the caller must start it as true. "12a"
// sets it to false, and the returned 0 must then not be used.
std::optional<int> card(const QString& text, bool* ok) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    const int v = text.trimmed().toInt(ok);
    return v;
}

// Quotes a field only when it holds a separator, a quote or a line break, and doubles the quotes
// inside: 5" becomes "5""".
QString csvField(QString v) {
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('"')) && !v.contains(QLatin1Char('\n'))) return v;
    return QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

}  // namespace

static const Command registration{
    "check-days",
    "--from GG.AA.YYYY --to GG.AA.YYYY [--card-from X] [--card-to Y] [--no-absences] [--csv DOSYA]   bordrodan "
    "önce bakılması gereken günleri ve ayar hatalarını listeler (çıkış 0: bulgu yok, 3: bulgu var)",
    [](CliContext& c) {
        const QString fromText = c.takeOption(QStringLiteral("--from"));
        const QString toText = c.takeOption(QStringLiteral("--to"));
        const QString cardFrom = c.takeOption(QStringLiteral("--card-from"));
        const QString cardTo = c.takeOption(QStringLiteral("--card-to"));
        const QString csv = c.takeOption(QStringLiteral("--csv"));
        const bool noAbsences = c.takeFlag(QStringLiteral("--no-absences"));
        // Has to follow all the take calls, since it refuses whatever they left over.
        if (!c.noArgumentsLeft()) return 2;
        findings::Selection s;
        s.from = TimeValues::parseDate(fromText);
        s.to = TimeValues::parseDate(toText);
        s.withAbsences = !noAbsences;
        // The option's name travels with its date, so the message names the right one; with both
        // invalid, --from is reported.
        for (const auto& [option, date] : {std::pair{"--from", s.from}, std::pair{"--to", s.to}})
            if (!date.isValid()) {
                c.err << option << ": tarih GG.AA.YYYY biçiminde olmalı" << Qt::endl;
                return 2;
            }
        bool okFrom = true, okTo = true;
        s.cardFrom = card(cardFrom, &okFrom);
        s.cardTo = card(cardTo, &okTo);
        if (!okFrom || !okTo) {
            c.err << (okFrom ? "--card-to" : "--card-from") << ": kart numarası rakamlardan oluşmalı" << Qt::endl;
            return 2;
        }
        // Comes after the argument checks, so wrong input is answered without a login.
        db::Connection* db = c.loginWithPermission(QStringLiteral("PUANTAJ"));
        if (!db) return 1;

        // Uses the stored limits, the same ones the check list window loads when it opens.
        const auto days = findings::dayFindings(*db, s, findings::readLimits(c.home()));
        const auto setup = findings::setupFindings(*db);
        // One list of tab-joined rows feeds both the output and the CSV file, so the two hold the
        // same findings in the same order.
        QStringList rows;
        for (const findings::Finding& f : days)
            rows << QStringList{f.card, f.name, TimeValues::formatDate(f.day), findings::kindText(f.kind), f.figures}
                        .join(QLatin1Char('\t'));
        // The empty date and figures keep a set-up fault at five cells, in line with the CSV
        // header.
        for (const findings::SetupFinding& f : setup)
            rows << QStringList{QStringLiteral("Ayar"), f.subject, QString(), f.text, QString()}.join(
                QLatin1Char('\t'));
        for (const QString& r : rows) c.out << r << "\n";
        c.out << "Bulgu sayısı: " << days.size() << ", ayar hatası: " << setup.size() << Qt::endl;

        if (!csv.isEmpty()) {
            // QSaveFile replaces an existing file only at commit(), so a failed write leaves the
            // previous list intact.
            QSaveFile file(csv);
            QByteArray text = QStringLiteral("Kart No;Adı Soyadı;Tarih;Bulgu;Değerler\r\n").toUtf8();
            for (const QString& r : rows) {
                QStringList cells;
                // split() keeps empty parts, so the blank cells of a set-up row still take their
                // columns.
                for (const QString& cell : r.split(QLatin1Char('\t'))) cells << csvField(cell);
                text += cells.join(QLatin1Char(';')).toUtf8() + "\r\n";
            }
            // The steps run in order and stop at the first failure. The result is then 1, even if
            // there were findings, which have already been printed.
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
                c.err << csv << ": " << file.errorString() << Qt::endl;
                return 1;
            }
        }
        // Counts both kinds: no days and one set-up fault still give 3.
        return rows.isEmpty() ? 0 : kFindings;
    }};
