// Plans made in the plan windows drive the daily computation exactly as the same rows
// stored directly do: a day type of each treatment in the group's plan, and a person's
// own day type and schedule beating the group's.

#include "app/core/Run.h"
#include "tests/support/ui/WindowTest.h"
#include "tests/timesheet/TimesheetData.h"

#include "definitions/ui/PlanPage.h"
#include "definitions/ui/TPerPlanF.h"
#include "definitions/ui/TPlanf.h"
#include "timesheet/DailyRun.h"

#include "app/ui/widgets/DateEdit.h"

#include <QPushButton>

namespace {

using namespace timesheet::test;

// Day offsets in this test count from here: 0 is Monday, 4 is Friday 15 March, 6 the closing
// Sunday.
const QDate kMonday(2024, 3, 11);

class PlanWindowsDriveDailyRunTest : public WindowTest {
protected:
    // Each source of minutes gets its own field, so a result shows which plan applied: schedule 1
    // credits field 1, schedule 2 field 3 and the day types field 4. The two schedules otherwise
    // come from the same helper.
    void SetUp() override {
        insertGroup(db(), 1);
        insertOfficeSchedule(db(), 1);  // band 08:00-17:00 to field 1
        insertOfficeSchedule(db(), 2);
        db().execute(QStringLiteral("update PUANBILGI set CSEBA1 = 3 where KOD = 2"));  // credits field 3
        // One day type per treatment, each credits field 4 with 07:30.
        for (int htur = 1; htur <= 4; ++htur)
            insertRow(db(), "TATIL",
                      {{"KOD", htur},
                       {"AD", QStringLiteral("Tür %1").arg(htur)},
                       {"HSURE", 450},
                       {"HSBALAN", 4},
                       {"HTUR", QString::number(htur)}});
        for (const char* card : {"00001", "00002", "00003"}) insertPerson(db(), QString::fromLatin1(card), 1);
        // 00001 and 00003 work 08:00-17:00 every day; 00002 never comes.
        for (int d = 0; d < 7; ++d)
            for (const char* card : {"00001", "00003"})
                insertPass(db(), QString::fromLatin1(card), kMonday.addDays(d), "08:00", kMonday.addDays(d), "17:00");
    }

    // findText gives -1 for an unknown name, and that empties the box without failing here. Names
    // must therefore match the stored AD texts exactly.
    static void choose(PlanPage* page, int weekday, const QString& name) {
        page->dayBoxes[size_t(weekday)]->setCurrentIndex(page->dayBoxes[size_t(weekday)]->findText(name));
    }
    void transfer(PlanPage* page) {
        page->startEdit->setDate(kMonday);
        page->endEdit->setDate(kMonday.addDays(6));
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled.
        desktop.answers.push_back(true);
        page->transferButton->click();
        ASSERT_EQ(takeShown().size(), 1) << "only the question";
    }

    // Every timesheet row of the week, all columns, as texts.
    QStringList computed() {
        // The run writes to PUANTAJ and the rows are read back in key order, so two results can be
        // compared as plain lists.
        timesheet::DailyRun daily(db(), t.home(), QStringLiteral("ADMIN"));
        run::Progress none;
        daily.run({kMonday, kMonday.addDays(6), {}}, none);
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select * from PUANTAJ order by PKNO, TARIH, BOLUM"))) {
            QStringList values;
            for (int i = 0; i < r.size(); ++i) values << r.at(i).toString();
            out << values.join(QLatin1Char('|'));
        }
        // Emptying the table keeps the rows of one computation out of the next. A caller that
        // wants to query PUANTAJ afterwards has to run the computation again.
        db().execute(QStringLiteral("delete from PUANTAJ"));
        return out;
    }
    // Gives the status followed by the minutes of fields 1, 3 and 4. A day without a status starts
    // with a space, as in " 480/0/0", while a day without a row gives "none".
    QString status(const char* card, int day) {
        const auto r = db().selectOne(QStringLiteral("select STATUS, DAKIKA1, DAKIKA3, DAKIKA4 from PUANTAJ"
                                                     " where PKNO = ? and TARIH = ?"),
                                      {QString::fromLatin1(card), kMonday.addDays(day)});
        if (!r) return QStringLiteral("none");
        return QStringLiteral("%1 %2/%3/%4")
            .arg(r->at(0).toString().trimmed(), r->at(1).toString(), r->at(2).toString(), r->at(3).toString());
    }
};

