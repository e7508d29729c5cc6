// "Dönem Tanımlamaları" and "Personel Kesinti Türleri" through their windows.

#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TAvTurF.h"
#include "definitions/ui/TDonemF.h"

#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"
#include "data/Connection.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Text that does not fit the pattern gives an invalid QDate, not an error, so a mistyped day shows
// up later as a failed check.
QDate day(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")); }

class TDonemFTest : public WindowTest {
protected:
    // SetUp runs before the test body, so both groups exist when a window is built. Their codes 1
    // and 2 are the numbers periods() prints after the "g".
    void SetUp() override {
        db().execute(QStringLiteral("insert into GRUP (KOD, AD) values (1, 'Üretim')"));
        db().execute(QStringLiteral("insert into GRUP (KOD, AD) values (2, 'Ofis')"));
    }
    // findText() gives -1 for a name that is not in the list, and setCurrentIndex(-1) then leaves
    // the box empty. A misspelt name therefore fails at a later check, not here.
    static void choose(LookupBox* box, const QString& name) { box->setCurrentIndex(box->findText(name)); }
    // A new period typed into the boxes and saved.
    void addPeriod(TDonemF& w, const QString& name, const char* start, const char* end, const QString& group) {
        // The same button opens an entry and, while one is open, cancels it. The helper must
        // therefore start outside entry mode: after a refused save a test has to click the button
        // once more before it calls this again.
        w.actions->newButton()->click();
        type(w.nameEdit, name);
        w.startEdit->setDate(day(start));
        w.endEdit->setDate(day(end));
        choose(w.addFieldBox, QStringLiteral("Normal Çalışma"));
        choose(w.removeFieldBox, QStringLiteral("Fazla Mesai"));
        choose(w.groupBox, group);
        w.actions->saveButton()->click();
    }
    // Gives one line per period, for example "Ocak 2026 01.01.2026-31.01.2026 g1 f1/2 90m 2d":
    // name, first and last day, group code, the added and the removed payroll field, then the
    // minutes and the days. The fixed sort order lets a test compare whole lists.
    QStringList periods() {
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select AD, BASTAR, BITTAR, GRUP, EBALAN, CBALAN, ACESAAT,"
                                                           " SSKACE from DONEM order by BASTAR, AD")))
            out << QStringLiteral("%1 %2-%3 g%4 f%5/%6 %7m %8d")
                       .arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString(),
                            r.at(4).toString(), r.at(5).toString(), r.at(6).toString(), r.at(7).toString());
        return out;
    }
    // One sign per button, in the order save, change, delete, delete all. After a saved period the
    // tests expect "-+++": save is off and the other three are on.
    QString rowButtons(TDonemF& w) {
        return states({w.actions->saveButton(), w.actions->changeButton(), w.actions->deleteButton(),
                       w.actions->deleteAllButton()});
    }
};

