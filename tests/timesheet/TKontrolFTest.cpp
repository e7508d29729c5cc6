/*
 * Drives the findings window on a small March 2024 data set in which each fault is planted. The
 * tests set the dates, press the list button and read the grids, the tab titles and the callback
 * that receives the chosen finding. Limits are checked across two windows, since the second must
 * read what the first one saved. The last test opens the entry/exit browser directly and looks at
 * its filter while it is showing.
 */
#include "tests/support/ui/WindowTest.h"

#include "TimesheetData.h"

#include "timesheet/ui/TKontrolF.h"

#include "attendance/ui/Tgiriscikisf.h"

#include "app/core/Settings.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace timesheet::test {
namespace {

// The planted faults are an entry without an exit on 4 March, a one-minute pair on 5 March and a
// person without a group. The first two belong to the days grid, the third to the set-up grid.
class TKontrolFTest : public WindowTest {
protected:
    void SetUp() override {
        insertGroup(db(), 1);
        insertPerson(db(), "00001", 1);
        insertPerson(db(), "00002", 0);  // a set-up fault: no group
        insertPass(db(), "00001", QDate(2024, 3, 4), "08:00", QDate(2024, 3, 4), nullptr);
        insertPass(db(), "00001", QDate(2024, 3, 5), "08:00", QDate(2024, 3, 5), "08:01");
    }
};

TEST_F(TKontrolFTest, ListsTheFindingsAndJumpsToThePasses) {
    TKontrolF w(session);
    EXPECT_EQ(w.longPairEdit->value(), 960);
    EXPECT_FALSE(w.passesButton->isEnabled());
    w.fromEdit->setDate(QDate(2024, 3, 1));
    w.toEdit->setDate(QDate(2024, 3, 31));
    w.listButton->click();
    ASSERT_EQ(w.daysGrid->model()->rowCount(), 2);
    // Row 0 is 4 March and row 1 is 5 March; column 2 holds the date, 3 the kind of finding and 4
    // the times.
    EXPECT_EQ(w.daysGrid->model()->index(0, 3).data().toString(), QStringLiteral("Çıkışı olmayan giriş"));
    EXPECT_EQ(w.daysGrid->model()->index(1, 2).data().toString(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(w.daysGrid->model()->index(1, 4).data().toString(), QStringLiteral("08:00 - 08:01 (00:01)"));
    EXPECT_EQ(w.tabs->tabText(0), QStringLiteral("Günler (2)"));
    EXPECT_EQ(w.tabs->tabText(1), QStringLiteral("Kurulum Denetimi (1)"));
    EXPECT_EQ(w.setupGrid->model()->index(0, 0).data().toString(), QStringLiteral("Kart 00002"));

    std::vector<findings::Finding> opened;
    w.setPassesOpener([&](QWidget*, const findings::Finding& f) { opened.push_back(f); });
    // The button was disabled before the list and the callback existed. The assertion stops here
    // if it still is, since click() would then do nothing.
    ASSERT_TRUE(w.passesButton->isEnabled());
    w.daysGrid->setCurrentRow(1);
    w.passesButton->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].card, QStringLiteral("00001"));
    EXPECT_EQ(opened[0].day, QDate(2024, 3, 5));
    EXPECT_EQ(opened[0].kind, findings::Kind::ShortPair);
    EXPECT_TRUE(opened[0].pair.has_value());
}

TEST_F(TKontrolFTest, TheLimitsChangeTheListAndAreKept) {
    TKontrolF w(session);
    w.fromEdit->setDate(QDate(2024, 3, 1));
    w.toEdit->setDate(QDate(2024, 3, 31));
    // With a limit of 0 the pair of 1 minute is no longer short, so only the missing exit of 4
    // March remains.
    w.shortPairEdit->setValue(0);
    w.listButton->click();
    EXPECT_EQ(w.daysGrid->model()->rowCount(), 1) << "a one-minute pair is not shorter than 0";
    w.saveLimitsButton->click();
    EXPECT_EQ(Settings(t.home()).text(QStringLiteral("Kontrol"), QStringLiteral("ShortPair")), QStringLiteral("0"));
    TKontrolF again(session);
    EXPECT_EQ(again.shortPairEdit->value(), 0);
}

TEST_F(TKontrolFTest, TheListIsExported) {
    TKontrolF w(session);
    w.fromEdit->setDate(QDate(2024, 3, 1));
    w.toEdit->setDate(QDate(2024, 3, 31));
    w.listButton->click();
    const QString file = t.path(QStringLiteral("Temp/kontrol"));
    // The answer for the file dialog must be queued before the click that asks for it. The name
    // has no extension; the export adds ".xls".
    desktop.fileNames.push_back(file);
    w.exportButton->click();
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".xls")));
    EXPECT_EQ(desktop.lastText(),
              QStringLiteral("Bilgilerin Excele aktarılması başarıyla tamamlandı. Dosyayı şimdi açmak "
                             "istyormusunuz ?"));
}

// The jump from a finding opens the entry/exit browser on the person's day.
TEST_F(TKontrolFTest, TheBrowserShowsTheDayOfAFinding) {
    Tgiriscikisf passes(session);
    // The value -1 cannot be a row count, so the check fails if the timer never runs.
    int listed = -1;
    passlist::Filter shown;
    // Queued before showDay, because the filter and the rows must be read while the browser is
    // open. reject() then closes it and lets showDay return to the checks.
    QTimer::singleShot(0, &passes, [&] {
        shown = passes.filter();
        listed = passes.model()->rowCount();
        passes.reject();
    });
    passes.showDay(QStringLiteral("00001"), QDate(2024, 3, 5));
    EXPECT_EQ(shown.from, QDate(2024, 3, 5));
    EXPECT_EQ(shown.to, QDate(2024, 3, 5));
    // The filter holds card numbers as integers, so "00001" becomes 1 at both ends.
    EXPECT_EQ(shown.firstCard, 1);
    EXPECT_EQ(shown.lastCard, 1);
    EXPECT_EQ(listed, 1);
}

}  // namespace
}  // namespace timesheet::test
