// payroll: the general payroll of the window "Genel Maaş Bordrosu Ayarları" with the
// layout saved in Data/Options.ini, as a PDF file and/or a workbook.

#include "Cli.h"

#include "payroll/GeneralPayroll.h"
#include "payroll/PayrollWorkbook.h"

#include "app/core/TurkishTexts.h"
#include "reports/PageRenderer.h"
#include "reports/ReportEngine.h"
#include "reports/ReportError.h"

#include <stdexcept>

using namespace payroll;

namespace {

// No --order means card number. The names are compared exactly, so "Kart" gives nullopt, which
// run() turns into exit code 2.
std::optional<Order> orderNamed(const QString& name) {
    if (name.isEmpty() || name == QLatin1String("kart")) return Order::CardNumber;
    if (name == QLatin1String("ad-soyad")) return Order::FirstName;
    if (name == QLatin1String("soyad-ad")) return Order::Surname;
    if (name == QLatin1String("giris")) return Order::HireDate;
    if (name == QLatin1String("sicil")) return Order::RegisterNumber;
    return std::nullopt;
}

// Checks the arguments before the login, so a mistake in them costs no password prompt; only the
// name given to --layout has to wait, since the known names come from the loaded settings. Exit
// code 2 stands for a bad argument, 1 for a failed login or output file.
int run(CliContext& c) {
    Filters f;
    const QString from = c.takeOption(QStringLiteral("--from")), to = c.takeOption(QStringLiteral("--to"));
    f.from = QDate::fromString(from, QStringLiteral("dd.MM.yyyy"));
    f.to = QDate::fromString(to, QStringLiteral("dd.MM.yyyy"));
    f.cardFrom = c.takeOption(QStringLiteral("--card-from"));
    f.cardTo = c.takeOption(QStringLiteral("--card-to"));
    f.group = c.takeOption(QStringLiteral("--group"));
    f.service = c.takeOption(QStringLiteral("--service"));
    f.department = c.takeOption(QStringLiteral("--department"));
    f.company = c.takeOption(QStringLiteral("--company"));
    f.state = c.takeOption(QStringLiteral("--state"));
    f.duty = c.takeOption(QStringLiteral("--duty"));
    const auto order = orderNamed(c.takeOption(QStringLiteral("--order")));
    f.departmentReport = c.takeFlag(QStringLiteral("--departments"));
    const QString layoutName = c.takeOption(QStringLiteral("--layout"));
    const QString pdf = c.takeOption(QStringLiteral("--pdf")), xlsx = c.takeOption(QStringLiteral("--xlsx"));
    // Has to follow the last takeOption() and takeFlag(): an option taken later would still be in
    // the list and be reported as unknown.
    if (!c.noArgumentsLeft()) return 2;
    if (!f.from.isValid() || !f.to.isValid()) {
        c.err << "--from ve --to GG.AA.YYYY biçiminde bir tarih olmalı." << Qt::endl;
        return 2;
    }
    if (!order) {
        c.err << "--order: kart, ad-soyad, soyad-ad, giris veya sicil." << Qt::endl;
        return 2;
    }
    f.order = *order;
    // At least one output is needed and both may be given; a single build then serves the two.
    if (pdf.isEmpty() && xlsx.isEmpty()) {
        c.err << "--pdf DOSYA veya --xlsx DOSYA verilmeli." << Qt::endl;
        return 2;
    }
    db::Connection* db = c.loginWithPermission(QStringLiteral("RAPOR"));
    if (!db) return 1;
    const GeneralPayroll g = GeneralPayroll::load(*db, c.home().optionsFile());
    // Without --layout the first report type is used.
    int index = 0;
    if (!layoutName.isEmpty()) {
        index = int(g.reportTypes().indexOf(layoutName));
        if (index < 0) {
            c.err << "Böyle bir rapor tipi yok: " << layoutName << Qt::endl;
            return 2;
        }
    }
    // build() gets the data sets along with the filters, and the PDF, the workbook and the closing
    // count all read from them afterwards, so they have to live until the end of the function.
    report::DataSets data;
    const report::Report r = g.build(*db, c.home(), f, index, data);
    // A failed PDF ends the command here, so no workbook is written even if one was asked for; a
    // PDF already written stays when the workbook fails.
    if (!pdf.isEmpty()) {
        try {
            report::PrepareOptions o;
            o.locale = turkish::locale();
            report::writePdf(report::prepare(r, data, o), pdf);
        } catch (const report::ReportError& e) {
            c.err << e.text() << Qt::endl;
            return 1;
        }
    }
    if (!xlsx.isEmpty()) {
        // The workbook always has the general column choice.
        try {
            writeWorkbook(xlsx, g.settings.caption, g.layout(), *data.find(kDataSetName), g.settings.detailFontSize);
        } catch (const std::exception& e) {
            c.err << xlsx << ": " << QString::fromUtf8(e.what()) << Qt::endl;
            return 1;
        }
    }
    // Counts the rows of the data set, so the number is the same whichever output was chosen.
    c.out << data.find(kDataSetName)->rowCount() << " kişi" << Qt::endl;
    return 0;
}

}  // namespace

static const Command registration{
    "payroll",
    "--from GG.AA.YYYY --to GG.AA.YYYY [--card-from KART] [--card-to KART] [--group AD] [--service AD]"
    " [--department AD] [--company AD] [--state AD] [--duty AD] [--order kart|ad-soyad|soyad-ad|giris|sicil]"
    " [--departments] [--layout RAPOR-TİPİ] (--pdf DOSYA | --xlsx DOSYA)   genel maaş bordrosu",
    run, true};