// Carries one entry through three refusals, filling in a single missing value after each. The
// message shown at each step proves the order of the checks: name, group, payroll fields. A
// refusal leaves the entry open, so the last save works without a new click on the first button.
TEST_F(TDonemFTest, SavingAPeriodWithItsDayCountAndTheChecksInOrder) {
    TDonemF w(session);
    // The focus checks below need an active window, as QApplication::focusWidget() gives null when
    // the application has none.
    showActive(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dönem Tanımlamaları"));
    EXPECT_EQ(rowButtons(w), QStringLiteral("----"));
    EXPECT_EQ(w.startEdit->date(), QDate::currentDate());
    EXPECT_EQ(w.groupBox->currentIndex(), -1);
    EXPECT_EQ(w.filterFromEdit->date(), QDate::currentDate());

    w.actions->newButton()->click();
    EXPECT_EQ(w.actions->newButton()->text(), QStringLiteral("İptal"));
    EXPECT_EQ(QApplication::focusWidget(), w.nameEdit);
    EXPECT_FALSE(w.grid->isEnabled());
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{"Eksik Bilgi | Dönem adı alanını boş bırakamazsınız. Lütfen dönem adını "
                                       "girin..!"});
    type(w.nameEdit, QStringLiteral("Ocak \"2026\""));
    w.startEdit->setDate(day("01.01.2026"));
    w.endEdit->setDate(day("31.01.2026"));
    // Both end days count: from 1 to 31 January is a difference of 30, plus one makes 31.
    EXPECT_EQ(w.dayCountLabel->text(), QStringLiteral("31"));
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{"Eksik Bilgi | Grup adı bulunamadı. Kaydetme işlem iptal edildi."});
    EXPECT_EQ(QApplication::focusWidget(), w.groupBox);
    choose(w.groupBox, QStringLiteral("Üretim"));
    choose(w.addFieldBox, QStringLiteral("Normal Çalışma"));
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{"Eksik Bilgi | Bordro alanlarından birisi eksik. Kaydetme işlem iptal edildi."});
    choose(w.removeFieldBox, QStringLiteral("Fazla Mesai"));
    w.addTimeEdit->setMinutes(90);
    w.addDaysEdit->setText(QStringLiteral("2"));
    EXPECT_TRUE(periods().isEmpty()) << "a refused check writes nothing";
    w.actions->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(periods(), QStringList{"Ocak 2026 01.01.2026-31.01.2026 g1 f1/2 90m 2d"})
        << "the double-quote key is refused";
    EXPECT_EQ(w.actions->newButton()->text(), QStringLiteral("&Yeni Ekle"));
    EXPECT_EQ(rowButtons(w), QStringLiteral("-+++"));
    EXPECT_TRUE(w.grid->isEnabled());

    // A clash of names, on save and on change, the period's own name not counting.
    addPeriod(w, QStringLiteral("Ocak 2026"), "01.02.2026", "28.02.2026", QStringLiteral("Ofis"));
    // The refused period lies in February and in the other group, so it shares neither days nor
    // group with the stored one. The name alone causes the refusal, which shows that names must
    // differ across groups too.
    EXPECT_EQ(takeShown(), QStringList{"Alan Adı Çakışması | Girmiş olduğunuz dönem adıyla kayıtlı bir tanımlama var. "
                                       "Lütfen dönem adını değiştirin..!"});
    w.actions->newButton()->click();  // İptal
    // Selecting the row loads the stored period into the boxes in place of the cancelled February
    // entry. The change then alters just the day count, from 2d to 3d.
    w.grid->setCurrentRow(0);
    w.addDaysEdit->setText(QStringLiteral("3"));
    w.actions->changeButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(periods(), QStringList{"Ocak 2026 01.01.2026-31.01.2026 g1 f1/2 90m 3d"});
    w.nameEdit->clear();
    w.actions->changeButton()->click();
    // The text is the same as for an empty name on save, but the title differs: "Eksik Alan Adı"
    // here, "Eksik Bilgi" there.
    EXPECT_EQ(takeShown(), QStringList{"Eksik Alan Adı | Dönem adı alanını boş bırakamazsınız. Lütfen dönem adını "
                                       "girin..!"});
}

// Periods include their last day. The first ends on 31 January and the second starts on it, and
// that one shared day is enough for a refusal.
TEST_F(TDonemFTest, OverlappingPeriodsOfOneGroupAreRefused) {
    TDonemF w(session);
    addPeriod(w, QStringLiteral("Ocak"), "01.01.2026", "31.01.2026", QStringLiteral("Üretim"));
    addPeriod(w, QStringLiteral("Ocak Sonu"), "31.01.2026", "27.02.2026", QStringLiteral("Üretim"));
    const QStringList shown = takeShown();
    // Stops the test before shown[0] would read from an empty list. A size of one also shows that
    // the first period was saved without a message.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Dönem Çakışması | Seçtiğiniz grubun \"Ocak\" adlı dönemi")))
        << shown[0].toStdString();
    // Another group may have the same days; a reversed period is refused.
    w.actions->newButton()->click();  // İptal
    addPeriod(w, QStringLiteral("Ofis Ocak"), "01.01.2026", "31.01.2026", QStringLiteral("Ofis"));
    addPeriod(w, QStringLiteral("Ters"), "10.03.2026", "01.03.2026", QStringLiteral("Ofis"));
    EXPECT_EQ(takeShown(), QStringList{"Geçersiz Tarih | Dönemin bitiş tarihi başlangıç tarihinden önce olamaz. "
                                       "Lütfen tarihleri değiştirin..!"});
    // The two left are "Ocak" and "Ofis Ocak"; neither the overlapping nor the reversed period was
    // written.
    EXPECT_EQ(periods().size(), 2);
}

