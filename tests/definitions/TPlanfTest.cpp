// The yearly plan window and the person's plan shifts: what they open on, the
// questions before a transfer, the rows a transfer stores and the grids after it.

#include "tests/support/ui/WindowTest.h"
#include "tests/timesheet/TimesheetData.h"

#include "definitions/ui/PlanPage.h"
#include "definitions/ui/TPerPlanF.h"
#include "definitions/ui/TPlanf.h"
#include "personnel/ui/TPersonelF.h"

#include "app/core/TurkishTexts.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace timesheet::test;

// Compared whole with the shown message, so a change of spelling or spacing in the window's text
// fails the tests that use it.
const QString kDayTypeQuestion = QStringLiteral(
    "Seçmiş olduğunuz tarihler arasındaki tatil tanımlamalrı silinecek ve yerine seçmiş olduğunuz tatil "
    "tanımlamaları aktarılacak. İşlemi onaylıyor musunuz ?");
const QString kScheduleQuestion = QStringLiteral(
    "Seçmiş olduğunuz tarihler arasındaki mesai tabolusu tanımlamaları silinecekve yerine seçmiş olduğunuz mesai "
    "tablosu tanımlamaları eklenecek. İşlemi onaylıyor musunuz ?");

// Monday 5 January 2026.
const QDate kMonday(2026, 1, 5);

// Gives each test two groups, two day types, two schedules and two persons, with no plan rows. The
// second group and the second person are there to show that a transfer or delete stays within its
// own key. The helpers read the plan tables back as short strings, so a whole plan is compared in
// one line.
class PlanWindowTest : public WindowTest {
protected:
    void SetUp() override {
        // "Vardiyalı" has sub-groups only in VAD2 and VAD4: its list is "Gündüz", "Gece".
        insertRow(db(), "GRUP", {{"KOD", 1}, {"AD", "Vardiyalı"}, {"VAD2", "Gündüz"}, {"VAD4", "Gece"}});
        // The one name stands in VAD1, so this group's sub-group list has a single entry.
        insertRow(db(), "GRUP", {{"KOD", 2}, {"AD", "Merkez"}, {"VAD1", "Tek"}});
        // The day types' codes 1 and 2 are what the tests expect in TTKOD and TATILKOD; the names
        // are what they pick in the boxes and read in the grids.
        insertRow(db(), "TATIL", {{"KOD", 1}, {"AD", "Pazar"}, {"HSURE", 450}, {"HSBALAN", 1}, {"HTUR", "3"}});
        insertRow(db(), "TATIL", {{"KOD", 2}, {"AD", "Bayram"}, {"HSURE", 480}, {"HSBALAN", 1}, {"HTUR", "1"}});
        insertOfficeSchedule(db(), 1);
        insertOfficeSchedule(db(), 2);
        insertPerson(db(), QStringLiteral("00007"), 1);
        // The names are set afterwards because the delete questions quote them as "Ayşe Yılmaz".
        db().execute(QStringLiteral("update KIMLIK set AD = 'Ayşe', SOYAD = 'Yılmaz' where PKNO = '00007'"));
        insertPerson(db(), QStringLiteral("00008"), 1);
    }

    // "dd.MM:code" of a plan table's rows, by date.
    QStringList rows(const QString& sql) {
        // Relies on the select giving the date first and the code second. A row for 6 January with
        // code 2 becomes "06.01:2"; the year is dropped, so tests must keep to dates where that is
        // unambiguous.
        QStringList out;
        for (const db::Row& r : db().select(sql))
            out << r.at(0).toDate().toString(QStringLiteral("dd.MM")) + QLatin1Char(':') + r.at(1).toString();
        return out;
    }
    QStringList planG(int group) {
        return rows(QStringLiteral("select TARIH, TTKOD from PLANG where GKOD = %1 order by TARIH").arg(group));
    }
    // The sub parameter is compared with AGKOD, which holds the number of the VAD column and not
    // the place in the list: "Gece" is second in the list but is read with 4.
    QStringList planA(int group, int sub) {
        return rows(QStringLiteral("select TARIH, MTKOD from PLANA where GKOD = %1 and AGKOD = %2 order by TARIH")
                        .arg(group)
                        .arg(sub));
    }
    // Table and column are pasted into the statement because the day types and the schedules of a
    // person lie in different tables with different code columns. The column fills %1 and the
    // table %2, the reverse of the parameter order.
    QStringList personRows(const char* table, const char* column, const char* card) {
        return rows(QStringLiteral("select TARIH, %1 from %2 where PKNO = '%3' order by TARIH")
                        .arg(QLatin1String(column), QLatin1String(table), QLatin1String(card)));
    }

