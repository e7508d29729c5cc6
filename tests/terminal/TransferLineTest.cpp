// Cutting a transfer line by a profile and the checks of its time and date texts.

#include "terminal/TransferLine.h"

#include <gtest/gtest.h>

using namespace terminal;

namespace {

// Checks the way from a raw transfer line to usable values: cutField takes one span of characters,
// cutLine applies a whole profile, and passMinute and passDate turn the resulting texts into a
// minute count and a date. Cutting accepts short lines and odd starts, while the two conversions
// reject a text that breaks their form. The tests are tables of inputs with expected results and
// need neither a file nor a database.
TEST(TransferLine, FieldsAreCountsFromAOneBasedStart) {
    struct Case {
        const char* line;
        FieldSpan span;
        const char* field;
    } cases[] = {
        {"ab12345xyz", {3, 5}, "12345"},  // characters 3 to 7
        {"ab123", {3, 5}, "123"},         // runs past the end: cut short
        {"ab", {3, 5}, ""},               // starts past the end: empty
        {"abc", {0, 2}, "ab"},            // a start below 1 counts as 1
        {"abc", {1, 0}, ""},              // no characters
        {"a\tb", {2, 1}, "\t"},           // a tab is a character like any other
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutField(QString::fromUtf8(c.line), c.span), QString::fromUtf8(c.field)) << c.line;
}

// The value is hours * 60 + minutes without a range check: 25:70 gives 1500 + 70 = 1570 and 08:305
// gives 480 + 305 = 785. One minute digit is too few.
TEST(TransferLine, TimeTextsNeedTwoHourDigitsAColonAndDigits) {
    struct Case {
        const char* text;
        std::optional<int> minute;
    } cases[] = {
        {"08:30", 510},
        {"25:70", 1570},
        {"00:00", 0},
        {"08:305", 785},
        {"8:30", std::nullopt},
        {"08.30", std::nullopt},
        {"08:3", std::nullopt},
        {"0a:30", std::nullopt},
        {" 8:30", std::nullopt},
        {"08:3 ", std::nullopt},
        {"08:30:", std::nullopt},
        {"", std::nullopt},
        {"08:1234567", std::nullopt},  // more minutes than a count holds
    };
    for (const Case& c : cases) EXPECT_EQ(passMinute(QString::fromUtf8(c.text)), c.minute) << c.text;
    EXPECT_EQ(passMinute(QStringLiteral("٠٨:٣٠")), std::nullopt) << "digits of other scripts";
}

TEST(TransferLine, DatesAreDayMonthYear) {
    // A two-digit year belongs to the current century, so the expected year is worked out from
    // today: in 2024 this is 2000, and 24 gives 2024.
    const int century = QDate::currentDate().year() / 100 * 100;
    struct Case {
        const char* text;
        QDate date;
    } cases[] = {
        {"05.03.2024", QDate(2024, 3, 5)},
        {"5.3.2024", QDate(2024, 3, 5)},
        {"05.03.24", QDate(century + 24, 3, 5)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"29.02.2023", QDate()},
        {"31.04.2024", QDate()},
        {"05.13.2024", QDate()},
        {"..", QDate()},
        {"05.03.", QDate()},
        {"0a.03.2024", QDate()},
        {"05.03.2024.1", QDate()},
        {"00.03.2024", QDate()},
    };
    for (const Case& c : cases) {
        const auto d = passDate(QString::fromUtf8(c.text));
        // A missing result and an invalid date both compare equal to QDate() here, so the table
        // does not tell them apart.
        EXPECT_EQ(d.value_or(QDate()), c.date) << c.text;
    }
}

TEST(TransferLine, ALineIsCutIntoItsFiveValues) {
    TransferProfile p;
    p.card = {1, 5};
    p.day = {7, 2};
    p.month = {10, 2};
    p.year = {13, 4};
    p.hour = {18, 2};
    p.minute = {21, 2};
    p.key = {24, 1};
    p.terminal = {26, 3};
    // Eight spans become five values: day, month and year form one date text, hour and minute one
    // time text. The card keeps its trailing blanks, as cutting does not trim.
    const TransferLine l = cutLine(QStringLiteral("123   05.03.2024 08:30 2 017"), p);
    EXPECT_EQ(l.card, QStringLiteral("123  "));
    EXPECT_EQ(l.dateText, QStringLiteral("05.03.2024"));
    EXPECT_EQ(l.timeText, QStringLiteral("08:30"));
    EXPECT_EQ(l.key, QStringLiteral("2"));
    EXPECT_EQ(l.terminal, QStringLiteral("017"));
}

}  // namespace
