/*
 * Checks the transfers that write a week pattern over a span of dates into the plan tables, for
 * groups and for single persons, and the lists and numbers the screens build from them. A transfer
 * replaces what its owner had in the span, reports its days to a Progress and returns an Outcome:
 * completed, refused or stopped. A refused or stopped transfer must leave the tables as they were.
 * The cases read the tables back through rows(), which turns a plan into short "date:code"
 * strings.
 */
#include "definitions/WorkPlans.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

using workplans::Week;

// Monday 5 January 2026 starts the weeks below.
const QDate kMonday(2026, 1, 5);

// A Week has one optional code per weekday, from Monday at 0 to Sunday at 6. A day without a code
// gets no row, so a default Week clears a span without filling it.
Week everyDay(int code) {
    Week w;
    w.fill(code);
    return w;
}

// Records what a transfer reports and can ask it to stop. A negative stopAfter never stops; with
// 32, stopRequested turns true once lastDone is 32 or more. The fields keep their values from one
// transfer to the next on the same object.
class CountingProgress : public run::Progress {
public:
    int totalDays = -1, lastDone = -1, stopAfter = -1;
    void total(int count) override { totalDays = count; }
    void done(int count) override { lastDone = count; }
    bool stopRequested() override { return stopAfter >= 0 && lastDone >= stopAfter; }
};

class WorkPlansTest : public DatabaseTest {
protected:
    CountingProgress progress;

    // "date:code" of the rows of a plan table, by date, for one owner condition.
    QStringList rows(const char* table, const char* codeColumn, const QString& where = QStringLiteral("1 = 1")) {
        // Table and column names cannot be bound as parameters, so they are put into the SQL text,
        // as is the condition; pass literals from the tests here. A row with a null date would
        // come out as ":9", with nothing before the colon.
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select TARIH, %1 from %2 where %3 order by TARIH")
                                                .arg(QLatin1String(codeColumn), QLatin1String(table), where)))
            out << r.at(0).toDate().toString(QStringLiteral("dd.MM")) + QLatin1Char(':') + r.at(1).toString();
        return out;
    }
    // Fixed to group 1, so plans of other groups have to be read through rows().
    QStringList planA(int subGroup) {
        return rows("PLANA", "MTKOD", QStringLiteral("GKOD = 1 and AGKOD = %1").arg(subGroup));
    }
};

TEST_F(WorkPlansTest, ADayTypeTransferReplacesTheSpanByWeekday) {
    Week week = everyDay(1);
    week[5] = 2;             // Saturday
    week[6] = std::nullopt;  // Sunday: no row
    // Both ends count: Monday to Monday + 13 is 14 days. Six of the seven weekdays have a code,
    // which gives 12 rows in two weeks.
    ASSERT_TRUE(workplans::transferDayTypes(db(), 1, kMonday, kMonday.addDays(13), week, progress).completed());
    EXPECT_EQ(progress.totalDays, 14);
    EXPECT_EQ(progress.lastDone, 14);
    EXPECT_EQ(rows("PLANG", "TTKOD").size(), 12);
    EXPECT_EQ(rows("PLANG", "TTKOD").at(5), QStringLiteral("10.01:2"));

    // A later transfer over part of the span wins there; the rest keeps its rows.
    Week second;
    second[0] = 3;  // Mondays only
    ASSERT_TRUE(
        workplans::transferDayTypes(db(), 1, kMonday.addDays(7), kMonday.addDays(20), second, progress).completed());
    // The second span runs from 12 to 25 January. Its old rows go even on days the new week leaves
    // empty, so 13 to 17 January vanish and the two Mondays remain with code 3. The six rows
    // before 12 January are outside the span and stay.
    EXPECT_EQ(rows("PLANG", "TTKOD"),
              QStringList({"05.01:1", "06.01:1", "07.01:1", "08.01:1", "09.01:1", "10.01:2", "12.01:3", "19.01:3"}));
}

