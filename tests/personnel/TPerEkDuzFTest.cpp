#include "personnel/ui/TPerEkDuzF.h"

#include "WindowFixture.h"

#include "app/core/ActivityLog.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "personnel/ui/OptionalDate.h"
#include "personnel/ui/TIlIlcekodF.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Supplies the code tables behind the dialog's boxes and the helpers for filling it. The tables
// must be filled before a dialog is built, as the tests expect their rows in the boxes from the
// start.
class TPerEkDuzFTest : public PersonnelWindowTest {
protected:
    void SetUp() override {
        // 12000 is the group's working time in minutes, 200 hours, the divisor for the hourly
        // wages below. The second group has none, for the case where there is nothing to divide
        // by.
        insertGroup(db(), 1, QStringLiteral("Merkez"), 12000);
        insertGroup(db(), 2, QStringLiteral("Boş Grup"), std::nullopt);
        insertCode(db(), "BOLUM", 1, QStringLiteral("Üretim"));
        insertCode(db(), "SERVIS", 1, QStringLiteral("Servis A"));
        insertCode(db(), "GOREV", 1, QStringLiteral("Usta"));
        insertCode(db(), "DURUM", 1, QStringLiteral("Kadrolu"));
        db().execute(QStringLiteral("insert into FIRMA (KOD, AD) values (1, 'Tirvela A.Ş.')"));
    }

    static QLineEdit* edit(QWidget* w, const char* name) { return child<QLineEdit>(w, name); }
    // A text that is not in the box makes findText return -1, which would quietly clear the
    // choice; the assertion reports that. It leaves only this helper, so the calling test goes on
    // after a failure.
    static void choose(QWidget* w, const char* box, const QString& text) {
        QComboBox* b = child<QComboBox>(w, box);
        b->setCurrentIndex(b->findText(text));
        ASSERT_GE(b->currentIndex(), 0) << box;
    }
    static void click(QWidget* w, const char* button) { child<QPushButton>(w, button)->click(); }
    // setText is not held back by a validator and does not count as typing for QLineEdit, so
    // values go in as given. The rules for keystrokes are tested with type() instead.
    void fillRequired(QWidget* w, const QString& card, const QString& name) {
        edit(w, "cardEdit")->setText(card);
        edit(w, "firstNameEdit")->setText(name);
        choose(w, "groupBox", QStringLiteral("Merkez"));
        choose(w, "departmentBox", QStringLiteral("Üretim"));
    }
    std::optional<db::Row> person(const QString& card) {
        return db().selectOne(QStringLiteral("select * from KIMLIK where PKNO = ?"), {card});
    }
    // The messages of the session's user in the order the log returns them, so a comparison with a
    // one-element list also proves that nothing else was logged.
    QStringList logTexts() {
        QStringList out;
        for (const auto& e : ActivityLog::read(session().home(), session().user())) out << e.message;
        return out;
    }
    // Leaves the salary box by moving the focus on, as the user does.
    static void leaveSalary(QWidget* w, const QString& salary) {
        QLineEdit* box = edit(w, "salaryEdit");
        // The window has to be active, or the box never gets the focus and so cannot lose it.
        // Setting the text alone does not stand for leaving the box.
        box->setFocus();
        box->setText(salary);
        edit(w, "overtimeWageEdit")->setFocus();
        // Lets events still waiting in the queue be handled before the caller reads the wage.
        QApplication::processEvents();
    }
};

