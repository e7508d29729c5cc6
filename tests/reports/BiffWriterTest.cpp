/*
 * Checks the BIFF bytes that BiffWriter and writeSheet produce, mostly in an in-memory buffer.
 * Single records are captured by written() and compared byte for byte, while whole sheets go
 * through cells(), which walks the records and gives back row, column and text. A finished sheet
 * is a begin record, a code page record, the cells and an end record. The last test writes a real
 * file and lets a Python process read it.
 */
#include "reports/BiffWriter.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

QByteArray bytes(std::initializer_list<int> list) {
    // The list holds ints and each is cast, because a value above 127 would be a narrowing error
    // in a list of signed chars.
    QByteArray b;
    for (int v : list) b.append(char(v));
    return b;
}

QByteArray written(const std::function<void(BiffWriter&)>& f) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    BiffWriter w(buffer);
    f(w);
    return out;
}

TEST(BiffWriter, RecordsByteForByte) {
    // Each record starts with its type and the length of its body, two bytes each, low byte first.
    // The code page body E6 04 is therefore 0x04E6 = 1254.
    EXPECT_EQ(written([](BiffWriter& w) { w.beginFile(); }),
              bytes({0x09, 0x08, 0x08, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00,  // BOF
                     0x42, 0x00, 0x02, 0x00, 0xE6, 0x04}));                                   // code page 1254
    EXPECT_EQ(written([](BiffWriter& w) { w.endFile(); }), bytes({0x0A, 0x00, 0x00, 0x00}));
    // Column 2, row 300: row first, then column, format 0, length, the text.
    EXPECT_EQ(written([](BiffWriter& w) { w.textCell(2, 300, QStringLiteral("Ab")); }),
              bytes({0x04, 0x02, 0x0A, 0x00, 0x2C, 0x01, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 'A', 'b'}));
    // A null string still gives a cell: the body is the 8 fixed bytes for row, column, format and
    // length, with no text after them.
    EXPECT_EQ(written([](BiffWriter& w) { w.textCell(0, 0, QString()); }),
              bytes({0x04, 0x02, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST(BiffWriter, TurkishLettersInTheTurkishCodePage) {
    const QByteArray out = written([](BiffWriter& w) { w.textCell(0, 1, QStringLiteral("ÇĞİÖŞÜçğıöşü")); });
    // The first 12 is the 4-byte record header plus the 8 fixed bytes; the second is one byte for
    // each of the 12 letters. UTF-8 would need 24.
    ASSERT_EQ(out.size(), 12 + 12);
    EXPECT_EQ(out.mid(12), bytes({0xC7, 0xD0, 0xDD, 0xD6, 0xDE, 0xDC, 0xE7, 0xF0, 0xFD, 0xF6, 0xFE, 0xFC}));
}

TEST(BiffWriter, CellLengths) {
    // 255 characters give a body of 8 + 255 = 263 bytes.
    const QByteArray full = written([](BiffWriter& w) { w.textCell(0, 0, QString(255, u'x')); });
    // 263 is 0x0107, stored as 07 01. The text's own length, 255, follows at offset 10.
    EXPECT_EQ(full.mid(2, 2), bytes({0x07, 0x01}));
    EXPECT_EQ(full.mid(10, 2), bytes({0xFF, 0x00}));
    EXPECT_EQ(full.size(), 4 + 263);
    // A cell holds no more than 255 characters.
    const QByteArray longer = written([](BiffWriter& w) { w.textCell(0, 0, QString(300, u'x')); });
    EXPECT_EQ(longer.size(), 4 + 263);
}

// Reads the cells of a sheet back: (row, column) -> bytes, checking the frame.
std::vector<std::tuple<int, int, QByteArray>> cells(const QByteArray& file) {
    std::vector<std::tuple<int, int, QByteArray>> out;
    EXPECT_EQ(file.left(4), bytes({0x09, 0x08, 0x08, 0x00}));
    EXPECT_EQ(file.right(4), bytes({0x0A, 0x00, 0x00, 0x00}));
    EXPECT_EQ(file.mid(12, 6), bytes({0x42, 0x00, 0x02, 0x00, 0xE6, 0x04}));
    // The begin record takes 12 bytes and the code page record 6, so the first cell starts at 18.
    // The last 4 bytes belong to the end record.
    int at = 18;
    while (at < file.size() - 4) {
        // The quint8 casts keep bytes above 127 from being sign-extended, which would spoil the
        // combined value.
        const auto u16 = [&](int o) { return int(quint8(file[at + o])) | int(quint8(file[at + o + 1])) << 8; };
        EXPECT_EQ(u16(0), 0x0204);
        const int length = u16(2);
        out.emplace_back(u16(4), u16(6), file.mid(at + 12, u16(10)));
        EXPECT_EQ(length, 8 + u16(10));
        // The step uses the length the record declares, so a wrong length makes the walk miss the
        // end record and the check after the loop fails.
        at += 4 + length;
    }
    EXPECT_EQ(at, file.size() - 4);
    return out;
}

TEST(WriteSheet, CaptionsThenRowsInOrder) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    const std::vector<QStringList> rows = {{QStringLiteral("00001"), QStringLiteral("Ali")},
                                           {QStringLiteral("00002"), QString()}};
    size_t next = 0;
    // writeSheet pulls the rows: the callback fills c and returns true, or returns false when
    // there are no more.
    const SheetResult r = writeSheet(buffer, {QStringLiteral("Kart No"), QStringLiteral("Adı")}, [&](QStringList& c) {
        if (next == rows.size()) return false;
        c = rows[next++];
        return true;
    });
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(r.left, 0);
    EXPECT_TRUE(r.ok);
    const auto got = cells(out);
    // The captions take row 0, so data rows start at 1. \xFD is the dotless ı in code page 1254,
    // and the null string comes back as an empty cell.
    const std::vector<std::tuple<int, int, QByteArray>> expected = {
        {0, 0, "Kart No"}, {0, 1, "Ad\xFD"}, {1, 0, "00001"}, {1, 1, "Ali"}, {2, 0, "00002"}, {2, 1, ""}};
    EXPECT_EQ(got, expected);
}

TEST(WriteSheet, AnEmptyListStillHasItsCaptions) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    const SheetResult r = writeSheet(buffer, {QStringLiteral("Kart No")}, [](QStringList&) { return false; });
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(cells(out).size(), size_t(1));
}

TEST(WriteSheet, RowsBeyondTheLimitAreCountedNotWritten) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    int n = 0;
    const SheetResult r = writeSheet(buffer, {QStringLiteral("No")}, [&](QStringList& c) {
        if (n == kMaxSheetRows + 5) return false;
        // The value is appended to c, so the test relies on c arriving empty for each row.
        c << QString::number(++n);
        return true;
    });
    EXPECT_EQ(r.written, 32767);
    EXPECT_EQ(r.left, 5);
    const auto got = cells(out);
    // One caption and 32767 rows make 32768 cells. With the caption in row 0, the last row's index
    // equals its number.
    ASSERT_EQ(got.size(), size_t(32768));
    EXPECT_EQ(got.back(), std::make_tuple(32767, 0, QByteArray("32767")));
}

TEST(WriteSheet, AFailedWriteIsReported) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::ReadOnly);  // refuses every write
    const SheetResult r = writeSheet(buffer, {QStringLiteral("No")}, [](QStringList&) { return false; });
    EXPECT_FALSE(r.ok);
}

// A spreadsheet reader outside a Turkish locale reads the same cells, Turkish letters
// included (Debian's python3-xlrd, which honours the code page record).
TEST(WriteSheet, ReadBackByAnotherProgramOutsideATurkishLocale) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.xls"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    bool first = true;
    writeSheet(file, {QStringLiteral("Kart No"), QStringLiteral("Adı Soyadı")}, [&](QStringList& c) {
        if (!first) return false;
        first = false;
        c << QStringLiteral("00012") << QStringLiteral("Çiğdem Işık Şükrü İğneci Ömür Ünal");
        return true;
    });
    // The file must be closed before the reader starts, or part of the sheet could still sit in
    // the write buffer.
    file.close();

    QProcess reader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    // Python's output encoding is fixed separately, so that the comparison below doesn't depend on
    // the locale chosen for the process.
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    reader.setProcessEnvironment(env);
    reader.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, xlrd\n"
                        "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                        "for r in range(s.nrows): print('|'.join(s.cell_value(r, c) for c in range(s.ncols)))"),
         path});
    // This also fails when the interpreter can't be started.
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()),
              QStringLiteral("Kart No|Adı Soyadı\n00012|Çiğdem Işık Şükrü İğneci Ömür Ünal\n"));
}

}  // namespace
