/*
 * Checks a window that defines two kinds of cards in MKART: leave cards, which carry a payroll
 * field, an excuse and times, and pass cards, which carry a department. Choosing the kind enables
 * one group of boxes and disables the other. The tests follow a card from entry mode through the
 * checks to the stored row, then back into the boxes by way of the grid. Change and delete work on
 * the card selected there.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TMKartF.h"

#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "data/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TMKartFTest : public WindowTest {
protected:
    // The person's card is stored as "123", without leading zeros, for the clash test below. The
    // departments are added with codes against the alphabet: Montaj is 4 and Boya is 9, so a list
    // sorted by name differs from one sorted by code.
    void SetUp() override {
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD) values (123, '123', 'Ayşe')"));
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (4, 'Montaj')"));
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (9, 'Boya')"));
    }
    int cards() { return db().selectOne(QStringLiteral("select count(*) from MKART"))->at(0).toInt(); }
    // A name that is not in the list gives index -1 and leaves the lookup empty.
    static void choose(LookupBox* box, const QString& name) { box->setCurrentIndex(box->findText(name)); }
};

TEST_F(TMKartFTest, NewWindowAndEntryMode) {
    TMKartF w(session);
    showActive(w);
    DefinitionActions* a = w.actions;
    EXPECT_TRUE(w.leaveCardButton->isChecked());
    EXPECT_TRUE(w.paidButton->isChecked());
    EXPECT_TRUE(w.fullDayButton->isChecked());
    EXPECT_TRUE(w.leaveBox->isEnabled());
    EXPECT_FALSE(w.passBox->isEnabled());
    EXPECT_EQ(w.excuseList->currentText(), QStringLiteral("Belirtin"));
    EXPECT_FALSE(w.payrollFieldLookup->currentCode());
    EXPECT_EQ(w.payrollFieldLookup->count(), 10);
    EXPECT_EQ(w.departmentLookup->itemText(0), QStringLiteral("Boya"));  // by name
    // The signs stand for delete all, delete, change, new and save. With no card stored, a new
    // entry is the one thing the window offers.
    EXPECT_EQ(states({a->deleteAllButton(), a->deleteButton(), a->changeButton(), a->newButton(), a->saveButton()}),
              QStringLiteral("---+-"));
    EXPECT_EQ(a->saveButton()->text(), QStringLiteral("&Kaydet"));

    a->newButton()->click();
    EXPECT_EQ(a->newButton()->text(), QStringLiteral("İ&ptal"));
    EXPECT_TRUE(a->saveButton()->isEnabled());
    // The grid is locked during an entry, so that selecting another row cannot overwrite the boxes
    // being filled in. Cancelling unlocks it again.
    EXPECT_FALSE(w.grid->isEnabled());
    EXPECT_TRUE(w.cardNumberEdit->hasFocus());
    a->newButton()->click();
    EXPECT_EQ(a->newButton()->text(), QStringLiteral("&Yeni Ekle"));
    EXPECT_FALSE(a->saveButton()->isEnabled());
    EXPECT_TRUE(w.grid->isEnabled());

    w.passCardButton->setChecked(true);
    EXPECT_FALSE(w.leaveBox->isEnabled());
    EXPECT_TRUE(w.passBox->isEnabled());
    // Backspace clears a lookup.
    choose(w.departmentLookup, QStringLiteral("Montaj"));
    QTest::keyClick(w.departmentLookup, Qt::Key_Backspace);
    EXPECT_FALSE(w.departmentLookup->currentCode());
}

// Each click on save meets the next check, because the value that caused the last refusal has been
// corrected: empty number, a person's card, an existing card, no payroll field, no department.
TEST_F(TMKartFTest, FiveChecksInOrder) {
    db().execute(QStringLiteral("insert into MKART (KART, KTUR, ALAN) values ('90001', 'İzin Kartı', 8)"));
    TMKartF w(session);
    DefinitionActions* a = w.actions;
    a->newButton()->click();
    EXPECT_EQ(w.cardNumberEdit->text(), QStringLiteral("90001"));  // the boxes keep what they show
    w.cardNumberEdit->clear();
    a->saveButton()->click();
    type(w.cardNumberEdit, QStringLiteral("0012a3"));  // digits only
    // The letter is dropped, which leaves "00123". The person's card is stored as "123", so the
    // refusal that follows shows that leading zeros do not count in the comparison.
    EXPECT_EQ(w.cardNumberEdit->text(), QStringLiteral("00123"));
    a->saveButton()->click();
    w.cardNumberEdit->setText(QStringLiteral("90001"));
    a->saveButton()->click();
    w.cardNumberEdit->setText(QStringLiteral("90002"));
    // The lookup still holds field 8 from the stored card, so it has to be cleared for the fourth
    // check to be reached. 90002 is a free number and passes the earlier ones.
    w.payrollFieldLookup->clearChoice();
    a->saveButton()->click();
    // For a pass card the department is required instead of the payroll field, which is still
    // empty here and no longer matters.
    w.passCardButton->setChecked(true);
    a->saveButton()->click();
    // The messages are collected over all five clicks, so their order in the list is the order of
    // the checks.
    EXPECT_EQ(
        takeShown(),
        (QStringList{
            QStringLiteral("Eksik Alan Bilgisi | Kart numarası alanını boş bırakamazsınız. Lütfen kart numarasını "
                           "giriniz."),
            QStringLiteral("Alan Çakışması | Girmiş olduğunuz kart numarası personel kartı olarak kayıtlı. Lütfen "
                           "kart numarasını değiştirin."),
            QStringLiteral("Alan Çakışması | Girmiş olduğunuz kart numarası daha önce mazeret kartı olarak "
                           "tanımlanmış. Lütfen kart numarasını değiştirin."),
            QStringLiteral("Eksik Alan Bilgisi | İzinin ekleneceği bordro alanını boş bırakamazsınız. Lütfen "
                           "izinin ekleneceği bir bordro alanı seçin"),
            QStringLiteral("Eksik Alan Bilgisi | Geçiş yapılacak bölümü boş bırakamazsınız. Lüttfen geçiş "
                           "yapılacak bölümü seçin")}));
    // The one card is the row inserted at the start; none of the refused entries was written.
    EXPECT_EQ(cards(), 1);
}

TEST_F(TMKartFTest, SavedCardsShowAgainAndChangeAndDelete) {
    TMKartF w(session);
    DefinitionActions* a = w.actions;
    a->newButton()->click();
    w.cardNumberEdit->setText(QStringLiteral("90001"));
    w.toleranceEdit->setText(QStringLiteral("00:15"));
    choose(w.payrollFieldLookup, QStringLiteral("Rapor"));
    w.excuseList->setEditText(QStringLiteral("Hasta"));
    w.maxDurationEdit->setText(QStringLiteral("01:30"));
    w.unpaidButton->setChecked(true);
    w.hourlyButton->setChecked(true);
    w.autoExitBox->setChecked(true);
    a->saveButton()->click();
    // The first save ended its entry, so this click opens a second one and does not cancel
    // anything.
    a->newButton()->click();
    w.cardNumberEdit->setText(QStringLiteral("80001"));
    w.passCardButton->setChecked(true);
    choose(w.departmentLookup, QStringLiteral("Montaj"));
    a->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());

    auto leave = db().selectOne(QStringLiteral("select * from MKART where KART = '90001'"));
    ASSERT_TRUE(leave);
    // ALAN holds a payroll field code for a leave card and a department code for a pass card: 10
    // is "Rapor" here, and the 4 below is Montaj. KTUR has to be read first to know which is
    // meant.
    EXPECT_EQ(leave->integer("ALAN"), 10);
    EXPECT_EQ(leave->integer("TOLERANS"), 15);
    EXPECT_EQ(leave->integer("MAK"), 90);
    // Both MAK and ISURE come from the one duration box: 01:30 is 90 minutes.
    EXPECT_EQ(leave->integer("ISURE"), 90);
    EXPECT_EQ(leave->text("ITUR"), QStringLiteral("Ücretsiz"));
    // An hourly leave is stored as "S", a full day as "T", as the change further down shows.
    EXPECT_EQ(leave->text("ITIP"), QStringLiteral("S"));
    EXPECT_EQ(leave->text("MAZERET"), QStringLiteral("Hasta"));
    EXPECT_EQ(leave->text("CIKIS"), QStringLiteral("-1"));
    auto pass = db().selectOne(QStringLiteral("select * from MKART where KART = '80001'"));
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->text("KTUR"), QStringLiteral("Bölüm Değiştirme"));
    EXPECT_EQ(pass->integer("ALAN"), 4);
    // The leave values do not go into a pass card's row, so the excuse is null and not an empty
    // text or the default "Belirtin".
    EXPECT_TRUE(pass->isNull("MAZERET"));

    // Ordered by number: the pass card first.
    ASSERT_EQ(w.grid->model()->rowCount(), 2);
    EXPECT_EQ(w.grid->model()->index(0, 1).data().toString(), QStringLiteral("Bölüm Değiştirme"));
    EXPECT_TRUE(w.passCardButton->isChecked());
    EXPECT_EQ(w.departmentLookup->currentCode(), 4);
    EXPECT_FALSE(w.payrollFieldLookup->currentCode());
    // Moving from the pass card to the leave card must also empty the lookup of the other kind, or
    // the department would stay on show beside a leave card.
    w.grid->setCurrentRow(1);
    EXPECT_TRUE(w.leaveCardButton->isChecked());
    EXPECT_FALSE(w.departmentLookup->currentCode());
    EXPECT_EQ(w.payrollFieldLookup->currentText(), QStringLiteral("Rapor"));
    EXPECT_EQ(w.toleranceEdit->displayText(), QStringLiteral("00:15"));
    EXPECT_EQ(w.maxDurationEdit->displayText(), QStringLiteral("01:30"));
    EXPECT_TRUE(w.unpaidButton->isChecked());
    EXPECT_TRUE(w.hourlyButton->isChecked());
    EXPECT_TRUE(w.autoExitBox->isChecked());

    // Changing the selected card may keep its number, not take another's.
    w.fullDayButton->setChecked(true);
    a->changeButton()->click();
    EXPECT_EQ(db().selectOne(QStringLiteral("select ITIP from MKART where KART = '90001'"))->text("ITIP"),
              QStringLiteral("T"));
    w.grid->setCurrentRow(1);
    // This number belongs to the pass card, so the change is refused with one message. The row
    // stays selected, and the next attempt with the free number 90009 renames the same card.
    w.cardNumberEdit->setText(QStringLiteral("80001"));
    a->changeButton()->click();
    EXPECT_EQ(takeShown().size(), 1);
    w.cardNumberEdit->setText(QStringLiteral("90009"));
    a->changeButton()->click();
    EXPECT_TRUE(db().selectOne(QStringLiteral("select * from MKART where KART = '90009'")));

    // Deleting takes the number in the box.
    w.grid->setCurrentRow(0);
    // Assigning the list, instead of appending to it, drops any leftover answer, so this Yes is
    // the one the next question takes.
    desktop.answers = {true};
    a->deleteButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Seçili olan mazeret kartını silmek istedğinizden emin misiniz ?")});
    EXPECT_EQ(cards(), 1);
    // Together with the count of one, this shows that the selected card went and the renamed one
    // stayed.
    EXPECT_FALSE(db().selectOne(QStringLiteral("select * from MKART where KART = '80001'")));
    desktop.answers = {true};
    a->deleteAllButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Tüm mazeret kartlarını silmek istedğinizden emin misiniz ?")});
    EXPECT_EQ(cards(), 0);
    // With the last card gone there is no row left to change, so the button is off again as in a
    // new window.
    EXPECT_FALSE(a->changeButton()->isEnabled());
}

}  // namespace
