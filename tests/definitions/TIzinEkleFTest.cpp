/*
 * Checks a dialog that adds leaves for persons picked in a selection panel, or for one person
 * handed over by the caller. It writes one OZELIZIN row per person and day, so the tests mostly
 * count rows after a save. The fixture supplies three active persons and one leaver, which lets
 * the panel's two lists be told apart. Missing values are refused with a message before anything
 * is written.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TIzinEkleF.h"

#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "attendance/ui/PersonSelectionPanel.h"
#include "data/Connection.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Four days later is Friday, so the span used below has five days and no weekend.
const QDate kMonday(2026, 3, 2);

class TIzinEkleFTest : public WindowTest {
protected:
    void SetUp() override {
        // The card number is the person's number padded with zeros to five digits: 2 becomes
        // "00002".
        for (int ps : {1, 2, 3})
            db().execute(
                QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD) values (?, ?, ?, 'Kaya')"),
                {ps, QStringLiteral("%1").arg(ps, 5, 10, QLatin1Char('0')), QStringLiteral("Kişi %1").arg(ps)});
        // The date in ICTARIH makes this person a leaver; the three above have none.
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, ICTARIH) values (4, '00004', 'Ayrılan', ?)"),
                     {QDate(2020, 1, 1)});
    }
    int rows() { return db().selectOne(QStringLiteral("select count(*) from OZELIZIN"))->at(0).toInt(); }
};

TEST_F(TIzinEkleFTest, OpensForHourlyUnpaidLeavesOfActivePersons) {
    TIzinEkleF w(session);
    EXPECT_TRUE(w.hourlyButton->isChecked());
    EXPECT_TRUE(w.unpaidButton->isChecked());
    EXPECT_TRUE(w.activeButton->isChecked());
    EXPECT_EQ(w.persons->filters->title(), QStringLiteral(" Filitreleme "));
    EXPECT_EQ(w.excuseList->currentText(), QStringLiteral("Belirtin"));
    EXPECT_EQ(w.fromEdit->date(), QDate::currentDate());
    EXPECT_FALSE(w.toEdit->isEnabled());
    EXPECT_FALSE(w.durationEdit->isEnabled());
    EXPECT_EQ(w.persons->grid->model()->rowCount(), 3) << "the leaver is not listed";
    w.leftButton->setChecked(true);
    EXPECT_EQ(w.persons->grid->model()->rowCount(), 1);
    w.fullDayButton->setChecked(true);
    EXPECT_TRUE(w.toEdit->isEnabled());
    EXPECT_FALSE(w.startEdit->isEnabled());
}

TEST_F(TIzinEkleFTest, AFullDayLeaveForTheChosenPersons) {
    TIzinEkleF w(session);
    w.persons->chooseAll();
    ASSERT_EQ(w.persons->chosenCards().size(), 3);
    w.fullDayButton->setChecked(true);
    w.fromEdit->setDate(kMonday);
    w.toEdit->setDate(kMonday.addDays(4));
    w.addButton->click();
    // The payroll field is missing as well, but the duration is checked first and a single message
    // is shown.
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Eksik Alan Bilgisi | Hakedilien süre alanını boş bırakamazsınız. "
                                         "Lütfen hakedilien süreyi giriniz..!")});
    EXPECT_EQ(rows(), 0);
    w.durationEdit->setMinutes(450);
    w.addButton->click();
    EXPECT_EQ(takeShown().size(), 1) << "the payroll field is missing";
    w.payrollFieldLookup->selectCode(8);
    w.paidButton->setChecked(true);
    w.addButton->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Three persons times five days, Monday to Friday, make 15 rows.
    EXPECT_EQ(rows(), 15);
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from OZELIZIN where SUREDAKIKA = 450 and TIP = 'Ücretli'"
                                            " and MAZERET = 'Belirtin' and EBALAN = 8"))
                  ->at(0)
                  .toInt(),
              15);
}

TEST_F(TIzinEkleFTest, APersonChosenBeforehand) {
    // The panel is locked in this case but still reports the given card as chosen, so saving takes
    // the same route as for persons picked by hand.
    TIzinEkleF w(session, nullptr, TIzinEkleF::ChosenPerson{"00002", "Kişi 2", "Kaya"});
    EXPECT_FALSE(w.persons->isEnabled());
    EXPECT_EQ(w.persons->chosenCards(), QStringList{"00002"});
    // The hourly kind is already set and the date starts as today, so the two times and the
    // payroll field complete the entry.
    w.startEdit->setMinutes(9 * 60);
    w.endEdit->setMinutes(11 * 60);
    w.payrollFieldLookup->selectCode(8);
    w.addButton->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const auto r = db().selectOne(QStringLiteral("select PKNO, TARIH, BASSAAT, BITSAAT from OZELIZIN"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text("PKNO"), QStringLiteral("00002"));
    EXPECT_EQ(r->date("TARIH"), QDate::currentDate());
    EXPECT_EQ(r->text("BASSAAT"), QStringLiteral("09:00"));
    EXPECT_EQ(r->text("BITSAAT"), QStringLiteral("11:00"));
}

}  // namespace
