// The activity log's 192-byte records, byte for byte.

#include "app/core/ActivityLog.h"
#include "app/core/Cp1254.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The record is fixed at 192 bytes: the user's length at 0, the name at 1 to 15, the day as a
// double at 16, the time as a fraction of a day at 24, the code at 32, the message's length at 36,
// its text at 37 to 186 and five zero bytes. The sum is 1 + 15 + 8 + 8 + 4 + 1 + 150 + 5. Numbers
// are little endian.
TEST(ActivityLog, RecordLayout) {
    ActivityLog::Entry e{QStringLiteral("AYŞE"), QDateTime(QDate(2026, 12, 18), QTime(12, 0)), 4,
                         QStringLiteral("Günlük Puantaj. 01.12.2026 ile 31.12.2026 tarihleri arası.")};
    const QByteArray r = ActivityLog::encode(e);
    ASSERT_EQ(r.size(), 192);
    // Lengths count encoded bytes: AYŞE takes four in Windows-1254, while its Ş alone would take
    // two in UTF-8.
    EXPECT_EQ(r[0], char(4));
    EXPECT_EQ(r.mid(1, 4), cp1254::encode(QStringLiteral("AYŞE")));
    EXPECT_EQ(r.mid(5, 11), QByteArray(11, '\0'));
    // 18.12.2026 is day 46374 after 30.12.1899; noon is half a day.
    EXPECT_EQ(qFromLittleEndian<double>(r.constData() + 16), 46374.0);
    EXPECT_EQ(qFromLittleEndian<double>(r.constData() + 24), 0.5);
    EXPECT_EQ(qFromLittleEndian<qint32>(r.constData() + 32), 4);
    const QByteArray msg = cp1254::encode(e.message);
    EXPECT_EQ(static_cast<unsigned char>(r[36]), msg.size());
    EXPECT_EQ(r.mid(37, msg.size()), msg);
    EXPECT_EQ(r.mid(187), QByteArray(5, '\0'));

    const ActivityLog::Entry back = ActivityLog::decode(r);
    EXPECT_EQ(back.user, e.user);
    EXPECT_EQ(back.when, e.when);
    EXPECT_EQ(back.code, 4);
    EXPECT_EQ(back.message, e.message);
}

// A text longer than its field is cut, so it cannot run into the next one: 20 letters become 15
// and 200 become 150. The message's length is compared unsigned because 150 does not fit a signed
// char.
TEST(ActivityLog, LongTextsAreCut) {
    const ActivityLog::Entry e{QString(20, QLatin1Char('u')), QDateTime::currentDateTime(), 1,
                               QString(200, QLatin1Char('m'))};
    const QByteArray r = ActivityLog::encode(e);
    EXPECT_EQ(r[0], char(15));
    EXPECT_EQ(static_cast<unsigned char>(r[36]), 150);
    EXPECT_EQ(ActivityLog::decode(r).message, QString(150, QLatin1Char('m')));
}

// The fill is not zero, so decode() passes only if it ends the strings by their length bytes. Day
// 45000 is 15.03.2023, and 0.75 of a day is 18:00.
TEST(ActivityLog, RecordsWrittenByTheEarlierProgramRead) {
    // A record as an earlier installation wrote it: garbage after the strings' ends.
    QByteArray r(192, '\xCC');
    r[0] = 5;
    std::memcpy(r.data() + 1, "ADMIN", 5);
    qToLittleEndian(45000.0, r.data() + 16);
    qToLittleEndian(0.75, r.data() + 24);
    qToLittleEndian<qint32>(1, r.data() + 32);
    r[36] = 17;
    std::memcpy(r.data() + 37, "Programa Girdi...", 17);
    const auto e = ActivityLog::decode(r);
    EXPECT_EQ(e.user, "ADMIN");
    EXPECT_EQ(e.when, QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
    EXPECT_EQ(e.message, "Programa Girdi...");
}

TEST(ActivityLog, AppendsWholeRecordsInTemp) {
    QTemporaryDir dir;
    const Home home(dir.path());
    ASSERT_TRUE(ActivityLog::write(home, "ADMIN", 1, "Programa Girdi..."));
    ASSERT_TRUE(ActivityLog::write(home, "ADMIN", 1, "Programdan Çıktı..."));
    // Two records of 192 bytes: the second write appends and adds no header or separator.
    EXPECT_EQ(QFile(home.path("Temp/ADMIN.Anf")).size(), 384);
    const auto entries = ActivityLog::read(home, "ADMIN");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].message, QStringLiteral("Programdan Çıktı..."));
}

// The user's name becomes part of a file name, so separators, dots, quotes and a drive prefix must
// still give one plain name directly under Temp, and one that can be written.
TEST(ActivityLog, UserNamesNeverLeaveTemp) {
    QTemporaryDir dir;
    const Home home(dir.path());
    for (const char* name : {"../../etc/x", "a/b", "..", "\"q'", "C:\\evil"}) {
        const QString file = ActivityLog::fileFor(home, QString::fromLatin1(name));
        EXPECT_TRUE(file.startsWith(home.path("Temp") + "/")) << file.toStdString();
        EXPECT_FALSE(file.mid(home.path("Temp").size() + 1).contains('/')) << file.toStdString();
        EXPECT_TRUE(ActivityLog::write(home, QString::fromLatin1(name), 1, "x"));
    }
}

TEST(ActivityLog, UnwritableTempReportsTheReason) {
    QString error;
    // The /proc file system takes no new folders, so the write fails even when the tests run as
    // root.
    EXPECT_FALSE(ActivityLog::write(Home("/proc/tirvela-nonexistent"), "ADMIN", 1, "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
