/*
 * Tests the holiday and leave window, whose rows in TATIL name a payroll field from BORDRO to
 * which the earned time is added. The first test takes one record through save, display, change
 * and delete. The second goes through the refusals in their order: missing name, taken name,
 * missing payroll field. The last of these leads into another modal window, so that test has to
 * plan its action there before it presses save.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TCalismaSistemleriF.h"
#include "definitions/ui/Ttatilf.h"

#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"
#include "data/Connection.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

class TtatilfTest : public WindowTest {
protected:
    // Counts the payroll fields in the table, so the test can compare the lookup with what is
    // stored and need not assume a number.
    int fields() { return db().selectOne(QStringLiteral("select count(*) from BORDRO"))->at(0).toInt(); }
    // Leaves the window entering and does not save, so a test can alter a value first. The
    // treatment counts from 1, as HTUR stores it, and 0 means that no button is chosen; treatment
    // 3 checks the button at index 2.
    void fill(Ttatilf& w, const QString& name, const QString& duration, int field, int treatment) {
        w.actions->newButton()->click();
        type(w.nameEdit, name);
        w.durationEdit->setText(duration);
        w.payrollFieldLookup->selectCode(field);
        w.daysEdit->setText(QStringLiteral("1"));
        if (treatment > 0) w.treatmentButtons[size_t(treatment - 1)]->setChecked(true);
    }
    std::optional<db::Row> row(const QString& name) {
        return db().selectOne(QStringLiteral("select * from TATIL where AD = ?"), {name});
    }
    int rows() { return db().selectOne(QStringLiteral("select count(*) from TATIL"))->at(0).toInt(); }
};

TEST_F(TtatilfTest, SavesShowsChangesAndDeletes) {
    Ttatilf w(session);
    showActive(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tatil Tanımlamaları"));
    EXPECT_FALSE(w.actions->changeButton()->isEnabled());
    fill(w, QStringLiteral("Hafta Sonu"), QStringLiteral("07:30"), 2, 3);
    w.actions->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    auto r = row(QStringLiteral("Hafta Sonu"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer("KOD"), 1);
    // 07:30 is 7 * 60 + 30 = 450 minutes.
    EXPECT_EQ(r->integer("HSURE"), 450);
    EXPECT_EQ(r->integer("HSBALAN"), 2);
    EXPECT_EQ(r->integer("SSKSURE"), 1);
    EXPECT_EQ(r->text("HTUR"), QStringLiteral("3"));
    // Without a treatment chosen the type stores "0".
    fill(w, QStringLiteral("Bayram"), QStringLiteral("08:00"), 1, 0);
    // The record before had treatment 3, so New must have cleared the group. Without that, the old
    // choice would be stored with the new record.
    for (QRadioButton* b : w.treatmentButtons) EXPECT_FALSE(b->isChecked());
    w.actions->saveButton()->click();
    EXPECT_EQ(row(QStringLiteral("Bayram"))->text("HTUR"), QStringLiteral("0"));
    // The second record gets the next code after 1.
    EXPECT_EQ(row(QStringLiteral("Bayram"))->integer("KOD"), 2);

    // A row shown again, and changed under its code, treatment included.
    w.grid->setCurrentRow(0);
    EXPECT_EQ(w.nameEdit->text(), QStringLiteral("Hafta Sonu"));
    EXPECT_EQ(w.durationEdit->displayText(), QStringLiteral("07:30"));
    EXPECT_EQ(w.payrollFieldLookup->currentCode(), 2);
    EXPECT_TRUE(w.treatmentButtons[2]->isChecked());
    // The chosen treatment is also marked by colour, and a stored one must be coloured as well
    // when its row is shown.
    EXPECT_EQ(w.treatmentButtons[2]->styleSheet(), QStringLiteral("background-color: lime"));
    w.nameEdit->setText(QStringLiteral("Cumartesi"));
    w.treatmentButtons[0]->setChecked(true);
    w.actions->changeButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    r = row(QStringLiteral("Cumartesi"));
    ASSERT_TRUE(r);
    // The code is unchanged after both the name and the treatment have changed, so the record was
    // updated in place.
    EXPECT_EQ(r->integer("KOD"), 1);
    EXPECT_EQ(r->text("HTUR"), QStringLiteral("1"));
    EXPECT_EQ(w.nameEdit->text(), QStringLiteral("Cumartesi"));  // still shown

    desktop.answers = {true};
    w.actions->deleteButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral(
                  "Uyarı | \"Cumartesi\" isimli tatil tanımlamasını silmek istediğinizden eminmisiniz ? ")});
    // "Bayram" remains; the delete took the shown record and no other.
    EXPECT_EQ(rows(), 1);
    desktop.answers = {true};
    w.actions->deleteAllButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Tüm tatil tanımlamalarını silmek istediğinizden eminmisiniz ? ")});
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(w.actions->deleteAllButton()->isEnabled());
}

TEST_F(TtatilfTest, ChecksInOrderAndAMissingFieldOffersThePayrollFields) {
    Ttatilf w(session);
    showActive(w);
    fill(w, QString(), QStringLiteral("07:30"), 1, 1);
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Eksik Alan Bilgisi | Tatil vaye izin adı kısmını boş "
                                                      "bırakamazsınız. Lütfen tatil veya izin adını giriniz...")});
    EXPECT_EQ(QApplication::focusWidget(), w.nameEdit);
    // The refused entry is still open with its other values, so typing the name is enough for the
    // save to succeed.
    type(w.nameEdit, QStringLiteral("Bayram"));
    w.actions->saveButton()->click();
    ASSERT_TRUE(row(QStringLiteral("Bayram")));
    w.actions->newButton()->click();
    type(w.nameEdit, QStringLiteral("Bayram"));
    // A field is chosen here, so the taken name is the fault that is reported.
    w.payrollFieldLookup->selectCode(1);
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Alan Adı Çakışması | \"Bayram\" ismiyle kayıtlı bir tanımlama "
                                                      "var. Lütfen tatil veya izin adını değiştirin...")});
    EXPECT_EQ(QApplication::focusWidget(), w.nameEdit);

    // No field: the question; No writes nothing, Yes opens the payroll fields.
    w.nameEdit->setText(QStringLiteral("Yılbaşı"));
    w.payrollFieldLookup->clearChoice();
    // The answer is set ahead of the click, which asks the question before it returns.
    desktop.answers = {false};
    w.actions->saveButton()->click();
    const QString question = QStringLiteral(
        "Eksik Alan Bilgisi | Hakedilen sürenin ekleneceği bordro alan adı eksik veya bordro alanlarını "
        "tanımlamamışsınız. Bu yüzden kayedetme işlemi iptal edildi.  Bordro alanlarını şimdi tanımlamak "
        "istiyormusunuz ?");
    ASSERT_EQ(desktop.shown.size(), 1u);
    // This refusal is a question to be answered and not a plain error message.
    EXPECT_TRUE(desktop.shown[0].question);
    EXPECT_EQ(takeShown(), QStringList{question});
    const int before = fields();
    QString opened;
    // Must be planned before the click: the modal window holds up the click until it closes, and
    // the timer fires inside that window's own event loop. If no such window is active, opened
    // stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        if (auto* fields = qobject_cast<TCalismaSistemleriF*>(QApplication::activeModalWidget())) {
            opened = fields->tabs->tabText(fields->tabs->currentIndex());
            // Written directly to the table while the window is open, so the lookup can know of it
            // only by reading the fields again afterwards.
            db().execute(QStringLiteral("insert into BORDRO (KOD, AD) values (100, 'Bayram Mesaisi')"));
            // Without this the save click would never return.
            fields->close();
        }
    });
    desktop.answers = {true};
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{question});
    EXPECT_EQ(opened, QStringLiteral("Bordro"));
    EXPECT_EQ(w.payrollFieldLookup->count(), before + 1);
    // The first field is chosen after the return, which is why the last save passes without a call
    // to selectCode.
    EXPECT_EQ(w.payrollFieldLookup->currentIndex(), 0);
    // Answering Yes does not save by itself; the user has to press save again.
    EXPECT_FALSE(row(QStringLiteral("Yılbaşı")));
    EXPECT_EQ(w.nameEdit->text(), QStringLiteral("Yılbaşı"));  // still entering, as typed
    w.actions->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_TRUE(row(QStringLiteral("Yılbaşı")));
}

}  // namespace
