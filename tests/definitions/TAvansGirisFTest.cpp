// The extra earnings and deductions windows: the entry dialog and the two tabs of the
// batch window.

#include "tests/support/ui/WindowTest.h"
#include "tests/timesheet/TimesheetData.h"

#include "definitions/ui/TAvansDuzeltF.h"
#include "definitions/ui/TAvansGirisF.h"

#include "attendance/ui/PersonSelectionPanel.h"

#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

using namespace timesheet::test;

class ExtraWindowsTest : public WindowTest {
protected:
    // The three persons differ where the windows do: 00001 has a salary, 00002 a salary of zero,
    // and 00003 has left and has no salary given. Ali has the higher card number than Zeki, so
    // ordering by name and by card give different lists.
    void SetUp() override {
        insertRow(db(), "AVTUR", {{"KOD", 1}, {"TUR", "Avans"}, {"ISARET", "-"}});
        insertRow(db(), "AVTUR", {{"KOD", 2}, {"TUR", "Prim"}, {"ISARET", "+"}});
        insertPerson(db(), QStringLiteral("00001"), 0, {{"MAAS", 12000.0}, {"IGTARIH", QDate(2020, 3, 1)}});
        insertPerson(db(), QStringLiteral("00002"), 0, {{"MAAS", 0.0}});
        insertPerson(db(), QStringLiteral("00003"), 0, {{"ICTARIH", QDate(2025, 1, 1)}});
        db().execute(QStringLiteral("update KIMLIK set AD = 'Zeki', SOYAD = 'Ak' where PKNO = '00001'"));
        db().execute(QStringLiteral("update KIMLIK set AD = 'Ali', SOYAD = 'Can' where PKNO = '00002'"));
    }
    static void choose(LookupBox* box, const QString& name) { box->setCurrentIndex(box->findText(name)); }
    // One text per stored row, as card:amount:t and type:date. Ordering by KOD within a person
    // keeps that person's rows in the order of entry.
    QStringList rows() {
        QStringList out;
        for (const db::Row& r :
             db().select(QStringLiteral("select PKNO, MIKTAR, TURKOD, TARIH from AVANS order by PKNO, KOD")))
            out << QStringLiteral("%1:%2:t%3:%4")
                       .arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString());
        return out;
    }
    static QString cell(TAvansGirisF& w, int row, int column) {
        return w.personModel->index(row, column).data().toString();
    }
    // Writes straight to the model and passes by the cell's editor, so texts that the editor might
    // filter can be tried as well.
    static void typeAmount(TAvansGirisF& w, int row, const QString& text) { w.personModel->setAmount(row, text); }
};

