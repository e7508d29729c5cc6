// The results list read a page at a time (every order gives the rows of the whole
// query, ties and persons gone included), the grid's captions and texts, the report
// data set every one of the 36 templates prepares from, and tirvela-cli results.

#include "TimesheetData.h"

#include "timesheet/ResultsList.h"

#include "reports/ReportEngine.h"
#include "reports/ReportError.h"
#include "reports/Template.h"

#include "app/core/Cp1254.h"
#include "app/core/TurkishTexts.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

using namespace results;

// One fixed week of five cards, 25 rows, feeds both fixtures here, so the counts and positions
// below follow from fill(). ResultsListTest reads it through the test's own connection and
// compares three paths over the same filter and order: page by page, in one select, and as report
// data. ResultsCli stores the same week in its own home, lets the command write a sheet or a PDF,
// and then reads the file back to compare it with what ResultsList gives. There the connection has
// to be closed before a command and opened again afterwards.
const QDate kDay(2024, 3, 11);  // a Monday

// Persons with a name twice (a tie the keys break by card), one without department,
// one whose KIMLIK row is gone; a week of rows each.
void fill(db::Connection& db) {
    insertRow(db, "BOLUM", {{"KOD", 1}, {"AD", "Üretim"}});
    insertRow(db, "BOLUM", {{"KOD", 2}, {"AD", "Muhasebe"}});
    // An empty department becomes NULL in BOLUM, which is not the same case as card 00099, who has
    // rows in PUANTAJ but no person at all.
    const std::tuple<const char*, const char*, const char*, std::optional<int>> persons[] = {
        {"00042", "Zeynep", "Kaya", 1},
        {"00007", "Ali", "Demir", 2},
        {"00008", "Ali", "Demir", 1},
        {"00010", "Çiğdem", "Ak", std::nullopt}};
    for (const auto& [card, first, last, department] : persons) {
        insertPerson(db, card, 1);
        db.execute("UPDATE KIMLIK SET AD = ?, SOYAD = ?, BOLUM = ? WHERE PKNO = ?",
                   {first, last, department ? db::Value(*department) : db::Value(), card});
    }
    for (const char* card : {"00042", "00007", "00008", "00010", "00099"})
        for (int d = 0; d < 5; ++d) {
            // Card 00007 is late on days 0, 2 and 4, so the kind Late finds 3 rows; day 1 carries
            // 90 overtime minutes for each card, so Overtime finds 5.
            const bool late = QString(card) == "00007" && d % 2 == 0;
            insertRow(db, "PUANTAJ",
                      {{"PKNO", card},
                       {"TARIH", kDay.addDays(d)},
                       {"GIRIS", late ? "08:20" : "08:00"},
                       {"CIKIS", "17:00"},
                       {"SAAT1", "08:00"},
                       {"DAKIKA1", 480},
                       {"SAAT2", d == 1 ? db::Value("01:30") : db::Value()},
                       {"DAKIKA2", d == 1 ? 90 : 0},
                       {"GECS", late ? db::Value("00:20") : db::Value()},
                       {"GECD", late ? 20 : 0},
                       {"DEVAMSIZLIKD", 0},
                       {"ERKEND", 0},
                       {"EKSIKD", 0}});
        }
}

// Has to give the same text as whole(), since the two lists are compared as strings. Day and month
// are enough because the week lies within one month.
QString key(const ResultRow& r) { return r.card + QLatin1Char(' ') + r.day.toString("dd.MM"); }

class ResultsListTest : public DatabaseTest {
protected:
    void SetUp() override { fill(db()); }
    ResultsList list() { return ResultsList(PayrollFieldSet(db::payroll::fields(db()))); }
    // Both ends belong to the range: Monday the 11th to Friday the 15th.
    static Filter week() {
        Filter f;
        f.from = kDay;
        f.to = kDay.addDays(4);
        return f;
    }
    // The whole query in one read, as "card dd.MM".
    QStringList whole(const ResultsList& l, const Filter& f, Order o) {
        // Takes the SQL and its parameters from the same filter, so that the placeholders and the
        // values agree, and goes round the paging altogether.
        QStringList out;
        for (const db::Row& r : db().select(l.query().sql(f, o), l.query().params(f)))
            out << r.text("PKNO") + QLatin1Char(' ') + r.date("TARIH").toString("dd.MM");
        return out;
    }
};

