/*
 * Exercises the personnel window over a small seeded staff: filtering, searching, sorting,
 * deleting, rights, and adding or changing a person through the dialogs. Helpers read the window
 * back as plain lists of cards, status panels and log messages, so a test acts on a widget and
 * compares the outcome. A dialog is handled by a function passed to onNextDialog together with the
 * action that opens it. Messages and questions go through the desktop object, where answers are
 * queued before the click that needs them.
 */
#include "personnel/ui/TPersonelF.h"

#include "WindowFixture.h"

#include "app/core/ActivityLog.h"
#include "app/core/Users.h"
#include "app/ui/widgets/RecordGrid.h"
#include "attendance/ui/CardNumberField.h"
#include "attendance/ui/TPerSecF.h"
#include "personnel/ui/PersonTabs.h"
#include "personnel/ui/PersonnelListModel.h"
#include "personnel/ui/TFilitreF.h"
#include "personnel/ui/TPerEkDuzF.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

class TPersonelFTest : public PersonnelWindowTest {
protected:
    // Card numbers of one to three digits tell number order (5, 12, 99, 100, 150) from text order,
    // which would begin with 100. Cards 12 and 150 have left, both in group 1, and two persons
    // named Ali make a tie when sorting by given name.
    void SetUp() override {
        insertGroup(db(), 1, QStringLiteral("Merkez"), 12000);
        insertGroup(db(), 2, QStringLiteral("Şube"), 12000);
        insertCode(db(), "BOLUM", 1, QStringLiteral("Üretim"));
        const QDate leftOn(2023, 6, 30);
        insertPerson(db(), {"5", "Zeynep", "Ak", 1, QDate(2021, 1, 1), std::nullopt});
        insertPerson(db(), {"12", "Ali", "Yılmaz", 1, QDate(2019, 5, 1), leftOn});
        insertPerson(db(), {"99", "Ayşe", "Demir", 2, QDate(2020, 3, 1), std::nullopt});
        insertPerson(db(), {"100", "Ali", "Can", 2, QDate(2022, 7, 1), std::nullopt});
        insertPerson(db(), {"150", "Mehmet", "Bulut", 1, QDate(2018, 2, 1), leftOn});
    }

    // The model may hold fewer rows than it lists, so the rest are fetched up to the last listed
    // one before rowCount() is used.
    static QStringList cards(TPersonelF& w) {
        QStringList out;
        PersonnelListModel* m = w.listModel();
        m->fetchUpTo(m->listedCount() - 1);
        for (int r = 0; r < m->rowCount(); ++r) out << m->cardAt(r);
        return out;
    }
    static QStringList panels(TPersonelF& w) {
        QStringList out;
        for (int i = 0; i < 4; ++i) out << w.statusText(i);
        return out;
    }
    // The second argument names the line edit to look up in the window.
    static QString shown(TPersonelF& w, const char* value) { return child<QLineEdit>(&w, value)->text(); }
    static void pressEnter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }

    // Applies a filter through the filter window.
    void filterBy(TPersonelF& w, const std::function<void(TFilitreF*)>& fill) {
        // The first function fills the dialog that the second one opens. OK is clicked here, after
        // fill returns, so callers only set the fields and must not close the window themselves.
        onNextDialog(
            [&](QWidget* d) {
                auto* f = qobject_cast<TFilitreF*>(d);
                // Inside a lambda a failed assert leaves only the lambda: the failure is recorded,
                // but the test itself goes on.
                ASSERT_NE(f, nullptr);
                fill(f);
                f->okButton()->click();
            },
            [&] { w.filterAction()->trigger(); });
    }
    // The right is the PERBILGI value; with 0 the changes in the rights test are refused.
    void addUser(const QString& name, int right) {
        db().execute(QStringLiteral("insert into KULLANICI (KAD, PERBILGI) values (?, ?)"), {name, right});
    }
    // Reads the log of the session's current user, so a test that switches users sees the new
    // user's entries.
    QStringList logTexts() {
        QStringList out;
        for (const auto& e : ActivityLog::read(session().home(), session().user())) out << e.message;
        return out;
    }
};

