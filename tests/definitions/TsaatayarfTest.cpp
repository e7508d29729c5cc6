/*
 * Exercises the clock-profile window against the SAAT table, where TIP is the profile's name and
 * AKTIF = '*' marks the default. New profiles go through addNew, and the helpers then read names,
 * marks and row counts straight from the database, so a result does not depend on what the window
 * shows. The editable profile list has two roles: it picks the loaded profile, and its text is the
 * name that a save or a change stores. The loaded profile therefore matters before each change or
 * delete, and the default one is loaded when entering ends.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/Tsaatayarf.h"

#include "app/ui/widgets/DefinitionActions.h"
#include "data/Connection.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class TsaatayarfTest : public WindowTest {
protected:
    // Returns a list and not a single name, so that two marks at once, or none, would make a
    // comparison with one name fail.
    QStringList marked() {
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select TIP from SAAT where AKTIF = '*'")))
            out << r.text("TIP");
        return out;
    }
    int profiles() { return db().selectOne(QStringLiteral("select count(*) from SAAT"))->at(0).toInt(); }
    // Has to be called while the window is not entering: the same button cancels an entry that is
    // open, and the save would then have nothing to store. The minute boxes are filled because a
    // save refuses them when empty; the other numbers come from the values that New puts in.
    void addNew(Tsaatayarf& w, const QString& name, bool isDefault) {
        w.actions->newButton()->click();
        type(w.profileList, name);
        w.minuteStartEdit->setText(QStringLiteral("16"));
        w.minuteCountEdit->setText(QStringLiteral("2"));
        w.defaultBox->setChecked(isDefault);
        w.actions->saveButton()->click();
    }
};

TEST_F(TsaatayarfTest, NewProfileModeAndTheDefaultMark) {
    Tsaatayarf w(session);
    DefinitionActions* a = w.actions;
    // One character for each button in the order listed, plus for enabled and minus for disabled.
    // "---+-" is an empty table, where New is the one thing that can be pressed.
    auto buttons = [&] {
        return states({a->deleteAllButton(), a->deleteButton(), a->changeButton(), a->newButton(), a->saveButton()});
    };
    EXPECT_EQ(buttons(), QStringLiteral("---+-"));
    // These four are set before New is pressed to show which values it keeps and which it resets:
    // the path and the minute start survive, while the third entry key and the default mark are
    // cleared.
    w.programPathEdit->setText(QStringLiteral("/opt/saat/kayit"));
    w.minuteStartEdit->setText(QStringLiteral("14"));
    w.entryKeyEdits[2]->setText(QStringLiteral("9"));
    w.defaultBox->setChecked(true);
    a->newButton()->click();
    EXPECT_EQ(a->newButton()->text(), QStringLiteral("İptal"));
    // While entering, the three row buttons are off, save is on, and New stays on because it now
    // cancels.
    EXPECT_EQ(buttons(), QStringLiteral("---++"));
    QStringList positions;
    for (QLineEdit* e : w.positionEdits) positions << e->text();
    // The preset pairs of a new profile, joined so that one comparison covers the whole array and
    // its order.
    EXPECT_EQ(positions.join(QLatin1Char(' ')), QStringLiteral("1 5 1 4 1 2 1 2 1 1 1 5 1 5"));
    EXPECT_EQ(w.entryKeyEdits[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(w.exitKeyEdits[0]->text(), QStringLiteral("2"));
    EXPECT_TRUE(w.entryKeyEdits[2]->text().isEmpty());
    EXPECT_FALSE(w.defaultBox->isChecked());
    EXPECT_EQ(w.minuteStartEdit->text(), QStringLiteral("14"));  // kept
    EXPECT_EQ(w.programPathEdit->text(), QStringLiteral("/opt/saat/kayit"));
    EXPECT_TRUE(w.profileList->currentText().isEmpty());
    a->newButton()->click();  // "İptal"
    EXPECT_EQ(buttons(), QStringLiteral("---+-"));

    addNew(w, QStringLiteral("PDKS"), true);
    // The second profile saved as default takes the mark from the first, and the third, saved
    // without it, leaves it where it is. That is why one name is expected below.
    addNew(w, QStringLiteral("Kapı"), true);
    addNew(w, QStringLiteral("Yemekhane"), false);
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(marked(), QStringList{QStringLiteral("Kapı")});
    EXPECT_EQ(buttons(), QStringLiteral("++++-"));
    // The list opens on the default profile.
    EXPECT_EQ(w.profileList->currentText(), QStringLiteral("Kapı"));
    EXPECT_TRUE(w.defaultBox->isChecked());
    EXPECT_EQ(w.profileList->count(), 3);

    // Changing another profile into the default moves the mark.
    w.profileList->setCurrentIndex(0);
    // Qt sends activated for a choice made by the user and not for setCurrentIndex, so the signal
    // is sent by hand to get the profile loaded.
    emit w.profileList->activated(0);
    EXPECT_FALSE(w.defaultBox->isChecked());
    w.defaultBox->setChecked(true);
    a->changeButton()->click();
    EXPECT_EQ(marked(), QStringList{QStringLiteral("PDKS")});
}

TEST_F(TsaatayarfTest, SaveConvertsChangeKeepsKeysAndBadNumbersWriteNothing) {
    Tsaatayarf w(session);
    showActive(w);
    addNew(w, QStringLiteral("PDKS"), true);
    auto row = db().selectOne(QStringLiteral("select GIRIS, CIKIS, PKNOBIT, DAKIKABAS from SAAT"));
    EXPECT_EQ(row->text("GIRIS"), QStringLiteral("1"));
    // The 5 was not typed; it comes from the preset values of New.
    EXPECT_EQ(row->integer("PKNOBIT"), 5);
    EXPECT_EQ(row->integer("DAKIKABAS"), 16);

    // A key that is no number stops a save, not a change.
    w.actions->newButton()->click();
    type(w.profileList, QStringLiteral("Kapı"));
    w.minuteStartEdit->setText(QStringLiteral("16"));
    w.minuteCountEdit->setText(QStringLiteral("2"));
    w.entryKeyEdits[0]->setText(QStringLiteral("G"));
    // The refused profile asks for the default mark, so the checks below also prove that a failed
    // save does not take the mark away from "PDKS".
    w.defaultBox->setChecked(true);
    w.actions->saveButton()->click();
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_EQ(desktop.shown[0].icon, Desktop::Icon::Error);
    // The message quotes the text that could not be converted.
    EXPECT_TRUE(desktop.shown[0].text.contains(QStringLiteral("'G'")));
    takeShown();
    EXPECT_EQ(profiles(), 1);
    EXPECT_EQ(marked(), QStringList{QStringLiteral("PDKS")});
    // An empty count field is no number either.
    w.entryKeyEdits[0]->setText(QStringLiteral("1"));
    // The key is valid again, so this empty box is the one fault left. Each step repairs the
    // former fault, which ties each message to a single cause.
    w.positionEdits[3]->clear();
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown().size(), 1);
    // An empty minute box is named, and the focus goes to it.
    w.positionEdits[3]->setText(QStringLiteral("4"));
    w.minuteCountEdit->clear();
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Hata | \"Dakika\" satırının \"Kaç Tane\" kutusuna bir tam sayı "
                                                      "giriniz..!")});
    EXPECT_EQ(QApplication::focusWidget(), w.minuteCountEdit);
    w.minuteCountEdit->setText(QStringLiteral("2"));
    w.minuteStartEdit->clear();
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Hata | \"Dakika\" satırının \"Başlangıç Karekteri\" kutusuna "
                                                      "bir tam sayı giriniz..!")});
    EXPECT_EQ(QApplication::focusWidget(), w.minuteStartEdit);
    w.minuteStartEdit->setText(QStringLiteral("16"));
    EXPECT_EQ(profiles(), 1);
    EXPECT_EQ(marked(), QStringList{QStringLiteral("PDKS")});
    // Cancels the entry, which loads "PDKS" again; the change below needs a loaded profile to work
    // on.
    w.actions->newButton()->click();

    // The same "G" that stopped the save is stored here as text, because a change does not convert
    // the keys to numbers.
    w.entryKeyEdits[0]->setText(QStringLiteral("G"));
    w.exitKeyEdits[3]->setText(QStringLiteral("C"));
    w.actions->changeButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    row = db().selectOne(QStringLiteral("select GIRIS, CIKIS3 from SAAT"));
    EXPECT_EQ(row->text("GIRIS"), QStringLiteral("G"));
    // The exit key at index 3 is stored in CIKIS3, while index 0 uses the column without a digit.
    EXPECT_EQ(row->text("CIKIS3"), QStringLiteral("C"));
}

TEST_F(TsaatayarfTest, ANameTypedOverTheShownProfileRenamesItOrIsRefused) {
    Tsaatayarf w(session);
    showActive(w);
    addNew(w, QStringLiteral("Arka"), false);
    addNew(w, QStringLiteral("Ana Kapı"), true);
    ASSERT_EQ(w.profileList->currentText(), QStringLiteral("Ana Kapı"));
    // Deletes the old text and types the new one key by key, because an editable QComboBox
    // completes typed text from its items. setEditText would pass by that completion and leave it
    // untested.
    auto retype = [&](const QString& name) {
        w.profileList->setFocus();
        w.profileList->lineEdit()->selectAll();
        QTest::keyClick(w.profileList->lineEdit(), Qt::Key_Backspace);
        type(w.profileList->lineEdit(), name);
    };
    auto names = [&] {
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select TIP from SAAT order by TIP"))) out << r.text("TIP");
        return out;
    };
    retype(QStringLiteral("Ana"));  // a prefix of the shown name, not completed back
    w.actions->changeButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma in the list would split the macro's arguments.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Arka")}));
    EXPECT_EQ(w.profileList->currentText(), QStringLiteral("Ana"));
    // Another profile's name: the clash is said, the typed values stay.
    w.minuteStartEdit->setText(QStringLiteral("12"));
    retype(QStringLiteral("Arka"));
    w.actions->changeButton()->click();
    EXPECT_EQ(takeShown().size(), 1);
    EXPECT_EQ(w.profileList->currentText(), QStringLiteral("Arka"));
    EXPECT_EQ(w.minuteStartEdit->text(), QStringLiteral("12"));
    // The record keeps its old name and its old minutes, so a clash of names stops the whole
    // change and not just the renaming.
    EXPECT_EQ(db().selectOne(QStringLiteral("select DAKIKABAS from SAAT where TIP = 'Ana'"))->integer("DAKIKABAS"), 16);
}

TEST_F(TsaatayarfTest, NamesRenamesAndDeletes) {
    Tsaatayarf w(session);
    addNew(w, QStringLiteral("A"), true);
    addNew(w, QStringLiteral("B"), false);
    // Saved twice within one entry, first without a name and then with a taken one. The first
    // refusal leaves the entry open, so New need not be pressed again, and both messages are
    // collected together in order.
    w.actions->newButton()->click();
    w.actions->saveButton()->click();
    type(w.profileList, QStringLiteral("B"));
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(),
              (QStringList{QStringLiteral("Eksik Alan Bilgisi | Saat tipi kısmını boş bırakamazsının. Lütfen bir saat "
                                          "tipi giriniz"),
                           QStringLiteral("Alan Adı Çakışması | Girmiş olduğunuz saat tipi zaten var. Lütfen saat "
                                          "tipini değiştirin...")}));
    // Cancels the entry and brings back the default profile.
    w.actions->newButton()->click();

    // "A" is loaded: keeping its name is allowed, taking "B" is not.
    ASSERT_EQ(w.profileList->currentText(), QStringLiteral("A"));
    // The check for a taken name has to leave out the loaded record, or no profile could be
    // changed without renaming it.
    w.actions->changeButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    w.profileList->setEditText(QStringLiteral("B"));
    w.actions->changeButton()->click();
    EXPECT_EQ(takeShown().size(), 1);
    w.profileList->setEditText(QStringLiteral("Ana"));
    w.actions->changeButton()->click();
    // The mark follows the record through a change of its name.
    EXPECT_EQ(marked(), QStringList{QStringLiteral("Ana")});

    desktop.answers = {true};
    w.actions->deleteButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Seçili olan saat ayarlarını silmek istediğinizden emin misiniz ? ")});
    EXPECT_EQ(profiles(), 1);
    // No default is left: the list text is empty and the fields show zeros.
    EXPECT_TRUE(w.profileList->currentText().isEmpty());
    EXPECT_EQ(w.positionEdits[0]->text(), QStringLiteral("0"));
    desktop.answers = {true};
    // Works without a loaded profile, since a remaining row is enough.
    w.actions->deleteAllButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Tüm saat kayıtlarını silmek istediğinizden emin misiniz ? ")});
    EXPECT_EQ(profiles(), 0);
    EXPECT_FALSE(w.actions->deleteAllButton()->isEnabled());
}

TEST_F(TsaatayarfTest, BrowseButtonsPutTheChosenFileIntoThePath) {
    Tsaatayarf w(session);
    w.transferFileEdit->setText(QStringLiteral("/eski/aktar.txt"));
    // One name for two clicks: the first dialog takes it, and the second finds none and counts as
    // cancelled.
    desktop.fileNames = {QStringLiteral("/srv/saat/kayit.exe")};
    w.programBrowseButton->click();
    EXPECT_EQ(w.programPathEdit->text(), QStringLiteral("/srv/saat/kayit.exe"));
    w.transferBrowseButton->click();  // cancelled
    EXPECT_EQ(w.transferFileEdit->text(), QStringLiteral("/eski/aktar.txt"));
    EXPECT_EQ(profiles(), 0);  // stored only by a save or change
}

}  // namespace