TEST_F(TPerEkDuzFTest, TheRequiredFieldsAreAskedForInOrderWithTheFocusOnEach) {
    TPerEkDuzF w(session());
    showActive(w);
    struct Step {
        std::function<void()> fill;
        const char* focus;
        QString text;
    };
    // Each step fills the field the step before asked for, so the next save gets exactly one field
    // further. The first fills nothing and finds the card number missing.
    const Step steps[] = {
        {[] {}, "cardEdit",
         QStringLiteral("Kart Numarası alanını boş bırakamazsınız. Lütfen kart numarasını giriniz..!")},
        {[&] { edit(&w, "cardEdit")->setText(QStringLiteral("7")); }, "firstNameEdit",
         QStringLiteral("Adı alanını boş bırakamazsınız. Lütfen Personel Adını giriniz..!")},
        {[&] { edit(&w, "firstNameEdit")->setText(QStringLiteral("Ali")); }, "groupBox",
         QStringLiteral("Grubu alanını boş bırakamazsınız. Lütfen Personelin grubunu seçiniz..!")},
        {[&] { choose(&w, "groupBox", QStringLiteral("Merkez")); }, "departmentBox",
         QStringLiteral("Bölümü alanını boş bırakamazsınız. Lütfen Personelin Bölümünü seçiniz..!")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.focus);
        s.fill();
        click(&w, "saveButton");
        // takeShown joins title and text with a bar, and comparing the whole list proves that one
        // save reports one missing field, not all of them.
        EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Eksik Alan Adı | ") + s.text});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(s.focus));
        EXPECT_TRUE(w.isVisible());
    }
    // None of the four refused saves may have left a row behind.
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from KIMLIK"))->at(0).toInt(), 0);

    choose(&w, "departmentBox", QStringLiteral("Üretim"));
    click(&w, "saveButton");
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.lastSavedCard(), QStringLiteral("7"));
    const auto row = person(QStringLiteral("7"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->integer("GRUP"), 1);
    EXPECT_EQ(row->integer("BOLUM"), 1);
    // Only the four fields above are required. An untouched code box is stored as null, the hiring
    // date starts as today, and the unticked dates stay null.
    EXPECT_TRUE(row->isNull("SERVIS"));
    EXPECT_EQ(row->date("IGTARIH"), QDate::currentDate());
    EXPECT_TRUE(row->isNull("NCVTAR"));
    EXPECT_TRUE(row->isNull("ICTARIH"));
    // The blank at the end stays because the message has a place for the surname, which is empty
    // here.
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Yeni Kart Açma. Kart No : 7 Ali ")});
}

TEST_F(TPerEkDuzFTest, TheCardBoxTakesDigitsOnlyAndAClashKeepsTheDialogOpen) {
    insertPerson(db(), {QStringLiteral("12"), QStringLiteral("Eski"), QStringLiteral("Kişi"), 1});
    TPerEkDuzF w(session());
    showActive(w);
    QLineEdit* card = edit(&w, "cardEdit");
    card->setFocus();
    // Of the typed characters only the digits 0, 0, 1, 2, 3, 4 are accepted, and the box is full
    // after five, so the 4 is lost.
    type(card, QStringLiteral("0a0b1-2 34"));
    EXPECT_EQ(card->text(), QStringLiteral("00123"));  // letters refused, five places

    // 0012 clashes with the stored 12, so card numbers are compared by value and leading zeros do
    // not make a new card.
    fillRequired(&w, QStringLiteral("0012"), QStringLiteral("Yeni"));
    click(&w, "saveButton");
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Alan Çakışması | Girmiş olduğunuz kart numarası personel kartı "
                                                      "olarak kayıtlı. Lütfen kart numarasını değiştirin.")});
    EXPECT_TRUE(w.isVisible());
    // The focus returns to the card box, the field that has to be changed before the next save.
    EXPECT_EQ(QApplication::focusWidget(), card);
    EXPECT_EQ(edit(&w, "firstNameEdit")->text(), QStringLiteral("Yeni"));  // the values stay
}

TEST_F(TPerEkDuzFTest, NamesStartEveryWordWithATurkishCapital) {
    TPerEkDuzF w(session());
    showActive(w);
    QLineEdit* name = edit(&w, "firstNameEdit");
    name->setFocus();
    type(name, QStringLiteral("ali ihsan çağ"));
    // The Turkish capital of i is İ, with the dot; the usual case rule would give Ihsan.
    EXPECT_EQ(name->text(), QStringLiteral("Ali İhsan Çağ"));
    QLineEdit* surname = edit(&w, "surnameEdit");
    surname->setFocus();
    // The dotless ı becomes I. The refused quote leaves no trace, so ö still follows the blank and
    // is made a capital.
    type(surname, QStringLiteral("ışık \"öz"));
    EXPECT_EQ(surname->text(), QStringLiteral("Işık Öz"));  // and the double quote is refused
    // Inside a word a letter stays as typed.
    name->setFocus();
    // Position 1 lies between A and l, so the x has a letter before it and does not start a word.
    name->setCursorPosition(1);
    type(name, QStringLiteral("x"));
    EXPECT_EQ(name->text(), QStringLiteral("Axli İhsan Çağ"));
}

