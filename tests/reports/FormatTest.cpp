/*
 * Checks how values become text in the reports. formatNumber and formatDateTime apply a mask,
 * applyMask chooses between them by the kind of the value, and plainText covers values without a
 * mask. The locale is passed to each call, so the results don't depend on the machine's settings.
 */
#include "reports/Format.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
const QLocale english(QLocale::English, QLocale::UnitedStates);
// The mask has three sections parted by semicolons: positive, negative and zero. The negative one
// is left empty, and a zero prints as a single no-break space.
const QString money = QStringLiteral("#,##0.00;;") + kNoBreakSpace;

struct NumberCase {
    QString mask;
    double value;
    QString expected;  // in Turkish separators
};

TEST(FormatNumber, MasksOfTheReports) {
    // A comma in the mask turns on grouping by thousands, even in #,# where no three digits are
    // spelled out. A # prints nothing when there is no digit for it, so 0.5 under #,###.00 is ,50,
    // while each 0 forces a digit, so 7 under 000 is 007. Unquoted blanks and quoted text are
    // copied to the result.
    const std::vector<NumberCase> cases = {
        {money, 1234.5, QStringLiteral("1.234,50")},
        {money, 0, QString(kNoBreakSpace)},
        {money, 0.004, QString(kNoBreakSpace)},         // rounds to zero: the zero section
        {money, -1234.5, QStringLiteral("-1.234,50")},  // empty negative section: minus and the positive one
        {money, 1234567.891, QStringLiteral("1.234.567,89")},
        {money, 0.5, QStringLiteral("0,50")},
        {QStringLiteral("#,##0.00;; "), 0, QStringLiteral(" ")},
        {QStringLiteral("#,###.00"), 1234.5, QStringLiteral("1.234,50")},
        {QStringLiteral("#,###.00"), 0.5, QStringLiteral(",50")},
        {QStringLiteral("#,###.00"), 0, QStringLiteral(",00")},
        {QStringLiteral("#,# "), 1234567.8, QStringLiteral("1.234.568 ")},
        {QStringLiteral("#,# "), 999, QStringLiteral("999 ")},
        {QStringLiteral("#,# "), 0, QStringLiteral(" ")},
        {QStringLiteral("#,# "), -1500, QStringLiteral("-1.500 ")},
        {QStringLiteral("0.00"), 2.345, QStringLiteral("2,35")},
        {QStringLiteral("000"), 7, QStringLiteral("007")},
        {QStringLiteral("0.##"), 5, QStringLiteral("5")},
        {QStringLiteral("0.##"), 5.1, QStringLiteral("5,1")},
        {QStringLiteral("#,##0.00 'TL'"), 12, QStringLiteral("12,00 TL")},
        {QStringLiteral("0.00;(0.00)"), -3, QStringLiteral("(3,00)")},  // own negative section: no minus
        {QStringLiteral("0;-0;'sıfır'"), 0, QStringLiteral("sıfır")},
        {QStringLiteral("#,##0"), 1000000, QStringLiteral("1.000.000")},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(formatNumber(c.mask, c.value, turkish), c.expected) << c.mask.toStdString() << " " << c.value;
}

TEST(FormatNumber, SeparatorsFollowTheLocale) {
    // The comma and point in a mask only mark places; the characters printed come from the locale.
    EXPECT_EQ(formatNumber(money, 1234.5, english), QStringLiteral("1,234.50"));
    EXPECT_EQ(formatNumber(QStringLiteral("#,# "), 1234567, english), QStringLiteral("1,234,567 "));
}

TEST(FormatDateTime, DayMonthYearAndNames) {
    // Day, month, hour, minute and second are all below 10, so that padded and unpadded forms
    // differ. The day is a Monday.
    const QDateTime t(QDate(2004, 2, 9), QTime(7, 5, 3));
    EXPECT_EQ(formatDateTime(QStringLiteral("dd.mm.yyyy"), t, turkish), QStringLiteral("09.02.2004"));
    EXPECT_EQ(formatDateTime(QStringLiteral("DD.MM.YYYY"), t, turkish), QStringLiteral("09.02.2004"));
    // The slash stands for the locale's date separator, a dot in Turkish.
    EXPECT_EQ(formatDateTime(QStringLiteral("d/m/yy"), t, turkish), QStringLiteral("9.2.04"));
    EXPECT_EQ(formatDateTime(QStringLiteral("hh:mm:ss"), t, turkish),
              QStringLiteral("07:05:03"));  // mm after hh: minutes
    // nn means minutes without depending on an hour before it.
    EXPECT_EQ(formatDateTime(QStringLiteral("hh:nn"), t, turkish), QStringLiteral("07:05"));
    // The expected short names are asked from QLocale, because the abbreviations come from Qt's
    // locale data and can differ between its releases.
    EXPECT_EQ(formatDateTime(QStringLiteral("dd mmm yyyy ddd"), t, turkish),
              QStringLiteral("09 ") + turkish.monthName(2, QLocale::ShortFormat) + QStringLiteral(" 2004 ") +
                  turkish.dayName(1, QLocale::ShortFormat));
    EXPECT_EQ(formatDateTime(QStringLiteral("mmmm"), t, turkish), QStringLiteral("Şubat"));
    EXPECT_EQ(formatDateTime(QStringLiteral("'Tarih: 'dd.mm.yyyy"), t, turkish), QStringLiteral("Tarih: 09.02.2004"));
}

TEST(ApplyMask, ChoosesByTheValueKind) {
    // A NULL gives empty text and not the zero section, so it stays distinct from a 0, which
    // prints the no-break space.
    EXPECT_EQ(applyMask(money, db::Value(), turkish), QString());  // NULL
    EXPECT_EQ(applyMask(money, db::Value(std::int64_t(12)), turkish), QStringLiteral("12,00"));
    EXPECT_EQ(applyMask(QStringLiteral("dd.mm.yyyy"), db::Value(QDateTime(QDate(2005, 1, 31), QTime(0, 0))), turkish),
              QStringLiteral("31.01.2005"));
    EXPECT_EQ(applyMask(money, db::Value(QStringLiteral("08:30")), turkish),
              QStringLiteral("08:30"));  // a text as it is
}

TEST(PlainText, WithoutMask) {
    EXPECT_EQ(plainText(db::Value(1234.5), turkish), QStringLiteral("1234,5"));  // no grouping
    EXPECT_EQ(plainText(db::Value(12.0), turkish), QStringLiteral("12"));
    EXPECT_EQ(plainText(db::Value(std::int64_t(-7)), turkish), QStringLiteral("-7"));
    EXPECT_EQ(plainText(db::Value(QDate(2004, 2, 29)), turkish), QStringLiteral("29.02.2004"));
    // A date-time at midnight prints as a date alone.
    EXPECT_EQ(plainText(db::Value(QDateTime(QDate(2004, 2, 29), QTime(0, 0))), turkish), QStringLiteral("29.02.2004"));
    // Binary data has no text form and prints as nothing.
    EXPECT_EQ(plainText(db::Value(QByteArray("\x01\x02")), turkish), QString());
    EXPECT_EQ(plainText(db::Value(), turkish), QString());
}

}  // namespace
