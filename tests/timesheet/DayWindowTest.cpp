// Which passes and hourly leaves belong to a working day, and where they lie on its scale.

#include "DayFixtures.h"

#include "timesheet/DayWindow.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Checks how DayWindow maps passes, lone passes and hourly leaves onto the minute scale of one
// working day. The scale starts at midnight of the day under test, or a day earlier when the
// schedule is counted on the next day, so 06:00 today is 360 on one and 1800 on the other. Two
// tables pair a schedule and a pass or leave with the expected span, where an empty result means
// it lies outside the day. The tests without a schedule cover the rules that apply when there is
// no window. This helper sets just the values those rows need.
Schedule windowOf(bool nextDay, const char* dayTurn, const char* dayEnd, const char* exit = "17:00") {
    Schedule s;
    s.nextDay = nextDay;
    s.dayTurn = at(dayTurn);
    s.dayEnd = at(dayEnd);
    s.exit = at(exit);
    return s;
}

// One row of the pass table. The schedule is held by value, so each row keeps its own copy.
struct AttributionCase {
    const char* what;
    Schedule schedule;
    Pass pass;
    std::optional<Span> expected;
};

class Attribution : public ::testing::TestWithParam<AttributionCase> {};

TEST_P(Attribution, FollowsTheTableOfEntryAndExitDates) {
    const auto& c = GetParam();
    // The window gets the address of the row's schedule; the row outlives it because the test
    // framework keeps the parameter for the whole test.
    const DayWindow w(kDay, &c.schedule);
    EXPECT_EQ(w.attribute(c.pass), c.expected) << c.what;
}

// Day-turn and day end are 24 hours apart, so consecutive days meet at 06:00 with neither gap nor
// overlap.
const Schedule sameDay = windowOf(false, "06:00", "30:00");   // 360 .. 1800
// Ends at 20:00, which leaves the time up to the next day-turn in no window. The rows with a pass
// after the day end need this gap.
const Schedule shortDay = windowOf(false, "06:00", "20:00");  // 360 .. 1200
// Also covers 24 hours, but from noon yesterday to noon today, so a whole night falls into one
// day.
const Schedule counted = windowOf(true, "12:00", "36:00");    // 720 .. 2160 from yesterday's midnight

// A pass is moved onto the scale and cut to the window, and it counts if something is left. Under
// sameDay, 22:00 yesterday to 07:00 is -120 to 420, cut to 360 to 420. Under counted, 10:00 today
// is 1440 + 600 = 2040 and an exit tomorrow is cut to 2160. A pass that just touches an edge, such
// as an exit at the day-turn or an entry at the day end, has no length left and does not belong to
// the day.
INSTANTIATE_TEST_SUITE_P(
    Table, Attribution,
    ::testing::Values(
        // Not counted on the next day.
        AttributionCase{"from yesterday, exit before the day-turn", sameDay, pass(-1, "22:00", 0, "05:00"),
                        std::nullopt},
        AttributionCase{"from yesterday, exit after the day-turn: entry at the day-turn", sameDay,
                        pass(-1, "22:00", 0, "07:00"), Span{360, 420}},
        AttributionCase{"from yesterday to yesterday", sameDay, pass(-1, "08:00", -1, "17:00"), std::nullopt},
        AttributionCase{"two days ago to yesterday", sameDay, pass(-2, "22:00", -1, "06:00"), std::nullopt},
        AttributionCase{"today, cut to the window", shortDay, pass(0, "05:00", 0, "21:40"), Span{360, 1200}},
        AttributionCase{"today, entry after the day end", shortDay, pass(0, "21:00", 0, "23:00"), std::nullopt},
        AttributionCase{"today, exit at the day-turn", sameDay, pass(0, "02:00", 0, "06:00"), std::nullopt},
        AttributionCase{"today to tomorrow", sameDay, pass(0, "22:00", 1, "06:00"), Span{1320, 1800}},
        AttributionCase{"today to tomorrow, cut at the day end", sameDay, pass(0, "22:00", 1, "07:30"),
                        Span{1320, 1800}},
        AttributionCase{"today to tomorrow, entry after the day end", shortDay, pass(0, "21:00", 1, "05:00"),
                        std::nullopt},
        AttributionCase{"tomorrow, before the day end", sameDay, pass(1, "05:00", 1, "05:30"), Span{1740, 1770}},
        AttributionCase{"tomorrow at the day end", sameDay, pass(1, "06:00", 1, "14:00"), std::nullopt},
        // Counted on the next day: the scale starts yesterday at midnight.
        AttributionCase{"yesterday only, exit before the day-turn", counted, pass(-1, "06:00", -1, "10:00"),
                        std::nullopt},
        AttributionCase{"yesterday only, after the day-turn", counted, pass(-1, "10:00", -1, "16:40"), Span{720, 1000}},
        AttributionCase{"the night from yesterday to today", counted, pass(-1, "22:00", 0, "06:00"), Span{1320, 1800}},
        AttributionCase{"the night from yesterday, cut at the day end", counted, pass(-1, "22:00", 0, "13:00"),
                        Span{1320, 2160}},
        AttributionCase{"today early, before the day end", counted, pass(0, "05:00", 0, "10:00"), Span{1740, 2040}},
        AttributionCase{"today at the day end", counted, pass(0, "12:00", 0, "14:00"), std::nullopt},
        AttributionCase{"today to tomorrow: exit at the day end", counted, pass(0, "10:00", 1, "01:40"),
                        Span{2040, 2160}},
        AttributionCase{"today to tomorrow after the day end", counted, pass(0, "13:20", 1, "01:40"), std::nullopt},
        AttributionCase{"tomorrow", counted, pass(1, "01:00", 1, "02:00"), std::nullopt}));