TEST_F(TPerEkDuzFTest, LeavingTheSalaryDerivesTheHourlyWage) {
    TPerEkDuzF w(session());
    showActive(w);
    QLineEdit* wage = edit(&w, "hourlyWageEdit");
    // The box cannot be typed into; its value comes from the salary and the group's working time.
    EXPECT_TRUE(wage->isReadOnly());

    choose(&w, "groupBox", QStringLiteral("Merkez"));
    // 10000 / 200 hours = 50.
    leaveSalary(&w, QStringLiteral("10000"));
    EXPECT_EQ(wage->text(), QStringLiteral("50,00"));  // 12000 minutes are 200 hours

    leaveSalary(&w, QStringLiteral("0"));
    EXPECT_EQ(wage->text(), QStringLiteral("50,00"));  // a salary of 0 leaves it

    choose(&w, "groupBox", QStringLiteral("Boş Grup"));  // no working time
    // The point groups thousands and the comma marks the decimals. With no hours to divide by, the
    // wage is the salary itself, shown with two decimals.
    leaveSalary(&w, QStringLiteral("12.345,5"));
    EXPECT_EQ(wage->text(), QStringLiteral("12.345,50"));

    // Having no group at all must work like a group without hours. Delete is the key that empties
    // a lookup box.
    QTest::keyClick(child<LookupBox>(&w, "groupBox"), Qt::Key_Delete);  // clears the choice
    EXPECT_EQ(child<LookupBox>(&w, "groupBox")->currentIndex(), -1);
    leaveSalary(&w, QStringLiteral("900"));
    EXPECT_EQ(wage->text(), QStringLiteral("900,00"));

    // The group was cleared above, so it is chosen again here before the salary is left; otherwise
    // the wage would be 10000 and not 50.
    fillRequired(&w, QStringLiteral("5"), QStringLiteral("Ali"));
    leaveSalary(&w, QStringLiteral("10000"));
    edit(&w, "travelEdit")->setText(QStringLiteral("0"));
    edit(&w, "extraPayEdit")->clear();
    click(&w, "saveButton");
    const auto row = person(QStringLiteral("5"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->number("MAAS"), 10000.0);
    EXPECT_EQ(row->number("NSUCRET"), 50.0);
    // Pay without an amount is not stored alike in all columns: GYUCRET and MSUCRET become null,
    // while EKUCRET holds a value.
    EXPECT_TRUE(row->isNull("GYUCRET"));
    EXPECT_TRUE(row->isNull("MSUCRET"));
    EXPECT_FALSE(row->isNull("EKUCRET"));
}

// Twenty saves through one dialog show what a serial save empties and what it keeps. Whatever is
// set only in the first round must reach the last row by being kept.
TEST_F(TPerEkDuzFTest, SerialAddClearsTheFormAndKeepsTheWagesAndDates) {
    TPerEkDuzF w(session());
    showActive(w);
    child<QCheckBox>(&w, "serialBox")->setChecked(true);
    const QDate hired(2024, 2, 1);
    for (int i = 1; i <= 20; ++i) {
        fillRequired(&w, QString::number(i), QStringLiteral("Kişi%1").arg(i));
        // Set once only; if one of these were emptied by a save, person 20 would be stored without
        // it.
        if (i == 1) {
            edit(&w, "salaryEdit")->setText(QStringLiteral("15.000"));
            edit(&w, "mealEdit")->setText(QStringLiteral("40"));
            edit(&w, "registerEdit")->setText(QStringLiteral("S-1"));
            child<QDateEdit>(&w, "hiredEdit")->setDate(hired);
        }
        // These fields are emptied by each save and so have to be filled again in every round, the
        // travel money included, although salary and meal money are kept.
        edit(&w, "surnameEdit")->setText(QStringLiteral("Soyad"));
        edit(&w, "travelEdit")->setText(QStringLiteral("25"));
        edit(&w, "nationalIdEdit")->setText(QStringLiteral("12345678901"));
        edit(&w, "homePhoneEdit")->setText(QStringLiteral("3221234567"));
        choose(&w, "educationBox", QStringLiteral("Lise"));
        child<QPlainTextEdit>(&w, "addressEdit")->setPlainText(QStringLiteral("Adres"));
        click(&w, "saveButton");
        // In serial mode a successful save shows no message and leaves the dialog open; without it
        // the save closes the dialog.
        ASSERT_TRUE(takeShown().isEmpty()) << i;
        ASSERT_TRUE(w.isVisible());
    }
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from KIMLIK"))->at(0).toInt(), 20);
    const auto last = person(QStringLiteral("20"));
    ASSERT_TRUE(last);
    // The text 15.000 is fifteen thousand, not fifteen: the point groups thousands.
    EXPECT_EQ(last->number("MAAS"), 15000.0);
    EXPECT_EQ(last->number("GYEMUCRET"), 40.0);
    EXPECT_EQ(last->text("SICILNO"), QStringLiteral("S-1"));
    EXPECT_EQ(last->date("IGTARIH"), hired);
    // Ten plain digits went in; the box's mask adds brackets and blanks, and the number is stored
    // in that form.
    EXPECT_EQ(last->text("EVTEL"), QStringLiteral("(322)123 45 67"));
    EXPECT_EQ(last->text("UKNO"), QStringLiteral("12345678901"));

    // Emptied for the next person; the wages, register number and dates kept.
    for (const char* emptied :
         {"cardEdit", "firstNameEdit", "surnameEdit", "hourlyWageEdit", "travelEdit", "nationalIdEdit"})
        EXPECT_TRUE(edit(&w, emptied)->text().isEmpty()) << emptied;
    // displayText includes the empty places of the mask, so this proves that the digits are gone
    // and the mask is still there.
    EXPECT_EQ(edit(&w, "homePhoneEdit")->displayText(), QStringLiteral("(___)___ __ __"));
    for (const char* box : {"groupBox", "departmentBox", "educationBox"})
        EXPECT_EQ(child<QComboBox>(&w, box)->currentIndex(), -1) << box;
    EXPECT_TRUE(child<QPlainTextEdit>(&w, "addressEdit")->toPlainText().isEmpty());
    // The salary stays while the hourly wage beside it is emptied, so the next person's wage has
    // to be derived again on save.
    EXPECT_EQ(edit(&w, "salaryEdit")->text(), QStringLiteral("15.000"));
    EXPECT_EQ(edit(&w, "mealEdit")->text(), QStringLiteral("40"));
    EXPECT_EQ(edit(&w, "registerEdit")->text(), QStringLiteral("S-1"));
    EXPECT_EQ(child<QDateEdit>(&w, "hiredEdit")->date(), hired);
    // The focus is back on the card box, ready for the next person to be typed without the mouse.
    EXPECT_EQ(QApplication::focusWidget(), edit(&w, "cardEdit"));
    EXPECT_EQ(logTexts().size(), 20);
}

TEST_F(TPerEkDuzFTest, SerialEntryGivesEveryPersonTheHourlyWageOfTheKeptSalary) {
    TPerEkDuzF w(session());
    showActive(w);
    child<QCheckBox>(&w, "serialBox")->setChecked(true);
    for (int i = 1; i <= 3; ++i) {
        fillRequired(&w, QString::number(i), QStringLiteral("Kişi%1").arg(i));
        // Only the first person's salary box is left. The later ones never trigger that
        // derivation, so their wage can only come from the save itself.
        if (i == 1) leaveSalary(&w, QStringLiteral("15000"));
        click(&w, "saveButton");
        ASSERT_TRUE(takeShown().isEmpty()) << i;
    }
    // 15.000 over the group's 200 hours, for the persons after the first too.
    for (const char* card : {"1", "2", "3"})
        EXPECT_EQ(person(QString::fromLatin1(card))->number("NSUCRET"), 75.0) << card;

    // A salary without a group's hours: the wage is the salary itself.
    fillRequired(&w, QStringLiteral("4"), QStringLiteral("Kişi4"));
    // Replaces the group that fillRequired chose. Going by the group first chosen, the wage would
    // be 75 again instead of 15000.
    choose(&w, "groupBox", QStringLiteral("Boş Grup"));
    click(&w, "saveButton");
    EXPECT_EQ(person(QStringLiteral("4"))->number("NSUCRET"), 15000.0);
}

TEST_F(TPerEkDuzFTest, TheBirthDateStaysEmptyUntilADateIsGiven) {
    TPerEkDuzF w(session());
    auto* birth = child<OptionalDate>(&w, "birthDateEdit");
    // Until a date is given the value is nullopt, not today, so a forgotten birth date cannot be
    // stored as a wrong one.
    EXPECT_EQ(birth->value(), std::nullopt);
    fillRequired(&w, QStringLiteral("1"), QStringLiteral("Ayşe"));
    click(&w, "saveButton");
    ASSERT_TRUE(person(QStringLiteral("1")));
    EXPECT_TRUE(person(QStringLiteral("1"))->isNull("DTARIH"));

    TPerEkDuzF next(session());
    fillRequired(&next, QStringLiteral("2"), QStringLiteral("Ali"));
    // Setting the date box is enough; the value counts as given without touching a tick.
    child<OptionalDate>(&next, "birthDateEdit")->dateBox()->setDate(QDate(1990, 2, 3));  // as typed
    click(&next, "saveButton");
    EXPECT_EQ(person(QStringLiteral("2"))->date("DTARIH"), QDate(1990, 2, 3));

    // A stored birth date is shown and kept; the person without one stays without.
    TPerEkDuzF change(session(), QStringLiteral("2"));
    EXPECT_EQ(child<OptionalDate>(&change, "birthDateEdit")->value(), QDate(1990, 2, 3));
    TPerEkDuzF without(session(), QStringLiteral("1"));
    EXPECT_EQ(child<OptionalDate>(&without, "birthDateEdit")->value(), std::nullopt);
    // Saving an existing person without touching the date must not fill it in either.
    click(&without, "saveButton");
    EXPECT_TRUE(person(QStringLiteral("1"))->isNull("DTARIH"));
}

// The question depends on whether something differs from the last loaded or saved state. The three
// blocks cover an untouched form, unsaved typing with both answers, and the state after a save or
// a load.
TEST_F(TPerEkDuzFTest, ClosingWithUnsavedChangesAsksFirst) {
    const QString question = QStringLiteral("Uyarı | Kaydedilmemiş değişiklikler var. Çıkmak istiyor musunuz?");
    {
        // Nothing typed: closes without a word.
        TPerEkDuzF w(session());
        showActive(w);
        click(&w, "cancelButton");
        EXPECT_TRUE(takeShown().isEmpty());
        EXPECT_FALSE(w.isVisible());
    }
    {
        TPerEkDuzF w(session());
        showActive(w);
        edit(&w, "firstNameEdit")->setText(QStringLiteral("Yarım"));
        EXPECT_TRUE(w.edited());
        click(&w, "cancelButton");  // answered No: the dialog stays with what was typed
        EXPECT_EQ(takeShown(), QStringList{question});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(edit(&w, "firstNameEdit")->text(), QStringLiteral("Yarım"));
        // The cancel button, Escape and closing the window must all lead to the same question; a
        // way out that skipped it would lose the typing silently.
        QTest::keyClick(&w, Qt::Key_Escape);  // Escape asks as well
        EXPECT_EQ(takeShown(), QStringList{question});
        EXPECT_TRUE(w.isVisible());
        // Prepares a Yes for the next question. The dialog then closes and the typed name is
        // dropped, not saved.
        desktop.answers = {true};
        w.close();
        EXPECT_EQ(takeShown(), QStringList{question});
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from KIMLIK"))->at(0).toInt(), 0);
    }
    {
        // A serial save leaves nothing unsaved; a changed person shown unchanged neither.
        TPerEkDuzF w(session());
        showActive(w);
        child<QCheckBox>(&w, "serialBox")->setChecked(true);
        fillRequired(&w, QStringLiteral("7"), QStringLiteral("Seri"));
        click(&w, "saveButton");
        // The save makes the emptied form the new starting point, although it still holds the kept
        // values and the ticked serial box.
        EXPECT_FALSE(w.edited());
        click(&w, "cancelButton");
        EXPECT_TRUE(takeShown().isEmpty());
        TPerEkDuzF change(session(), QStringLiteral("7"));
        // Filling the form from the stored person must not count as editing, or each look at a
        // card would end with the question.
        EXPECT_FALSE(change.edited());
        child<QComboBox>(&change, "educationBox")->setCurrentIndex(1);
        EXPECT_TRUE(change.edited());
    }
}

// Loads a person with odd values, saves without touching anything and compares the columns before
// and after. A value that the form shows wrongly or rounds would show up as a difference.
TEST_F(TPerEkDuzFTest, ChangeModeShowsTheStoredValuesAndSavingThemKeepsThem) {
    insertPerson(db(), {QStringLiteral("42"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), 1});
    db().execute(
        QStringLiteral(
            "update KIMLIK set EGTDURUM = 'Y. Lisans', YDIL = 'Bilinmez', KGB = 'AB Rh(-)', NCVTAR = ?, ICTARIH = ?,"
            " MAAS = 1234.5, EKUCRET = 0, SERVIS = 1, SIRKET = 1, KULIZIN = 12, GSM = '(532)111 22 33', ADRES = 'Ev'"
            " where PKNO = '42'"),
        {QDate(2001, 2, 3), QDate(2024, 5, 31)});
    // Read before the dialog opens, as the expected result is built from this state.
    const auto before = personnel::load(db(), QStringLiteral("42"));

    TPerEkDuzF w(session(), QStringLiteral("42"));
    EXPECT_TRUE(w.changing());
    EXPECT_EQ(edit(&w, "cardEdit")->text(), QStringLiteral("42"));
    EXPECT_EQ(child<QComboBox>(&w, "educationBox")->currentText(), QStringLiteral("Y. Lisans"));
    // Bilinmez is stored but is not offered by the box, so nothing is selected, and the save then
    // writes the language as empty.
    EXPECT_EQ(child<QComboBox>(&w, "languageBox")->currentIndex(), -1);  // no such item
    EXPECT_EQ(child<QComboBox>(&w, "bloodBox")->currentText(), QStringLiteral("AB Rh(-)"));
    EXPECT_EQ(child<QComboBox>(&w, "groupBox")->currentText(), QStringLiteral("Merkez"));
    EXPECT_EQ(child<QComboBox>(&w, "companyBox")->currentText(), QStringLiteral("Tirvela A.Ş."));
    EXPECT_EQ(edit(&w, "salaryEdit")->text(), QStringLiteral("1.234,50"));
    // A date's tick follows the stored column: NCVTAR was set above, the licence date was not.
    EXPECT_TRUE(child<OptionalDate>(&w, "issueDate")->tick()->isChecked());
    EXPECT_FALSE(child<OptionalDate>(&w, "licenceDate")->tick()->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&w, "leftBox")->isChecked());
    EXPECT_EQ(child<OptionalDate>(&w, "leftDate")->value(), QDate(2024, 5, 31));
    EXPECT_EQ(edit(&w, "mobilePhoneEdit")->text(), QStringLiteral("(532)111 22 33"));

    click(&w, "saveButton");
    EXPECT_TRUE(takeShown().isEmpty());
    const auto after = personnel::load(db(), QStringLiteral("42"));
    ASSERT_TRUE(after);
    // Starting from the loaded person and changing just the two fields known to differ leaves all
    // other columns to be compared as they were.
    personnel::Person expected = *before;
    expected.language.clear();  // a stored text that is no item of the list is not shown, so not kept
    // An empty birth date stays empty (it is not stored as today); an empty hourly
    // wage is derived from the salary on save.
    expected.hourlyWage = 6.17;  // 1234,50 / 200 hours, as the box shows it
    // Comparing the column values covers also the fields this test does not name, so a newly added
    // column is checked here once columnValues contains it.
    EXPECT_EQ(personnel::columnValues(*after), personnel::columnValues(expected));
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Kart Bilgisi Değiştirme. Kart No : 42 Ayşe Kaya")});
}