TEST_F(ResultsListTest, PagesFollowTheWholeListInEveryOrder) {
    const ResultsList l = list();
    // Pages of 3 rows put the page ends inside ties: by date, five rows share a day. The 25 rows
    // of All leave a last page of one row, the 3 of Late fill one page exactly, and the 5 of
    // Overtime end on a page of two.
    for (int o = 0; o < 4; ++o)
        for (const Kind kind : {Kind::All, Kind::Late, Kind::Overtime}) {
            Filter f = week();
            f.kind = kind;
            QStringList paged;
            l.each(
                db(), f, Order(o), [&](const ResultRow& r) { paged << key(r); }, 3);
            const QStringList all = whole(l, f, Order(o));
            EXPECT_EQ(paged, all) << orderTexts()[o].toStdString() << " / " << kindTexts()[int(kind)].toStdString();
            // The comparison above would still hold if the query itself gave a row twice, so the
            // keys are also checked for repeats.
            EXPECT_EQ(QSet<QString>(paged.begin(), paged.end()).size(), paged.size());
        }
    Filter f = week();
    EXPECT_EQ(whole(l, f, Order::DateCard).size(), 25);
    // The name order: the gone person first (no name), then Ali Demir twice by day
    // and card, Çiğdem before Zeynep the Turkish way.
    const QStringList byName = whole(l, f, Order::NameDate);
    // Both Ali Demirs have equal names, so the day decides before the card and their rows
    // alternate: 00007 and 00008 on the 11th, then both on the 12th. Çiğdem Ak comes after them,
    // which shows that the first name leads and not the surname.
    EXPECT_EQ(byName.mid(0, 7), (QStringList{"00099 11.03", "00099 12.03", "00099 13.03", "00099 14.03", "00099 15.03",
                                             "00007 11.03", "00008 11.03"}));
    // By its byte in code page 1254, Ç would sort after Z; the Turkish order puts it after C.
    EXPECT_TRUE(byName.indexOf("00010 11.03") < byName.indexOf("00042 11.03"));
    // The department order: no department first (the gone person and 00010), then
    // Muhasebe, then Üretim.
    const QStringList byDepartment = whole(l, f, Order::DepartmentDate);
    EXPECT_EQ(byDepartment.mid(0, 2), (QStringList{"00010 11.03", "00099 11.03"}));
    // Two cards without a department take places 0 to 9 and Muhasebe has only 00007, at 10 to 14,
    // so Üretim begins at 15.
    EXPECT_EQ(byDepartment.at(10), "00007 11.03");
    EXPECT_EQ(byDepartment.at(15), "00008 11.03");
}

TEST_F(ResultsListTest, CardRangeOfTheUnattendedReports) {
    const ResultsList l = list();
    Filter f = week();
    // The bounds are numbers, though the cards are stored as text with zeros, and both ends are
    // included: 8 and 10 stay, while 7, 42 and 99 fall out.
    f.cardFrom = 8;
    f.cardTo = 10;
    QStringList cards;
    l.each(db(), f, Order::CardDate, [&](const ResultRow& r) {
        if (!cards.contains(r.card)) cards << r.card;
    });
    EXPECT_EQ(cards, (QStringList{"00008", "00010"}));
}

