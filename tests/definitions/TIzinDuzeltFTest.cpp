/*
 * Checks a dialog that edits one stored leave, found by card number and SIRA. The fixture stores a
 * person and an hourly leave; the tests open the dialog on it, change some boxes, save, and read
 * the row back. The kind of leave decides which boxes are enabled: start and end for an hourly
 * one, the duration for a full day. A refused save shows a message and leaves the row as it was.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TIzinDuzeltF.h"

#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "data/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TIzinDuzeltFTest : public WindowTest {
protected:
    void SetUp() override {
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD) values (7, '00007', 'Şule', 'Işık')"));
        // Each time is stored twice, as text and as minutes after midnight: 09:00 is 9 * 60 = 540
        // and 11:30 is 11 * 60 + 30 = 690.
        db().execute(
            QStringLiteral("insert into OZELIZIN (SIRA, PKNO, TARIH, BASSAAT, BASDAKIKA, BITSAAT, BITDAKIKA,"
                           " EBALAN, MAZERET, TIP, OTOCIK) values (3, '00007', '02.03.2026', '09:00', 540,"
                           " '11:30', 690, 8, 'Hasta', 'Ücretli', '0')"));
    }
    // Dereferences the result directly, so the row must exist. Saving keeps PKNO and SIRA, which
    // is why the leave is still found after its date has changed.
    db::Row stored() {
        return *db().selectOne(QStringLiteral("select * from OZELIZIN where PKNO = '00007' and SIRA = 3"));
    }
};

TEST_F(TIzinDuzeltFTest, ShowsTheLeaveAndItsPerson) {
    TIzinDuzeltF w(session, QStringLiteral("00007"), 3);
    ASSERT_TRUE(w.found());
    EXPECT_EQ(w.cardEdit->text(), QStringLiteral("00007"));
    EXPECT_EQ(w.firstNameEdit->text(), QStringLiteral("Şule"));
    EXPECT_EQ(w.surnameEdit->text(), QStringLiteral("Işık"));
    EXPECT_EQ(w.dayEdit->date(), QDate(2026, 3, 2));
    EXPECT_EQ(w.startEdit->minutes(), 540);
    EXPECT_EQ(w.endEdit->minutes(), 690);
    EXPECT_EQ(w.payrollFieldLookup->currentCode(), 8);
    EXPECT_EQ(w.excuseList->currentText(), QStringLiteral("Hasta"));
    EXPECT_TRUE(w.paidButton->isChecked());
    EXPECT_TRUE(w.hourlyButton->isChecked());
    EXPECT_FALSE(w.autoExitBox->isChecked());
    EXPECT_TRUE(w.startEdit->isEnabled() && w.endEdit->isEnabled());
    EXPECT_FALSE(w.durationEdit->isEnabled());

    // No leave has SIRA 99. The dialog can still be built, and found() is how its caller learns
    // that there is nothing to edit.
    TIzinDuzeltF gone(session, QStringLiteral("00007"), 99);
    EXPECT_FALSE(gone.found());
}

TEST_F(TIzinDuzeltFTest, TheAutomaticExitEmptiesTheEnd) {
    TIzinDuzeltF w(session, QStringLiteral("00007"), 3);
    w.autoExitBox->setChecked(true);
    EXPECT_FALSE(w.endEdit->isEnabled());
    w.saveButton->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const db::Row r = stored();
    EXPECT_TRUE(r.isNull("BITSAAT") && r.isNull("BITDAKIKA"));
    // A ticked box is stored as "-1", while the unticked one in SetUp() is "0".
    EXPECT_EQ(r.text("OTOCIK"), QStringLiteral("-1"));
    EXPECT_EQ(r.integer("BASDAKIKA"), 540);
}

TEST_F(TIzinDuzeltFTest, AFullDayLeaveHasNoStartOrEnd) {
    TIzinDuzeltF w(session, QStringLiteral("00007"), 3);
    w.fullDayButton->setChecked(true);
    EXPECT_TRUE(w.durationEdit->isEnabled());
    EXPECT_FALSE(w.startEdit->isEnabled());
    // 00:00 is refused; the focus goes to the duration and nothing changes.
    w.saveButton->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Eksik Alan Bilgisi | Hakedilien süre alanını boş bırakamazsınız. "
                                         "Lütfen hakedilien süreyi giriniz..!")});
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(stored().text("BITSAAT"), QStringLiteral("11:30"));

    // 450 minutes are 7 * 60 + 30, stored in SURESAAT as "07:30".
    w.durationEdit->setMinutes(450);
    w.unpaidButton->setChecked(true);
    w.excuseList->setEditText(QStringLiteral("Yıllık İzin"));
    w.dayEdit->setDate(QDate(2026, 3, 4));
    w.saveButton->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const db::Row r = stored();
    EXPECT_TRUE(r.isNull("BASSAAT") && r.isNull("BITSAAT"));
    EXPECT_EQ(r.text("SURESAAT"), QStringLiteral("07:30"));
    EXPECT_EQ(r.text("TIP"), QStringLiteral("Ücretsiz"));
    EXPECT_EQ(r.text("MAZERET"), QStringLiteral("Yıllık İzin"));
    EXPECT_EQ(r.date("TARIH"), QDate(2026, 3, 4));
}

}  // namespace