    // Weekdays count from 0 for Monday to 6 for Sunday. An unknown name makes findText return -1,
    // which empties the box instead of failing, so a misspelt name shows up later as missing plan
    // rows.
    static void choose(PlanPage* page, int weekday, const QString& name) {
        page->dayBoxes[size_t(weekday)]->setCurrentIndex(page->dayBoxes[size_t(weekday)]->findText(name));
    }
    // Sets both ends without ordering them; the tests of reversed spans depend on that.
    static void span(PlanPage* page, const QDate& from, const QDate& to) {
        page->startEdit->setDate(from);
        page->endEdit->setDate(to);
    }
    static QString gridText(PlanPage* page, int row, int column) {
        return page->grid->model()->index(row, column).data().toString();
    }
};

TEST_F(PlanWindowTest, OpensOnTheFirstGroupWithEmptyBoxesAndTheGridOnToday) {
    // The offsets below are relative to the real date, because the window picks its opening row by
    // comparing with today.
    const QDate today = QDate::currentDate();
    // No row today or tomorrow: the grid opens on the day after.
    for (int d : {-3, -1, 2, 3, 9}) insertRow(db(), "PLANG", {{"TARIH", today.addDays(d)}, {"GKOD", 1}, {"TTKOD", 1}});
    TPlanf w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Yıllık Çalışma Planı"));
    EXPECT_EQ(w.AnaGrupAdi->currentText(), QStringLiteral("Vardiyalı"));
    // The two empty columns between the names leave no gaps in the list.
    ASSERT_EQ(w.AltGrupAdi->count(), 2);
    EXPECT_EQ(w.AltGrupAdi->itemText(0), QStringLiteral("Gündüz"));
    EXPECT_EQ(w.AltGrupAdi->itemText(1), QStringLiteral("Gece"));
    EXPECT_EQ(w.AltGrupAdi->currentIndex(), 0);
    EXPECT_EQ(w.pages->tabText(0), QStringLiteral("Tatil Tanımlamaları"));
    EXPECT_EQ(w.pages->tabText(1), QStringLiteral("Çalışm Planı"));
    for (PlanPage* page : {w.dayTypePage, w.schedulePage}) {
        // An index of -1 means nothing is chosen; a preselected first entry would be written to
        // the plan by a careless transfer.
        for (LookupBox* box : page->dayBoxes) EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
        EXPECT_EQ(page->startEdit->date(), today);
        EXPECT_EQ(page->endEdit->date(), today.addDays(7));
        EXPECT_TRUE(page->progressBar->isHidden());
    }
    EXPECT_EQ(w.dayTypePage->dayBoxes[0]->objectName(), QStringLiteral("GPzt"));
    EXPECT_EQ(w.schedulePage->dayBoxes[4]->objectName(), QStringLiteral("Acum"));
    EXPECT_EQ(w.dayTypePage->dayBoxes[0]->count(), 2);
    EXPECT_EQ(w.schedulePage->dayBoxes[0]->itemText(1), QStringLiteral("Ofis 2"));

    EXPECT_EQ(w.dayTypePage->grid->model()->rowCount(), 5);
    // By date the rows are -3, -1, +2, +3 and +9 days, so the first one not before today is row 2.
    EXPECT_EQ(w.dayTypePage->grid->currentRow(), 2);
    EXPECT_EQ(gridText(w.dayTypePage, 2, 0), turkish::longDate(today.addDays(2)));
    EXPECT_EQ(gridText(w.dayTypePage, 2, 1), QStringLiteral("Pazar"));

    // Backspace, Space and Delete empty a box.
    showActive(w);
    // The box is filled again in each pass, since the key before has emptied it and a key that
    // does nothing would otherwise go unnoticed.
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Delete}) {
        choose(w.dayTypePage, 2, QStringLiteral("Bayram"));
        QTest::keyClick(w.dayTypePage->dayBoxes[2], key);
        EXPECT_EQ(w.dayTypePage->dayBoxes[2]->currentIndex(), -1) << key;
    }

    // Another group: its own sub-groups and its own plan.
    w.AnaGrupAdi->setCurrentIndex(1);
    EXPECT_EQ(w.AltGrupAdi->count(), 1);
    EXPECT_EQ(w.AltGrupAdi->currentText(), QStringLiteral("Tek"));
    // The five rows above belong to group 1; group 2 has none, so the grid must be refilled and
    // not merely keep its old rows.
    EXPECT_EQ(w.dayTypePage->grid->model()->rowCount(), 0);
}

