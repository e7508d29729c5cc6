// The terminal library's operations before an import.

#include "support/TestHome.h"

#include "terminal/Terminex.h"

#include <QFile>
#include <QStandardPaths>

using namespace terminal::terminex;

namespace {

// Each test puts known bytes in a transfer file, runs a terminal operation on it and compares the
// bytes that remain. The fixture gathers the operations' messages in a list, so a quiet success
// shows as an empty one. Three tests call an operation directly; the last goes through
// prepareTransferFile, where the settings decide what runs and sorting comes before copying.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates first, so a second call replaces the content. Neither helper opens in text mode, so
// line ends are compared exactly as written.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

class TerminexTest : public ::testing::Test {
protected:
    TestHome t{false};
    QString file = t.path(QStringLiteral("Transfer/hareket.txt"));
    QStringList notes;
    Note note = [this](const QString& n) { notes << n; };
};

// Lines "yyyy mm dd hh:mm:ss card": year 1/4, month 6/2, day 9/2, hour 12/2, minute 15/2, second 18/2.
const OrderColumns kColumns{1, 4, 6, 2, 9, 2, 12, 2, 15, 2, 18, 2};

// The result is E, B, C, D, A: C and D share 08:00:00 and keep their order. E comes in without a
// line end and must leave with one, or B would run on behind it.
TEST_F(TerminexTest, OrdersSortsByDateAndTimeKeepingTheOrderOfEqualTimes) {
    write(file,
          "2024 03 05 17:00:00 A\r\n"
          "2024 03 04 08:00:00 B\r\n"
          "2024 03 05 08:00:00 C\r\n"
          "2024 03 05 08:00:00 D\r\n"
          "2023 12 31 23:59:59 E");
    pOrders(file, kColumns, note);
    EXPECT_EQ(read(file), QByteArray("2023 12 31 23:59:59 E\r\n"
                                     "2024 03 04 08:00:00 B\r\n"
                                     "2024 03 05 08:00:00 C\r\n"
                                     "2024 03 05 08:00:00 D\r\n"
                                     "2024 03 05 17:00:00 A\r\n"));
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(TerminexTest, CopyFileAppendsSoEarlierCopiesStay) {
    const QString copy = t.path(QStringLiteral("Temp/CopyRecords.cpy"));
    write(file, "first\n");
    pCopyFile(file, copy, note);
    // The source now holds "second" alone, so "first" in the copy can only come from the earlier
    // call. The copy also gains the line end that the source lacks.
    write(file, "second");
    pCopyFile(file, copy, note);
    EXPECT_EQ(read(copy), QByteArray("first\nsecond\n"));
    EXPECT_EQ(read(file), QByteArray("second"));
}

TEST_F(TerminexTest, DesktopDatabaseTransferSaysWhyItDidNothing) {
    write(file, "kept\n");
    pMSAccessTransfer(t.path(QStringLiteral("Data/yok.mdb")), file, t.path(QStringLiteral("Temp/mdb")), note);
    ASSERT_EQ(notes.size(), 1);
    // The test creates no such database. The expected message depends on the machine: mdbtools is
    // named where mdb-export is not on the path.
    if (QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty())
        EXPECT_TRUE(notes[0].contains(QStringLiteral("mdbtools"))) << notes[0].toStdString();
    else EXPECT_TRUE(notes[0].contains(QStringLiteral("bulunamadı"))) << notes[0].toStdString();
    EXPECT_EQ(read(file), QByteArray("kept\n"));
}

TEST_F(TerminexTest, TheSettingsChooseTheOperations) {
    Settings s(t.home());
    write(file, "2024 03 05 17:00:00 A\n2024 03 05 08:00:00 B\n");
    prepareTransferFile(s, file, note);
    EXPECT_EQ(read(file), QByteArray("2024 03 05 17:00:00 A\n2024 03 05 08:00:00 B\n")) << "nothing is on";
    EXPECT_FALSE(QFile::exists(s.copyFileName()));

    s.setBoolean(QStringLiteral("Order"), QStringLiteral("Status"), true);
    // In the order of kColumns, because the loop pairs the two by index: MounthStart gets 6 and
    // MounthCount gets 2.
    const char* keys[] = {"YearStart", "YearCount", "MounthStart", "MounthCount", "DayStart",    "DayCount",
                          "HourStart", "HourCount", "MinuteStart", "MinuteCount", "SecondStart", "SecondCount"};
    for (size_t i = 0; i < kColumns.size(); ++i)
        s.setInteger(QStringLiteral("Order"), QLatin1String(keys[i]), kColumns[i]);
    s.setBoolean(QStringLiteral("FileCopy"), QStringLiteral("CopyStatus"), true);
    prepareTransferFile(s, file, note);
    EXPECT_EQ(read(file), QByteArray("2024 03 05 08:00:00 B\n2024 03 05 17:00:00 A\n"));
    EXPECT_EQ(read(s.copyFileName()), read(file)) << "copied after sorting";
    EXPECT_TRUE(notes.isEmpty());
}

}  // namespace