TEST_F(WorkPlansTest, OneDayAndOneSubGroupAndOnlyThisGroup) {
    // These rows differ from the transfer's target in one respect after another: another sub-group
    // on the same day, another group, and no date at all.
    db().execute(QStringLiteral("insert into PLANA (TARIH, GKOD, AGKOD, MTKOD) values (?, 1, 2, 9)"), {kMonday});
    db().execute(QStringLiteral("insert into PLANA (TARIH, GKOD, AGKOD, MTKOD) values (?, 2, 1, 9)"), {kMonday});
    db().execute(QStringLiteral("insert into PLANA (TARIH, GKOD, AGKOD, MTKOD) values (null, 2, 1, 9)"));
    ASSERT_TRUE(workplans::transferSchedules(db(), 1, 1, kMonday, kMonday, everyDay(4), progress).completed());
    // Equal start and end dates are a span of one day, not an empty one.
    EXPECT_EQ(planA(1), QStringList({"05.01:4"}));
    EXPECT_EQ(planA(2), QStringList({"05.01:9"}));
    EXPECT_EQ(rows("PLANA", "MTKOD", QStringLiteral("GKOD = 2")), QStringList({"05.01:9"}))
        << "another group keeps its plan; a row without a date goes";
}

TEST_F(WorkPlansTest, AReversedSpanIsRefusedAndWritesNothing) {
    // Seven rows are stored first so that a refusal coming after the delete would show. The empty
    // Week in later calls makes this sharper: if accepted, it would only remove rows.
    ASSERT_TRUE(
        workplans::transferSchedules(db(), 1, 1, kMonday, kMonday.addDays(6), everyDay(4), progress).completed());
    const run::Outcome dayTypes =
        workplans::transferDayTypes(db(), 1, kMonday.addDays(6), kMonday, everyDay(5), progress);
    EXPECT_EQ(dayTypes.kind, run::Outcome::Refused);
    EXPECT_EQ(dayTypes.title, QStringLiteral("Geçersiz Tarih"));
    const run::Outcome schedules =
        workplans::transferSchedules(db(), 1, 1, kMonday.addDays(6), kMonday, Week{}, progress);
    EXPECT_EQ(schedules.kind, run::Outcome::Refused);
    // An invalid start date is refused in the same way as a reversed span.
    EXPECT_EQ(workplans::transferSchedules(db(), 1, 1, QDate(), kMonday, Week{}, progress).kind, run::Outcome::Refused)
        << "no date";
    const run::Outcome person = workplans::transferPersonSchedules(db(), QStringLiteral("7"), kMonday.addDays(1),
                                                                   kMonday, everyDay(4), progress);
    EXPECT_EQ(person.kind, run::Outcome::Refused);
    EXPECT_EQ(person.message,
              QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz. Lütfen tarihleri değiştirin..!"));
    // The full week of rows is still there, and the other two tables never received any.
    EXPECT_EQ(planA(1).size(), 7);
    EXPECT_TRUE(rows("PLANG", "TTKOD").isEmpty());
    EXPECT_TRUE(rows("PERPLANMES", "MESAIKOD").isEmpty());
}

TEST_F(WorkPlansTest, AStopRollsTheWholeTransferBack) {
    ASSERT_TRUE(workplans::transferDayTypes(db(), 1, kMonday, kMonday.addDays(99), everyDay(1), progress).completed());
    // The span has 100 days, both ends included, so a stop that holds from 32 on comes before the
    // work is complete.
    progress.stopAfter = 32;
    const run::Outcome o = workplans::transferDayTypes(db(), 1, kMonday, kMonday.addDays(99), everyDay(2), progress);
    EXPECT_EQ(o.kind, run::Outcome::Stopped);
    const QStringList stored = rows("PLANG", "TTKOD");
    // Rolling back has to restore the deleted rows as well as drop the new ones: all 100 old rows
    // are back and none has code 2. Keeping just the finished days would leave a mix of both
    // codes.
    EXPECT_EQ(stored.size(), 100);
    EXPECT_EQ(stored.filter(QStringLiteral(":2")).size(), 0);
}

TEST_F(WorkPlansTest, PersonEntriesOfBothTablesAreKeptApart) {
    const QString card = QStringLiteral("15");
    Week weekdays = everyDay(3);
    // No code on Saturday and Sunday, so the seven-day span stores five rows.
    weekdays[5] = weekdays[6] = std::nullopt;
    ASSERT_TRUE(
        workplans::transferPersonDayTypes(db(), card, kMonday, kMonday.addDays(6), weekdays, progress).completed());
    ASSERT_TRUE(
        workplans::transferPersonSchedules(db(), card, kMonday.addDays(2), kMonday.addDays(3), everyDay(8), progress)
            .completed());
    // A second person with the same schedule code is the control for the removal by card number
    // below.
    ASSERT_TRUE(workplans::transferPersonSchedules(db(), QStringLiteral("16"), kMonday, kMonday, everyDay(8), progress)
                    .completed());
    EXPECT_EQ(rows("PERPLANTAT", "TATILKOD", QStringLiteral("PKNO = '15'")).size(), 5);
    EXPECT_EQ(rows("PERPLANMES", "MESAIKOD", QStringLiteral("PKNO = '15'")), QStringList({"07.01:8", "08.01:8"}));

    // Removes one date for the card, taking the day types from five to four. The schedule removal
    // after it takes all of the card's dates but must leave the day types alone.
    workplans::removePersonDayType(db(), card, kMonday);
    EXPECT_EQ(rows("PERPLANTAT", "TATILKOD", QStringLiteral("PKNO = '15'")).size(), 4);
    workplans::removePersonSchedules(db(), card);
    EXPECT_TRUE(rows("PERPLANMES", "MESAIKOD", QStringLiteral("PKNO = '15'")).isEmpty());
    EXPECT_EQ(rows("PERPLANMES", "MESAIKOD").size(), 1) << "another person keeps theirs";
    EXPECT_EQ(rows("PERPLANTAT", "TATILKOD").size(), 4);
    EXPECT_EQ(workplans::removePersonDayTypesQuestion(QStringLiteral("Ali Kaya")),
              QStringLiteral(
                  "\"Ali Kaya\" İsimli personelin tüm tatil tanımlamalarını silmek istediğinizden emin misiniz ?"));
}

TEST_F(WorkPlansTest, GridsShowNamedRowsAndOpenNearToday) {
    db().execute(QStringLiteral("insert into TATIL (KOD, AD, HTUR) values (1, 'Hafta Tatili', '1')"));
    Week week;
    week[6] = 1;   // Sundays
    // The four Mondays are written to PLANG as well, but the plan joins names to codes and shows
    // just the four Sundays: 11, 18 and 25 January and 1 February.
    week[0] = 99;  // Mondays: a code no day type has
    ASSERT_TRUE(workplans::transferDayTypes(db(), 1, kMonday, kMonday.addDays(27), week, progress).completed());
    const auto plan = workplans::dayTypePlan(db(), 1);
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[0].date, QDate(2026, 1, 11));
    EXPECT_EQ(plan[0].name, QStringLiteral("Hafta Tatili"));
    EXPECT_EQ(workplans::openingRow(plan, QDate(2026, 1, 11)), 0);
    EXPECT_EQ(workplans::openingRow(plan, QDate(2026, 1, 12)), 1) << "the next Sunday within a week";
    // 27 January has no row; the next Sunday, 1 February, is five days ahead and is row 3. For 1
    // March nothing follows within a week, so the grid opens at row 0.
    EXPECT_EQ(workplans::openingRow(plan, QDate(2026, 1, 27)), 3);
    EXPECT_EQ(workplans::openingRow(plan, QDate(2026, 3, 1)), 0);
}