TEST_F(ExtraWindowsTest, TheDialogStoresADeductionNegatedAndShowsItWithoutSign) {
    {
        TAvansDuzeltF w(session, QStringLiteral("00001"));
        // The window has to be active, since the focus checks below ask QApplication for the
        // focused widget.
        showActive(w);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Ek Kazanç ve Kesinti Girişi"));
        EXPECT_EQ(w.cardEdit->text(), QStringLiteral("00001"));
        EXPECT_EQ(w.nameEdit->text(), QStringLiteral("Zeki"));
        EXPECT_TRUE(w.surnameEdit->isReadOnly());
        EXPECT_EQ(w.dateEdit->date(), QDate::currentDate());
        EXPECT_EQ(w.typeBox->currentIndex(), -1);
        // With both amount and type missing, only the amount is reported. The checks stop at the
        // first gap and put the focus there.
        w.saveButton->click();
        EXPECT_EQ(takeShown(), QStringList{"Eksik Alan Bilgisi | Miktarı alanını boş bırakamazsınız. Lütfen miktarı "
                                           "alanını giriniz..!"});
        EXPECT_EQ(QApplication::focusWidget(), w.amountEdit);
        type(w.amountEdit, QStringLiteral("150"));
        w.saveButton->click();
        EXPECT_EQ(takeShown(), QStringList{"Eksik Alan Bilgisi | Türü alanını boş bırakamazsınız. Lütfen türünü "
                                           "belirtiniz..!"});
        EXPECT_EQ(QApplication::focusWidget(), w.typeBox);
        EXPECT_TRUE(rows().isEmpty());
        choose(w.typeBox, QStringLiteral("Avans"));
        w.dateEdit->setDate(QDate(2026, 1, 31));
        w.saveButton->click();
        EXPECT_TRUE(takeShown().isEmpty());
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // The user typed 150, and the "-" of the type Avans made it negative in the table.
    EXPECT_EQ(rows(), QStringList{"00001:-150:t1:31.01.2026"});
    const int code = db().selectOne(QStringLiteral("select KOD from AVANS"))->at(0).toInt();
    // A second row of the same person, there to show that saving an edited row leaves the others
    // alone.
    db().execute(QStringLiteral("insert into AVANS (PKNO, TARIH, TURKOD, MIKTAR) values ('00001', ?, 2, 5)"),
                 {QDate(2026, 1, 1)});

    TAvansDuzeltF w(session, QStringLiteral("00001"), code);
    // The stored -150 comes back without its sign; the type alone says that it is a deduction.
    EXPECT_EQ(w.amountEdit->text(), QStringLiteral("150"));
    EXPECT_EQ(w.typeBox->currentText(), QStringLiteral("Avans"));
    EXPECT_EQ(w.dateEdit->date(), QDate(2026, 1, 31));
    // Going from a "-" to a "+" type turns the stored sign round. "1.234,5" is read with a point
    // for thousands and a comma for decimals, giving 1234.5.
    choose(w.typeBox, QStringLiteral("Prim"));
    w.amountEdit->setText(QStringLiteral("1.234,5"));
    w.saveButton->click();
    EXPECT_EQ(rows(), QStringList({"00001:1234.5:t2:31.01.2026", "00001:5:t2:01.01.2026"})) << "only that row";
}

TEST_F(ExtraWindowsTest, TheGridTabTakesAnAmountPerPerson) {
    TAvansGirisF w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ek Kesinti  ve Kazanç Girişleri"));
    EXPECT_EQ(w.tabs->tabText(1), QStringLiteral("Seçili Kişi Girişi"));
    EXPECT_EQ(w.stateBox->currentText(), QStringLiteral("Aktif Çalışanlar"));
    EXPECT_EQ(w.orderBox->currentText(), QStringLiteral("Ad"));
    // 00003 has a leaving date in the past and isn't listed under the active state.
    ASSERT_EQ(w.personModel->rowCount(), 2) << "the active persons";
    // Ordered by first name, Ali (00002) is row 0 and Zeki (00001) row 1. The row numbers below
    // rely on this.
    EXPECT_EQ(cell(w, 0, AmountGridModel::Card), QStringLiteral("00002"));
    EXPECT_EQ(cell(w, 1, AmountGridModel::Salary), QStringLiteral("12.000,00"));
    EXPECT_EQ(cell(w, 0, AmountGridModel::Salary), QString(QChar(0x00A0))) << "no salary shows blank";
    EXPECT_EQ(cell(w, 1, AmountGridModel::Hired), QStringLiteral("01.03.2020"));
    EXPECT_FALSE(w.personModel->index(0, AmountGridModel::FirstName).flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(w.personModel->index(0, AmountGridModel::Amount).flags() & Qt::ItemIsEditable);

    // "Miktar" takes digits and the decimal separator only.
    showActive(w);
    // The grid's tab must be in front before a cell is edited, or the editor couldn't take the
    // focus by which it is found.
    w.tabs->setCurrentIndex(1);
    w.personGrid->edit(w.personModel->index(1, AmountGridModel::Amount));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    type(editor, QStringLiteral("1a2,5-"));
    EXPECT_EQ(editor->text(), QStringLiteral("12,5"));
    // Return commits the editor's text to the model; until then the text is only in the editor.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(cell(w, 1, AmountGridModel::Amount), QStringLiteral("12,5"));

    w.typedAddButton->click();
    EXPECT_EQ(takeShown(), QStringList{"Eksik Alan Bilgisi | Türü alnını boş bırakamazsınız. Lütfen tür seçiniz..!"});
    choose(w.typedTypeBox, QStringLiteral("Avans"));
    // "1,2,3" is no number. Row 1 still holds a valid 12,5, but that must not be stored either.
    typeAmount(w, 0, QStringLiteral("1,2,3"));
    w.typedAddButton->click();
    EXPECT_EQ(takeShown().size(), 1);
    EXPECT_TRUE(rows().isEmpty()) << "the rows of one entry stand or fall together";

    // Spaces count as no amount, so this person is passed over without an error and only 00001
    // gets a row.
    typeAmount(w, 0, QStringLiteral("   "));
    w.typedDateEdit->setDate(QDate(2026, 2, 1));
    w.typedAddButton->click();
    EXPECT_EQ(takeShown(), QStringList{"İşlem Sonucu | Personel Avans giriş işlemi başarıyla tamamlandı..!"});
    // 12,5 with the deducting type is stored as -12.5.
    EXPECT_EQ(rows(), QStringList{"00001:-12.5:t1:01.02.2026"});
    EXPECT_TRUE(w.typedProgress->isHidden());
    EXPECT_EQ(cell(w, 1, AmountGridModel::Amount), QString()) << "the amounts are emptied";

    typeAmount(w, 1, QStringLiteral("7"));
    w.clearButton->click();
    EXPECT_EQ(cell(w, 1, AmountGridModel::Amount), QString());
    typeAmount(w, 1, QStringLiteral("7"));
    // Changing the state loads the list again, and amounts typed but not added are dropped.
    w.stateBox->setCurrentIndex(0);
    ASSERT_EQ(w.personModel->rowCount(), 3);
    EXPECT_EQ(cell(w, 2, AmountGridModel::Amount), QString());
    // Index 0 orders by card number, which puts 00003 last.
    w.orderBox->setCurrentIndex(0);
    EXPECT_EQ(cell(w, 2, AmountGridModel::Card), QStringLiteral("00003"));
    w.stateBox->setCurrentIndex(2);
    ASSERT_EQ(w.personModel->rowCount(), 1);
}

TEST_F(ExtraWindowsTest, TheBatchTabOverTheChosenPersons) {
    TAvansGirisF w(session);
    EXPECT_EQ(w.tabs->tabText(0), QStringLiteral("Toplu Giriş"));
    EXPECT_FALSE(w.percentEdit->isEnabled());
    // Percent and amount exclude each other: ticking the box opens one field and closes the other.
    w.percentBox->setChecked(true);
    EXPECT_TRUE(w.percentEdit->isEnabled());
    EXPECT_FALSE(w.batchAmountEdit->isEnabled());
    EXPECT_EQ(w.percentEdit->maxLength(), 5);
    showActive(w);

    // The checks go from type to rate to persons, one message per click, so each step below mends
    // just the gap reported last.
    w.batchAddButton->click();
    EXPECT_EQ(takeShown(), QStringList{"Eksik Alan Bilgisi | Türü alnını boş bırakamazsınız. Lütfen tür seçiniz..!"});
    EXPECT_EQ(QApplication::focusWidget(), w.batchTypeBox);
    choose(w.batchTypeBox, QStringLiteral("Prim"));
    w.batchAddButton->click();
    EXPECT_EQ(takeShown(), QStringList{"Eksik Alan Bilgisi | Oranı alnını boş bırakamazsınız. Lütfen oran giriniz..!"});
    EXPECT_EQ(QApplication::focusWidget(), w.percentEdit);
    w.percentEdit->setText(QStringLiteral("12,5"));
    w.batchAddButton->click();
    EXPECT_EQ(takeShown(), QStringList{"Eksik Alan Bilgisi | Eklem işleminin yapılabilmesi için enaz bir tane "
                                       "Personel seçmelisiniz..!"});

    // The person selection feeds the chosen card numbers.
    QStringList chosen{"00001", "00002", "00003"};
    int reloads = 0;
    w.setPersonPanel(
        new QWidget, [&] { return chosen; }, [&] { ++reloads; });
    w.batchAddButton->click();
    EXPECT_EQ(takeShown(), QStringList{"İşlem Sonucu | Personel Prim giriş işlemi başarıyla tamamlandı..!"});
    EXPECT_EQ(rows().size(), 1);
    // 12.5 percent of 12,000 is 1,500. The other two have no salary to take a share of, so they
    // are passed over and no zero rows are written.
    EXPECT_TRUE(rows().at(0).startsWith(QStringLiteral("00001:1500:t2:"))) << "the others have no salary";
    // A successful entry reloads the panel once; the three refused clicks came before it was set.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(w.percentEdit->text(), QStringLiteral("12,5")) << "the entered values stay";

    w.percentBox->setChecked(false);
    choose(w.batchTypeBox, QStringLiteral("Avans"));
    w.batchAddButton->click();
    EXPECT_EQ(takeShown(), QStringList{"Eksik Alan Bilgisi | Verilecek Miktar alnını boş bırakamazsınız. Lütfen "
                                       "Verilecek Miktarı giriniz..!"});
    EXPECT_EQ(QApplication::focusWidget(), w.batchAmountEdit);
    // A fixed amount needs no salary, so all three persons get a row: one from before plus three
    // makes four. The last is 00003, with -200 from the deducting type.
    w.batchAmountEdit->setText(QStringLiteral("200"));
    w.batchAddButton->click();
    takeShown();
    EXPECT_EQ(rows().size(), 4) << "in amount mode everyone chosen";
    EXPECT_TRUE(rows().at(3).startsWith(QStringLiteral("00003:-200:t1:")));
}

}  // namespace

// The window opens with the shared person-selection panel: persons chosen there get
// the batch's amount.
TEST(TAvansGirisFPanel, TheSharedPanelChoosesThePersons) {
    // Built by hand because this test doesn't use the window fixture. The home comes first, so it
    // is destroyed last, after the session and the window that use its database.
    TestHome t;
    Session session(t.home());
    session.setConnection(t.connect());
    session.setUser(QStringLiteral("ADMIN"));
    ScriptedDesktop desktop;
    t.db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (1, 'Avans', '-')"));
    // The card number is PS padded with zeros to five digits, so 1 gives 00001.
    for (int ps : {1, 2})
        t.db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, MAAS) values (?, ?, 'Ad', 1000)"),
                       {ps, QStringLiteral("%1").arg(ps, 5, 10, QLatin1Char('0'))});
    TAvansGirisF w(session);
    // The panel is found by its object name, so "persons" must stay the same in the window.
    auto* panel = w.findChild<PersonSelectionPanel*>(QStringLiteral("persons"));
    ASSERT_NE(panel, nullptr);
    panel->chooseAll();
    w.batchTypeBox->selectCode(1);
    w.batchAmountEdit->setValue(150);
    w.batchAddButton->click();
    // Two persons at -150 each make -300, so the count and the sum together show one row for each
    // of them.
    const auto sums = t.db().selectOne(QStringLiteral("select count(*), sum(MIKTAR) from AVANS"));
    EXPECT_EQ(sums->at(0).toInt(), 2);
    EXPECT_DOUBLE_EQ(sums->at(1).toDouble(), -300.0) << "a - type is a deduction";
}
