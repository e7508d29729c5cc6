/*
 * Checks the general payroll from the query to the printed page. Filters choose and order the wage
 * rows, the settings choose columns from a catalog into a Layout, and the report engine prints
 * both together. The settings are also written to an ini file and read back, and a user layout
 * file can replace the chosen columns. Expected figures follow from the few wages inserted by each
 * case, so changing one of those means working out the totals again.
 */
#include "PayrollFixture.h"

#include "payroll/PayrollQuery.h"
#include "payroll/PayrollReport.h"
#include "payroll/PayrollSettings.h"

#include "app/core/IniFile.h"
#include "app/core/TurkishTexts.h"
#include "reports/ReportEngine.h"

#include <QFile>

using namespace payroll;
using namespace payrolltest;

namespace {

// The expected texts use a dot for thousands and a comma for decimals, as in "1.000,25", which
// depends on this locale.
report::PrepareOptions turkishOptions() {
    report::PrepareOptions o;
    o.locale = turkish::locale();
    return o;
}

// Keeps the order of the rows, so comparing the list checks the sorting along with the filtering.
QStringList cards(const report::DataSet& rows) {
    QStringList out;
    const int c = rows.columnIndex(QStringLiteral("PKNO"));
    for (int i = 0; i < rows.rowCount(); ++i) out << rows.value(i, c).toString();
    return out;
}

class GeneralPayrollTest : public DatabaseTest {
protected:
    // Has to name the same dates as the period insertWages uses when none is given, because wages
    // are found by an exact match of both dates.
    Filters march() const {
        Filters f;
        f.from = kFrom;
        f.to = kTo;
        return f;
    }
};

TEST_F(GeneralPayrollTest, ListsOnlyThePeriodComputedForExactlyTheDatesAndPersonsEmployedInIt) {
    insertPerson(db(), {"00001", "Ali", "Kaya"});
    insertPerson(db(), {"00002", "Veli", "Ak"});
    // Left on 28 February, before the period, while 00005 left on 1 March, its first day, and
    // still counts. 00004 starts on 1 April, one day too late.
    insertPerson(db(), {"00003", "Ayşe", "Left", 1, QDate(2020, 1, 1), QDate(2024, 2, 28)});
    insertPerson(db(), {"00004", "Fatma", "Late", 1, QDate(2024, 4, 1)});
    insertPerson(db(), {"00005", "Can", "LeftInside", 1, QDate(2020, 1, 1), QDate(2024, 3, 1)});
    insertWages(db(), "00001", {});
    insertWages(db(), "00002", {}, QDate(2024, 3, 1), QDate(2024, 3, 30));  // another period
    // 00003 and 00004 get wages for the right period too, so it is their employment dates that
    // keep them out.
    insertWages(db(), "00003", {});
    insertWages(db(), "00004", {});
    insertWages(db(), "00005", {});
    EXPECT_EQ(cards(payrollRows(db(), march())), (QStringList{"00001", "00005"}));
}

// The bounds are compared as numbers. As text, "00300" sorts before "250", so the first case would
// wrongly let 00300 in. A bound of 00000 means none given; taken literally as the upper end, it
// would leave nobody.
TEST_F(GeneralPayrollTest, CardRangeIsOnTheNumberAndAnEmptyOrZeroBoxIsNotGiven) {
    for (const char* c : {"00003", "00100", "00250", "00300"}) {
        insertPerson(db(), {c, "A", "B"});
        insertWages(db(), c, {});
    }
    const struct {
        const char *from, *to;
        QStringList expected;
    } cases[] = {
        {"", "250", {"00003", "00100", "00250"}},
        {"100", "", {"00100", "00250", "00300"}},
        {"00000", "00000", {"00003", "00100", "00250", "00300"}},
        {"00100", "00250", {"00100", "00250"}},
    };
    for (const auto& c : cases) {
        Filters f = march();
        f.cardFrom = QLatin1String(c.from);
        f.cardTo = QLatin1String(c.to);
        EXPECT_EQ(cards(payrollRows(db(), f)), c.expected) << c.from << "-" << c.to;
    }
}

TEST_F(GeneralPayrollTest, NameFiltersOrderAndTheDepartmentReport) {
    insertCode(db(), "BOLUM", 1, "Üretim");
    insertCode(db(), "BOLUM", 2, "Ambar");
    insertPerson(db(), {"00001", "Zeki", "Avcı", 2});
    insertPerson(db(), {"00002", "Ali", "Yılmaz", 1});
    insertPerson(db(), {"00003", "Mert", "Can", 1});
    // Department 7 has no name to look up. The plain payroll must still list this person, while
    // the department report leaves the row out.
    insertPerson(db(), {"00004", "Nur", "Boş", 7});  // no BOLUM row
    for (const char* c : {"00001", "00002", "00003", "00004"}) insertWages(db(), c, {});

    Filters f = march();
    f.order = Order::FirstName;
    // By first name the order is Ali, Mert, Nur, Zeki; by surname it is Avcı, Boş, Can, Yılmaz.
    // The two orders differ, so using the wrong column would show.
    EXPECT_EQ(cards(payrollRows(db(), f)), (QStringList{"00002", "00003", "00004", "00001"}));
    f.order = Order::Surname;
    EXPECT_EQ(cards(payrollRows(db(), f)), (QStringList{"00001", "00004", "00003", "00002"}));
    f.department = QStringLiteral("Üretim");
    EXPECT_EQ(cards(payrollRows(db(), f)), (QStringList{"00003", "00002"}));
    f.department = QStringLiteral("Yok böyle bölüm");  // names no row: adds nothing
    EXPECT_EQ(payrollRows(db(), f).rowCount(), 4);

    f.department.clear();
    f.order = Order::CardNumber;
    f.departmentReport = true;
    const report::DataSet rows = payrollRows(db(), f);
    // Üretim has code 1 and Ambar code 2, so departments follow their codes; by name, Ambar would
    // come first. The card number orders the persons within a department.
    EXPECT_EQ(cards(rows), (QStringList{"00002", "00003", "00001"}));
    EXPECT_EQ(rows.value(2, rows.columnIndex(QStringLiteral("BOLUMAD"))).toString(), QStringLiteral("Ambar"));
}

TEST(PayrollColumnsTest, ColumnsFollowTheTicksInTheirOrderWithTheWidthsOfTheSettings) {
    const std::vector<db::payroll::Field> fields{{1, "Normal Çalışma", "N.Çalş", "N", 0, 1},
                                                 {2, "Fazla Mesai", "F.Mesai", "M", 50, 2}};
    PayrollSettings s;
    s.widths.kartNo = 40;
    s.widths.saat = 35;
    s.widths.ucret = 60;
    Catalog c = catalog(fields, {{1, "Avans"}}, s.widths);
    ASSERT_EQ(c.groups.size(), 12u);
    s.fixed = {true, false, false, true};
    // The grid needs one entry per catalog group before it is indexed: entry 10 is set below, and
    // writing past the end of a vector is undefined.
    s.grid.resize(c.groups.size());
    // The second and third flags choose the Saat and Ücret columns of the group.
    s.grid[1] = {false, true, true};
    s.grid[10] = {false, true, false};  // "Eksik Süre Toplamı"
    s.extras = {true};
    s.payments = {false, false, false, false, false, false, true};
    const Layout l = chooseColumns(c, s);
    QStringList got;
    // Each column starts where the one before it ends: 40 + 60 = 100, + 35 = 135, + 60 = 195, + 35
    // = 230, + 60 = 290. Columns that are not ticked take no room.
    for (const auto& p : l.columns) got << p.column.caption + QLatin1Char('@') + QString::number(p.x);
    EXPECT_EQ(got,
              (QStringList{"K. No@0", "Maaşı@40", "Saat@100", "Ücret@135", "Saat@195", "Avans@230", "Net Tutar@290"}));
    // A group without a ticked column gets no heading. The heading of F.Mesai spans its two
    // columns, 35 + 60 = 95.
    ASSERT_EQ(l.groups.size(), 2u);
    EXPECT_EQ(l.groups[0].caption, QStringLiteral("F.Mesai"));
    EXPECT_EQ(l.groups[0].width, 95);
    EXPECT_EQ(l.groups[1].caption, QStringLiteral("E.S.T"));
    EXPECT_EQ(l.groups[1].x, 195);
    EXPECT_EQ(l.groups[1].width, 35);  // exactly as wide as its one column
    EXPECT_EQ(l.columns[4].column.data, QStringLiteral("TOPEKS"));

    // With all widths empty every column has width 0.
    const Layout zero = chooseColumns(catalog(fields, {}, Widths{}), s);
    for (const auto& p : zero.columns) EXPECT_EQ(p.column.width, 0) << p.column.caption.toStdString();
    // The index counts from 0 and the letters have no zero digit, so Z at 25 is followed by AA at
    // 26.
    EXPECT_EQ(columnLetters(0), QStringLiteral("A"));
    EXPECT_EQ(columnLetters(25), QStringLiteral("Z"));
    EXPECT_EQ(columnLetters(26), QStringLiteral("AA"));
    EXPECT_EQ(columnLetters(27), QStringLiteral("AB"));
}

// The odd spellings are the keys that stored files are read by. Correcting one in the code would
// make an existing file's value go unread, so the spellings belong to the file format.
TEST(PayrollSettingsTest, TheMisspeltKeysRoundTripAndOtherLinesStay) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Options.ini"));
    {
        // The inner block closes the file, which flushes the text to disk before readSettings
        // opens the same path.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "; list layout\n[PersonelListe]\nCol1=X\n[SpecicalReport]\nCount=1\nCaption1=Banka\n"
            "FileName1=/tmp/banka.ini\nDefault=0\n[GenelBordro]\nVeritical=1\nHorizantal=0\nRigthMargin=22\n");
    }
    PayrollSettings s = readSettings(file, 3, 6, 2, 10);
    EXPECT_TRUE(s.vertical);
    EXPECT_FALSE(s.horizontal);
    EXPECT_EQ(s.rightMargin, 22);
    // The file has no left margin and no caption, so both of these come from the defaults.
    EXPECT_EQ(s.leftMargin, 15);
    EXPECT_EQ(s.caption, QStringLiteral("Genel Maaş Bordrosu"));
    ASSERT_EQ(userLayouts(file).size(), 1u);
    EXPECT_EQ(userLayouts(file)[0].caption, QStringLiteral("Banka"));

    s.vertical = false;
    s.horizontal = true;
    s.rightMargin = 9;
    s.widths.ucret = 70;
    // The keys do not count alike: grid[2] is written as G3, S3 and U3, counted from 1, while
    // fixed[5] becomes SA5 and payments[9] becomes Odemeler9, counted from 0. A grid flag that is
    // off is written as a key with no value.
    s.grid[2] = {true, false, true};
    s.fixed[5] = true;
    s.payments[9] = true;
    s.defaultLayout = 1;
    ASSERT_TRUE(writeSettings(file, s));
    // Reading with the same four numbers must give back an equal object, so a field that is
    // compared but not written would fail here.
    EXPECT_EQ(readSettings(file, 3, 6, 2, 10), s);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The list mixes changed keys with lines the settings do not own, such as the comment and
    // Col1, which a writer that rebuilt the file from scratch would lose.
    for (const char* line :
         {"; list layout", "Col1=X", "Veritical=0", "Horizantal=1", "RigthMargin=9", "[SpecicalReport]", "Default=1",
          "G3=X", "S3=", "U3=X", "SA5=1", "Odemeler9=1", "WidthUcret=70", "WidthKartNo=", "Caption1=Banka"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    // The correct spellings must not turn up next to the odd ones, or one setting would be stored
    // under two keys.
    EXPECT_FALSE(text.contains(QLatin1String("Vertical")));
    EXPECT_FALSE(text.contains(QLatin1String("RightMargin")));
    EXPECT_FALSE(text.contains(QLatin1String("SpecialReport")));
}

class PayrollReportTest : public GeneralPayrollTest {
protected:
    void SetUp() override {
        insertCode(db(), "BOLUM", 1, "Üretim");
        insertCode(db(), "BOLUM", 2, "Ambar");
        insertPerson(db(), {"00001", "Ali", "Kaya", 1});
        insertPerson(db(), {"00002", "Veli", "Ak", 1});
        insertPerson(db(), {"00003", "Can", "Er", 2});
        // The amounts have decimals so that rounding in the totals shows: NCUCRET adds up to
        // 3500.75 and UCRET1 to 1500.25. 00002 has an explicit zero amount, for the check on blank
        // printing.
        insertWages(db(), "00001", {{"NCUCRET", 1000.25}, {"SAAT1", "170:30"}, {"UCRET1", 1000.25}});
        insertWages(db(), "00002", {{"NCUCRET", 2000.5}, {"SAAT1", "08:00"}, {"UCRET1", 0.0}});
        insertWages(db(), "00003", {{"NCUCRET", 500.0}, {"UCRET1", 500.0}});
        settings.widths = {40, 40, 120, 30, 40, 70, 60, 60, 60, 60};
        settings.fixed = {true, false, true};
        settings.payments = {false, false, true};  // N.Ç. Kalan
        settings.grid.resize(14);
        // With the fixed columns and the payment above, this gives K. No, Adı Soyadı, Saat, Ücret
        // and N.Ç. Kalan, in that order. Later cases rely on the positions.
        settings.grid[0] = {false, true, true};
    }
    // Runs the whole chain: settings to layout, filter to rows, both to a prepared report. The
    // same filter goes to the query and to the report, so rows and grouping agree. Settings must
    // be changed before the call to take effect.
    report::PreparedReport prepared(bool departments) {
        Filters f = march();
        f.departmentReport = departments;
        const Layout l = chooseColumns(catalog(db::payroll::fields(db()), {}, settings.widths), settings);
        report::DataSets data;
        data.bind(kDataSetName, payrollRows(db(), f));
        return report::prepare(generalReport(l, settings, f), data, turkishOptions());
    }
    PayrollSettings settings;
};

TEST_F(PayrollReportTest, TheGeneralReportPrintsOnlyGrandTotalsWithoutDecimalsAndZeroAmountsBlank) {
    const report::PreparedReport pages = prepared(false);
    ASSERT_EQ(pages.pageCount(), 1);
    // A match in this list is on a whole text, so leading and trailing spaces count. It also means
    // that "0,00" matches a zero amount alone and not the end of a larger figure.
    const QStringList texts = pages.texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Genel Maaş Bordrosu")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Tarih Aralığı : 01.03.2024 İle 31.03.2024")));
    EXPECT_TRUE(texts.contains(QStringLiteral("N.Çalş")));
    EXPECT_TRUE(texts.contains(QStringLiteral("170:30")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" Ali Kaya")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1.000,25")));
    EXPECT_FALSE(texts.contains(QStringLiteral("0,00")));   // the zero amount prints blank
    EXPECT_TRUE(texts.contains(QStringLiteral("1.500 ")));  // Ücret total 1000.25 + 0 + 500
    EXPECT_TRUE(texts.contains(QStringLiteral("3.501 ")));  // N.Ç. Kalan total 3500.75
    EXPECT_FALSE(texts.contains(QStringLiteral("Bölüm :")));
    EXPECT_EQ(pages.page.orientation, report::Orientation::Landscape);
    EXPECT_EQ(pages.page.paper, report::Paper::A3);
}