TEST_F(TPerEkDuzFTest, ChoosingADateTicksItsBoxAndOnlyTickedDatesAreStored) {
    TPerEkDuzF w(session());
    auto* issue = child<OptionalDate>(&w, "issueDate");
    auto* left = child<OptionalDate>(&w, "leftDate");
    EXPECT_FALSE(issue->tick()->isChecked());
    // An unticked box still displays today, so the displayed date alone says nothing; the tick
    // decides.
    EXPECT_EQ(issue->dateBox()->date(), QDate::currentDate());
    // Changing the date sets the tick by itself, so a chosen date cannot be lost by forgetting it.
    left->dateBox()->setDate(QDate(2024, 1, 31));
    EXPECT_TRUE(left->tick()->isChecked());
    issue->dateBox()->setDate(QDate(2010, 1, 1));
    // The order matters: the tick is taken away after the date has set it. The date box then still
    // has a date, but null is stored.
    issue->tick()->setChecked(false);  // unticked again: no date
    fillRequired(&w, QStringLiteral("3"), QStringLiteral("Can"));
    click(&w, "saveButton");
    const auto row = person(QStringLiteral("3"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->date("ICTARIH"), QDate(2024, 1, 31));
    EXPECT_TRUE(row->isNull("NCVTAR"));
    EXPECT_TRUE(row->isNull("EVTAR"));
}

class PhotoTest : public TPerEkDuzFTest {
protected:
    // Belongs to the fixture, so the picture files exist until the test has ended and are then
    // removed with the folder.
    QTemporaryDir dir;
    // A real picture in BMP form, padded with zeros to size bytes.
    QString bitmap(const char* name, qint64 size) {
        // At 24 bits a pixel 40 x 50 makes 6000 bytes plus a header, so 7000, the smallest size
        // asked for, leaves room for padding. A size below the file's own would add nothing.
        QImage image(40, 50, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "BMP"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::Append));
        // The BMP header tells the reader how much belongs to the picture, so the zeros after it
        // change the file size but not the image.
        f.write(QByteArray(int(size - f.size()), '\0'));
        return path;
    }
    // A label without a picture returns a null pixmap.
    static bool photoShown(QWidget* w) { return !child<QLabel>(w, "photoFrame")->pixmap().isNull(); }
};

