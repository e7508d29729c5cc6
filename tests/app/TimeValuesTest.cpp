// Clock texts, durations, day counts and rounding.

#include "app/core/TimeValues.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TimeValues;

// Pins down the conversions between clock texts, durations and minutes, as well as day counts,
// rounding, line counts and wage basis names. The functions are called directly with tables of
// inputs and expected results, many of them at the limits. Bad input gives a fixed value such as
// -1, 0 or 00:00 instead of an error.
TEST(TimeValues, ClockTextToMinutes) {
    // Hours and minutes are not range checked: "25:70" is 25 * 60 + 70 = 1570. One blank half
    // counts as zero, so "12:  " is 720, but two blank halves give -1, as does a text without
    // exactly one colon.
    const std::pair<const char*, int> cases[] = {
        {"08:30", 510}, {"8:30", 510}, {"00:00", 0},  {"23:59", 1439}, {"25:70", 1570}, {" 08:30 ", 510},
        {"", -1},       {"  :  ", -1}, {"__:__", -1}, {":", -1},       {"   ", -1},     {"12:  ", 720},
        {"  :05", 5},   {"08.30", -1}, {"ab:cd", -1}, {"1:2:3", -1},   {"0830", -1},
    };
    for (auto [text, minutes] : cases) EXPECT_EQ(TimeTextToMinutes(QString::fromUtf8(text)), minutes) << text;
}

TEST(TimeValues, MinutesToTimeTextIsAlwaysFiveCharacters) {
    // Hours past 24 are kept, up to 99:59 = 5999 minutes. 6000 would need a sixth character, so it
    // becomes 00:00, as negative values do.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},    {5, "00:05"},    {510, "08:30"},  {1439, "23:59"}, {1570, "26:10"},
        {1800, "30:00"}, {5999, "99:59"}, {6000, "00:00"}, {-1, "00:00"},
    };
    for (auto [m, text] : cases) EXPECT_EQ(MinutesToTimeText(m), QString::fromLatin1(text)) << m;
    // Every text written must read back as the same number, also on the second day: 2877 is
    // "47:57".
    for (int m = 0; m < 1440 * 2; m += 7) EXPECT_EQ(TimeTextToMinutes(MinutesToTimeText(m)), m);
}

TEST(TimeValues, DurationsAreNotWrappedAndFitSevenCharacters) {
    // Values that are too long are held at the limit instead of being reset. The minus sign uses
    // one of the seven characters, so the negative limit has one hour digit fewer: -999:59 against
    // 9999:59.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},        {5, "00:05"},          {480, "08:00"},  {1440, "24:00"},        {7425, "123:45"},
        {599999, "9999:59"}, {10000000, "9999:59"}, {-90, "-01:30"}, {-10000000, "-999:59"},
    };
    for (auto [m, text] : cases) {
        EXPECT_EQ(MinutesToDurationText(m), QString::fromLatin1(text)) << m;
        EXPECT_LE(MinutesToDurationText(m).size(), 7);
    }
}

TEST(TimeValues, DayCountCountsBothEnds) {
    EXPECT_EQ(DayCount(QStringLiteral("01.01.2025"), QStringLiteral("31.01.2025")), 31);
    EXPECT_EQ(DayCount(QStringLiteral("01.02.2024"), QStringLiteral("29.02.2024")), 29);
    EXPECT_EQ(DayCount(QStringLiteral("05.03.2025"), QStringLiteral("05.03.2025")), 1);
    // A range that runs backwards, or one with a date that does not exist such as 31.02., counts 0
    // days.
    EXPECT_EQ(DayCount(QStringLiteral("31.01.2025"), QStringLiteral("01.01.2025")), 0);
    EXPECT_EQ(DayCount(QStringLiteral("31.02.2025"), QStringLiteral("01.03.2025")), 0);
}

TEST(TimeValues, RoundMinutes) {
    struct Case {
        const char* dir;
        long long m, step, want;
    };
    // "+" rounds up and "-" rounds down, on the number line rather than away from zero: -61 in
    // steps of 15 gives -60 and -75. A step of zero or less, or an empty direction, leaves the
    // value alone.
    const Case cases[] = {
        {"+", 61, 15, 75}, {"-", 61, 15, 60}, {"+", 60, 15, 60}, {"-", 60, 15, 60},   {"+", 0, 15, 0},
        {"+", 61, 0, 61},  {"-", 61, -5, 61}, {"", 61, 15, 61},  {"+", -61, 15, -60}, {"-", -61, 15, -75},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundMinutes(QString::fromLatin1(c.dir), c.m, c.step), c.want) << c.dir << c.m;
}

TEST(TimeValues, RoundAmount) {
    struct Case {
        const char* dir;
        double a, step, want;
    };
    // 0.1 + 0.2 lies just above 0.3, so its quotient by 0.1 is slightly more than 3. A bare
    // ceiling would give 0.4, while the amount must stay at 0.3.
    const Case cases[] = {
        {"+", 1002.30, 5, 1005},
        {"-", 1002.30, 5, 1000},
        {"+", 1005, 5, 1005},
        {"-", 1005, 5, 1005},
        {"+", 0.1 + 0.2, 0.1, 0.30000000000000004},
        {"+", 12.34, 0, 12.34},
        {"", 12.34, 5, 12.34},
        {"+", 10.01, 0.05, 10.05},
        {"-", -3.2, 1, -4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RoundAmount(QString::fromLatin1(c.dir), c.a, c.step), c.want, 1e-9) << c.dir << c.a;
}

TEST(TimeValues, CountFileLines) {
    QTemporaryDir dir;
    // Writes the content over the same file and counts its lines. The file is closed first so that
    // buffered bytes are on disk when CountFileLines opens it.
    auto lines = [&](const QByteArray& content) {
        QFile f(dir.filePath("t.txt"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        f.close();
        return CountFileLines(f.fileName());
    };
    EXPECT_EQ(lines(""), 0);
    EXPECT_EQ(lines("a\nb\n"), 2);
    // A last line without a line end still counts, and \r\n counts as one line end.
    EXPECT_EQ(lines("a\r\nb"), 2);
    EXPECT_EQ(lines("\n\n\n"), 3);
    EXPECT_EQ(CountFileLines(dir.filePath("missing")), 0);
}

TEST(TimeValues, WageBasis) {
    EXPECT_EQ(WageBasisCode(QStringLiteral("Normal Çalışma")), 1);
    EXPECT_EQ(WageBasisCode(QStringLiteral("Fazla Mesai")), 2);
    EXPECT_EQ(WageBasisName(1), QStringLiteral("Normal Çalışma"));
    EXPECT_EQ(WageBasisName(2), QStringLiteral("Fazla Mesai"));
    EXPECT_EQ(WageBasisName(WageBasisCode(QStringLiteral("Fazla Mesai"))), QStringLiteral("Fazla Mesai"));
}