TEST_F(TDonemFTest, FilterDeletedGroupAndDeletes) {
    {
        // The inner block destroys this window before the group is deleted. The later window must
        // then load a period whose group code no longer leads to a name.
        TDonemF w(session);
        addPeriod(w, QStringLiteral("Ocak"), "01.01.2026", "31.01.2026", QStringLiteral("Üretim"));
        addPeriod(w, QStringLiteral("Şubat"), "01.02.2026", "28.02.2026", QStringLiteral("Üretim"));
        addPeriod(w, QStringLiteral("Mart"), "01.03.2026", "31.03.2026", QStringLiteral("Ofis"));
        ASSERT_EQ(periods().size(), 3);
        w.filterFromEdit->setDate(day("01.01.2026"));
        w.filterToEdit->setDate(day("15.03.2026"));
        w.betweenButton->click();
        // March begins inside the filter but ends on the 31st, after 15 March, so it drops out.
        // January begins on the filter's first day and stays, so that limit is inclusive.
        ASSERT_EQ(w.grid->model()->rowCount(), 2) << "only the periods lying wholly inside";
        EXPECT_EQ(w.grid->model()->index(1, 0).data().toString(), QStringLiteral("Şubat"));
        w.allButton->click();
        EXPECT_EQ(w.grid->model()->rowCount(), 3);

        w.grid->setCurrentRow(1);
        // With no answer queued the question counts as No. Had this click deleted a row, the
        // confirmed click below would leave one row instead of two.
        w.actions->deleteButton()->click();  // No
        EXPECT_EQ(takeShown(), QStringList{"Uyarı | Şubat adlı döneme ait tüm bilgileri silmek istediğinizden "
                                           "eminmisiniz ?"});
        desktop.answers.push_back(true);
        w.actions->deleteButton()->click();
        // Empties the list of shown messages, so that the repeated question does not turn up in
        // the next comparison.
        takeShown();
        EXPECT_EQ(w.grid->model()->rowCount(), 2);
    }
    // A period whose group is gone shows an empty group box, and is not saved so.
    db().execute(QStringLiteral("delete from GRUP where KOD = 2"));
    TDonemF w(session);
    // With "Şubat" gone the rows are "Ocak" and "Mart", so row 1 is the period that belonged to
    // the deleted group 2.
    w.grid->setCurrentRow(1);
    EXPECT_EQ(w.nameEdit->text(), QStringLiteral("Mart"));
    EXPECT_EQ(w.groupBox->currentIndex(), -1);
    w.actions->changeButton()->click();
    EXPECT_EQ(takeShown(), QStringList{"Eksik Bilgi | Grup adı bulunamadı. Kaydetme işlem iptal edildi."});
    desktop.answers.push_back(true);
    w.actions->deleteAllButton()->click();
    EXPECT_EQ(takeShown(), QStringList{"Uyarı | Tüm dönem bilgilerini silmek istedğinizden emin misiniz ?"});
    EXPECT_TRUE(periods().isEmpty());
    EXPECT_EQ(rowButtons(w), QStringLiteral("----"));
}

class TAvTurFTest : public WindowTest {
protected:
    // Like addPeriod(), this has to start outside entry mode. A successful save ends the entry, so
    // calls can follow each other directly; after a refusal the test first cancels.
    void addType(TAvTurF& w, const QString& name, bool negative = false) {
        w.actions->newButton()->click();
        type(w.nameEdit, name);
        w.negativeBox->setChecked(negative);
        w.actions->saveButton()->click();
    }
    // Gives lines such as "3 Yemek +", ordered by code. As long as the codes run from 1 without a
    // gap, index n holds code n + 1.
    QStringList types() {
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select KOD, TUR, ISARET from AVTUR order by KOD")))
            out << r.at(0).toString() + QLatin1Char(' ') + r.at(1).toString() + QLatin1Char(' ') + r.at(2).toString();
        return out;
    }
};