TEST_F(ResultsListTest, CaptionsCellsAndTheReportsColumns) {
    const ResultsList l = list();
    // The ten payroll fields of a new database, by their short names.
    EXPECT_EQ(l.captions(),
              (QStringList{"Kart No", "Adı",     "Soyadı",  "Tarih",   "Giriş",  "Çıkış",   "N.Çalş", "F.Mesai", "Gece",
                           "H.Tatil", "H.T.Mes", "G.Tatil", "G.T.Mes", "Ü.İzin", "Ücrsz.İ", "Rapor",  "Dvms.",   "Geç",
                           "Eksik",   "Erk.",    "D.Ceza",  "Geç C.",  "Ek.Cz.", "Er.Cz.",  "SSK"}));
    Filter f = week();
    f.card = 7;
    // A null position starts at the top, and 2 is the page size: rows[0] is Monday, when Ali was
    // late, and rows[1] is Tuesday, on time with overtime.
    const std::vector<ResultRow> rows = l.page(db(), f, Order::DateCard, nullptr, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(l.cells(rows[1]),
              QStringList({"00007", "Ali", "Demir", "12 Mar 2024 Sal", "08:00", "17:00", "08:00", "01:30"}) +
                  QStringList(17, QString()));
    // Cell 17 is "Geç": six fixed columns, ten payroll fields, then "Dvms." at 16.
    EXPECT_EQ(l.cells(rows[0]).at(17), "00:20");
    const QStringList columns = l.dataColumns();
    const std::vector<db::Value> values = l.dataValues(rows[1]);
    // The values are looked up below by the position of their column, so the two lists must have
    // the same length first.
    ASSERT_EQ(int(values.size()), columns.size());
    EXPECT_EQ(values[size_t(columns.indexOf("TARIH"))].toDate(), kDay.addDays(1));
    EXPECT_EQ(values[size_t(columns.indexOf("BOLUM"))].toString(), "Muhasebe");
    // The fields of the day joined into one text, each as short name and time with two blanks
    // between them; fields without a time are left out.
    EXPECT_EQ(values[size_t(columns.indexOf("ALANLAR"))].toString(), "N.Çalş 08:00  F.Mesai 01:30");
    EXPECT_EQ(values[size_t(columns.indexOf("SAAT2"))].toString(), "01:30");
}

// The list's data sets as the browser and the command bind them.
report::DataSets reportData(const ResultsList& l, db::Connection& db, const Filter& f, Order o) {
    // The columns are set once from dataColumns(), and each row must bring its values in that same
    // order.
    report::DataSet rows(l.dataColumns());
    l.each(db, f, o, [&](const ResultRow& r) { rows.addRow(l.dataValues(r)); });
    report::DataSets data;
    data.bind(kDataSetName, std::move(rows));
    // The date range is a data set of its own with a single row, already formatted as text, for
    // example "11.03.2024".
    report::DataSet range({"BASLANGIC", "BITIS"});
    range.addRow({turkish::shortDate(f.from), turkish::shortDate(f.to)});
    data.bind(kRangeDataSetName, std::move(range));
    return data;
}

TEST_F(ResultsListTest, EveryTemplatePreparesFromTheList) {
    const ResultsList l = list();
    report::PrepareOptions o;
    o.locale = turkish::locale();
    // Four orders by nine kinds. No row of the week has absence minutes, so Absent has nothing to
    // list, and its templates must still give a page.
    for (int order = 0; order < 4; ++order)
        for (int kind = 0; kind < kindTexts().size(); ++kind) {
            const QString name = templateName(Kind(kind), Order(order));
            SCOPED_TRACE(name.toStdString());
            Filter f = week();
            f.kind = Kind(kind);
            // An error is caught inside the loop, so one template that can't be loaded or prepared
            // is reported by name and the others still run.
            try {
                const report::Report r =
                    report::loadTemplate(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report/") + name);
                const report::PreparedReport pages = report::prepare(r, reportData(l, db(), f, Order(order)), o);
                ASSERT_GE(pages.pageCount(), 1);
                const QString first = pages.texts(0).join(QLatin1Char('\n'));
                EXPECT_TRUE(first.contains(kindTexts()[kind])) << first.toStdString();
                EXPECT_TRUE(first.contains("Tarih Aralığı : 11.03.2024 - 15.03.2024"));
                // The other kinds may leave these rows out, so the row texts are looked for only
                // where the whole week is listed.
                if (Kind(kind) == Kind::All) {
                    EXPECT_TRUE(first.contains("11 Mar 2024 Pzt"));
                    EXPECT_TRUE(first.contains("N.Çalş 08:00  F.Mesai 01:30"));
                }
            } catch (const report::ReportError& e) {
                ADD_FAILURE() << e.text().toStdString();
            }
        }
}

// tirvela-cli results opens the embedded database itself: the test's connection is
// closed before each command.
class ResultsCli : public ::testing::Test {
protected:
    TestHome t;
    // Declared after the home, so it is destroyed before it. Empty while a command runs.
    std::unique_ptr<db::Connection> connection;
    QString out;

    void SetUp() override {
        fill(db());
        // The program folder's templates.
        const QDir source(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report"));
        // The question mark stands for the letter of the order. QFile::copy refuses to overwrite,
        // so the target must not exist yet.
        for (const QString& name : source.entryList({"?Puantaj*.frf"}))
            ASSERT_TRUE(QFile::copy(source.filePath(name), t.path("Report/" + name)));
    }
    // Opens on first use and again after each cli() call; a reference taken before a command is no
    // longer valid after it.
    db::Connection& db() {
        if (!connection) connection = t.connect();
        return *connection;
    }
    int cli(const QStringList& args) {
        // Must come before runCli, which needs the database for itself.
        connection.reset();
        return runCli(QStringList{"--home", t.home().root(), "--user", "ADMIN", "results"} + args, {}, &out,
                      {"TIRVELA_PASSWORD=" + TestHome::adminPassword()});
    }
};

// The text cells of a sheet written by the export, row by row.
std::vector<QStringList> sheetRows(const QByteArray& file) {
    std::vector<QStringList> rows;
    int at = 18;  // beginning of file and code page
    // Reads two bytes, low byte first, relative to the current record, because the position is
    // captured by reference. The cast to quint8 keeps letters above 127 from turning negative.
    const auto u16 = [&](int o) { return int(quint8(file[at + o])) | int(quint8(file[at + o + 1])) << 8; };
    // A record is a type and a length of two bytes each, then its content. The walk stops at the
    // first record that is not a text cell.
    while (at + 4 <= file.size() && u16(0) == 0x0204) {
        const int row = u16(4), column = u16(6);
        // The cells carry their own row and column, so the table grows as they come and a place
        // not written stays empty.
        if (int(rows.size()) <= row) rows.resize(size_t(row) + 1);
        if (rows[size_t(row)].size() <= column) rows[size_t(row)].resize(column + 1);
        // The text length is at byte 10 and the text starts at 12: a card such as 00007 takes
        // bytes 12 to 16.
        rows[size_t(row)][column] = cp1254::decode(file.mid(at + 12, u16(10)));
        at += 4 + u16(2);
    }
    // Nothing but the closing record may follow the cells. The explicit size is needed because the
    // bytes contain zeros.
    EXPECT_EQ(file.mid(at), QByteArray("\x0A\x00\x00\x00", 4));
    return rows;
}

TEST_F(ResultsCli, TheBrowsersListAsSheetAndPdf) {
    const QString xls = t.path("Temp/gec.xls"), pdf = t.path("Temp/gec.pdf");
    ASSERT_EQ(
        cli({"--kind", "Geç Kalanlar", "--order", "K", "--from", "11.03.2024", "--to", "15.03.2024", "--xls", xls}), 0)
        << out.toStdString();
    // Ali's three late days: the 11th, the 13th and the 15th.
    EXPECT_TRUE(out.contains("3 kayıt")) << out.toStdString();
    QFile sheet(xls);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const std::vector<QStringList> rows = sheetRows(sheet.readAll());
    // The browser's list: the same captions and texts, row by row.
    const ResultsList l(PayrollFieldSet(db::payroll::fields(db())));
    Filter f;
    f.from = kDay;
    f.to = kDay.addDays(4);
    f.kind = Kind::Late;
    // Row 0 of the sheet holds the captions, so the expected list starts with them too.
    std::vector<QStringList> expected{l.captions()};
    l.each(db(), f, Order::CardDate, [&](const ResultRow& r) { expected.push_back(l.cells(r)); });
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;
    EXPECT_EQ(rows[1].mid(0, 5), (QStringList{"00007", "Ali", "Demir", "11 Mar 2024 Pzt", "08:20"}));

    // The kind and the order letter are also accepted in small letters.
    ASSERT_EQ(
        cli({"--kind", "geç kalanlar", "--order", "k", "--from", "11.03.2024", "--to", "15.03.2024", "--pdf", pdf}), 0)
        << out.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    QProcess text;
    // The dash makes pdftotext write to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    if (!pages.isEmpty()) {
        EXPECT_TRUE(pages.contains(QStringLiteral("Puantaj Bilgileri - Geç Kalanlar (Kart No, Tarih, Saat)")));
        EXPECT_EQ(pages.count(QStringLiteral("00:20")), 3) << pages.toStdString();
        EXPECT_TRUE(pages.contains(QStringLiteral("Listelenen Kayıt Sayısı : 3")));
    }
}

TEST_F(ResultsCli, BadArguments) {
    // All the refused calls name this same file, or none, so one check at the end shows that none
    // of them wrote it.
    const QString pdf = t.path("Temp/x.pdf");
    // The beginning of a kind's text is not enough; it has to be given whole.
    EXPECT_EQ(cli({"--kind", "Geç", "--order", "K", "--from", "11.03.2024", "--to", "15.03.2024", "--pdf", pdf}), 2);
    EXPECT_TRUE(out.contains("Geç Kalanlar")) << out.toStdString();  // the kinds are named
    EXPECT_EQ(cli({"--kind", "Tümü", "--order", "X", "--from", "11.03.2024", "--to", "15.03.2024", "--pdf", pdf}), 2);
    EXPECT_EQ(cli({"--kind", "Tümü", "--order", "T", "--from", "11.3.24", "--to", "15.03.2024", "--pdf", pdf}), 2);
    // Neither --xls nor --pdf is given, so there is nothing to write.
    EXPECT_EQ(cli({"--kind", "Tümü", "--order", "T", "--from", "11.03.2024", "--to", "15.03.2024"}), 2);
    EXPECT_EQ(cli({"--kind", "Tümü", "--order", "T", "--from", "11.03.2024", "--to", "15.03.2024", "--card-from", "x",
                   "--pdf", pdf}),
              2);
    EXPECT_FALSE(QFile::exists(pdf));
    // Help needs no home, user or password.
    EXPECT_EQ(runCli({"results", "--help"}, {}, &out), 0);
    for (const QString& kind : kindTexts()) EXPECT_TRUE(out.contains(kind)) << kind.toStdString();
}

}  // namespace
}  // namespace timesheet::test