// Shares just its suite name with the parameterized class above, and needs no fixture since it
// builds its own schedule.
TEST(Attribution, NightPassBelongsToTheDayItEndsOnlyWhenCountedOnTheNextDay) {
    Schedule night = nightCountedNextDay();
    const Pass p = pass(-1, "22:00", 0, "06:00");
    EXPECT_EQ(DayWindow(kDay, &night).attribute(p), (Span{1320, 1800}));

    // With the flag off the scale of this day starts at its own midnight, so the exit at 360 comes
    // before the day-turn at 720.
    night.nextDay = false;
    EXPECT_EQ(DayWindow(kDay, &night).attribute(p), std::nullopt) << "its exit lies before the day-turn";
    // The window of the day before starts at the same midnight as the next-day scale did, which is
    // why the span has the same numbers.
    EXPECT_EQ(DayWindow(kDay - 1, &night).attribute(p), (Span{1320, 1800})) << "it belongs to the day before";
}

// With no window to compare against, the entry date alone decides: a night pass stays with the
// evening it began, and the exit date plays no part. Just the presence of a span is checked, not
// its bounds.
TEST(Attribution, WithoutScheduleAPassBelongsToTheDayOfItsEntryDate) {
    const DayWindow w(kDay, nullptr);
    EXPECT_TRUE(w.attribute(pass(0, "08:00", 0, "17:00")));
    EXPECT_TRUE(w.attribute(pass(0, "22:00", 1, "06:00")));
    EXPECT_FALSE(w.attribute(pass(-1, "22:00", 0, "06:00")));
    EXPECT_FALSE(w.attribute(pass(1, "08:00", 1, "17:00")));
}

// A lone pass is a single clock time, so it cannot be cut to the window as a full pass is. It has
// to lie between the bounds, and both bounds are excluded.
TEST(LonePass, LiesStrictlyInsideTheWindowOnTheDaysScale) {
    const DayWindow same(kDay, &sameDay);
    EXPECT_TRUE(same.holdsLone(kDay, at("07:00")));
    EXPECT_FALSE(same.holdsLone(kDay, at("06:00"))) << "the day-turn itself is outside";
    EXPECT_TRUE(same.holdsLone(kDay + 1, at("05:00"))) << "05:00 tomorrow is 29:00 today";
    EXPECT_FALSE(same.holdsLone(kDay + 1, at("06:00"))) << "the day end itself is outside";
    // 23:00 yesterday is -60 on this scale, far before the day-turn at 360.
    EXPECT_FALSE(same.holdsLone(kDay - 1, at("23:00")));

    // The same clock times move by a day here: 23:00 yesterday is 1380 and 11:00 today is 2100,
    // both inside 720 to 2160, while 13:00 today is 2220 and falls outside.
    const DayWindow next(kDay, &counted);
    EXPECT_TRUE(next.holdsLone(kDay - 1, at("23:00")));
    EXPECT_TRUE(next.holdsLone(kDay, at("11:00")));
    EXPECT_FALSE(next.holdsLone(kDay, at("13:00")));
}

// Without a schedule the date must match exactly, so even 01:00 of the next day is not taken as a
// late end of this one.
TEST(LonePass, WithoutScheduleBelongsToItsOwnDate) {
    const DayWindow w(kDay, nullptr);
    EXPECT_TRUE(w.holdsLone(kDay, at("23:00")));
    EXPECT_FALSE(w.holdsLone(kDay - 1, at("23:00")));
    EXPECT_FALSE(w.holdsLone(kDay + 1, at("01:00")));
}