TEST_F(TAvTurFTest, SmallestFreeCodeSignAndTheSeventhType) {
    // Codes 1, 2 and 4 leave a gap at 3. The first new type must fill it, and the next two get 5
    // and 6.
    db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (1, 'Avans', '-')"));
    db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (2, 'Prim', '+')"));
    db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (4, 'Ceza', '-')"));
    TAvTurF w(session);
    showActive(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Personel Kesinti Türleri"));
    // The test has selected nothing yet, so the window itself shows the first row when it opens.
    EXPECT_EQ(w.nameEdit->text(), QStringLiteral("Avans"));
    EXPECT_TRUE(w.negativeBox->isChecked());
    w.grid->setCurrentRow(1);
    EXPECT_FALSE(w.negativeBox->isChecked());

    addType(w, QStringLiteral("Yemek"));
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(types().at(2), QStringLiteral("3 Yemek +"));
    EXPECT_EQ(QApplication::focusWidget(), w.nameEdit);
    addType(w, QStringLiteral("Yemek"));
    EXPECT_EQ(takeShown(), QStringList{"Alan Adı Çakışması | Girmiş olduğunuz kesinti türü kayıtlı. Lütfen kesinti "
                                       "türünü değiştiriniz..!"});
    w.actions->newButton()->click();  // İptal
    addType(w, QStringLiteral("Yol"), true);
    addType(w, QStringLiteral("Kira"));
    EXPECT_EQ(types(), QStringList({"1 Avans -", "2 Prim +", "3 Yemek +", "4 Ceza -", "5 Yol -", "6 Kira +"}));
    // Six types are stored by now, so a seventh is refused although its name is new.
    addType(w, QStringLiteral("Yedinci"));
    EXPECT_EQ(takeShown(), QStringList{"Alan Sayısı Aşımı | Maksimum 6 tane Kesinti veya Kazanç türü "
                                       "tanımlayabilirsiniz. Alan sayısını aştınız. Yeni kayıt eklemek için alan "
                                       "silmelisiniz..."});
    EXPECT_EQ(types().size(), 6);
    w.actions->newButton()->click();  // İptal
    // Spaces alone count as an empty name. The table still holds six types, yet the message is
    // about the name and not the limit, so the name is checked first.
    addType(w, QStringLiteral("   "));
    EXPECT_EQ(takeShown(), QStringList{"Eksik Alan Adı | Kesinti türü alanını boş bırakamazsınız. Lütfen kesinti "
                                       "türünü giriniz..!"});
    w.actions->newButton()->click();  // İptal

    // Deleting type 2 frees its code for the next new type.
    w.grid->setCurrentRow(1);
    desktop.answers.push_back(true);
    w.actions->deleteButton()->click();
    EXPECT_EQ(takeShown(), QStringList{"Uyarı | Seçili olan kesinti türünü silmek istediğinizden eminmisiniz ?"});
    addType(w, QStringLiteral("İkramiye"));
    EXPECT_EQ(types().at(1), QStringLiteral("2 İkramiye +"));

    // A change of sign leaves the amounts stored with the type as they are.
    db().execute(QStringLiteral("insert into AVANS (PKNO, TARIH, TURKOD, MIKTAR) values ('00001', ?, 2, 150)"),
                 {QDate(2026, 1, 5)});
    // Row 1 is type 2, the one the amount of 150 is stored under. Ticking the box must turn the
    // type's sign to "-" without turning the amount into -150.
    w.grid->setCurrentRow(1);
    w.negativeBox->setChecked(true);
    w.actions->changeButton()->click();
    EXPECT_EQ(types().at(1), QStringLiteral("2 İkramiye -"));
    EXPECT_EQ(db().selectOne(QStringLiteral("select MIKTAR from AVANS"))->at(0).toDouble(), 150.0);

    desktop.answers.push_back(true);
    w.actions->deleteAllButton()->click();
    EXPECT_EQ(takeShown(), QStringList{"Uyarı | Tüm kesinti türlerini silmek istediğinizden eminmisiniz ?"});
    EXPECT_TRUE(types().isEmpty());
}

}  // namespace