TEST_F(PhotoTest, APictureUpTo512KilobytesIsShownAtOnceAndWrittenOnSave) {
    insertPerson(db(), {QStringLiteral("8"), QStringLiteral("Eda"), QStringLiteral("Ak"), 1});
    TPerEkDuzF w(session(), QStringLiteral("8"));
    // One name is handed out per click, in this order: one byte over 512 x 1024 = 524288, a file
    // that is no picture, an empty name for a cancelled choice, and exactly the limit.
    desktop.fileNames = {bitmap("over.bmp", 524289), dir.filePath(QStringLiteral("text.bmp")), QString(),
                         bitmap("exact.bmp", 524288)};
    // The name was only a path so far; the file is made now, with the right ending but the wrong
    // content, so the content must be what is checked.
    QFile text(desktop.fileNames[1]);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    click(&w, "choosePhotoButton");
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral(
                               "Dosya Hatası | Seçmiş olduğunuz dosyanın boyutu çok büyük. Bu yüzden işlem iptal "
                               "edildi. Lütfen 512 KB 'dan büyük dosyaları seçmeyin..!")});
    click(&w, "choosePhotoButton");
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_EQ(desktop.shown[0].title, QStringLiteral("Dosya Hatası"));
    EXPECT_TRUE(desktop.shown[0].text.contains(QStringLiteral("BMP")));
    // The box was read directly and not taken, so it has to be cleared, or the next takeShown
    // would return it again.
    desktop.clear();
    click(&w, "choosePhotoButton");  // cancelled: nothing changes
    EXPECT_TRUE(takeShown().isEmpty());
    // Neither the two refused files nor the cancelled choice may have put a picture into the
    // frame.
    EXPECT_FALSE(photoShown(&w));

    click(&w, "choosePhotoButton");
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_TRUE(photoShown(&w));
    click(&w, "saveButton");
    // The size includes the padding, so the file's bytes are stored as they are and the picture is
    // not encoded again.
    EXPECT_EQ(personnel::photo(db(), QStringLiteral("8")).size(), 524288);
}