TEST(SubGroupNumbers, AreTheColumnsTheDailyComputationUses) {
    workgroups::Group g;
    g.shifts[1] = {QStringLiteral("Gündüz"), 480, 1020, 0};
    g.shifts[3] = {QStringLiteral("Gece"), 1320, 1800, 0};
    // Slots without a name are left out, so a position in this list is not a slot index.
    // subGroupNumber maps it back and counts from 1: position 0 is slot 1, number 2, and position
    // 1 is slot 3, number 4. Storing the list position would attach the plan to the wrong
    // sub-group.
    EXPECT_EQ(workplans::subGroupNames(g), QStringList({"Gündüz", "Gece"}));
    EXPECT_EQ(workplans::subGroupNumber(g, 0), 2);
    EXPECT_EQ(workplans::subGroupNumber(g, 1), 4);
    // The plan chosen for "Gece" is the one a night pass finds.
    EXPECT_EQ(g.subGroupOf(1400), workplans::subGroupNumber(g, 1));
    // 600 is 10:00, inside 480 to 1020, so it belongs to slot 1. In the line before, 1400 is 23:20
    // and lies in the night from 1320 to 1800.
    EXPECT_EQ(g.subGroupOf(600), workplans::subGroupNumber(g, 0));

    workgroups::Group unnamed;
    EXPECT_TRUE(workplans::subGroupNames(unnamed).isEmpty());
    EXPECT_EQ(workplans::subGroupNumber(unnamed, 0), 1);
    EXPECT_EQ(unnamed.subGroupOf(600), 1) << "a group without names has one sub-group, number 1";
}

}  // namespace