TEST_F(PlanWindowsDriveDailyRunTest, WindowPlansComputeAsStoredRows) {
    {
        TPlanf w(session);
        for (int d = 0; d < 7; ++d) choose(w.schedulePage, d, QStringLiteral("Ofis 1"));
        transfer(w.schedulePage);
        // Monday to Thursday take treatments 1 to 4 in turn. Friday to Sunday get no day type and
        // show plain work.
        for (int d = 0; d < 4; ++d) choose(w.dayTypePage, d, QStringLiteral("Tür %1").arg(d + 1));
        transfer(w.dayTypePage);
    }
    {
        // 00003: Monday a day of treatment 3 instead of the group's 1, Friday the other schedule.
        TPerPlanF w(session, QStringLiteral("00003"));
        // Only the one box is set, so on the other six days the group's plan stays in force for
        // this person.
        choose(w.dayTypePage, 0, QStringLiteral("Tür 3"));
        transfer(w.dayTypePage);
        choose(w.schedulePage, 4, QStringLiteral("Ofis 2"));
        transfer(w.schedulePage);
    }
    // Taken before the checks below, since it leaves PUANTAJ empty; the second run puts the same
    // rows back for status() to query.
    const QStringList fromWindows = computed();
    ASSERT_FALSE(fromWindows.isEmpty());
    // Checked against the daily computation's rules for each treatment.
    timesheet::DailyRun daily(db(), t.home(), QStringLiteral("ADMIN"));
    run::Progress none;
    daily.run({kMonday, kMonday.addDays(6), {}}, none);
    // A full day of work counts 480 minutes and a granted right 450, the HSURE of the day types.
    // Here the 450 stands alone although 00001 came to work.
    EXPECT_EQ(status("00001", 0), QStringLiteral("Tür 1 0/0/450")) << "1: the work is ignored, the right given";
    EXPECT_EQ(status("00003", 0), QStringLiteral("Tür 3 480/0/0")) << "the person's type beats the group's";
    EXPECT_EQ(status("00002", 2), QStringLiteral("Tür 3 0/0/450")) << "3: the absent get the right";
    // The 480 minutes move from field 1 to field 3, which only schedule 2 credits.
    EXPECT_EQ(status("00003", 4), QStringLiteral(" 0/480/0")) << "the person's schedule beats the group's";
    EXPECT_EQ(status("00001", 4), QStringLiteral(" 480/0/0"));
    EXPECT_EQ(status("00001", 1), QStringLiteral("Tür 2 480/0/450")) << "2: the right and the work";
    // Treatment 2 credits the 450 even to someone absent, but the status still says so.
    EXPECT_EQ(status("00002", 1), QStringLiteral("Devamsız 0/0/450"));
    EXPECT_EQ(status("00001", 3), QStringLiteral("Tür 4 480/0/450")) << "4: the right only with work";
    EXPECT_EQ(status("00002", 3), QStringLiteral("Devamsız 0/0/0"));
    db().execute(QStringLiteral("delete from PUANTAJ"));

    // The same plan stored directly.
    for (const char* table : {"PLANG", "PLANA", "PERPLANTAT", "PERPLANMES"})
        db().execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    // Repeats what the windows were told: seven schedule rows for the group, and day types 1 to 4
    // on its first four days.
    for (int d = 0; d < 7; ++d) {
        const QDate day = kMonday.addDays(d);
        insertRow(db(), "PLANA", {{"TARIH", day}, {"GKOD", 1}, {"AGKOD", 1}, {"MTKOD", 1}});
        if (d < 4) insertRow(db(), "PLANG", {{"TARIH", day}, {"GKOD", 1}, {"TTKOD", d + 1}});
    }
    insertRow(db(), "PERPLANTAT", {{"PKNO", "00003"}, {"TARIH", kMonday}, {"TATILKOD", 3}});
    insertRow(db(), "PERPLANMES", {{"PKNO", "00003"}, {"TARIH", kMonday.addDays(4)}, {"MESAIKOD", 2}});
    // Whole rows are compared, so a difference in a column that status() leaves out fails too.
    EXPECT_EQ(computed(), fromWindows);
}

}  // namespace