TEST_F(TPersonelFTest, TheFirstThreeCountsIgnoreTheFilterAndTheFourthFollowsIt) {
    TPersonelF w(session());
    w.show();
    EXPECT_EQ(panels(w), (QStringList{"  Aktif Çalışan Personel : 3", "  İşten Ayrılan Personel : 2",
                                      "  Toplam Personel : 5", "  Listelenen Personel : 5"}));
    filterBy(w, [](TFilitreF* f) {
        f->groupBox()->setCurrentIndex(f->groupBox()->findText(QStringLiteral("Merkez")));
        // Here the clearing keys of the lookups do not clear.
        QTest::keyClick(f->groupBox(), Qt::Key_Delete);
        QTest::keyClick(f->groupBox(), Qt::Key_Backspace);
        EXPECT_EQ(f->groupBox()->currentText(), QStringLiteral("Merkez"));
        f->activeChoice()->setChecked(true);
    });
    // Merkez has cards 5, 12 and 150, and the last two have left, which leaves 5. The first three
    // panels still count the whole staff.
    EXPECT_EQ(cards(w), QStringList{"5"});
    EXPECT_EQ(panels(w), (QStringList{"  Aktif Çalışan Personel : 3", "  İşten Ayrılan Personel : 2",
                                      "  Toplam Personel : 5", "  Listelenen Personel : 1"}));

    // "İp&tal" leaves the condition in force; it also survives hiding and showing.
    onNextDialog([](QWidget* d) { qobject_cast<TFilitreF*>(d)->cancelButton()->click(); },
                 [&] { w.filterAction()->trigger(); });
    w.hide();
    w.show();
    EXPECT_EQ(cards(w), QStringList{"5"});

    // The window starts empty; "Temi&zle" then "T&amam" removes all filtering.
    filterBy(w, [](TFilitreF* f) {
        EXPECT_EQ(f->groupBox()->currentIndex(), -1);
        EXPECT_TRUE(f->allChoice()->isChecked());
        f->stateBox()->setCurrentIndex(0);
        f->firstCardField()->setText(QStringLiteral("00100"));
        // Clearing only empties the fields; the list changes when filterBy clicks OK afterwards.
        f->clearButton()->click();
        EXPECT_TRUE(f->firstCardField()->text().isEmpty());
    });
    EXPECT_EQ(cards(w).size(), 5);

    filterBy(w, [](TFilitreF* f) { f->firstCardField()->setText(QStringLiteral("00100")); });
    // The bound is compared as a number and is inclusive: "00100" lets in 100 itself and 150, but
    // not 99.
    EXPECT_EQ(cards(w), (QStringList{"100", "150"}));
    EXPECT_EQ(w.statusText(3), QStringLiteral("  Listelenen Personel : 2"));

    // The end bound picked with the person chooser (rows in card order: 5, 12, 99, ...).
    filterBy(w, [](TFilitreF* f) {
        onNextDialog(
            [](QWidget* d) {
                auto* chooser = qobject_cast<TPerSecF*>(d);
                ASSERT_NE(chooser, nullptr);
                // Rows count from 0, so row 2 is card 99.
                chooser->grid->setCurrentRow(2);
                chooser->chooseButton->click();
            },
            [&] { f->lastCardField()->pickButton->click(); });
        EXPECT_EQ(f->lastCardField()->text(), QStringLiteral("99"));
    });
    // The upper bound is inclusive too. The earlier lower bound of 100 is gone, otherwise nothing
    // could lie between 100 and 99.
    EXPECT_EQ(cards(w), (QStringList{"5", "12", "99"}));
}

TEST_F(TPersonelFTest, ASearchAppliesToOneLoadOnly) {
    TPersonelF w(session());
    w.show();
    QLineEdit* search = w.searchEdit();
    search->setText(QStringLiteral("Ali"));
    pressEnter(search);  // nothing chosen searches the given name
    EXPECT_EQ(cards(w), (QStringList{"12", "100"}));
    EXPECT_EQ(w.statusText(3), QStringLiteral("  Listelenen Personel : 2"));

    child<QRadioButton>(&w, "searchSurname")->setChecked(true);
    // Part of a surname is enough: "Bu" finds Bulut.
    search->setText(QStringLiteral("Bu"));
    pressEnter(search);
    EXPECT_EQ(cards(w), QStringList{"150"});
    child<QRadioButton>(&w, "searchCard")->setChecked(true);
    // Leading zeros do not matter, so "0099" finds card 99.
    search->setText(QStringLiteral("0099"));
    pressEnter(search);
    EXPECT_EQ(cards(w), QStringList{"99"});
    EXPECT_EQ(shown(w, "firstNameValue"), QStringLiteral("Ayşe"));

    // The next reload drops the search, and its text with it, and keeps the selected
    // person.
    child<QRadioButton>(&w, "sortFirstName")->setChecked(true);
    // The two Alis stand in card order, 12 before 100; ordering them by surname would put Can
    // before Yılmaz.
    EXPECT_EQ(cards(w), (QStringList{"12", "100", "99", "150", "5"}));
    EXPECT_EQ(w.currentCard(), QStringLiteral("99"));
    EXPECT_EQ(w.statusText(3), QStringLiteral("  Listelenen Personel : 5"));
    EXPECT_EQ(search->text(), QString());

    // Names are searched without regard to case, the Turkish way.
    child<QRadioButton>(&w, "searchFirstName")->setChecked(true);
    search->setText(QStringLiteral("ze"));
    pressEnter(search);
    EXPECT_EQ(cards(w), QStringList{"5"});
    EXPECT_EQ(search->text(), QStringLiteral("ze"));  // kept while it is in force
    w.hide();
    w.show();  // shown again: reloaded without the search
    EXPECT_EQ(cards(w).size(), 5);
    EXPECT_EQ(search->text(), QString());
}

