/*
 * Drives the panel that moves persons from a filtered grid into a list of chosen cards. The chosen
 * side is two list widgets, one for card numbers and one for names, which must hold the same
 * persons at the same rows. Tests act through the buttons, the current rows and the double-click
 * signals, then compare both lists. The grid loads its records in pages, so the last test makes
 * sure that choosing all is not limited to what is loaded.
 */
#include "tests/support/ui/WindowTest.h"

#include "attendance/ui/PersonSelectionPanel.h"

#include "FourPersons.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/RecordGrid.h"
#include "data/Connection.h"

#include <QAbstractItemModelTester>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

class PersonSelectionPanelTest : public WindowTest {
protected:
    // Cards 3 and 40 are put in department 1 and nobody in department 2, which gives one filter
    // with results and one without.
    void SetUp() override {
        insertFourPersons(db());
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (1, 'Üretim')"));
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (2, 'İdari İşler')"));
        db().execute(QStringLiteral("update KIMLIK set BOLUM = 1 where PS in (3, 40)"));
    }
    static QStringList items(const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    // Loads the remaining pages first; otherwise just the records fetched so far would be
    // compared.
    static QStringList listed(PersonSelectionPanel& p) {
        QStringList out;
        p.model()->fetchAll();
        for (const auto& r : p.model()->records()) out << r.card;
        return out;
    }
};

TEST_F(PersonSelectionPanelTest, FiltersNarrowTheGridInCardOrder) {
    PersonSelectionPanel panel(session);
    // Watches the model while it is reloaded and filtered, and aborts the run if it breaks the
    // rules of Qt item models.
    QAbstractItemModelTester tester(panel.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    panel.reload();
    EXPECT_EQ(listed(panel), (QStringList{"3", "00012", "40", "250"}));
    // The names in Turkish order, nothing chosen.
    EXPECT_EQ(panel.departmentBox->itemText(0), QStringLiteral("İdari İşler"));
    // Index -1 means no department is chosen, which lists everybody.
    EXPECT_EQ(panel.departmentBox->currentIndex(), -1);
    panel.departmentBox->selectCode(1);
    EXPECT_EQ(listed(panel), (QStringList{"3", "40"}));
    panel.departmentBox->selectCode(2);
    EXPECT_TRUE(listed(panel).isEmpty());
    panel.departmentBox->clearChoice();
    EXPECT_EQ(listed(panel).size(), 4);
}

TEST_F(PersonSelectionPanelTest, TheMoveButtonsAndDoubleClicksKeepBothListsInStep) {
    PersonSelectionPanel panel(session);
    panel.reload();
    panel.grid->setCurrentRow(1);
    panel.addOneButton->click();
    panel.addOneButton->click();  // already chosen: not twice
    EXPECT_EQ(items(panel.cardList), QStringList{"00012"});
    EXPECT_EQ(items(panel.nameList), QStringList{QStringLiteral("Ayşe Yılmaz")});

    // Adds those not chosen yet, in grid order, behind the ones already there: 00012 stays first
    // and 3, 40, 250 follow.
    panel.addAllButton->click();
    EXPECT_EQ(panel.chosenCards(), (QStringList{"00012", "3", "40", "250"}));
    EXPECT_EQ(panel.nameList->count(), 4);

    // Choosing a name moves the current row of the card list too, so the removal takes card 40 and
    // its name together.
    panel.nameList->setCurrentRow(2);
    EXPECT_EQ(panel.cardList->currentRow(), 2);
    panel.removeOneButton->click();
    EXPECT_EQ(panel.chosenCards(), (QStringList{"00012", "3", "250"}));
    // Card 250 has moved up to row 2, and its name has to be there as well.
    EXPECT_EQ(items(panel.nameList).at(2), QStringLiteral("Ayhan Demir"));

    // A double click on a chosen line removes it, on the grid chooses its row.
    panel.cardList->setCurrentRow(0);
    // The signal is emitted directly, so no mouse position or visible window is needed.
    emit panel.cardList->itemDoubleClicked(panel.cardList->item(0));
    EXPECT_EQ(panel.chosenCards(), (QStringList{"3", "250"}));
    panel.grid->setCurrentRow(2);
    emit panel.grid->doubleClicked(panel.model()->index(2, 0));
    EXPECT_EQ(panel.chosenCards(), (QStringList{"3", "250", "40"}));
    panel.removeAllButton->click();
    EXPECT_TRUE(panel.chosenCards().isEmpty());
    EXPECT_EQ(panel.nameList->count(), 0);
    EXPECT_FALSE(panel.progress->isVisible());
}

TEST_F(PersonSelectionPanelTest, TwentyThousandPersonsAreChosenAcrossPages) {
    // One transaction and one prepared statement keep 20,000 inserts quick.
    db::Transaction tr = db().begin();
    db::Statement& ins = db().statement(QStringLiteral("insert into KIMLIK (PS, PKNO, AD) values (?, ?, ?)"));
    for (int i = 1000; i < 21000; ++i) ins.execute(tr, {i, QString::number(i), QStringLiteral("Kişi")});
    tr.commit();
    PersonSelectionPanel panel(session);
    panel.reload();
    EXPECT_EQ(panel.model()->rowCount(), 200);  // the first page only
    panel.addAllButton->click();
    // 20,000 new persons and the first four. The new cards begin at 1000, above the old ones, so
    // 20999 comes last.
    EXPECT_EQ(panel.chosenCards().size(), 20004);
    EXPECT_EQ(panel.chosenCards().last(), QStringLiteral("20999"));
    panel.addAllButton->click();  // nobody twice
    EXPECT_EQ(panel.nameList->count(), 20004);
}

}  // namespace