TEST_F(PlanWindowTest, ADayTypeTransferAsksThenReplacesTheSpan) {
    // Both groups get a row on the same Tuesday, inside the span to be transferred. A delete that
    // looked at the date alone would remove the second one too.
    insertRow(db(), "PLANG", {{"TARIH", kMonday.addDays(1)}, {"GKOD", 1}, {"TTKOD", 2}});
    insertRow(db(), "PLANG", {{"TARIH", kMonday.addDays(1)}, {"GKOD", 2}, {"TTKOD", 2}});
    TPlanf w(session);
    choose(w.dayTypePage, 5, QStringLiteral("Pazar"));
    choose(w.dayTypePage, 6, QStringLiteral("Bayram"));
    // Both ends count: 5 to 18 January is 14 days with two Saturdays, the 10th and 17th, and two
    // Sundays, the 11th and 18th.
    span(w.dayTypePage, kMonday, kMonday.addDays(13));

    // With no answer queued the question counts as refused. The message is recorded all the same,
    // as title and text joined by " | ".
    w.dayTypePage->transferButton->click();  // answered No
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Movrane Uyarı | ") + kDayTypeQuestion});
    EXPECT_EQ(planG(1), QStringList{"06.01:2"}) << "a refused question changes nothing";

    // Answers are queued before the click because the question is asked and answered inside it.
    desktop.answers.push_back(true);
    w.dayTypePage->transferButton->click();
    EXPECT_EQ(takeShown().size(), 1);
    EXPECT_EQ(planG(1), QStringList({"10.01:1", "11.01:2", "17.01:1", "18.01:2"}))
        << "the weekdays left empty lose their rows and get none";
    EXPECT_EQ(planG(2), QStringList{"06.01:2"}) << "another group's plan stays";
    EXPECT_TRUE(w.dayTypePage->progressBar->isHidden());
    // One step for each date of the span, the end included, not one for each row written: four
    // rows came from 14 dates.
    EXPECT_EQ(w.dayTypePage->progressBar->maximum(), 14);
    ASSERT_EQ(w.dayTypePage->grid->model()->rowCount(), 4);
    EXPECT_EQ(gridText(w.dayTypePage, 0, 0), QStringLiteral("10 Ocak 2026 Cumartesi"));

    // A range of one day writes exactly that date.
    span(w.dayTypePage, kMonday.addDays(6), kMonday.addDays(6));
    // 6 days after Monday is Sunday the 11th, so box 6 decides. The Saturday box is still filled,
    // but the 10th keeps its row because it lies outside the span.
    choose(w.dayTypePage, 6, QStringLiteral("Pazar"));
    desktop.answers.push_back(true);
    w.dayTypePage->transferButton->click();
    EXPECT_EQ(planG(1), QStringList({"10.01:1", "11.01:1", "17.01:1", "18.01:2"}));
}