TEST_F(TPersonelFTest, SummaryBoxesShowTheStartOfLongTextsAndWidenWithTheWindow) {
    // Both rows are written before the window is built, so its first load already finds the
    // company name through SIRKET.
    db().execute(QStringLiteral("insert into FIRMA (KOD, AD) values (1, 'Marmara Lojistik Ltd.')"));
    db().execute(QStringLiteral("update KIMLIK set SIRKET = 1 where PKNO = '5'"));
    TPersonelF w(session());
    w.resize(900, 600);
    w.show();
    // Lets the pending layout run; until then the boxes need not have their final widths. The same
    // holds after the resizes below.
    QApplication::processEvents();
    auto* company = child<QLineEdit>(&w, "companyValue");
    EXPECT_EQ(company->text(), QStringLiteral("Marmara Lojistik Ltd."));
    // Too narrow for the whole name: its start is shown, the end elided.
    const QString narrow =
        summaryText(company, company->fontMetrics().horizontalAdvance(QStringLiteral("Marmara Lojis")));
    // The ellipsis also needs room within the width measured for "Marmara Lojis", so only a
    // shorter start is checked, not the exact place of the cut.
    EXPECT_TRUE(narrow.startsWith(QStringLiteral("Marmara"))) << narrow.toStdString();
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
    EXPECT_EQ(summaryText(company, 1000), QStringLiteral("Marmara Lojistik Ltd."));

    const int before = company->width();
    w.resize(1400, 600);
    QApplication::processEvents();
    // The window grew by 500 pixels; more than 100 of them must reach this box.
    EXPECT_GT(company->width(), before + 100);
    // The pictures are for looking at; whether they were saved is not checked.
    w.grab().save(QStringLiteral("/tmp/grid-tpersonelf-wide.png"));
    w.resize(700, 600);
    QApplication::processEvents();
    w.grab().save(QStringLiteral("/tmp/grid-tpersonelf.png"));

    auto* close = child<QPushButton>(&w, "closeButton");
    EXPECT_EQ(close->text(), QStringLiteral("Kapa&t"));
    close->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TPersonelFTest, SortsMovesLeaversAndTheSummary) {
    // The summary shows names looked up by code. SERVIS gets 7 without a matching row, to show
    // that such a code leaves its box empty.
    db().execute(QStringLiteral("insert into DURUM (KOD, AD) values (1, 'Kadrolu')"));
    db().execute(
        QStringLiteral("update KIMLIK set BOLUM = 1, DURUM = 1, SERVIS = 7, MAAS = 2500, SICILNO = 'S9'"
                       " where PKNO = '12'"));
    TPersonelF w(session());
    w.show();
    // Card order comes last because the checks below depend on it: 5 is the first row, 12 the
    // second and 150 the last.
    const std::pair<const char*, QStringList> sorts[] = {
        {"sortSurname", {"5", "150", "100", "99", "12"}},
        {"sortHired", {"150", "12", "99", "5", "100"}},
        {"sortCard", {"5", "12", "99", "100", "150"}},
    };
    for (const auto& [radio, expected] : sorts) {
        child<QRadioButton>(&w, radio)->setChecked(true);
        EXPECT_EQ(cards(w), expected) << radio;
    }
    EXPECT_EQ(w.currentCard(), QStringLiteral("5"));
    w.lastButton()->click();
    EXPECT_EQ(w.currentCard(), QStringLiteral("150"));
    w.firstButton()->click();
    EXPECT_EQ(w.currentCard(), QStringLiteral("5"));

    const QModelIndex leaver = w.listModel()->index(1, 2);
    EXPECT_EQ(w.listModel()->data(leaver, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // Someone still employed gets no colour at all, an invalid value, so the view falls back on
    // its own.
    EXPECT_FALSE(w.listModel()->data(w.listModel()->index(0, 2), Qt::ForegroundRole).isValid());

    // Moving the current row is enough to fill the summary boxes.
    w.list()->setCurrentIndex(leaver);
    EXPECT_EQ(shown(w, "cardValue"), QStringLiteral("12"));
    EXPECT_EQ(shown(w, "groupValue"), QStringLiteral("Merkez"));
    EXPECT_EQ(shown(w, "departmentValue"), QStringLiteral("Üretim"));
    EXPECT_EQ(shown(w, "stateValue"), QStringLiteral("Kadrolu"));
    EXPECT_EQ(shown(w, "serviceValue"), QString());  // a code without a row
    // Turkish number format: a point between thousands and a comma before the decimals.
    EXPECT_EQ(shown(w, "salaryValue"), QStringLiteral("2.500,00"));
    EXPECT_EQ(shown(w, "leftValue"), QStringLiteral("30.06.2023"));
    EXPECT_EQ(shown(w, "registerValue"), QStringLiteral("S9"));
    EXPECT_TRUE(w.personTabs()->isVisible());
}

TEST_F(TPersonelFTest, DeletingAsksFirstAndTheLastPersonLeavesTheButtonsOff) {
    // Gives card 150 rows in other tables, so the test can see that deleting a person removes
    // these as well.
    insertOwnedRows(db(), QStringLiteral("150"));
    TPersonelF w(session());
    w.show();
    // Only card 150 passes this bound, so deleting it empties the list while four persons remain
    // outside the filter.
    filterBy(w, [](TFilitreF* f) { f->firstCardField()->setText(QStringLiteral("00150")); });
    // Asserted because the delete button acts on the current person; with another one selected the
    // checks below would mean nothing.
    ASSERT_EQ(w.currentCard(), QStringLiteral("150"));

    // No answer is queued, and the question then counts as answered No.
    w.deleteButton()->click();  // answered No
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_TRUE(desktop.shown[0].question);
    EXPECT_EQ(desktop.shown[0].title, QStringLiteral("Uyarı"));
    EXPECT_EQ(desktop.shown[0].preferred, Desktop::Default::No);
    // The question names the person it deletes.
    EXPECT_EQ(desktop.shown[0].text,
              QStringLiteral("Kart No : 150 Mehmet Bulut\n"
                             "Seçili olan personelin kimlik bilgileri ile birlikte tüm bilgileri silinecek.\n"
                             "Bu işlemin geri dönüşümü yoktur. Yinede devam etmek istiyormusunuz ?"));
    desktop.clear();
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KIMLIK"), QStringLiteral("150")), 1);

    // One Yes for the one question the next click asks.
    desktop.answers = {true};
    w.deleteButton()->click();
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KIMLIK"), QStringLiteral("150")), 0);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("GIRCIK"), QStringLiteral("150")), 0);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ODEME"), QStringLiteral("150")), 0);
    // A single entry: the refused attempt before it logged nothing.
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Personel Kartı Silme. Kart No : 150 Mehmet Bulut")});
    EXPECT_EQ(w.listModel()->rowCount(), 0);
    // Changing and deleting need a selected person, adding does not.
    EXPECT_FALSE(w.changeButton()->isEnabled());
    EXPECT_FALSE(w.deleteButton()->isEnabled());
    EXPECT_TRUE(w.newButton()->isEnabled());
    EXPECT_EQ(shown(w, "cardValue"), QString());
    // The total counts the whole staff, 5 less 1, although the filtered list is now empty.
    EXPECT_EQ(w.statusText(2), QStringLiteral("  Toplam Personel : 4"));
}

