/*
 * Checks two unrelated helpers. The hourly wage is tested first with plain arguments and then
 * through the database, where the group code leads to the minutes. The photo tests build a small
 * BMP header in memory, write it to a temporary directory and pass the path to readPhoto, which
 * gives back either the bytes or a refusal.
 */
#include "personnel/HourlyWage.h"
#include "personnel/PhotoFile.h"

#include "PersonnelFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

TEST(HourlyWage, SalaryPerHourOfTheGroupsPeriod) {
    struct Case {
        double salary;
        std::optional<int> minutes;
        std::optional<double> wage;
    };
    // The wage is the salary divided by minutes / 60, so 9000 with 10800 minutes is 9000 / 180 =
    // 50. Zero and negative minutes are treated like missing ones.
    const Case cases[] = {
        {10000, 12000, 50.0},                                   // 12000 minutes are 200 hours
        {9000, 10800, 50.0},   {10000, std::nullopt, 10000.0},  // no group, or TSAAT empty: the salary itself
        {10000, 0, 10000.0},                                    // never a division by zero
        {10000, -60, 10000.0}, {0, 12000, std::nullopt},        // a salary of 0 leaves the wage as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salary);
        EXPECT_EQ(personnel::hourlyWage(c.salary, c.minutes), c.wage);
    }
}

TEST_F(PersonnelTest, HourlyWageReadsTheGroupsWorkingTime) {
    insertGroup(db(), 1, QStringLiteral("Merkez"), 12000);
    insertGroup(db(), 2, QStringLiteral("Boş"), std::nullopt);
    EXPECT_EQ(personnel::hourlyWage(db(), 10000, 1), 50.0);
    EXPECT_EQ(personnel::hourlyWage(db(), 10000, 2), 10000.0);
    EXPECT_EQ(personnel::hourlyWage(db(), 10000, 9), 10000.0);  // a code without a row
    EXPECT_EQ(personnel::hourlyWage(db(), 10000, std::nullopt), 10000.0);
}

// A 24-bit BMP padded to exactly size bytes.
QByteArray bitmapOfSize(qint64 size) {
    // The zero fill supplies each header field not set below, as well as the padding. The pixel
    // data starts at 54, after a 14-byte file header and a 40-byte info header; width and height
    // are both 1.
    QByteArray b(int(size), '\0');
    char* d = b.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(size), d + 2);
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(1, d + 18);
    qToLittleEndian<qint32>(1, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    return b;
}

class PhotoFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. The file is
        // closed when f goes out of scope, so the bytes are on disk before readPhoto sees the
        // path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_F(PhotoFileTest, TheLimitIs512KilobytesExactly) {
    // 512 * 1024 = 524288 bytes still pass; one byte more is refused.
    const personnel::PhotoFile atLimit = personnel::readPhoto(file("a.bmp", bitmapOfSize(524288)));
    EXPECT_FALSE(atLimit.refusal);
    EXPECT_EQ(atLimit.bytes.size(), 524288);

    const personnel::PhotoFile over = personnel::readPhoto(file("b.bmp", bitmapOfSize(524289)));
    ASSERT_TRUE(over.refusal);
    EXPECT_EQ(over.refusal->title, QStringLiteral("Dosya Hatası"));
    EXPECT_EQ(over.refusal->text,
              QStringLiteral("Seçmiş olduğunuz dosyanın boyutu çok büyük. Bu yüzden işlem iptal edildi. "
                             "Lütfen 512 KB 'dan büyük dosyaları seçmeyin..!"));
    EXPECT_TRUE(over.bytes.isEmpty());
}

TEST_F(PhotoFileTest, FilesThatAreNoBitmapAreRefused) {
    QByteArray noSignature = bitmapOfSize(100);
    noSignature[0] = 'X';
    QByteArray noWidth = bitmapOfSize(100);
    qToLittleEndian<qint32>(0, noWidth.data() + 18);
    QByteArray badDepth = bitmapOfSize(100);
    qToLittleEndian<quint16>(7, badDepth.data() + 28);
    QByteArray dataPastEnd = bitmapOfSize(100);
    qToLittleEndian<quint32>(5000, dataPastEnd.data() + 10);
    // Each header case damages a single field. The cut one keeps 20 bytes and so ends inside the
    // width field at 18 to 21.
    const std::pair<const char*, QByteArray> cases[] = {
        {"text", QByteArray("just some text, not a picture")},
        {"empty", QByteArray()},
        {"signature", noSignature},
        {"width", noWidth},
        {"depth", badDepth},
        {"offset", dataPastEnd},
        {"cut", bitmapOfSize(100).left(20)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const personnel::PhotoFile p = personnel::readPhoto(file(name, bytes));
        ASSERT_TRUE(p.refusal);
        EXPECT_EQ(p.refusal->text, personnel::kPhotoNotBitmap);
        EXPECT_TRUE(p.bytes.isEmpty());
    }
    EXPECT_TRUE(personnel::readPhoto(dir.filePath(QStringLiteral("missing.bmp"))).refusal);
}

}  // namespace