TEST_F(PlanWindowTest, AScheduleTransferStoresTheSubGroupsColumnNumber) {
    // Sub-group 2 gets a different schedule on the first day of the span, so both an overwrite and
    // a wrong delete would show.
    insertRow(db(), "PLANA", {{"TARIH", kMonday}, {"GKOD", 1}, {"AGKOD", 2}, {"MTKOD", 2}});
    TPlanf w(session);
    // The list index is 1 but the stored number must be 4. Storing the index, or the index plus
    // one, would put the plan under another sub-group.
    w.AltGrupAdi->setCurrentIndex(1);  // "Gece", the name in VAD4
    for (int d = 0; d < 5; ++d) choose(w.schedulePage, d, QStringLiteral("Ofis 1"));
    span(w.schedulePage, kMonday, kMonday.addDays(6));
    desktop.answers.push_back(true);
    w.schedulePage->transferButton->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Movrane Uyarı | ") + kScheduleQuestion});
    // The span has seven days, but the boxes for Saturday and Sunday are empty, which leaves five
    // rows.
    EXPECT_EQ(planA(1, 4), QStringList({"05.01:1", "06.01:1", "07.01:1", "08.01:1", "09.01:1"}));
    EXPECT_EQ(planA(1, 2), QStringList{"05.01:2"}) << "the other sub-group keeps its plan";
    EXPECT_EQ(w.schedulePage->grid->model()->rowCount(), 5);
    EXPECT_EQ(gridText(w.schedulePage, 0, 1), QStringLiteral("Ofis 1"));
    // The schedule grid follows the chosen sub-group: going back to "Gündüz" shows the single row
    // seeded for number 2.
    w.AltGrupAdi->setCurrentIndex(0);
    ASSERT_EQ(w.schedulePage->grid->model()->rowCount(), 1);
    EXPECT_EQ(gridText(w.schedulePage, 0, 1), QStringLiteral("Ofis 2"));
}

// A group without any named sub-group has an empty list; its plan is stored for
// sub-group 1, the one the daily computation gives all its passes.
TEST_F(PlanWindowTest, AGroupWithoutSubGroupNamesPlansSubGroupOne) {
    insertRow(db(), "GRUP", {{"KOD", 3}, {"AD", "Adsız"}});
    TPlanf w(session);
    // Looked up by name, so the test does not depend on where the list puts the new group.
    w.AnaGrupAdi->setCurrentIndex(w.AnaGrupAdi->findText(QStringLiteral("Adsız")));
    EXPECT_EQ(w.AltGrupAdi->count(), 0);
    choose(w.schedulePage, 0, QStringLiteral("Ofis 2"));
    span(w.schedulePage, kMonday, kMonday);
    desktop.answers.push_back(true);
    w.schedulePage->transferButton->click();
    EXPECT_EQ(planA(3, 1), QStringList{"05.01:2"});
    // Guards against an empty list being stored as number 0 instead of 1.
    EXPECT_EQ(planA(3, 0), QStringList());
    EXPECT_EQ(w.schedulePage->grid->model()->rowCount(), 1);
}

// The span is checked after the question, so Yes has to be queued to reach the refusal, and two
// messages appear: the question, then the error. The check must come before the delete, or the row
// seeded on the 7th, between the two dates, could be lost.
TEST_F(PlanWindowTest, AReversedSpanIsRefusedAndWritesNothing) {
    insertRow(db(), "PLANG", {{"TARIH", kMonday.addDays(2)}, {"GKOD", 1}, {"TTKOD", 2}});
    TPlanf w(session);
    choose(w.dayTypePage, 0, QStringLiteral("Pazar"));
    span(w.dayTypePage, kMonday.addDays(6), kMonday);
    desktop.answers.push_back(true);
    w.dayTypePage->transferButton->click();
    const QStringList shown = takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], QStringLiteral("Geçersiz Tarih | Başlangıç tarihi bitiş tarihinden sonra olamaz. Lütfen "
                                       "tarihleri değiştirin..!"));
    EXPECT_EQ(planG(1), QStringList{"07.01:2"});
    EXPECT_TRUE(w.dayTypePage->progressBar->isHidden());
}