TEST_F(PhotoTest, ClearingThePhotoRemovesItOnSaveAndAnotherChangeKeepsIt) {
    insertPerson(db(), {QStringLiteral("8"), QStringLiteral("Eda"), QStringLiteral("Ak"), 1});
    QFile f(bitmap("p.bmp", 7000));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Puts the photo straight into the row, so this test does not depend on choosing a file.
    db().execute(QStringLiteral("update KIMLIK set RESIM = ? where PS = 8"), {f.readAll()});
    {
        TPerEkDuzF w(session(), QStringLiteral("8"));
        EXPECT_TRUE(photoShown(&w));  // the person's photo
        // Only the surname is changed; the save must leave the photo's 7000 bytes alone.
        edit(&w, "surnameEdit")->setText(QStringLiteral("Aktaş"));
        click(&w, "saveButton");
        EXPECT_EQ(personnel::photo(db(), QStringLiteral("8")).size(), 7000);
    }
    {
        TPerEkDuzF w(session(), QStringLiteral("8"));
        click(&w, "clearPhotoButton");
        // Clearing empties the frame at once, but the column becomes null only with the save.
        EXPECT_FALSE(photoShown(&w));
        click(&w, "saveButton");
        EXPECT_TRUE(person(QStringLiteral("8"))->isNull("RESIM"));
    }
}

