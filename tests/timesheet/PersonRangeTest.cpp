// Which of a person's passes and leaves each day of a range sees.

#include "DayFixtures.h"

#include "timesheet/PersonRange.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Checks which passes and leaves a PersonRange hands out for a given day, and in what order. A
// test loads everything once with set(), together with the first and last day, and then asks day
// by day. This helper turns the passes of a day into short entry-exit texts, where a missing half
// leaves its side of the dash empty. The range hands out pointers, so it must outlive their use.
std::vector<QString> entriesOf(const PersonRange& range, DayNumber day) {
    std::vector<const Pass*> passes;
    range.passesOf(day, passes);
    std::vector<QString> out;
    for (const Pass* p : passes) out.push_back(p->entryText + QLatin1Char('-') + p->exitText);
    return out;
}

// A pass is visible from the day before its earliest date to the day after its latest. With one
// half missing, the other date alone decides: an exit on D+2 is seen from D+1 to D+3.
TEST(PersonRange, EachDaySeesThePassesOfItsDatePairs) {
    PersonRange range;
    range.set({pass(0, "08:00", 0, "17:00"),   // seen by D-1, D, D+1
               pass(0, "22:00", 1, "06:00"),   // D-1 .. D+2
               pass(0, "09:00", 0, nullptr),   // D-1 .. D+1
               pass(0, nullptr, 2, "07:00"),   // D+1 .. D+3
               pass(0, "08:00", 2, "08:00")},  // a pair over two days: no day
              {}, kDay - 3, kDay + 4);
    using V = std::vector<QString>;
    EXPECT_EQ(entriesOf(range, kDay - 2), V{});
    // Within one entry date, the pass without exit date comes first.
    EXPECT_EQ(entriesOf(range, kDay - 1), (V{"09:00-", "08:00-17:00", "22:00-06:00"}));
    EXPECT_EQ(entriesOf(range, kDay), (V{"09:00-", "08:00-17:00", "22:00-06:00"}));
    EXPECT_EQ(entriesOf(range, kDay + 1), (V{"-07:00", "09:00-", "08:00-17:00", "22:00-06:00"}));
    EXPECT_EQ(entriesOf(range, kDay + 2), (V{"-07:00", "22:00-06:00"}));
    EXPECT_EQ(entriesOf(range, kDay + 3), V{"-07:00"});
}

// Department outranks date: the 22:00 pass began a day earlier, but its department 1 puts it
// behind the passes that have none.
TEST(PersonRange, PassOrderIsDepartmentThenDatesThenMinutesWithEmptyFirst) {
    PersonRange range;
    range.set({pass(0, "13:00", 0, "17:00", 2), pass(0, "13:00", 0, "17:00"), pass(0, "08:00", 0, "12:00"),
               pass(0, nullptr, 0, "07:00"), pass(-1, "22:00", 0, "06:00", 1)},
              {}, kDay, kDay);
    EXPECT_EQ(entriesOf(range, kDay),
              (std::vector<QString>{"-07:00", "08:00-12:00", "13:00-17:00", "22:00-06:00", "13:00-17:00"}));
    std::vector<const Pass*> passes;
    range.passesOf(kDay, passes);
    // Two passes share the text 13:00-17:00, so only the department tells whether they are in the
    // right places.
    EXPECT_FALSE(passes[2]->department);
    EXPECT_EQ(passes[4]->department, 2);
}

TEST(PersonRange, LeavesOfADay) {
    Leave first = fullDayLeave(450, 8, "Yıllık İzin");
    Leave second = fullDayLeave(300, 9, "Raporu");
    PersonRange range;
    range.set({},
              {hourlyLeave(2, "10:00", "11:00", 8, "c"), first, hourlyLeave(0, nullptr, "09:00", 8, "b"), second,
               hourlyLeave(0, "08:00", "09:00", 8, "a"), hourlyLeave(-1, "15:00", "16:00", 8, "z")},
              kDay - 1, kDay + 2);
    ASSERT_TRUE(range.fullDayLeaveOf(kDay));
    EXPECT_EQ(range.fullDayLeaveOf(kDay)->reason, "Yıllık İzin") << "the first one read";
    // A full-day leave applies to its exact date, whereas hourly leaves are also seen from the
    // neighbouring days.
    EXPECT_EQ(range.fullDayLeaveOf(kDay + 1), nullptr);

    std::vector<const Leave*> hourly;
    range.hourlyLeavesOf(kDay, hourly);
    QStringList reasons;
    for (const Leave* l : hourly) reasons << l->reason;
    EXPECT_EQ(reasons, (QStringList{"z", "b", "a"})) << "dated D-1..D+1, by date, start, end, empty first";
    // The vector is reused without clearing. One entry afterwards shows that the call replaces the
    // contents instead of appending.
    range.hourlyLeavesOf(kDay + 2, hourly);
    ASSERT_EQ(hourly.size(), 1u);
    EXPECT_EQ(hourly[0]->reason, "c");
}

}  // namespace
}  // namespace timesheet::test
