// Times the general payroll on a new database: the query, the report laid out on
// pages, the PDF and the workbook, for a month of many persons and payroll fields.
//
//   bench_payroll [--persons 5000] [--fields 40] [--dir FOLDER]
//
// --dir keeps the program folder (with Bordro.pdf and Bordro.xlsx) for a look.

#include "payroll/GeneralPayroll.h"
#include "payroll/PayrollWorkbook.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Home.h"
#include "app/core/Settings.h"
#include "app/core/TurkishTexts.h"
#include "data/Connection.h"
#include "data/PayrollColumns.h"
#include "reports/PageRenderer.h"
#include "reports/ReportEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

using namespace payroll;

namespace {

// Both the wage rows written by fill and the filter in main take their period from these dates, so
// the report asks for exactly the month the rows cover.
const QDate kFrom(2024, 3, 1), kTo(2024, 3, 31);

// The loop starts at code 11, so with a fieldCount of 10 it adds nothing and the fields the new
// database came with are used alone.
void fill(db::Connection& db, int persons, int fieldCount) {
    for (int k = 11; k <= fieldCount; ++k)
        db::payroll::addField(db, {k, QStringLiteral("Alan %1").arg(k), QStringLiteral("Alan%1").arg(k), "B", 0, 1});
    // Statements made while the fields were being added are dropped, so the inserts below are
    // prepared against the tables as they now stand.
    db.clearStatements();
    db.execute(QStringLiteral("insert into BOLUM (KOD, AD) values (1, 'Üretim')"));
    db.execute(QStringLiteral("insert into BOLUM (KOD, AD) values (2, 'Ambar')"));
    db.execute(QStringLiteral("insert into BOLUM (KOD, AD) values (3, 'Yönetim')"));
    // The list is read back from the database because it drives both the column names here and the
    // values in the person loop; using one list keeps the two in the same order.
    const auto fields = db::payroll::fields(db);
    // Seven fixed columns come first, then three for each field, so 40 fields give 7 + 120 = 127
    // columns and as many marks. The parameters of each wage row must follow this order.
    QStringList columns{"PKNO", "BASTAR", "BITTAR", "NCUCRET", "NCGUN", "DEVS", "DEVG"};
    for (const auto& f : fields)
        columns << QStringLiteral("SAAT%1").arg(f.code) << QStringLiteral("GUN%1").arg(f.code)
                << QStringLiteral("UCRET%1").arg(f.code);
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    // The fixed seed gives the same hours and amounts on each run, which keeps timings comparable.
    std::mt19937 random(7);
    // Minutes reach 12000, that is 200 hours; money is drawn in hundredths, so dividing by 100.0
    // gives 0 to 20000.00.
    std::uniform_int_distribution<int> minutes(0, 200 * 60), money(0, 2000000);
    // One transaction spans all persons, which spares a commit for each row; the rows become
    // visible to other transactions only at the commit after the loop.
    db::Transaction tr = db.begin();
    db::Statement& person = db.statement(QStringLiteral(
        "insert into KIMLIK (PS, PKNO, AD, SOYAD, BOLUM, IGTARIH, MAAS, SICILNO) values (?, ?, ?, ?, ?, ?, ?, ?)"));
    db::Statement& wages = db.statement(QStringLiteral("insert into UCRETLER (%1) values (%2)")
                                            .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    const QStringList names{"Ahmet", "Ayşe", "Mehmet", "Fatma", "Şükrü", "Gülşen", "İbrahim", "Özlem"};
    const QStringList surnames{"Yılmaz", "Kaya", "Demir", "Çelik", "Şahin", "Öztürk", "Aydın", "Kocabıyıkoğlu"};
    for (int i = 1; i <= persons; ++i) {
        // Five digits at least: person 7 gets 00007. The same text goes into KIMLIK and UCRETLER,
        // which is what ties a wage row to its person.
        const QString card = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        // The first name changes with each person and the surname after every eight, so the 64
        // pairs repeat. Person 9 becomes Ayşe Kaya in department 1, hired on 10 January 2015, with
        // a MAAS of 17009 and SICILNO 1009.
        person.execute(tr, {i, card, names[i % names.size()], surnames[(i / 8) % surnames.size()], 1 + i % 3,
                            QDate(2015, 1, 1).addDays(i % 3000), 17000.0 + i, QString::number(1000 + i)});
        // These seven values match the fixed columns from PKNO to DEVG; the loop below appends the
        // three of each field.
        db::Params p{card, kFrom, kTo, money(random) / 100.0, 22, QStringLiteral("08:00"), 1};
        for (size_t k = 0; k < fields.size(); ++k) {
            // For example, 605 minutes give the text 10:05 and 605 / 480 = 1 whole day, the
            // remainder being dropped. The width of 2 is a minimum, so 12000 minutes still come
            // out as 200:00.
            const int m = minutes(random);
            p.emplace_back(
                QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0')));
            p.emplace_back(m / 480);
            p.emplace_back(money(random) / 100.0);
        }
        wages.execute(tr, p);
    }
    tr.commit();
}

// Kart No, Ad Soyad, per field "Ücret" (with ten fields also "Saat"), Net Tutar.
void writeLayout(const QString& optionsFile, int fieldCount) {
    PayrollSettings s;
    s.widths = {40, 45, 130, 28, 42, 62, 60, 70, 70, 62};
    s.fixed = {true, false, true};
    // The ten entries beyond the fields keep their default values.
    s.grid.resize(size_t(fieldCount) + 10);
    // The middle flag is the hours column: it is on with ten fields and off above that, so 40
    // fields take one column each rather than two.
    for (int k = 0; k < fieldCount; ++k) s.grid[size_t(k)] = {false, fieldCount <= 10, true};
    s.payments = {false, false, false, false, false, false, true};
    writeSettings(optionsFile, s);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first.
    // A value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int persons = 5000, fieldCount = 40;
    QString dir;
    const QStringList args = app.arguments();
    // Options are read in pairs: a last option without a value is ignored, and an unknown one is
    // skipped together with its value. Fewer than ten fields, or text that is not a number, counts
    // as ten.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--persons")) persons = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--fields")) fieldCount = std::max(10, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--dir")) dir = args[i + 1];
    }
    // Removed with its contents when main returns, so without --dir the PDF and the workbook go
    // too.
    QTemporaryDir tmp;
    const QString root = dir.isEmpty() ? tmp.path() : dir;
    QDir().mkpath(root + QStringLiteral("/Data"));
    const Home home(root);
    // DatabaseAccess gets only the home, so the path has to be stored before create and open.
    Settings(home).setText("Database", "Path", home.path(QStringLiteral("Data/Bench.gdb")));
    // A folder given by --dir may still hold the database of an earlier run.
    QFile::remove(home.path(QStringLiteral("Data/Bench.gdb")));
    DatabaseAccess::create(home, "bench", false);
    auto db = DatabaseAccess::open(home);
    QElapsedTimer t;
    t.start();
    fill(*db, persons, fieldCount);
    std::printf("filled %d persons x %d fields: %.1f s\n", persons, fieldCount, t.elapsed() / 1000.0);
    // Must be written before GeneralPayroll::load reads the same file; the restart below keeps it
    // out of the timing.
    writeLayout(home.optionsFile(), fieldCount);

    Filters f;
    f.from = kFrom;
    f.to = kTo;
    t.restart();
    const GeneralPayroll g = GeneralPayroll::load(*db, home.optionsFile());
    report::DataSets data;
    // The build also fills the data set, which the pages and the workbook both read afterwards.
    const report::Report r = g.build(*db, home, f, 0, data);
    std::printf("query and layout: %.2f s (%d rows, %zu columns)\n", t.elapsed() / 1000.0,
                data.find(kDataSetName)->rowCount(), g.layout().columns.size());
    t.restart();
    report::PrepareOptions o;
    o.locale = turkish::locale();
    const report::PreparedReport pages = report::prepare(r, data, o);
    std::printf("preview pages: %.2f s (%d pages)\n", t.elapsed() / 1000.0, pages.pageCount());
    t.restart();
    // The pages are already prepared, so this figure covers only the writing of the PDF.
    report::writePdf(pages, home.path(QStringLiteral("Bordro.pdf")));
    std::printf("pdf: %.2f s\n", t.elapsed() / 1000.0);
    t.restart();
    // The workbook is made from the layout and the data set directly, not from the prepared pages.
    writeWorkbook(home.path(QStringLiteral("Bordro.xlsx")), g.settings.caption, g.layout(), *data.find(kDataSetName),
                  g.settings.detailFontSize);
    std::printf("workbook: %.2f s\n", t.elapsed() / 1000.0);
    // The same payroll and filter are built again with only this flag changed, into a data set of
    // their own. This part is not timed; it just leaves a second PDF in the folder.
    f.departmentReport = true;
    report::DataSets byDepartment;
    const report::Report d = g.build(*db, home, f, 0, byDepartment);
    report::writePdf(report::prepare(d, byDepartment, o), home.path(QStringLiteral("Maliyet.pdf")));
    return 0;
}