// One row of the leave table; an empty expected span means that the leave has no place in this
// day.
struct PlacementCase {
    const char* what;
    Schedule schedule;
    Leave leave;
    std::optional<Span> expected;
};

class LeavePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(LeavePlacement, FollowsTheTableOfLeaveDates) {
    const auto& c = GetParam();
    EXPECT_EQ(DayWindow(kDay, &c.schedule).place(c.leave), c.expected) << c.what;
}

// The exit is given as 30:00 because it is on the day's own scale, where 06:00 of the second day
// is 1800. Automatic exit leaves end there.
const Schedule nightShift = windowOf(true, "12:00", "36:00", "30:00");
// Keeps 720 minutes between the exit at 1800 and the day end at 2520, so a leave that ends at 1800
// was closed by the exit and not by the cut.
const Schedule nightLongDay = windowOf(true, "12:00", "42:00", "30:00");  // day end 18:00 next day

// Leaves are moved and cut like passes, but their end may come from the schedule. An automatic
// exit at 15:00 runs to 17:00, or 900 to 1020. The same kind of leave at 02:00 tomorrow starts at
// 1560, after that exit, and is dropped, as is a typed end before the start. An open end without
// automatic exit has no length and is dropped too. On the next-day scale the start moves by a day,
// 213 + 1440 = 1653, but the scheduled exit does not, since 1800 already includes it.
INSTANTIATE_TEST_SUITE_P(
    Table, LeavePlacement,
    ::testing::Values(
        PlacementCase{"yesterday", sameDay, hourlyLeave(-1, "10:00", "12:00"), std::nullopt},
        PlacementCase{"today", sameDay, hourlyLeave(0, "10:00", "12:00"), Span{600, 720}},
        PlacementCase{"today, cut at the day-turn", sameDay, hourlyLeave(0, "05:00", "07:00"), Span{360, 420}},
        PlacementCase{"today before the day-turn", sameDay, hourlyLeave(0, "01:40", "05:00"), std::nullopt},
        PlacementCase{"today after the day end", shortDay, hourlyLeave(0, "21:00", "22:00"), std::nullopt},
        PlacementCase{"tomorrow before the day end", sameDay, hourlyLeave(1, "02:00", "04:00"), Span{1560, 1680}},
        PlacementCase{"tomorrow, cut at the day end", sameDay, hourlyLeave(1, "05:00", "07:00"), Span{1740, 1800}},
        PlacementCase{"tomorrow at the day end", sameDay, hourlyLeave(1, "06:00", "07:00"), std::nullopt},
        PlacementCase{"automatic exit: runs to the scheduled exit", sameDay,
                      hourlyLeave(0, "15:00", nullptr, 8, "Özel", true), Span{900, 1020}},
        PlacementCase{"automatic exit tomorrow: it would end before it starts", sameDay,
                      hourlyLeave(1, "02:00", nullptr, 8, "Özel", true), std::nullopt},
        PlacementCase{"open end, no automatic exit", sameDay, hourlyLeave(0, "15:00", nullptr), std::nullopt},
        PlacementCase{"end typed before the start", sameDay, hourlyLeave(0, "15:00", "14:00"), std::nullopt},
        PlacementCase{"counted next day: yesterday before the day-turn", nightShift, hourlyLeave(-1, "10:00", "11:40"),
                      std::nullopt},
        PlacementCase{"counted next day: yesterday evening", nightShift, hourlyLeave(-1, "23:00", "23:40"),
                      Span{1380, 1420}},
        PlacementCase{"counted next day: today's night part", nightShift, hourlyLeave(0, "03:33", "05:00"),
                      Span{1653, 1740}},
        PlacementCase{"counted next day: today after the day end", nightShift, hourlyLeave(0, "12:00", "13:00"),
                      std::nullopt},
        PlacementCase{"counted next day: automatic exit ends at 06:00, not a day later", nightLongDay,
                      hourlyLeave(0, "03:33", nullptr, 8, "Özel", true), Span{1653, 1800}},
        PlacementCase{"counted next day: automatic exit from yesterday", nightShift,
                      hourlyLeave(-1, "23:00", nullptr, 8, "Özel", true), Span{1380, 1800}},
        PlacementCase{"counted next day: tomorrow", nightShift, hourlyLeave(1, "01:00", "02:00"), std::nullopt}));

// Differs from passes, which fall back to their entry date: an hourly leave on the very day is
// still not placed.
TEST(LeavePlacement, WithoutScheduleNoLeaveIsInTheWindow) {
    EXPECT_EQ(DayWindow(kDay, nullptr).place(hourlyLeave(0, "10:00", "12:00")), std::nullopt);
}

}  // namespace
}  // namespace timesheet::test
