/*
 * Tests the rounding window, whose first page keeps one pair of rounding steps and whose second
 * page keeps a list of rules. The steps are raised to a smallest value both on leaving a box and
 * on saving, so the tests take both ways. For the rules they check the order of the refusals, the
 * range of a time, and the path from saving through changing to deleting. Results are read from
 * the tables YUVARLA and SAATYUV, not just from the widgets.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TYuvarlaF.h"

#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "data/Connection.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Delivers the event at once, so the box's handler has run when this returns. Focus itself is not
// moved by it. The event may live on the stack because sendEvent does not take ownership, unlike
// postEvent.
void leave(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

class TYuvarlaFTest : public WindowTest {
protected:
    // A count gives a row even for an empty table, so the result can be used without a check.
    int rules() { return db().selectOne(QStringLiteral("select count(*) from SAATYUV"))->at(0).toInt(); }
    // Fills the four time boxes by code and leaves the choice between entry and exit as it was.
    // Empty strings are allowed, which the tests of incomplete rules need.
    void setRule(TYuvarlaF& w, const char* from, const char* to, const char* target, const char* targetTo) {
        w.fromEdit->setText(QLatin1String(from));
        w.toEdit->setText(QLatin1String(to));
        w.targetFromEdit->setText(QLatin1String(target));
        w.targetToEdit->setText(QLatin1String(targetTo));
    }
};

TEST_F(TYuvarlaFTest, StepsAreNeverSavedBelowTheSmallest) {
    TYuvarlaF w(session);
    EXPECT_EQ(w.pages->tabText(0), QStringLiteral("Puantaj Sonuçları"));
    // The database is made with steps of 0.
    EXPECT_EQ(w.minuteStepEdit->displayText(), QStringLiteral("00"));
    w.minuteStepEdit->setFocus();
    w.minuteStepEdit->setText(QStringLiteral("00"));
    // Setting the text by code does not emit this signal, so it is sent by hand to run what
    // leaving the box would run.
    emit w.minuteStepEdit->editingFinished();
    EXPECT_EQ(w.minuteStepEdit->displayText(), QStringLiteral("01"));
    w.amountStepEdit->setText(QStringLiteral("0"));
    leave(w.amountStepEdit);
    // The amount uses a decimal comma in the box, while the database gives it back below as the
    // number 0.01.
    EXPECT_EQ(w.amountStepEdit->text(), QStringLiteral("0,01"));

    w.amountDirectionList->setCurrentText(QStringLiteral("-"));
    w.minuteDirectionList->setCurrentText(QStringLiteral("-"));
    w.saveStepsButton->click();
    auto row = db().selectOne(QStringLiteral("select SAAT, SYON, UCRET, UYON from YUVARLA"));
    EXPECT_EQ(row->integer("SAAT"), 1);
    EXPECT_DOUBLE_EQ(row->number("UCRET"), 0.01);
    EXPECT_EQ(row->text("UYON"), QStringLiteral("-"));
    EXPECT_EQ(row->text("SYON"), QStringLiteral("-"));

    // Saving straight after typing (no box left) keeps the rule too.
    w.minuteStepEdit->setText(QStringLiteral("00"));
    // The dot groups thousands and the comma starts the decimals: "1.250,5" is stored as 1250.5.
    // Reading the dot as the decimal point would give about 1.25.
    w.amountStepEdit->setText(QStringLiteral("1.250,5"));
    w.saveStepsButton->click();
    row = db().selectOne(QStringLiteral("select SAAT, UCRET from YUVARLA"));
    EXPECT_EQ(row->integer("SAAT"), 1);
    EXPECT_DOUBLE_EQ(row->number("UCRET"), 1250.5);
    EXPECT_EQ(w.amountStepEdit->text(), QStringLiteral("1.250,5"));

    w.minuteStepEdit->setText(QStringLiteral("15"));
    w.saveStepsButton->click();
    // A second window has to read the steps from the database, which shows that they were stored
    // and not just kept in the first one.
    TYuvarlaF again(session);
    EXPECT_EQ(again.minuteStepEdit->displayText(), QStringLiteral("15"));
    EXPECT_EQ(again.minuteDirectionList->currentText(), QStringLiteral("-"));
    // Raising a step to the smallest value happens silently, without a message.
    EXPECT_TRUE(takeShown().isEmpty());
}

TEST_F(TYuvarlaFTest, RuleChecksInOrderAndTheEmptyTargetRange) {
    TYuvarlaF w(session);
    w.pages->setCurrentIndex(1);
    DefinitionActions* a = w.ruleActions;
    // With no rules there is nothing to change or delete, so saving is the one button enabled.
    EXPECT_EQ(states({a->deleteAllButton(), a->deleteButton(), a->changeButton(), a->saveButton()}),
              QStringLiteral("---+"));
    // The first of five saves, each with one more box filled than the last. One message per save
    // shows that the checks stop at the first problem and run in the order of the boxes.
    a->saveButton()->click();
    setRule(w, "07:00", "", "", "");
    a->saveButton()->click();
    setRule(w, "07:00", "08:00", "", "");
    a->saveButton()->click();
    setRule(w, "07:00", "08:00", "08:00", "");
    a->saveButton()->click();
    // All boxes are filled now, but 08:00 to 08:00 contains no minute. The next smallest range,
    // 08:00 to 08:01, is accepted in the test of saved rules.
    setRule(w, "07:00", "08:00", "08:00", "08:00");
    a->saveButton()->click();
    const QStringList shown = takeShown();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], QStringLiteral("Eksik Alan Bilgisi | Giriş Saati bilgisini boş bırakamazsınız. Lütfen giriş "
                                       "saatini girniz..!"));
    EXPECT_EQ(shown[1], QStringLiteral("Eksik Alan Bilgisi | Çıkış Saati bilgisini boş bırakamazsınız. Lütfen çıkış "
                                       "saatini girniz..!"));
    EXPECT_EQ(shown[2], QStringLiteral("Eksik Alan Bilgisi | Yuvarlanacak Saat bilgisini boş bırakamazsınız. Lütfen "
                                       "yuvarlanacak saati girniz..!"));
    EXPECT_TRUE(shown[3].contains(QStringLiteral("bitiş saatini boş bırakamazsınız")));
    EXPECT_TRUE(shown[4].startsWith(QStringLiteral("Gçersiz Bilgi | Yuvarlanacak saat aralığı boş olamaz")));
    EXPECT_EQ(rules(), 0);
}

TEST_F(TYuvarlaFTest, LeavingATimeAbove2359KeepsTheFocus) {
    TYuvarlaF w(session);
    w.pages->setCurrentIndex(1);
    showActive(w);
    w.toEdit->setFocus();
    // The minutes are valid and the hour is just past the end of the day, so a check of the
    // minutes alone would let it through.
    w.toEdit->setText(QStringLiteral("24:10"));
    leave(w.toEdit);
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Gçersiz Bilgi | Girmiş olduğunuz saat bilgisi geçersiz. Lütfen "
                                                      "\"00:00\" ile \"23:59\" arasında bir saat giriniz..!")});
    EXPECT_TRUE(w.toEdit->hasFocus());
    // The last minute of the day is still allowed, so leaving the box now passes without a
    // message.
    w.toEdit->setText(QStringLiteral("23:59"));
    leave(w.toEdit);
    EXPECT_TRUE(takeShown().isEmpty());
}

TEST_F(TYuvarlaFTest, RulesAreSavedChangedAndDeleted) {
    TYuvarlaF w(session);
    w.pages->setCurrentIndex(1);
    DefinitionActions* a = w.ruleActions;
    setRule(w, "07:00", "08:00", "08:00", "08:01");
    a->saveButton()->click();
    setRule(w, "17:00", "18:00", "17:00", "17:01");
    // The first rule was saved without touching this choice and is an entry; this one makes the
    // second rule an exit.
    w.exitButton->setChecked(true);
    a->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(rules(), 2);
    EXPECT_EQ(states({a->deleteAllButton(), a->deleteButton(), a->changeButton(), a->saveButton()}),
              QStringLiteral("++++"));
    ASSERT_EQ(w.ruleGrid->model()->rowCount(), 2);
    EXPECT_EQ(w.ruleGrid->model()->index(1, 5).data().toString(), QStringLiteral("Çıkış"));
    // The first rule is shown.
    EXPECT_EQ(w.fromEdit->displayText(), QStringLiteral("07:00"));
    EXPECT_TRUE(w.entryButton->isChecked());
    // Moving to another row loads that rule into the boxes. The change below depends on it, since
    // it alters the selected rule and takes the untouched values from the boxes.
    w.ruleGrid->setCurrentRow(1);
    EXPECT_TRUE(w.exitButton->isChecked());
    EXPECT_EQ(w.targetToEdit->displayText(), QStringLiteral("17:01"));

    w.toEdit->setText(QStringLiteral("19:00"));
    a->changeButton()->click();
    auto row = db().selectOne(QStringLiteral("select SAATBIT, DAKBIT, TUR from SAATYUV where KOD = 2"));
    EXPECT_EQ(row->text("SAATBIT"), QStringLiteral("19:00"));
    // The end is also stored in minutes from midnight: 19:00 is 19 * 60 = 1140. Both columns have
    // to change together.
    EXPECT_EQ(row->integer("DAKBIT"), 1140);
    EXPECT_EQ(row->text("TUR"), QStringLiteral("C"));

    w.ruleGrid->setCurrentRow(0);
    // Assigning replaces the whole queue, so no answer left from before can confirm this question.
    desktop.answers = {true};
    a->deleteButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Uyarı | Seçili olan yuvarlama tanımlamasını silmek "
                                                      "istediğinizden emin misiniz ?")});
    // Rule 1 was the first row. No row found means it is gone, and the count of 0 further down is
    // then due to the second rule's delete.
    EXPECT_FALSE(db().selectOne(QStringLiteral("select * from SAATYUV where KOD = 1")));
    desktop.answers = {true};
    a->deleteAllButton()->click();
    EXPECT_EQ(
        takeShown(),
        QStringList{QStringLiteral("Uyarı | Tüm yuvarlama tanımlamalarını silmek istediğinizden emin misiniz ?")});
    EXPECT_EQ(rules(), 0);
    // Once the table is empty the button is disabled again, as it was on opening.
    EXPECT_FALSE(a->deleteButton()->isEnabled());
}

}  // namespace
