/*
 * Tests the modal person chooser and the card number field that opens it. The chooser gives a card
 * number after a choice and nothing when it is cancelled, closed or empty; the field takes over a
 * number just in the first case. As the chooser blocks its caller while it is open, the field test
 * queues its actions before pressing the button.
 */
#include "tests/support/ui/WindowTest.h"

#include "attendance/ui/CardNumberField.h"
#include "attendance/ui/TPerSecF.h"

#include "FourPersons.h"
#include "app/ui/widgets/RecordGrid.h"
#include "data/Connection.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

class TPerSecFTest : public WindowTest {
protected:
    void SetUp() override { insertFourPersons(db()); }

    // Reads the texts as displayed, so dates are compared in the form the user sees.
    static QStringList column(const TPerSecF& w, int c) {
        QStringList out;
        for (int r = 0; r < w.grid->model()->rowCount(); ++r) out << w.grid->model()->index(r, c).data().toString();
        return out;
    }

    // Runs act on the chooser once it is shown modally by what follows.
    static void whenChooserShows(std::function<void(TPerSecF&)> act) {
        // A zero timer fires at the next turn of an event loop, here the one run by the chooser
        // while the button click is still waiting. The action is copied into the timer because
        // this function returns long before it runs.
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* chooser = qobject_cast<TPerSecF*>(modal);
            if (!chooser) {
                ADD_FAILURE() << "the chooser is not shown";
                // Some other modal window must be closed here, or the waiting click would not
                // return and the test would hang.
                if (modal) modal->close();
                return;
            }
            act(*chooser);
        });
    }
};

TEST_F(TPerSecFTest, ListsFiltersAndOrders) {
    TPerSecF w(session);
    QAbstractItemModelTester tester(w.grid->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(w.byCardNumber->isChecked());
    EXPECT_EQ(column(w, 0), (QStringList{"3", "00012", "40", "250"}));
    EXPECT_EQ(column(w, 3).at(1), QStringLiteral("01.05.2019"));

    type(w.nameEdit, QStringLiteral("Ay"));
    EXPECT_EQ(column(w, 1), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Ayhan")}));
    w.nameEdit->clear();
    EXPECT_EQ(column(w, 0).size(), 4);

    // Checking an order button lists the persons again at once, without a further command.
    w.byFirstName->setChecked(true);
    EXPECT_EQ(column(w, 0), (QStringList{"250", "00012", "3", "40"}));
    w.bySurname->setChecked(true);
    EXPECT_EQ(column(w, 2).first(), QStringLiteral("Arslan"));
    w.byHireDate->setChecked(true);
    EXPECT_EQ(column(w, 0), (QStringList{"40", "3", "00012", "250"}));

    w.lastButton->click();
    EXPECT_EQ(w.grid->currentRow(), 3);
    w.firstButton->click();
    EXPECT_EQ(w.grid->currentRow(), 0);
}

TEST_F(TPerSecFTest, OnlyAChoiceGivesAResult) {
    TPerSecF chosen(session);
    chosen.grid->setCurrentRow(1);
    chosen.chooseButton->click();
    EXPECT_EQ(chosen.result(), std::optional<QString>(QStringLiteral("00012")));
    // The chooser's own result() hides the one of QDialog, so the dialog code needs the qualified
    // call.
    EXPECT_EQ(chosen.QDialog::result(), int(QDialog::Accepted));

    TPerSecF doubleClicked(session);
    doubleClicked.grid->setCurrentRow(3);
    emit doubleClicked.grid->doubleClicked(doubleClicked.grid->currentIndex());
    EXPECT_EQ(doubleClicked.result(), std::optional<QString>(QStringLiteral("250")));

    TPerSecF cancelled(session);
    cancelled.cancelButton->click();
    EXPECT_FALSE(cancelled.result());

    TPerSecF empty(session);
    // No name begins with Q, so the grid is empty and the choose button has no row to take.
    type(empty.nameEdit, QStringLiteral("Q"));
    empty.chooseButton->click();
    EXPECT_FALSE(empty.result());
}

TEST_F(TPerSecFTest, CardNumberFieldTakesTheChosenNumberOnly) {
    QWidget window;
    CardNumberField field(session, &window);
    field.setText(QStringLiteral("7"));

    // Must come before the click, which does not return until the chooser is closed. Row 2 in card
    // order is card 40.
    whenChooserShows([](TPerSecF& c) {
        c.grid->setCurrentRow(2);
        c.chooseButton->click();
    });
    field.pickButton->click();
    EXPECT_EQ(field.text(), QStringLiteral("40"));

    // Closed with the close box after the earlier choice: the field keeps its number.
    whenChooserShows([](TPerSecF& c) {
        // Selecting a row is not yet a choice: closing afterwards must not hand over card 3.
        c.grid->setCurrentRow(0);
        c.close();
    });
    field.pickButton->click();
    EXPECT_EQ(field.text(), QStringLiteral("40"));

    type(field.edit, QStringLiteral("x9"));
    // The letter is refused and the digit is added behind the 40 already there.
    EXPECT_EQ(field.text(), QStringLiteral("409"));
}

}  // namespace