TEST_F(TPersonelFTest, EveryChangeNeedsTheRight) {
    addUser(QStringLiteral("MEMUR"), 0);
    // The user is switched before the window is built, so the window works with the new user from
    // the start.
    session().setUser(QStringLiteral("MEMUR"));
    TPersonelF w(session());
    w.show();
    // A waiting Yes makes the test stricter: if the delete button did ask, the deletion would go
    // through and the row count below would show it.
    desktop.answers = {true};
    for (QPushButton* b : {w.newButton(), w.changeButton(), w.deleteButton()}) {
        b->click();  // no dialog opens, nothing is asked
        // Taking the messages also empties the list, so each button must produce exactly one
        // refusal of its own.
        EXPECT_EQ(takeShown(), QStringList{Users::kRefusalTitle + QStringLiteral(" | ") + Users::kRefusalText})
            << b->objectName().toStdString();
    }
    EXPECT_EQ(rowsOf(db(), QStringLiteral("KIMLIK"), QStringLiteral("5")), 1);
    // Looking needs no right.
    EXPECT_EQ(cards(w).size(), 5);
}

TEST_F(TPersonelFTest, AnAddedOrRenamedPersonIsSelectedAfterTheDialog) {
    TPersonelF w(session());
    w.show();
    onNextDialog(
        [](QWidget* d) {
            auto* dialog = qobject_cast<TPerEkDuzF*>(d);
            ASSERT_NE(dialog, nullptr);
            // The same dialog class serves adding and changing; changing() tells which of the two
            // it was opened for.
            EXPECT_FALSE(dialog->changing());
            child<QLineEdit>(d, "cardEdit")->setText(QStringLiteral("77"));
            child<QLineEdit>(d, "firstNameEdit")->setText(QStringLiteral("Nur"));
            child<QComboBox>(d, "groupBox")->setCurrentIndex(0);
            child<QComboBox>(d, "departmentBox")->setCurrentIndex(0);
            child<QPushButton>(d, "saveButton")->click();
        },
        [&] { w.newButton()->click(); });
    EXPECT_EQ(w.currentCard(), QStringLiteral("77"));
    // The five seeded persons plus the new one.
    EXPECT_EQ(w.statusText(2), QStringLiteral("  Toplam Personel : 6"));

    // Added only now, under the new card number, to see whether the rows follow when that number
    // changes.
    insertOwnedRows(db(), QStringLiteral("77"));
    onNextDialog(
        [](QWidget* d) {
            EXPECT_EQ(child<QLineEdit>(d, "cardEdit")->text(), QStringLiteral("77"));
            child<QLineEdit>(d, "cardEdit")->setText(QStringLiteral("7"));
            child<QPushButton>(d, "saveButton")->click();
        },
        [&] { w.changeButton()->click(); });
    EXPECT_EQ(w.currentCard(), QStringLiteral("7"));
    // The owned rows moved from 77 to 7 with the person; otherwise they would be left under a card
    // that no longer exists.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("GIRCIK"), QStringLiteral("7")), 1);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("UCRETLER"), QStringLiteral("7")), 1);

    // Cancelled: the same person stays selected.
    onNextDialog([](QWidget* d) { child<QPushButton>(d, "cancelButton")->click(); },
                 [&] { w.changeButton()->click(); });
    EXPECT_EQ(w.currentCard(), QStringLiteral("7"));
}

