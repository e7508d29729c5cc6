// Sub-groups of a pass, and the schedule and day type of a date.

#include "DayFixtures.h"

#include "timesheet/PlanCalendar.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Checks how a time of day selects a sub-group and how a date gets its schedule and day type. The
// second step combines a group plan with a person's plan: rows are set on both, a DayPlan is built
// over them and the catalog, and codes are resolved to catalog entries or to null. The three
// shifts here follow each other around the clock; the last one ends at 30:00, which is 06:00 on
// the next day.
WorkGroup shifts() {
    WorkGroup g;
    g.subGroups[0] = {QStringLiteral("Sabah"), at("06:00"), at("14:00")};
    g.subGroups[1] = {QStringLiteral("Akşam"), at("14:00"), at("22:00")};
    g.subGroups[2] = {QStringLiteral("Gece"), at("22:00"), at("30:00")};
    return g;
}

// With no second or third name there is nothing to choose between, so the window of the first is
// not consulted: 00:00 lies outside 08:00-17:00 and still gives 1.
TEST(SubGroup, OnlyTheFirstNamedMeansSubGroupOneWhateverTheTime) {
    WorkGroup g;
    g.subGroups[0] = {QStringLiteral("Tek"), at("08:00"), at("17:00")};
    for (const char* t : {"00:00", "08:00", "23:59"}) EXPECT_EQ(g.subGroupOf(at(t)), 1) << t;
    g.subGroups[0].name.clear();
    EXPECT_EQ(g.subGroupOf(at("03:00")), 1) << "a group without names";
}

TEST(SubGroup, FirstMatchingWindowIncludingTheNextDay) {
    const WorkGroup g = shifts();
    EXPECT_EQ(g.subGroupOf(at("06:00")), 1);
    EXPECT_EQ(g.subGroupOf(at("14:00")), 1) << "both ends inclusive; the first match wins";
    EXPECT_EQ(g.subGroupOf(at("15:00")), 2);
    EXPECT_EQ(g.subGroupOf(at("23:00")), 3);
    // 05:00 is 300 minutes; adding 1440 gives 1740, which lies between 1320 and 1800.
    EXPECT_EQ(g.subGroupOf(at("05:00")), 3) << "05:00 + 24:00 lies in 22:00-30:00";
}

// A name of spaces counts as blank. In the last step only the second name is left, and 23:00 gives
// 0: the rule that skips the window does not extend to a single name in another place.
TEST(SubGroup, BlankNamesAreSkippedAndNoMatchGivesZero) {
    WorkGroup g = shifts();
    g.subGroups[0].name = QStringLiteral("  ");
    EXPECT_EQ(g.subGroupOf(at("07:00")), 0);
    EXPECT_EQ(g.subGroupOf(at("13:00")), 0);
    g.subGroups[2].name.clear();
    EXPECT_EQ(g.subGroupOf(at("23:00")), 0);
}

class Plan : public ::testing::Test {
protected:
    PayrollFieldSet fields = standardFields();
    RunCatalog catalog{{office(), nightCountedNextDay()}, {}};
    GroupPlan group;
    PersonPlan person;
    Plan() {
        // Both plans cover three days, and the range is set before any row is added.
        group.setRange(kDay, kDay + 2);
        person.setRange(kDay, kDay + 2);
        HolidayType sunday;
        sunday.code = 3;
        sunday.name = QStringLiteral("Pazar");
        HolidayType holiday;
        holiday.code = 4;
        holiday.name = QStringLiteral("Bayram");
        // Replaces the catalog from the member initialiser, which has no day types yet.
        catalog = RunCatalog({office(), nightCountedNextDay()}, {sunday, holiday});
    }
};

TEST_F(Plan, PerPersonScheduleWinsForEverySubGroup) {
    group.setSchedule(kDay, 1, 1);
    group.setSchedule(kDay, 2, 1);
    person.setSchedule(kDay, 2);
    const DayPlan plan(catalog, group, person);
    EXPECT_EQ(plan.scheduleFor(kDay, 1)->code, 2);
    EXPECT_EQ(plan.scheduleFor(kDay, 2)->code, 2);
    // Sub-group 0 means that no window matched; a personal schedule still applies there.
    EXPECT_EQ(plan.scheduleFor(kDay, 0)->code, 2);
}

// The first entry of a date decides even when it carries no code. The later 2 is ignored and the
// group's schedule 1 remains.
TEST_F(Plan, AnEntryWithoutCodeLeavesTheGroupPlan) {
    group.setSchedule(kDay, 1, 1);
    person.setSchedule(kDay, std::nullopt);
    person.setSchedule(kDay, 2);  // a second entry of the date: the first counts
    const DayPlan plan(catalog, group, person);
    EXPECT_EQ(plan.scheduleFor(kDay, 1)->code, 1);
}

// Three ways to end without a schedule: a code the catalog lacks, a date without a row, and a row
// for a different sub-group. Callers must expect a null pointer.
TEST_F(Plan, NoPlanRowOrAnUnknownCodeMeansNoSchedule) {
    group.setSchedule(kDay, 1, 99);
    const DayPlan plan(catalog, group, person);
    EXPECT_EQ(plan.scheduleFor(kDay, 1), nullptr);
    EXPECT_EQ(plan.scheduleFor(kDay + 1, 1), nullptr);
    EXPECT_EQ(plan.scheduleFor(kDay, 2), nullptr) << "another sub-group's row does not apply";
}

TEST_F(Plan, PerPersonDayTypeWinsAlsoWithoutAGroupRow) {
    group.setDayType(kDay, 3);
    person.setDayType(kDay, 4);
    person.setDayType(kDay + 1, 3);
    const DayPlan plan(catalog, group, person);
    EXPECT_EQ(plan.dayTypeFor(kDay)->name, "Bayram");
    EXPECT_EQ(plan.dayTypeFor(kDay + 1)->name, "Pazar");
    EXPECT_EQ(plan.dayTypeFor(kDay + 2), nullptr);
}

// Later rows for the same date, or the same date and sub-group, do not overwrite earlier ones, so
// the order in which rows are loaded matters.
TEST_F(Plan, TheFirstRowOfADateCounts) {
    group.setDayType(kDay, 3);
    group.setDayType(kDay, 4);
    group.setSchedule(kDay, 1, 2);
    group.setSchedule(kDay, 1, 1);
    const DayPlan plan(catalog, group, person);
    EXPECT_EQ(plan.dayTypeFor(kDay)->code, 3);
    EXPECT_EQ(plan.scheduleFor(kDay, 1)->code, 2);
}

}  // namespace
}  // namespace timesheet::test
