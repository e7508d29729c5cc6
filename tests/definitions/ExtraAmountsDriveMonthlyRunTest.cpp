// Periods, types and extra amounts entered through their windows drive the monthly
// computation's per-type, earnings and deductions columns.

#include "app/core/Run.h"
#include "tests/support/ui/WindowTest.h"
#include "tests/timesheet/TimesheetData.h"

#include "definitions/ui/TAvTurF.h"
#include "definitions/ui/TAvansDuzeltF.h"
#include "definitions/ui/TAvansGirisF.h"
#include "definitions/ui/TDonemF.h"
#include "timesheet/MonthlyRun.h"

#include "app/core/TurkishTexts.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/TextBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace timesheet::test;

// Both days belong to the period: an entry dated on the last one must count.
const QDate kStart(2024, 4, 1);
const QDate kEnd(2024, 4, 30);

class ExtraAmountsDriveMonthlyRunTest : public WindowTest {
protected:
    void SetUp() override {
        insertGroup(db(), 1);
        // The salaries feed the 10 % batch below: 12000 gives 1200, 5000 gives 500, and 0 gives no
        // entry at all.
        insertPerson(db(), QStringLiteral("00001"), 1, {{"MAAS", 12000.0}});
        insertPerson(db(), QStringLiteral("00002"), 1, {{"MAAS", 0.0}});
        insertPerson(db(), QStringLiteral("00003"), 1, {{"MAAS", 5000.0}});
    }
    static void choose(LookupBox* box, const QString& name) { box->setCurrentIndex(box->findText(name)); }
    // Enters one amount through its own window. Saving must close it as accepted, so a refused
    // entry fails here and not later as a wrong total. The parameter called type hides the
    // fixture's type helper inside this method.
    void entry(const char* card, const char* type, const char* amount, const QDate& date) {
        TAvansDuzeltF w(session, QString::fromLatin1(card));
        choose(w.typeBox, QString::fromUtf8(type));
        w.amountEdit->setText(QString::fromLatin1(amount));
        w.dateEdit->setDate(date);
        w.saveButton->click();
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    db::Row wages(const char* card) {
        const auto rows = db().select(QStringLiteral("select * from UCRETLER where PKNO = ? and BASTAR = ?"),
                                      {QString::fromLatin1(card), kStart});
        // An ASSERT can't be used in a function that returns a value. The count is only expected,
        // and an empty row goes back when there is none, so that rows[0] is never read from an
        // empty list.
        EXPECT_EQ(rows.size(), 1u) << card;
        return rows.empty() ? db::Row() : rows[0];
    }
};

// The period and the types come first because the entries choose a type by name and the run sums
// by period. The run comes last, and its UCRETLER rows are then read for each person.
TEST_F(ExtraAmountsDriveMonthlyRunTest, WindowEntriesMakeThePeriodTotals) {
    {
        TDonemF w(session);
        w.actions->newButton()->click();
        type(w.nameEdit, QStringLiteral("Nisan"));
        w.startEdit->setDate(kStart);
        w.endEdit->setDate(kEnd);
        choose(w.addFieldBox, QStringLiteral("Normal Çalışma"));
        choose(w.removeFieldBox, QStringLiteral("Normal Çalışma"));
        choose(w.groupBox, QStringLiteral("Grup 1"));
        w.actions->saveButton()->click();
        ASSERT_TRUE(takeShown().isEmpty());
    }
    {
        TAvTurF w(session);
        // The order matters: on an empty table Avans gets code 1, Prim 2 and Yemek 3, and their
        // totals are read below from EX1, EX2 and EX3.
        for (const auto& [name, negative] : {std::pair{"Avans", true}, {"Prim", false}, {"Yemek", false}}) {
            w.actions->newButton()->click();
            type(w.nameEdit, QString::fromLatin1(name));
            w.negativeBox->setChecked(negative);
            w.actions->saveButton()->click();
        }
        ASSERT_TRUE(takeShown().isEmpty());
    }
    // A deduction on the period's last day counts; one the day after does not.
    entry("00001", "Avans", "150", kEnd);
    // Dated 1 May. If it counted, EX1 would be -1149 instead of -150.
    entry("00001", "Avans", "999", kEnd.addDays(1));
    {
        TAvansGirisF w(session);
        // 10 % of each salary: the person without salary gets none.
        const QStringList chosen{"00001", "00002", "00003"};
        // Stands in for the panel where persons are picked: an empty widget, a function that
        // returns the three cards, and one that does nothing. The list is captured by reference,
        // so it must exist whenever the window asks for it.
        w.setPersonPanel(
            new QWidget, [&] { return chosen; }, [] {});
        choose(w.batchTypeBox, QStringLiteral("Prim"));
        // Turns the 10 typed below into a share of each salary instead of a fixed amount.
        w.percentBox->setChecked(true);
        w.percentEdit->setText(QStringLiteral("10"));
        w.batchDateEdit->setDate(kStart.addDays(9));
        w.batchAddButton->click();
        // Amounts typed per person, twice: 0,1 and 0,2 make 0,3.
        choose(w.typedTypeBox, QStringLiteral("Yemek"));
        w.typedDateEdit->setDate(kStart.addDays(3));
        for (const char* amount : {"0,1", "0,2"}) {
            // Finds the person's row by card, so the test does not depend on the order of the
            // model. The amount is set again for the second round, and each click books an entry
            // of its own.
            for (int row = 0; row < w.personModel->rowCount(); ++row)
                if (w.personModel->card(row) == QLatin1String("00001"))
                    w.personModel->setAmount(row, QString::fromLatin1(amount));
            w.typedAddButton->click();
        }
        // One from the batch and two from the typed amounts. Taking them here also shows that no
        // refusal came in between.
        EXPECT_EQ(takeShown().size(), 3) << "three completions";
    }

    run::Progress none;
    timesheet::MonthlyRun(db(), t.home(), QStringLiteral("ADMIN")).run({kStart, kEnd, {}}, none);
    const db::Row first = wages("00001");
    EXPECT_EQ(first.integer("DONEM"), 1);
    // Typed as 150; the minus comes from the type.
    EXPECT_EQ(first.number("EX1"), -150.0);
    EXPECT_EQ(first.number("EX2"), 1200.0);
    // Each stored amount is a whole number of kuruş; the period's sum of them prints
    // as the kuruş it is.
    EXPECT_NEAR(first.number("EX3"), 0.3, 1e-9);
    EXPECT_EQ(turkish::amount(first.number("EX3")), QStringLiteral("0,30"));
    // Added as doubles, 0.1 and 0.2 make 0.30000000000000004. The number is therefore compared
    // with a tolerance, but its text has to be the plain 0.3.
    EXPECT_EQ(first.text("EX3"), QStringLiteral("0.3"));
    // Deductions and earnings are totalled apart, and the deductions keep their minus. The
    // earnings are 1200 from Prim plus 0.3 from Yemek.
    EXPECT_EQ(first.number("EKKES"), -150.0);
    EXPECT_NEAR(first.number("EKKAZ"), 1200.3, 1e-9);
    EXPECT_EQ(turkish::amount(first.number("EKKAZ")), QStringLiteral("1.200,30"));
    const db::Row second = wages("00002");
    // A type without entries leaves its own column null, while the earnings total is a real 0.
    EXPECT_TRUE(second.isNull("EX2"));
    EXPECT_EQ(second.number("EKKAZ"), 0.0);
    const db::Row third = wages("00003");
    // 10 % of 5000. This person has no deduction, so EX1 stays null.
    EXPECT_EQ(third.number("EX2"), 500.0);
    EXPECT_TRUE(third.isNull("EX1"));
}

}  // namespace
