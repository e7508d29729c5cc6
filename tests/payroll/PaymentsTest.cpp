/*
 * Tests how a payment is stored and how it changes the remaining wages, first through
 * payments::save and then through the payment window. A save touches two tables: ODEME holds the
 * payment by card and period, and the matching UCRETLER row gets the paid amounts and what is
 * left. wages() and paymentRows() read the tables with their own queries, so these checks do not
 * lean on the code under test. The window test reuses the same wage row and adds a named period
 * and a scripted desktop.
 */
#include "PayrollFixture.h"

#include "payroll/Payments.h"
#include "payroll/ui/TOdemeF.h"

#include "app/core/Session.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DateEdit.h"
#include "data/DbError.h"
#include "tests/support/ui/ScriptedDesktop.h"

#include <QPushButton>

using namespace payrolltest;
namespace payments = payroll::payments;

namespace {

class PaymentsTest : public DatabaseTest {
protected:
    void SetUp() override {
        insertPerson(db(), {"7", "Ayşe", "Kaya"});
        // Due 10 000 (9 000 + 1 000 carried over), overtime 800.
        insertWages(db(), "7", {{"NCUCRET", 9000.0}, {"DEVIR", 1000.0}, {"FMUCRET", 800.0}});
    }
    struct Wages {
        double paid, overtimePaid, left, overtimeLeft;
    };
    // Selects by card alone, which is enough while the fixture keeps a single UCRETLER row for
    // card 7.
    Wages wages() {
        const auto r =
            db().selectOne(QStringLiteral("select NCODENEN, FMODENEN, NCKALAN, FMKALAN from UCRETLER"
                                          " where PKNO = '7'"));
        return {r->number("NCODENEN"), r->number("FMODENEN"), r->number("NCKALAN"), r->number("FMKALAN")};
    }
    int paymentRows() {
        return db().selectOne(QStringLiteral("select count(*) from ODEME where PKNO = '7'"))->at(0).toInt();
    }
    payments::Payment payment(double salary, double overtime) {
        return {"7", kFrom, kTo, salary, QDate(2024, 4, 5), overtime, QDate(2024, 4, 6)};
    }
};

TEST_F(PaymentsTest, SavingTwiceKeepsOneRowAndTheRemaindersFollow) {
    EXPECT_TRUE(payments::save(db(), payment(4000, 300)));
    EXPECT_TRUE(payments::save(db(), payment(6000, 800)));
    EXPECT_EQ(paymentRows(), 1);
    const auto stored = payments::find(db(), "7", kFrom, kTo);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(stored->salary, 6000);
    EXPECT_DOUBLE_EQ(stored->overtime, 800);
    EXPECT_EQ(stored->salaryDate, QDate(2024, 4, 5));
    EXPECT_EQ(stored->overtimeDate, QDate(2024, 4, 6));
    const Wages w = wages();
    EXPECT_DOUBLE_EQ(w.paid, 6000);
    EXPECT_DOUBLE_EQ(w.overtimePaid, 800);
    // The second amount replaces the first: 10 000 - 6 000 = 4 000 is left, not 10 000 - 4 000 - 6
    // 000 = 0.
    EXPECT_DOUBLE_EQ(w.left, 4000);
    EXPECT_DOUBLE_EQ(w.overtimeLeft, 0);
}

TEST_F(PaymentsTest, ZeroAmountsStillWriteBothDates) {
    payments::save(db(), payment(0, 0));
    const auto r = db().selectOne(QStringLiteral("select NODENEN, NOTARIH, FMODENEN, FMOTARIH from ODEME"));
    ASSERT_TRUE(r);
    // A zero amount has to be stored as a number, not as null.
    EXPECT_TRUE((*r)["NODENEN"].isNumber());
    EXPECT_TRUE((*r)["FMODENEN"].isNumber());
    EXPECT_EQ(r->date("NOTARIH"), QDate(2024, 4, 5));
    EXPECT_EQ(r->date("FMOTARIH"), QDate(2024, 4, 6));
}

TEST_F(PaymentsTest, AnUncomputedPeriodStoresThePaymentAlone) {
    payments::Payment p = payment(500, 0);
    p.start = QDate(2024, 4, 1);
    p.end = QDate(2024, 4, 30);
    // No UCRETLER row covers April, so save() returns false, yet the payment is kept and the March
    // wages stay untouched.
    EXPECT_FALSE(payments::save(db(), p));
    EXPECT_TRUE(payments::find(db(), "7", p.start, p.end));
    EXPECT_DOUBLE_EQ(wages().paid, 0);
}

TEST_F(PaymentsTest, AFailureLeavesBothTablesAsTheyWere) {
    payments::save(db(), payment(4000, 300));
    // The trigger is created after the first save, because it would make that one fail too. It
    // breaks the UCRETLER update, so the new ODEME amounts have to be undone along with it.
    db().execute(QStringLiteral("create exception TEST_FAILURE 'injected failure'"));
    db().execute(
        QStringLiteral("create trigger TEST_FAILS for UCRETLER before update as begin exception TEST_FAILURE; end"));
    db().clearStatements();
    EXPECT_THROW(payments::save(db(), payment(9999, 999)), db::DbError);
    EXPECT_EQ(paymentRows(), 1);
    const auto stored = payments::find(db(), "7", kFrom, kTo);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(stored->salary, 4000);
    EXPECT_DOUBLE_EQ(stored->overtime, 300);
    EXPECT_DOUBLE_EQ(wages().paid, 4000);
    EXPECT_DOUBLE_EQ(wages().overtimePaid, 300);
}

class TOdemeFTest : public PaymentsTest {
protected:
    // The window works through the session's own connection, while the checks read through db().
    TOdemeFTest() : session(t.home()) {
        session.setConnection(t.connect());
        session.setUser(QStringLiteral("ADMIN"));
    }
    void SetUp() override {
        PaymentsTest::SetUp();
        // The window is given the period by its name, and its dates come from this row.
        db().execute(QStringLiteral("insert into DONEM (KOD, AD, BASTAR, BITTAR, GRUP) values (1, 'Mart', ?, ?, 1)"),
                     {kFrom, kTo});
        Desktop::install(&desktop);
    }
    // The desktop is a member of the fixture, so it is uninstalled before that member is
    // destroyed.
    void TearDown() override { Desktop::install(nullptr); }
    Session session;
    ScriptedDesktop desktop;
};

TEST_F(TOdemeFTest, OpensWithTheStoredPaymentAndSavesUnderThePickersDates) {
    {
        TOdemeF w(session, {"7", "Ayşe", "Kaya"}, QStringLiteral("Mart"), 10000, 800);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Personel Maaş ve Mesai Ödemesi"));
        EXPECT_EQ(w.startEdit->date(), kFrom);
        EXPECT_EQ(w.endEdit->date(), kTo);
        EXPECT_EQ(w.salaryEdit->text(), QString());  // no payment yet
        EXPECT_EQ(w.salaryDateEdit->date(), QDate::currentDate());
        EXPECT_EQ(w.dueSalaryEdit->text(), QStringLiteral("10.000,00"));
        w.salaryEdit->setValue(2500);
        w.salaryDateEdit->setDate(QDate(2024, 4, 10));
        w.saveButton->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    {
        TOdemeF w(session, {"7", "Ayşe", "Kaya"}, QStringLiteral("Mart"), 10000, 800);
        EXPECT_EQ(w.salaryEdit->value(), 2500);
        EXPECT_EQ(w.overtimeEdit->value(), 0);
        EXPECT_EQ(w.salaryDateEdit->date(), QDate(2024, 4, 10));
        EXPECT_EQ(w.overtimeDateEdit->date(), QDate::currentDate());
        // Other dates: a new row; the one under the period's dates stays.
        w.startEdit->setDate(QDate(2024, 3, 2));
        w.saveButton->click();
    }
    EXPECT_EQ(paymentRows(), 2);
    // The second save covers 2 to 31 March, for which no wages were computed, so the remainder
    // still reflects the first payment: 10 000 - 2 500 = 7 500.
    EXPECT_DOUBLE_EQ(wages().left, 7500);
    EXPECT_TRUE(desktop.shown.empty());
}

}  // namespace