TEST_F(PayrollReportTest, TheDepartmentReportPrintsASubtotalPerDepartmentAndNoGrandTotal) {
    // Reads the first page alone, so both departments have to fit on it.
    const QStringList texts = prepared(true).texts(0);
    EXPECT_EQ(texts.count(QStringLiteral("Bölüm :")), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("Üretim")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ambar")));
    // The zero amount of 00002 adds nothing, and 1000.25 rounds to 1.000 because subtotals are
    // printed without decimals.
    EXPECT_TRUE(texts.contains(QStringLiteral("1.000 ")));   // Üretim's Ücret: 1000.25
    EXPECT_TRUE(texts.contains(QStringLiteral("500 ")));     // Ambar's
    EXPECT_FALSE(texts.contains(QStringLiteral("1.500 ")));  // no grand total
    EXPECT_LT(texts.indexOf(QStringLiteral("Üretim")), texts.indexOf(QStringLiteral("Ambar")));
}

// An unreadable layout is not an error: the report falls back to one control in each of three
// bands, with the width and alignment checked here.
TEST_F(PayrollReportTest, AMissingUserLayoutFileGivesOneLabelOneFieldAndOneTotal) {
    const report::Report r = userLayoutReport(QStringLiteral("/nonexistent/layout.ini"), settings, march());
    EXPECT_EQ(r.columnHeader.controls.size(), 1u);
    EXPECT_EQ(r.detail.controls.size(), 1u);
    EXPECT_EQ(r.summary.controls.size(), 1u);
    EXPECT_EQ(r.detail.controls[0].width, 40);
    EXPECT_EQ(r.detail.controls[0].align, report::HAlign::Center);
}

TEST_F(PayrollReportTest, AUserLayoutPlacesItsLabelsFieldsAndTotals) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("banka.ini"));
    IniFile ini(file);
    // Entries are numbered from 1, and each property has its own key ending in that number.
    ini.setValue("SubCaption", "Count", "2");
    ini.setValue("SubCaption", "Caption1", "Adı");
    ini.setValue("SubCaption", "Width1", "120");
    ini.setValue("SubCaption", "Caption2", "Tutar");
    ini.setValue("SubCaption", "Left2", "120");
    ini.setValue("SubCaption", "Width2", "80");
    ini.setValue("Fields", "Count", "2");
    ini.setValue("Fields", "FieldName1", "ADSOYAD");
    ini.setValue("Fields", "Width1", "120");
    ini.setValue("Fields", "Alignment1", "3");
    ini.setValue("Fields", "FieldName2", "NET");
    ini.setValue("Fields", "Left2", "120");
    ini.setValue("Fields", "Width2", "80");
    ini.setValue("Fields", "Alignment2", "2");
    ini.setValue("Fields", "Mask2", "#,##0.00");
    // This section is given no Count, unlike the two above, and its single total is still printed.
    ini.setValue("SubSum", "FieldName1", "SUM(NET)");
    ini.setValue("SubSum", "Left1", "120");
    ini.setValue("SubSum", "Width1", "80");
    ini.setValue("SubSum", "Mask1", "#,##0.00");
    // The layout is read from the path, not from this object, so it has to be saved first.
    ASSERT_TRUE(ini.save());
    report::DataSets data;
    data.bind(kDataSetName, payrollRows(db(), march()));
    const QStringList texts =
        report::prepare(userLayoutReport(file, settings, march()), data, turkishOptions()).texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Tutar")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" Veli Ak")));
    // The mask asks for two decimals, and the locale supplies the separators. With no additions or
    // deductions in this data, NET equals NCUCRET, so the total is 3.500,75.
    EXPECT_TRUE(texts.contains(QStringLiteral("2.000,50")));
    EXPECT_TRUE(texts.contains(QStringLiteral("3.500,75")));
}

}  // namespace

