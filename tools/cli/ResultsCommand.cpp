// results: the list of the timesheet results browser ("Puantaj Bilgileri") for a
// nightly job, e.g. the day's latecomers and absentees: the same rows, order and
// report template as the browser, as a PDF file or a spreadsheet file.

#include "Cli.h"

#include "timesheet/ResultsList.h"

#include "app/core/TimeValues.h"
#include "app/core/TurkishTexts.h"
#include "reports/BiffWriter.h"
#include "reports/PageRenderer.h"
#include "reports/ReportEngine.h"
#include "reports/ReportError.h"
#include "reports/Template.h"

#include <QSaveFile>

using namespace timesheet::results;

namespace {

// Compares the name with the known texts, both lowercased by the same locale, so "tümü" finds
// "Tümü". The position in kindTexts() is cast to Kind, so that list and the enum have to keep the
// same order.
std::optional<Kind> kindNamed(const QString& name) {
    const QString wanted = turkish::locale().toLower(name.trimmed());
    for (int i = 0; i < kindTexts().size(); ++i)
        if (turkish::locale().toLower(kindTexts().at(i)) == wanted) return Kind(i);
    return std::nullopt;
}

// The position in "TKAB" is the Order value: " k " is trimmed and raised to K, position 1, thus
// Order(1). The length is tested as well because indexOf() finds substrings: an empty text would
// be found at 0 and "KA" at 1.
std::optional<Order> orderNamed(const QString& letter) {
    const int i = QStringLiteral("TKAB").indexOf(letter.trimmed().toUpper());
    if (letter.trimmed().size() != 1 || i < 0) return std::nullopt;
    return Order(i);
}

int run(CliContext& c) {
    const QString kindText = c.takeOption(QStringLiteral("--kind"));
    const QString orderText = c.takeOption(QStringLiteral("--order"));
    const QString fromText = c.takeOption(QStringLiteral("--from")), toText = c.takeOption(QStringLiteral("--to"));
    const QString cardFrom = c.takeOption(QStringLiteral("--card-from")),
                  cardTo = c.takeOption(QStringLiteral("--card-to"));
    const QString pdf = c.takeOption(QStringLiteral("--pdf")), xls = c.takeOption(QStringLiteral("--xls"));
    if (!c.noArgumentsLeft()) return 2;

    Filter f;
    const std::optional<Kind> kind = kindText.isEmpty() ? std::optional<Kind>(Kind::All) : kindNamed(kindText);
    if (!kind) {
        c.err << "--kind: " << kindTexts().join(QStringLiteral(", ")) << Qt::endl;
        return 2;
    }
    f.kind = *kind;
    const std::optional<Order> order =
        orderText.isEmpty() ? std::optional<Order>(Order::DateCard) : orderNamed(orderText);
    if (!order) {
        c.err << "--order: T, K, A veya B" << Qt::endl;
        return 2;
    }
    f.from = TimeValues::parseDate(fromText);
    f.to = TimeValues::parseDate(toText);
    if (!f.from.isValid() || !f.to.isValid()) {
        c.err << "--from ve --to GG.AA.YYYY biçiminde bir tarih olmalı." << Qt::endl;
        return 2;
    }
    // Runs the same check for both ends of the card range. A blank text leaves the filter's own
    // default; "12a" fails the conversion and "-5" converts but is below zero, and both are
    // refused with the name of the option.
    for (const auto& [option, text, into] :
         {std::tuple{"--card-from", cardFrom, &f.cardFrom}, std::tuple{"--card-to", cardTo, &f.cardTo}}) {
        bool ok = true;
        if (!text.trimmed().isEmpty()) *into = text.trimmed().toInt(&ok);
        if (!ok || *into < 0) {
            c.err << option << ": kart numarası rakamlardan oluşmalı" << Qt::endl;
            return 2;
        }
    }
    // Equal when both are empty or both are given, so exactly one output passes.
    if (pdf.isEmpty() == xls.isEmpty()) {
        c.err << "--pdf DOSYA ya da --xls DOSYA verilmeli (biri)." << Qt::endl;
        return 2;
    }
    db::Connection* db = c.loginWithPermission(QStringLiteral("RAPOR"));
    if (!db) return 1;

    const ResultsList list(timesheet::PayrollFieldSet(db::payroll::fields(*db)));
    int count = 0;
    if (!pdf.isEmpty()) {
        report::DataSet rows(list.dataColumns());
        list.each(*db, f, *order, [&](const ResultRow& r) { rows.addRow(list.dataValues(r)); });
        // Taken now, since the rows are moved into the data sets below.
        count = rows.rowCount();
        try {
            const report::Report r = report::loadTemplate(report::templatePath(c.home(), templateName(f.kind, *order)));
            report::DataSets data;
            data.bind(kDataSetName, std::move(rows));
            // A second data set of a single row hands the template the two ends of the period.
            report::DataSet range({QStringLiteral("BASLANGIC"), QStringLiteral("BITIS")});
            range.addRow({turkish::shortDate(f.from), turkish::shortDate(f.to)});
            data.bind(kRangeDataSetName, std::move(range));
            report::PrepareOptions o;
            o.locale = turkish::locale();
            report::writePdf(report::prepare(r, data, o), pdf);
        } catch (const report::ReportError& e) {
            c.err << e.text() << Qt::endl;
            return 1;
        }
    } else {
        // Every grid column in grid order, with its title as caption.
        std::vector<QStringList> rows;
        // Gathers the rows before the file is opened, so a database error on the way leaves the
        // target untouched.
        list.each(*db, f, *order, [&](const ResultRow& r) { rows.push_back(list.cells(r)); });
        count = int(rows.size());
        // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure
        // keeps an existing file as it was.
        QSaveFile file(xls);
        size_t next = 0;
        report::SheetResult sheet;
        if (file.open(QIODevice::WriteOnly))
            sheet = report::writeSheet(file, list.captions(), [&](QStringList& cells) {
                // Delivers one row per call and returns false after the last; a row is moved out,
                // so it can be delivered only once.
                if (next == rows.size()) return false;
                cells = std::move(rows[next++]);
                return true;
            });
        // The order counts: commit() runs only after a sheet that was written well. After a failed
        // open() the sheet keeps its initial values and isOpen() decides.
        if (!file.isOpen() || !sheet.ok || !file.commit()) {
            c.err << xls << ": " << file.errorString() << Qt::endl;
            return 1;
        }
        // Rows beyond the sheet's limit bring only a warning: the file stays, the exit code is 0
        // and the count below includes them.
        if (sheet.left > 0)
            c.err << "Bir sayfaya " << sheet.written << " satır sığar; " << sheet.left << " satır yazılmadı."
                  << Qt::endl;
    }
    c.out << count << " kayıt" << Qt::endl;
    return 0;
}

}  // namespace

static const Command registration{
    "results",
    "--kind TÜR --order T|K|A|B --from GG.AA.YYYY --to GG.AA.YYYY [--card-from X] [--card-to Y]"
    " (--pdf DOSYA | --xls DOSYA)   puantaj sonuçları (Puantaj Bilgileri penceresinin listesi ve raporu);"
    " TÜR: \"Tümü\", \"Devamsız Olanlar\", \"Geç Kalanlar\", \"Erken Çıkanlar\", \"Eksik Süresi Olanlar\","
    " \"Eksik Çalışanlar\", \"Mesaiye Kalanlar\", \"Mesaiye Gelmeyenler\", \"Çalışan Personeller\";"
    " sıra: T tarih, K kart no, A ad soyad, B bölüm",
    run, true};
