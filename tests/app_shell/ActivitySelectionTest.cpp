// What the activity viewer lists from a user's log.

#include "app/core/TurkishTexts.h"
#include "app/shell/ActivitySelection.h"

#include <gtest/gtest.h>

namespace {

using ActivityLog::Entry;

// Checks which log entries the activity viewer shows and in what order, and how dates and times
// read in Turkish. This helper builds entries for one user in March 2026, and messages() reduces a
// selection to its texts so that a whole result can be compared at once.
Entry at(int day, int hour, int code, const char* message) {
    return {QStringLiteral("ALI"), QDateTime(QDate(2026, 3, day), QTime(hour, 0)), code, QString::fromUtf8(message)};
}

QStringList messages(const std::vector<Entry>& entries) {
    QStringList out;
    for (const Entry& e : entries) out << e.message;
    return out;
}

TEST(ActivitySelection, NewestFirstByCategoryAndDates) {
    // The entries stand oldest first, while select must return the newest first.
    const std::vector<Entry> file = {at(1, 8, 1, "giriş 1"), at(1, 9, 3, "kart 1"),  at(2, 8, 1, "giriş 2"),
                                     at(2, 10, 3, "kart 2"), at(3, 8, 4, "puantaj"), at(3, 9, 3, "kart 3")};
    struct Case {
        const char* what;
        ActivitySelection::Filter filter;
        QStringList expected;
    };
    // A filter holds a code, a first day and a last day. Code 0 takes every category and an unset
    // date leaves that end open. Both days are included, so 2 March to 2 March finds both entries
    // of that day. A reversed range finds nothing and is not swapped.
    const Case cases[] = {
        {"everything", {}, {"kart 3", "puantaj", "kart 2", "giriş 2", "kart 1", "giriş 1"}},
        {"cards only", {3, {}, {}}, {"kart 3", "kart 2", "kart 1"}},
        {"one day", {0, QDate(2026, 3, 2), QDate(2026, 3, 2)}, {"kart 2", "giriş 2"}},
        {"cards in two days", {3, QDate(2026, 3, 2), QDate(2026, 3, 3)}, {"kart 3", "kart 2"}},
        {"reversed range", {0, QDate(2026, 3, 3), QDate(2026, 3, 1)}, {}},
        {"no record of the code", {2, {}, {}}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(messages(ActivitySelection::select(file, c.filter)), c.expected) << c.what;
}

TEST(ActivitySelection, CategoryNamesFollowTheCodes) {
    const QStringList& n = ActivitySelection::categoryNames();
    // The size is asserted first, because the lines below index the list by category code.
    ASSERT_EQ(n.size(), 5);
    EXPECT_EQ(n[0], "Tümü");
    EXPECT_EQ(n[3], "Personel Kart Bilgileri");
}

TEST(DateTexts, TurkishLongDateAndTime) {
    EXPECT_EQ(turkish::longDate(QDate(2026, 3, 5)), QStringLiteral("05 Mart 2026 Perşembe"));
    EXPECT_EQ(turkish::longDate(QDate(2026, 12, 18)), QStringLiteral("18 Aralık 2026 Cuma"));
    EXPECT_EQ(turkish::timeOfDay(QTime(7, 5, 9)), QStringLiteral("07:05:09"));
}

}  // namespace