TEST_F(PlanWindowTest, WithoutGroupsThereIsNothingToTransfer) {
    // The groups from SetUp are removed before the window is built, because it fills its lists and
    // sets its buttons on opening.
    db().execute(QStringLiteral("delete from GRUP"));
    TPlanf w(session);
    EXPECT_EQ(w.AnaGrupAdi->count(), 0);
    EXPECT_EQ(w.AltGrupAdi->count(), 0);
    // The states helper gives one character per button in the order listed, "+" for enabled and
    // "-" for disabled.
    EXPECT_EQ(states({w.dayTypePage->transferButton, w.schedulePage->transferButton}), QStringLiteral("--"));
}

TEST_F(PlanWindowTest, APersonsShiftsPerPageWithTheirDeletes) {
    // The other person has an entry on the first day of the span used below. It must not enable
    // this person's delete buttons, be replaced by the transfer or go with the delete of all
    // entries.
    insertRow(db(), "PERPLANTAT", {{"PKNO", "00008"}, {"TARIH", kMonday}, {"TATILKOD", 2}});
    TPerPlanF w(session, QStringLiteral("00007"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Süreli Personel Kaydırma"));
    EXPECT_EQ(w.cardEdit->text(), QStringLiteral("00007"));
    EXPECT_EQ(w.nameEdit->text(), QStringLiteral("Ayşe"));
    EXPECT_EQ(w.surnameEdit->text(), QStringLiteral("Yılmaz"));
    EXPECT_EQ(w.pages->tabText(0), QStringLiteral("Tatiller"));
    PlanPage* days = w.dayTypePage;
    PlanPage* plans = w.schedulePage;
    EXPECT_EQ(days->startEdit->objectName(), QStringLiteral("DateTimePicker1"));
    EXPECT_EQ(plans->endEdit->objectName(), QStringLiteral("DateTimePicker4"));
    EXPECT_EQ(states({days->removeButton, days->removeAllButton, plans->removeButton, plans->removeAllButton}),
              QStringLiteral("----"));

    // The two pages have their own spans; a transfer on one leaves the other's table alone.
    for (int d = 0; d < 7; ++d) choose(days, d, QStringLiteral("Bayram"));
    // All seven boxes are filled, yet three dates give three rows: the span limits what is
    // written, not the number of boxes.
    span(days, kMonday, kMonday.addDays(2));
    choose(plans, 0, QStringLiteral("Ofis 2"));
    // A single Monday, 12 January, for which the first box is the one that counts.
    span(plans, kMonday.addDays(7), kMonday.addDays(7));
    // One answer is enough for one transfer. Each later step queues its own, so a second question
    // would be refused and fail the test.
    desktop.answers.push_back(true);
    days->transferButton->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Uyarı | ") + kDayTypeQuestion});
    EXPECT_EQ(personRows("PERPLANTAT", "TATILKOD", "00007"), QStringList({"05.01:2", "06.01:2", "07.01:2"}));
    // The schedule page was already filled in when the other page was transferred; its choices
    // must wait for its own button.
    EXPECT_TRUE(personRows("PERPLANMES", "MESAIKOD", "00007").isEmpty());
    // The delete buttons follow the rows of their own page, so the transfer enables the first pair
    // alone.
    EXPECT_EQ(states({days->removeButton, days->removeAllButton, plans->removeButton, plans->removeAllButton}),
              QStringLiteral("++--"));
    desktop.answers.push_back(true);
    plans->transferButton->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Uyarı | ") + kScheduleQuestion});
    EXPECT_EQ(personRows("PERPLANMES", "MESAIKOD", "00007"), QStringList{"12.01:2"});
    EXPECT_EQ(personRows("PERPLANTAT", "TATILKOD", "00007").size(), 3);

    // "&Sil" deletes the entry of the grid's row, after the question naming the person.
    days->grid->setCurrentRow(1);
    // Row 1 is 6 January, the middle one of three. Deleting it leaves the 5th and the 7th, which
    // tells it apart from a delete of the first or last entry.
    days->removeButton->click();  // No
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Uyarı | \"Ayşe Yılmaz\" İsimli personelin seçili tarihdeki "
                                                      "tatilini silmek istediğinizden emin misiniz ?")});
    EXPECT_EQ(personRows("PERPLANTAT", "TATILKOD", "00007").size(), 3);
    desktop.answers.push_back(true);
    days->removeButton->click();
    // Empties the list of shown messages, so that the comparison after the next click sees that
    // question alone.
    takeShown();
    EXPECT_EQ(personRows("PERPLANTAT", "TATILKOD", "00007"), QStringList({"05.01:2", "07.01:2"}));

    // "Tü&münü Sil" deletes all of this person's entries of the page, nobody else's.
    desktop.answers.push_back(true);
    days->removeAllButton->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Uyarı | \"Ayşe Yılmaz\" İsimli personelin tüm tatil "
                                                      "tanımlamalarını silmek istediğinizden emin misiniz ?")});
    EXPECT_TRUE(personRows("PERPLANTAT", "TATILKOD", "00007").isEmpty());
    EXPECT_EQ(personRows("PERPLANTAT", "TATILKOD", "00008"), QStringList{"05.01:2"});
    EXPECT_EQ(personRows("PERPLANMES", "MESAIKOD", "00007"), QStringList{"12.01:2"});
    // The pairs have swapped: the day type page has no rows left, while the schedule page still
    // has one.
    EXPECT_EQ(states({days->removeButton, days->removeAllButton, plans->removeButton, plans->removeAllButton}),
              QStringLiteral("--++"));

    desktop.answers.push_back(true);
    // No row is chosen first: after the transfer the grid's single entry is already the current
    // one.
    plans->removeButton->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Uyarı | \"Ayşe Yılmaz\" İsimli personelin seçili tarihdeki "
                                                      "planını silmek istediğinizden emin misiniz ?")});
    EXPECT_TRUE(personRows("PERPLANMES", "MESAIKOD", "00007").isEmpty());
}