namespace {

TEST_F(PayrollReportTest, ColumnsTooNarrowForTheirFiguresOrTotalsAreWidenedInTheReport) {
    settings.widths.ucret = 10;  // far too narrow for "1.000,25"
    const Layout chosen = chooseColumns(catalog(db::payroll::fields(db()), {}, settings.widths), settings);
    // Fitting uses the rows as well as the layout, because the width needed depends on the figures
    // to be printed. It returns a new Layout, which leaves the chosen one available for
    // comparison.
    const Layout fitted = fittedToFigures(chosen, payrollRows(db(), march()), 8);
    ASSERT_EQ(fitted.columns.size(), chosen.columns.size());
    // Widening one column moves those to its right. The running sum checks that the positions were
    // worked out again, with no gap or overlap.
    double x = 0;
    for (size_t i = 0; i < fitted.columns.size(); ++i) {
        EXPECT_GE(fitted.columns[i].column.width, chosen.columns[i].column.width);
        EXPECT_EQ(fitted.columns[i].x, x);
        x += fitted.columns[i].column.width;
    }
    const auto& ucret = fitted.columns[3];  // K. No, Adı Soyadı, Saat, Ücret
    EXPECT_EQ(ucret.column.caption, QStringLiteral("Ücret"));
    EXPECT_GT(ucret.column.width, 40);
    // The heading must grow with its columns, or it would no longer span Saat and Ücret.
    EXPECT_EQ(fitted.groups[0].width, fitted.columns[2].column.width + ucret.column.width);
}

}  // namespace