// The picks run in order on one dialog and build on each other: the province chosen by the second
// decides which districts the third is offered.
TEST_F(TPerEkDuzFTest, PlacePickersOfferTheRowsOfEachField) {
    TPerEkDuzF w(session());
    struct Pick {
        const char* button;
        std::function<void(TIlIlcekodF*)> work;
        const char* field;
        QString expected;
    };
    const Pick picks[] = {
        // Districts before a province is chosen: nothing to offer, the field is emptied.
        {"districtButton",
         [](TIlIlcekodF* p) {
             // No province is set yet, so the list is empty, and accepting it empties the district
             // field.
             EXPECT_EQ(p->list()->count(), 0);
             p->accept();
         },
         "districtEdit", QString()},
        {"provinceButton",
         [](TIlIlcekodF* p) {
             // Typing narrows the list to the names beginning with the text, here just one, which
             // accept then takes.
             type(p->nameEdit(), QStringLiteral("Ada"));
             EXPECT_EQ(p->list()->count(), 1);
             p->accept();
         },
         "provinceEdit", QStringLiteral("Adana")},
        {"districtButton",
         [](TIlIlcekodF* p) {
             // The districts of Adana, the province chosen by the pick before.
             EXPECT_EQ(p->list()->count(), 15);
             type(p->nameEdit(), QStringLiteral("Ce"));
             p->reject();  // closed otherwise: the current row is taken all the same
         },
         "districtEdit", QStringLiteral("Ceyhan")},
        {"birthPlaceButton",
         [](TIlIlcekodF* p) {
             // The birth place is not limited to provinces: Kozan is a district.
             type(p->nameEdit(), QStringLiteral("Kozan"));
             p->accept();
         },
         "birthPlaceEdit", QStringLiteral("Kozan")},
        {"issuePlaceButton",
         [](TIlIlcekodF* p) {
             // Nothing matches, so there is no current row and the field ends up empty instead of
             // keeping its old text.
             type(p->nameEdit(), QStringLiteral("Zzz"));
             p->accept();
         },
         "issuePlaceEdit", QString()},
    };
    // Old texts in the two fields that end up empty; without them the test could not tell emptied
    // from never touched.
    edit(&w, "districtEdit")->setText(QStringLiteral("eski"));
    edit(&w, "issuePlaceEdit")->setText(QStringLiteral("eski"));
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.button);
        // The picker is worked while the click is still waiting for it to close, so its work is
        // handed over before the click is made.
        onNextDialog(
            [&](QWidget* d) {
                auto* picker = qobject_cast<TIlIlcekodF*>(d);
                ASSERT_NE(picker, nullptr);
                EXPECT_EQ(picker->windowTitle(), QStringLiteral("Seçim"));
                p.work(picker);
                // Closes a picker that the pick's own work left open, as the click returns only
                // after that.
                if (picker->isVisible()) picker->reject();
            },
            [&] { click(&w, p.button); });
        EXPECT_EQ(edit(&w, p.field)->text(), p.expected);
    }
}

}  // namespace