// The same order as in the yearly plan: question, then refusal, with nothing written. It is tested
// apart because the person's window stores to other tables.
TEST_F(PlanWindowTest, APersonsReversedSpanIsRefused) {
    TPerPlanF w(session, QStringLiteral("00007"));
    choose(w.schedulePage, 0, QStringLiteral("Ofis 1"));
    span(w.schedulePage, kMonday.addDays(7), kMonday);
    desktop.answers.push_back(true);
    w.schedulePage->transferButton->click();
    const QStringList shown = takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Geçersiz Tarih | ")));
    EXPECT_TRUE(personRows("PERPLANMES", "MESAIKOD", "00007").isEmpty());
}

// The personnel window opens the person's plan shifts for its selected person, after
// the check of the right YPLAN.
TEST_F(PlanWindowTest, ThePersonnelWindowOpensTheShiftsAfterTheRightsCheck) {
    TPersonelF personnel(session);
    personnel.reload(QStringLiteral("00007"));
    // Without a function to open the window the action stays disabled, even with a person
    // selected.
    EXPECT_FALSE(personnel.shiftAction()->isEnabled());
    QStringList opened;
    // The function stands in for the real window and records the card it is given. It holds a
    // reference to the list, which therefore has to outlive the click.
    personnel.setShiftWindow([&](const QString& card) { opened << card; });
    EXPECT_TRUE(personnel.shiftAction()->isEnabled());
    personnel.shiftAction()->trigger();
    EXPECT_EQ(opened, QStringList{"00007"});

    db().execute(QStringLiteral("insert into KULLANICI (KAD) values ('MEMUR')"));
    // The user changes while the personnel window is open, and the next click is already refused.
    // The right must therefore be checked at each click and not remembered from the opening.
    session.setUser(QStringLiteral("MEMUR"));
    personnel.shiftAction()->trigger();
    // The size is still 1 from the first click, so the refusal came before the function was
    // called.
    EXPECT_EQ(opened.size(), 1) << "refused without the right";
    const QStringList shown = takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Yetki Kısıtlaması | ")));
}

}  // namespace