TEST_F(TPersonelFTest, SerialChangeLogsTheSavedPersonAndShowsTheNext) {
    TPersonelF w(session());
    w.show();
    child<QRadioButton>(&w, "sortSurname")->setChecked(true);  // 5 Ak, 150 Bulut, 100 Can, 99 Demir, 12 Yılmaz
    // Starts at the second row, card 150, so the run must go on from the selected person and not
    // from the top of the list.
    w.list()->setCurrentIndex(w.listModel()->index(1, 0));
    QStringList seen;
    onNextDialog(
        [&](QWidget* d) {
            // With this box ticked, saving keeps the dialog open and loads the next person of the
            // list.
            child<QCheckBox>(d, "serialBox")->setChecked(true);
            for (int i = 0; i < 3; ++i) {
                seen << child<QLineEdit>(d, "cardEdit")->text();
                child<QPushButton>(d, "saveButton")->click();
                // Stops the loop if saving closed the dialog, as the next round reads its fields
                // again.
                ASSERT_TRUE(d->isVisible());
            }
            // The third save has brought up card 12, which is then cancelled: it is seen but not
            // saved.
            seen << child<QLineEdit>(d, "cardEdit")->text();
            child<QPushButton>(d, "cancelButton")->click();
        },
        [&] { w.changeButton()->click(); });
    // The order is the list's surname order. In card order nobody would follow 150.
    EXPECT_EQ(seen, (QStringList{"150", "100", "99", "12"}));
    // Three saves give three entries under the person who was saved, not the one shown next, and
    // the cancelled card 12 has none.
    EXPECT_EQ(logTexts(), (QStringList{"Kart Bilgisi Değiştirme. Kart No : 150 Mehmet Bulut",
                                       "Kart Bilgisi Değiştirme. Kart No : 100 Ali Can",
                                       "Kart Bilgisi Değiştirme. Kart No : 99 Ayşe Demir"}));
    EXPECT_EQ(w.currentCard(), QStringLiteral("99"));  // the card last saved
}

}  // namespace
