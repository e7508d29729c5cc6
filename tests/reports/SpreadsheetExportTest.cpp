/*
 * Runs the list export against a scripted desktop and a temporary folder, then checks the bytes on
 * disk, the messages shown and the files opened. A test queues the desktop's replies first (a file
 * name, and a yes where one is wanted), calls the export, and then reads what the desktop
 * recorded. With no name queued the file dialog counts as cancelled; with no answer queued the
 * question counts as answered No. The rows come from a data set, or from a callback that fills one
 * row per call.
 */
#include "reports/BiffWriter.h"
#include "reports/ui/SpreadsheetExport.h"
#include "support/ui/ScriptedDesktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

class ExportTest : public ::testing::Test {
protected:
    DataSet list() const {
        DataSet d({QStringLiteral("PKNO"), QStringLiteral("AD"), QStringLiteral("GTARIH"), QStringLiteral("MAAS")});
        // One row with a value in each column, then one with only the card number, so filled and
        // empty cells are both written.
        d.addRow({QStringLiteral("00001"), QStringLiteral("Şükrü"), QDateTime(QDate(2005, 3, 1), QTime(0, 0)), 1234.5});
        d.addRow({QStringLiteral("00002"), db::Value(), db::Value(), db::Value()});
        return d;
    }
    QByteArray read(const QString& file) const {
        // A file that cannot be opened reads as empty, so the isEmpty check of the first test
        // catches a missing file too.
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ScriptedDesktop desk;
    // GoogleTest builds a new fixture for each test, so the folder starts empty;
    // CancelWritesNothing depends on that.
    QTemporaryDir dir;
};

TEST_F(ExportTest, WritesTheListAndOffersToOpenIt) {
    const QString chosen = dir.filePath(QStringLiteral("Giris_Cikis"));
    desk.fileNames.push_back(chosen);
    desk.answers.push_back(true);
    ASSERT_TRUE(exportToSpreadsheet(
        nullptr, SpreadsheetExport{}, list(),
        {QStringLiteral("Kart No"), QStringLiteral("Adı"), QStringLiteral("Giriş Tarihi"), QStringLiteral("Maaş")}));
    // The chosen name has no dot, so .xls is added, and it is this longer name that must reach the
    // desktop when the file is opened.
    const QString file = chosen + QStringLiteral(".xls");
    const QByteArray bytes = read(file);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(
        bytes.startsWith(QByteArray::fromHex("090808000000100000000000"
                                             "42000200e604"
                                             "0402")));
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("0a000000")));
    EXPECT_TRUE(bytes.contains(QByteArray("\xDE\xFC") + "kr\xFC"));  // Şükrü in code page 1254
    EXPECT_TRUE(bytes.contains("01.03.2005"));                       // dates as dd.mm.yyyy text
    // Row 2, column 1: the empty name is an empty text cell.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("0402080002000100000000000402")));

    ASSERT_EQ(desk.shown.size(), size_t(1));
    EXPECT_TRUE(desk.shown[0].question);
    EXPECT_EQ(desk.shown[0].title, QStringLiteral("Bilgi"));
    EXPECT_EQ(desk.shown[0].icon, Desktop::Icon::Question);
    EXPECT_EQ(
        desk.shown[0].text,
        QStringLiteral("Bilgilerin Excele aktarılması başarıyla tamamlandı. Dosyayı şimdi açmak istyormusunuz ?"));
    EXPECT_EQ(desk.opened, std::vector<QString>{file});
}

// A name is complete when a dot follows its last slash: /a/Liste.v2 stays, /a.b/Liste becomes
// /a.b/Liste.xls.
TEST_F(ExportTest, FileNamesWithADotAreKept) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("/a/Liste"), QStringLiteral("/a/Liste.xls")},
        {QStringLiteral("/a/Liste.v2"), QStringLiteral("/a/Liste.v2")},
        {QStringLiteral("/a/Bilgi.xls"), QStringLiteral("/a/Bilgi.xls")},
        {QStringLiteral("/a.b/Liste"), QStringLiteral("/a.b/Liste.xls")},  // a dot in a folder is not the file's
    };
    for (const auto& [chosen, used] : cases) EXPECT_EQ(spreadsheetFileName(chosen), used) << chosen.toStdString();

    desk.fileNames.push_back(dir.filePath(QStringLiteral("liste.dat")));
    ASSERT_TRUE(exportToSpreadsheet(nullptr, SpreadsheetExport{}, list()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("liste.dat"))));
    EXPECT_TRUE(desk.opened.empty());  // answered No
}

TEST_F(ExportTest, CancelWritesNothing) {
    EXPECT_FALSE(exportToSpreadsheet(nullptr, SpreadsheetExport{}, list()));
    EXPECT_TRUE(desk.shown.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ExportTest, AFileThatCannotBeCreated) {
    // The folder yok was not created, so the file cannot be created in it.
    const QString file = dir.filePath(QStringLiteral("yok/Bilgi.xls"));
    for (const QString& word : {QStringLiteral("dosya"), QStringLiteral("dosyayı")}) {
        // Drops the message of the previous word, so that exactly one is counted per round.
        desk.clear();
        desk.fileNames.push_back(file);
        SpreadsheetExport how;
        how.fileWord = word;
        EXPECT_FALSE(exportToSpreadsheet(nullptr, how, list()));
        ASSERT_EQ(desk.shown.size(), size_t(1));
        EXPECT_EQ(desk.shown[0].title, QStringLiteral("Uyarı"));
        EXPECT_EQ(desk.shown[0].icon, Desktop::Icon::Error);
        EXPECT_EQ(desk.shown[0].text,
                  u'"' + file + QStringLiteral("\" isimli ") + word +
                      QStringLiteral(" oluşturulamıyor. Bu dosya başka bir uygulama tarafından kullanılıyor olabilir. "
                                     "Lütfen bu dosyayla ilgili uygulamarı kapattıktan sonra tekrar deneyiniz."));
    }
}

TEST_F(ExportTest, RowsBeyondTheSheetAreToldPlainly) {
    const QString file = dir.filePath(QStringLiteral("uzun.xls"));
    desk.fileNames.push_back(file);
    int n = 0;
    ASSERT_TRUE(exportToSpreadsheet(nullptr, SpreadsheetExport{}, {QStringLiteral("No")}, [&](QStringList& cells) {
        // Returning false without adding cells ends the list. The callback hands out 32767 + 1234
        // = 34001 rows, and the export must read past the sheet's limit to the end, or it could
        // not tell the total and the remainder.
        if (n == kMaxSheetRows + 1234) return false;
        cells << QString::number(++n);
        return true;
    }));
    ASSERT_EQ(desk.shown.size(), size_t(2));
    EXPECT_EQ(desk.shown[0].icon, Desktop::Icon::Warning);
    EXPECT_EQ(desk.shown[0].text,
              QStringLiteral("Listede 34001 satır var; bir çalışma sayfası en çok 32767 satır alabildiği "
                             "için dosyaya ilk 32767 satır yazıldı. Kalan 1234 satır dosyaya yazılamadı."));
    EXPECT_TRUE(desk.shown[1].question);
    const QByteArray bytes = read(file);
    EXPECT_TRUE(bytes.contains("32767"));
    // Each cell holds its own row number, so 32767 is the last one written and 32768 must be
    // absent.
    EXPECT_FALSE(bytes.contains("32768"));
}

}  // namespace
