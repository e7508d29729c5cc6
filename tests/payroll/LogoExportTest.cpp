/*
 * Checks the PUANTAJ text export byte by byte, along with the settings, hour format and file name
 * helpers. The fixture stores three people with computed wages, ticks some figure rows and sets
 * card bounds; exported() hands these shared rows and filters to logo::exportBytes, so a test
 * changes them before the call. Expected text is written in Unicode and passed through
 * cp1254::encode, because the comparison is made on Windows-1254 bytes. The settings test needs no
 * database and does a round trip through an ini file in a temporary folder.
 */
#include "PayrollFixture.h"

#include "payroll/LogoExport.h"

#include "app/core/Cp1254.h"
#include "app/core/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

using namespace payroll;
using namespace payrolltest;

namespace {

class LogoExportTest : public DatabaseTest {
protected:
    // Cards 00100 and 00250 lie inside the bounds set below and 00003 outside. The second person
    // has few wage columns, which shows that missing figures come out as 0.
    void SetUp() override {
        insertPerson(
            db(), {"00100", "Muhammed Mustaf", "Kocabıyıkoğlu Yılmaz", 1, QDate(2020, 1, 1), {}, "S-12", "001002003"});
        insertPerson(db(), {"00250", "Ayşe", "Şahin", 1, QDate(2020, 1, 1), {}, "7", "0010"});
        insertPerson(db(), {"00003", "Üç", "Sonra", 1, QDate(2020, 1, 1), {}, "3", "111222333"});
        insertWages(
            db(), "00100",
            {{"NCGUN", 22}, {"GUN1", 22}, {"SAAT1", "170:30"}, {"SAAT2", "12:15"}, {"DEVG", 1}, {"DEVS", "08:00"}});
        insertWages(db(), "00250", {{"NCGUN", 20}, {"GUN1", 20}, {"SAAT1", "160:00"}});
        insertWages(db(), "00003", {{"NCGUN", 5}});
        // The payroll fields come first and the fixed figures after them, so the indexes used
        // below depend on the field list in the test database.
        rows = logo::figureRows(db::payroll::fields(db()));
        rows[0].day = rows[0].hour = true;
        rows[0].code = QStringLiteral("N1");
        rows[1].hour = true;
        rows[1].code = QStringLiteral("FM50");
        rows[10].day = true;  // "Devamsızlık"
        rows[10].code = QStringLiteral("DV");
        rows[11].code = QStringLiteral("GK");  // neither ticked: no line
        filters.from = kFrom;
        filters.to = kTo;
        filters.cardFrom = QStringLiteral("00100");
        filters.cardTo = QStringLiteral("00250");
    }
    // Settings start from their defaults, so a test gets the standard columns unless it passes a
    // layout.
    QByteArray exported(bool clock, logo::LineLayout layout = {}) {
        logo::Settings s;
        s.clockFormat = clock;
        s.layout = layout;
        run::Progress none;
        return logo::exportBytes(db(), filters, s, rows, none);
    }
    std::vector<logo::FigureRow> rows;
    logo::Filters filters;
};

const char* const kHeader = "#Logo Data Transfer File#\r\n#Type PUANTAJ.DEF#\r\n\r\n";

TEST_F(LogoExportTest, ClockFormatFileMatchesByteForByte) {
    // The number 001002003 is printed in three pieces: 003 and 002 near the start of the @1 line
    // and 001 after the surname. The shorter 0010 gives 001 and 0, and its last piece stays blank.
    const QString expected =
        QLatin1String(kHeader) +
        QStringLiteral(
            "@1  003    002    S-12       Muhammed Mustaf      Kocabıyıkoğlu Yılmaz 001    22     22     22    \r\n"
            "@2  1      22                   170:30                                    N1    \r\n"
            "@2  1      0                    12:15                                     FM50  \r\n"
            "@2  1      1                    0                                         DV    \r\n"
            "@1         0      7          Ayşe                 Şahin                001    20     20     20    \r\n"
            "@2  1      20                   160:00                                    N1    \r\n"
            "@2  1      0                    0                                         FM50  \r\n"
            "@2  1      0                    0                                         DV    \r\n");
    const QByteArray bytes = exported(true);
    EXPECT_EQ(bytes, cp1254::encode(expected));
    // Three line ends in the header plus, for each of two people, one @1 line and three @2 lines:
    // 3 + 2 * 4 = 11.
    EXPECT_EQ(bytes.count('\n'), 11);
    EXPECT_TRUE(bytes.contains("Kocab\xFDy\xFDko\xF0lu Y\xFDlmaz"));  // Windows-1254, one byte a letter
}

TEST_F(LogoExportTest, DecimalFormatFileMatchesByteForByte) {
    // 170:30 becomes 170,5 and 12:15 becomes 12,25, while 160:00 loses its fraction. Cutting the
    // name to 8 letters leaves the surname in its old column, as a smaller count does not move the
    // fields behind it.
    const QString expected =
        QLatin1String(kHeader) +
        QStringLiteral(
            "@1  003    002    S-12       Muhammed             Kocabı               001    22     22     22    \r\n"
            "@2  1      22                   170,5                                     N1    \r\n"
            "@2  1      0                    12,25                                     FM50  \r\n"
            "@2  1      1                    0                                         DV    \r\n"
            "@1         0      7          Ayşe                 Şahin                001    20     20     20    \r\n"
            "@2  1      20                   160                                       N1    \r\n"
            "@2  1      0                    0                                         FM50  \r\n"
            "@2  1      0                    0                                         DV    \r\n");
    // Names longer than their fields are cut (the fields narrowed through the layout keys).
    logo::LineLayout narrow;
    narrow.name.count = 8;
    narrow.surName.count = 6;
    EXPECT_EQ(exported(false, narrow), cp1254::encode(expected));
}

TEST_F(LogoExportTest, CardBoundsCompareAsTexts) {
    // "00003" is before "00100" as a text; a bound "3" puts it after "250".
    filters.cardFrom = QStringLiteral("3");
    filters.cardTo.clear();
    // Compared as numbers, a lower bound of 3 would let in all three cards. As texts, the stored
    // cards begin with 0 and sort before it. The cleared upper bound sets no limit.
    EXPECT_EQ(exported(true).count("@1"), 0);
    filters.cardFrom = QStringLiteral("00003");
    EXPECT_EQ(exported(true).count("@1"), 3);
    filters.cardFrom.clear();
    filters.cardTo = QStringLiteral("00099");
    EXPECT_EQ(exported(true).count("@1"), 1);
}

TEST(LogoSettingsTest, GridKeysCountTheHeaderRowAndLayoutKeysAreRead) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LogoWin.ini"));
    {
        IniFile ini(file);
        ini.setValue("Screen", "; admin", "");
        ini.setValue("Screen", "nameCount", "5");
        ini.setValue("Screen", "hourStart", "40");
        ASSERT_TRUE(ini.save());
    }
    std::vector<logo::FigureRow> rows = logo::figureRows({{1, "Normal Çalışma", "N", "N", 0, 1}});
    logo::Settings s = logo::readSettings(file, rows);
    EXPECT_EQ(s.layout.name.count, 5);
    // No key for the start was written, so it keeps its default while the count comes from the
    // file.
    EXPECT_EQ(s.layout.name.start, 29);
    EXPECT_EQ(s.layout.hour.start, 40);
    EXPECT_FALSE(s.clockFormat);
    EXPECT_EQ(s.timeFormat, QStringLiteral("0.##"));
    rows[0].day = true;
    rows[0].code = QStringLiteral("100");
    rows[4].hour = true;  // "Erken Çıkma", grid row 5
    s.fileName = QStringLiteral("/tmp/Bordro.ltx");
    s.clockFormat = true;
    ASSERT_TRUE(logo::writeSettings(file, s, rows));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* line :
         {"nameCount=5", "BKod1=100", "BGun1=X", "BSaat1=", "BSaat5=X", "TimeFormatType=1", "FileName=/tmp/Bordro.ltx"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    // Key numbers are the row index plus one: rows[0] is stored under BKod1 and rows[4] under
    // BSaat5. A BKod0 would mean that the header row was not counted.
    EXPECT_FALSE(text.contains(QLatin1String("BKod0")));
    std::vector<logo::FigureRow> again = logo::figureRows({{1, "Normal Çalışma", "N", "N", 0, 1}});
    const logo::Settings back = logo::readSettings(file, again);
    EXPECT_TRUE(back.clockFormat);
    EXPECT_TRUE(again[0].day);
    EXPECT_FALSE(again[0].hour);
    EXPECT_TRUE(again[4].hour);
    EXPECT_EQ(again[0].code, QStringLiteral("100"));
}

TEST(LogoFormatTest, HoursAndFileNames) {
    // Minutes turn into a decimal fraction with a comma: 30 / 60 = 0,5. The pattern 0.## drops
    // needless zeros and 0.00 keeps two places; with the clock format on, the text passes
    // unchanged.
    EXPECT_EQ(logo::hoursText(QStringLiteral("170:30"), false, QStringLiteral("0.##")), QStringLiteral("170,5"));
    EXPECT_EQ(logo::hoursText(QStringLiteral("07:30"), false, QStringLiteral("0.00")), QStringLiteral("7,50"));
    EXPECT_EQ(logo::hoursText(QStringLiteral("170:30"), true, QStringLiteral("0.##")), QStringLiteral("170:30"));
    EXPECT_EQ(logo::hoursText(QString(), false, QStringLiteral("0.##")), QStringLiteral("0"));
    EXPECT_EQ(logo::withExtension(QStringLiteral("/tmp/Bordro")), QStringLiteral("/tmp/Bordro.ltx"));
    EXPECT_EQ(logo::withExtension(QStringLiteral("/tmp/Bordro.ltx")), QStringLiteral("/tmp/Bordro.ltx"));
    // Another extension counts as part of the name, and .ltx is added after it.
    EXPECT_EQ(logo::withExtension(QStringLiteral("/tmp/a.txt")), QStringLiteral("/tmp/a.txt.ltx"));
}

}  // namespace
