// The entry/exit rounding rules as the import applies them.

#include "terminal/PassRounding.h"

#include "app/core/TimeValues.h"

#include <gtest/gtest.h>

using namespace terminal;
using TimeValues::TimeTextToMinutes;

namespace {

RoundingRule rule(const char* from, const char* to, std::optional<int> targetFrom, std::optional<int> targetTo,
                  const char* kind) {
    return {TimeTextToMinutes(QLatin1String(from)), TimeTextToMinutes(QLatin1String(to)), targetFrom, targetTo,
            QLatin1String(kind)};
}

TEST(PassRounding, FirstMatchingRuleOfTheKindDecides) {
    // In the order the rules are read: by range start, then range end.
    const std::vector<RoundingRule> rules{
        rule("07:00", "08:00", 480, 481, "G"),    // snap entries to 08:00
        rule("07:30", "09:00", 600, 601, "G"),    // overlaps: never reached for 07:30-08:00
        rule("16:00", "17:00", 1020, 1035, "C"),  // spread exits over 17:00-17:15
        rule("18:00", "19:00", 1200, 1200, "C"),  // empty target range
        rule("18:00", "20:00", 1300, 1301, "C"),  // would match 18:30 if the empty one did not decide
        rule("21:00", "22:00", 1400, 1300, "C"),  // reversed target range
        rule("22:00", "23:00", std::nullopt, 1301, "G"),
    };
    struct Case {
        const char* time;
        PassKind kind;
        int expected;
    } cases[] = {
        {"07:42", PassKind::Entry, 480},  {"07:42", PassKind::Exit, 462},  {"08:00", PassKind::Entry, 480},
        {"08:30", PassKind::Entry, 600},  {"09:01", PassKind::Entry, 541}, {"16:10", PassKind::Exit, 1020 + 970 % 15},
        {"18:30", PassKind::Exit, 1110},  {"19:30", PassKind::Exit, 1300}, {"21:30", PassKind::Exit, 1290},
        {"22:30", PassKind::Entry, 1350}, {"06:59", PassKind::Entry, 419},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundPassMinute(rules, TimeTextToMinutes(QLatin1String(c.time)), c.kind), c.expected)
            << c.time << (c.kind == PassKind::Entry ? " entry" : " exit");
}

TEST(PassRounding, MinutesAboveADayAreRoundedToo) {
    const std::vector<RoundingRule> rules{rule("25:00", "27:00", 1560, 1561, "G")};
    EXPECT_EQ(roundPassMinute(rules, 1570, PassKind::Entry), 1560);
    EXPECT_EQ(roundPassMinute({}, 1570, PassKind::Entry), 1570);
}

}  // namespace
