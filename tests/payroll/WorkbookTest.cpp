/*
 * Writes payroll workbooks into a temporary directory and reads them back in two independent ways.
 * The first takes single XML parts out of the zip and looks for merges, styles and values; the
 * second lets LibreOffice convert the sheet to CSV and compares whole rows. That second step needs
 * LibreOffice and is skipped without it, so the XML checks come first. The layout and period come
 * from the fixture, and the conversion of hour texts into days is tested separately at the end.
 */
#include "PayrollFixture.h"

#include "payroll/PayrollQuery.h"
#include "payroll/PayrollWorkbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace payroll;
using namespace payrolltest;

namespace {

// One part of the workbook's zip, read with unzip.
QString part(const QString& xlsx, const QString& name) {
    // The -p option makes unzip print the part to standard output, so nothing is extracted to
    // disk. If unzip cannot start or takes longer than 20 seconds, the result is empty and the
    // caller's check fails.
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, name});
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The cells of the first sheet as LibreOffice reads them (empty when it is not installed).
QStringList calcRows(const QString& xlsx, const QString& outDir) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) return {};
    QProcess p;
    p.setProcessEnvironment([&] {
        auto env = QProcessEnvironment::systemEnvironment();
        // LibreOffice keeps its user profile below HOME. Pointing that to the temporary directory
        // keeps the conversion away from the real profile.
        env.insert(QStringLiteral("HOME"), outDir);
        return env;
    }());
    // 44 and 34 are the character codes of the comma and the double quote, which separate and
    // enclose the fields in the expected rows.
    p.start(soffice,
            {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
             QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"), outDir, xlsx});
    if (!p.waitForFinished(120000)) return {};
    // The converter names its result after the workbook, so Bordro.xlsx becomes Bordro.csv.
    QFile f(QDir(outDir).filePath(QFileInfo(xlsx).completeBaseName() + QStringLiteral(".csv")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class WorkbookTest : public DatabaseTest {
protected:
    // Chooses eight columns: three fixed ones, the three of the first grid row and two payment
    // columns. The merge ranges A1:H1 and D2:F2 follow from this choice, so changing it means
    // changing them too.
    Layout layout() {
        PayrollSettings s;
        s.widths = {40, 40, 120, 30, 40, 70, 60, 60, 60, 60};
        s.fixed = {true, false, true, false, true};
        s.grid.resize(14);
        s.grid[0] = {true, true, true};
        s.payments = {false, false, false, false, false, false, true, false, false, true};
        return chooseColumns(catalog(db::payroll::fields(db()), {}, s.widths), s);
    }
    Filters march() {
        Filters f;
        f.from = kFrom;
        f.to = kTo;
        return f;
    }
    QTemporaryDir dir;
};

TEST_F(WorkbookTest, TheCellsTitleMergesAndPrintTitlesReadBack) {
    insertPerson(db(), {"00012", "Şükrü", "Öztürk", 1, QDate(2021, 5, 3)});
    insertPerson(db(), {"00013", "Ali", "Kaya"});
    insertWages(db(), "00012", {{"GUN1", 22}, {"SAAT1", "170:30"}, {"UCRET1", 12345.5}, {"NCUCRET", 12345.5}});
    insertWages(db(), "00013", {{"GUN1", 1}, {"SAAT1", "08:00"}, {"UCRET1", 100.0}, {"NCUCRET", 100.0}});
    const QString file = dir.filePath(QStringLiteral("Bordro.xlsx"));
    QStringList labels;
    WorkbookProgress progress{[&](const QString& c) { labels << c; },
                              [&](int i, int n) { labels << transferredText(i, n); }};
    writeWorkbook(file, QStringLiteral("Genel Maaş Bordrosu"), layout(), payrollRows(db(), march()), 8, progress);
    // Progress is reported once before the first person and then after each one, so two persons
    // give 0/2, 1/2 and 2/2.
    EXPECT_EQ(labels, (QStringList{kPreparingCaption, kTransferCaption, "Aktarılan Toplam Kayıt :0/2",
                                   "Aktarılan Toplam Kayıt :1/2", "Aktarılan Toplam Kayıt :2/2", kShowingCaption}));

    const QString sheet = part(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_FALSE(sheet.isEmpty());
    // Title over the eight chosen columns, the group caption over its three.
    EXPECT_TRUE(sheet.contains(QLatin1String("<mergeCell ref=\"A1:H1\"/>"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QLatin1String("<mergeCell ref=\"D2:F2\"/>")));
    // Rows 2 and 3 are the column headers, repeated on printed pages; the title in row 1 is not.
    EXPECT_TRUE(part(file, QStringLiteral("xl/workbook.xml")).contains(QLatin1String("Sheet1!$2:$3")));
    const QString styles = part(file, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains(QLatin1String("<sz val=\"24\"/>")));
    EXPECT_TRUE(styles.contains(QLatin1String("FFC0C0C0")));
    // The square brackets let hours run past 24. Without them 170:30 would be displayed as 02:30.
    EXPECT_TRUE(styles.contains(QLatin1String("[hh]:mm")));
    // The amount is a number cell, not a text.
    EXPECT_TRUE(sheet.contains(QLatin1String("<v>12345.5</v>")));

    const QStringList rows = calcRows(file, dir.path());
    // The skip comes after the XML checks, so a failure in those is still reported.
    if (rows.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed: the cells were checked in the XML only";
    const QStringList expected{
        "Genel Maaş Bordrosu,,,,,,,",
        ",,,N.Çalş,,,,",
        "K. No,Adı Soyadı,İ. G. Tar.,Gün,Saat,Ücret,Net Tutar,İmza",
        "00012,Şükrü Öztürk,03.05.2021,22,170:30,\"12,345.50\",\"12,345.50\",",
        "00013,Ali Kaya,01.01.2020,1,08:00,100.00,100.00,",
    };
    // The card numbers keep their leading zeros, and 12,345.50 stands in quotes because it
    // contains the separator.
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

TEST_F(WorkbookTest, NoPersonsGiveTheTitleAndTheTwoHeaderRowsOnly) {
    const QString file = dir.filePath(QStringLiteral("Bos.xlsx"));
    writeWorkbook(file, QStringLiteral("Genel Maaş Bordrosu"), layout(), payrollRows(db(), march()), 8);
    const QString sheet = part(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains(QLatin1String("<row r=\"3\"")));
    // Row 4 would be the first person's row, so an empty payroll has to end at row 3.
    EXPECT_FALSE(sheet.contains(QLatin1String("<row r=\"4\"")));
}

TEST(HoursAsDaysTest, ReadsHoursBeyondADay) {
    // 170:30 is 10230 minutes. Divided by the 1440 minutes of a day, that is about 7.104 days.
    EXPECT_DOUBLE_EQ(*hoursAsDays(QStringLiteral("170:30")), (170 * 60 + 30) / 1440.0);
    // Empty or unreadable text gives no value rather than 0, which would look like a real time.
    EXPECT_FALSE(hoursAsDays(QString()));
    EXPECT_FALSE(hoursAsDays(QStringLiteral("abc")));
}

}  // namespace
