/*
 * Checks the definitions window tab by tab: a test inserts rows or adds them through a page, works
 * the buttons, then compares the messages shown and the rows left in the database. Four tabs share
 * one page type and run the same parameterised tests, with kCodeTabs supplying the table and the
 * texts. Companies and payroll fields have pages and tests of their own, as do user rights and
 * loading. Replies to questions must be queued in desktop.answers before the click that asks, and
 * takeShown empties the message list, so both have to follow the order of the clicks.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/CodeTablePage.h"
#include "definitions/ui/CompanyPage.h"
#include "definitions/ui/PayrollFieldPage.h"
#include "definitions/ui/TCalismaSistemleriF.h"

#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"
#include "data/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

using Tab = TCalismaSistemleriF::Tab;

// What differs between the four tabs. The table name is also the name of the KIMLIK column that
// holds a person's code, so one field serves both kinds of query.
struct CodeTab {
    Tab tab;
    const char* table;
    const char* label;
    const char* empty;
    const char* clash;
    const char* deleteOne;
    const char* deleteAll;
};

// The texts must match the messages on screen to the letter, without the title, which the tests
// put in front.
const CodeTab kCodeTabs[] = {
    {Tab::Bolumler, "BOLUM", "Bölüm Adı", "Bölüm adı alanını boş bırakamazsınız..!",
     "Bu adla kayıtlı bir bölüm adı var. Lütfen bölüm adını değiştirin...!",
     "Seçili olan bölüm tanımlamasını silmek istediğinizden emin misiniz ?",
     "Tüm bölüm tanımlamalarını silmek istediğinizden emin misiniz ?"},
    {Tab::Servisler, "SERVIS", "Servis Adı", "Servis adı alanını boş bırakamazsınız..!",
     "Bu adla kayıtlı bir servis adı var. Lütfen servis adını değiştirin...!",
     "Seçili olan servis tanımlamasını silmek istediğinizden emin misiniz ?",
     "Tüm servis tanımlamalarını silmek istediğinizden emin misiniz ?"},
    {Tab::Durum, "DURUM", "Durum Adı", "Durum adı alanını boş bırakamazsınız..!",
     "Bu adla kayıtlı bir durum adı var. Lütfen durum adını değiştirin...!",
     "Seçili olan durum tanımlamasını silmek istediğinizden emin misiniz ?",
     "Tüm durum tanımlamalarını silmek istediğinizden emin misiniz ?"},
    {Tab::Gorevler, "GOREV", "Görev Adı", "Görev adı alanını boş bırakamazsınız..!",
     "Bu adla kayıtlı bir görev adı var. Lütfen görev adını değiştirin...!",
     "Seçili olan görev tanımlamasını silmek istediğinizden emin misiniz ?",
     "Tüm görev tanımlamalarını silmek istediğinizden emin misiniz ?"},
};

// GoogleTest finds this by its name and uses it to print the parameter in reports; without it a
// failure would list the raw bytes of the struct.
void PrintTo(const CodeTab& c, std::ostream* os) { *os << c.table; }

// The message texts hold Turkish letters in plain char literals, so they must be read as UTF-8 and
// not as Latin-1.
QString u(const char* s) { return QString::fromUtf8(s); }

// The helpers read and write the tab's table directly, so a result is compared with the database
// and not only with what the page displays.
class CodeTabTest : public WindowTest, public ::testing::WithParamInterface<CodeTab> {
protected:
    // Rows come as "code:name" in code order, for example "2:Boya". The grid sorts by name
    // instead, so positions in this list and in the grid differ.
    QStringList names() {
        QStringList out;
        for (const db::Row& r :
             db().select(QStringLiteral("select KOD, AD from %1 order by KOD").arg(QLatin1String(GetParam().table))))
            out << QStringLiteral("%1:%2").arg(r.integer("KOD")).arg(r.text("AD"));
        return out;
    }
    // Rows have to be inserted before the window is built when the test expects the page to show
    // them at once.
    void insert(int code, const char* name) {
        db().execute(QStringLiteral("insert into %1 (KOD, AD) values (?, ?)").arg(QLatin1String(GetParam().table)),
                     {code, u(name)});
    }
    // The enum value doubles as the index of the tab. The cast gives null if another kind of page
    // sits there, so the Tab values and the order of the tabs have to agree.
    CodeTablePage* page(TCalismaSistemleriF& w) { return qobject_cast<CodeTablePage*>(w.tabs->widget(GetParam().tab)); }
};

TEST_P(CodeTabTest, EntryModeAndSaving) {
    TCalismaSistemleriF w(session, GetParam().tab);
    // The check of the name box's focus below needs an active window.
    showActive(w);
    CodeTablePage* p = page(w);
    ASSERT_EQ(w.tabs->currentWidget(), p);
    EXPECT_EQ(w.tabs->tabText(GetParam().tab), GetParam().tab == Tab::Bolumler    ? u("Bölümler")
                                               : GetParam().tab == Tab::Servisler ? u("Servisler")
                                               : GetParam().tab == Tab::Durum     ? u("Durum")
                                                                                  : u("Görevler"));
    DefinitionActions* a = p->actions;
    // Columns: delete all, delete, change, new, save.
    auto buttons = [&] {
        // A + stands for an enabled button. With an empty table only "new" is enabled, since there
        // is no row to change or delete.
        return states({a->deleteAllButton(), a->deleteButton(), a->changeButton(), a->newButton(), a->saveButton()});
    };
    EXPECT_EQ(buttons(), QStringLiteral("---+-"));
    EXPECT_EQ(a->newButton()->text(), QStringLiteral("&Yeni Ekle"));

    a->newButton()->click();
    EXPECT_EQ(a->newButton()->text(), QStringLiteral("İptal"));
    EXPECT_EQ(buttons(), QStringLiteral("---++"));
    EXPECT_FALSE(p->grid->isEnabled());
    EXPECT_TRUE(p->nameEdit->hasFocus());

    // The first save meets an empty box and the second three spaces. Both give the same message,
    // so blanks alone don't count as a name.
    a->saveButton()->click();  // empty name
    type(p->nameEdit, QStringLiteral("   "));
    a->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList(2, u("Eksik Alan Bilgisi | ") + u(GetParam().empty)));
    // takeShown has emptied the list, so later checks see only the messages that come after this
    // point.
    EXPECT_EQ(desktop.shown.size(), 0u);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(a->newButton()->text(), QStringLiteral("İptal"));

    p->nameEdit->clear();
    type(p->nameEdit, QStringLiteral("Pres \"A\""));
    EXPECT_EQ(p->nameEdit->text(), QStringLiteral("Pres A"));  // the key " is refused
    a->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    // In an empty table the codes start at 1.
    EXPECT_EQ(names(), QStringList{QStringLiteral("1:Pres A")});
    EXPECT_EQ(buttons(), QStringLiteral("++++-"));
    EXPECT_EQ(a->newButton()->text(), QStringLiteral("&Yeni Ekle"));
    EXPECT_TRUE(p->grid->isEnabled());
    EXPECT_EQ(p->grid->model()->rowCount(), 1);

    // A taken name is refused and the entry mode stays.
    a->newButton()->click();
    type(p->nameEdit, QStringLiteral("Pres A"));
    a->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{u("Alan Adı Çakışması | ") + u(GetParam().clash)});
    // One row is left because the clash is found before anything is written.
    EXPECT_EQ(names().size(), 1);
    // "İptal" goes back to browsing and shows the first row.
    a->newButton()->click();
    EXPECT_EQ(buttons(), QStringLiteral("++++-"));
    EXPECT_EQ(p->nameEdit->text(), QStringLiteral("Pres A"));
}

TEST_P(CodeTabTest, DeletingARowInUseNamesItsPersonsAndClearsIt) {
    insert(1, "Montaj");
    insert(2, "Boya");
    const QString column = QLatin1String(GetParam().table);
    // Persons 1 and 2 carry code 1 and person 3 carries code 2, so deleting code 1 touches two
    // persons and leaves one alone.
    for (auto [ps, card, code] : {std::tuple{1, "00001", 1}, {2, "00002", 1}, {3, "00003", 2}})
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, %1) values (?, ?, ?)").arg(column),
                     {ps, QString::fromLatin1(card), code});
    // Persons are read in PS order, and one without a code gives an empty text, so {"", "", "2"}
    // means that only the third still has one.
    auto codesOfPersons = [&] {
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select %1 from KIMLIK order by PS").arg(column)))
            out << r.text(GetParam().table);
        return out;
    };
    TCalismaSistemleriF w(session, GetParam().tab);
    CodeTablePage* p = page(w);
    // The grid is sorted by name, so Boya is in row 0 although its code is higher.
    p->grid->setCurrentRow(1);  // Montaj, code 1, two persons
    ASSERT_EQ(p->nameEdit->text(), QStringLiteral("Montaj"));
    // The sentence about the persons goes in front of the usual question and is joined to it by a
    // line break, under one title.
    const QString question = u("Uyarı | Bu kaydı 2 personel kullanıyor; silinirse bu personelin kayıtlarından da "
                               "kaldırılacak.\n") +
                             u(GetParam().deleteOne);
    // A refusal must leave both tables as they were: the row stays and the persons keep their
    // codes.
    desktop.answers = {false};
    p->actions->deleteButton()->click();
    EXPECT_EQ(takeShown(), QStringList{question});
    EXPECT_EQ(names().size(), 2);
    EXPECT_EQ(codesOfPersons(), (QStringList{"1", "1", "2"}));
    desktop.answers = {true};
    p->actions->deleteButton()->click();
    // The question is built anew for the second click, and it still counts two persons since
    // nothing was deleted.
    EXPECT_EQ(takeShown(), QStringList{question});
    EXPECT_EQ(names(), QStringList{QStringLiteral("2:Boya")});
    // The persons' codes go together with the row; otherwise they would point at a code that no
    // longer exists.
    EXPECT_EQ(codesOfPersons(), (QStringList{"", "", "2"}));
    // The next new row takes the freed code and gathers nobody.
    p->actions->newButton()->click();
    type(p->nameEdit, QStringLiteral("Depo"));
    p->actions->saveButton()->click();
    // Only code 2 was left, so the new row gets 2 + 1 = 3. Code 1 isn't given out again here, and
    // the two persons without a code stay that way.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("2:Boya"), QStringLiteral("3:Depo")}));
    EXPECT_EQ(codesOfPersons(), (QStringList{"", "", "2"}));
    // Deleting every row says how many persons use any of them and clears them all.
    desktop.answers = {true};
    p->actions->deleteAllButton()->click();
    // The count is now 1, since only person 3 still carries a code. It counts persons, not rows:
    // two rows are about to go.
    EXPECT_EQ(takeShown(), QStringList{u("Uyarı | Bu kayıtları 1 personel kullanıyor; silinirlerse bu personelin "
                                         "kayıtlarından da kaldırılacak.\n") +
                                       u(GetParam().deleteAll)});
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(codesOfPersons(), (QStringList{"", "", ""}));
}

// Renaming can move a row in the sorted grid. The selection has to follow the row by its code and
// not by its old position, or the next change would hit a different row.
TEST_P(CodeTabTest, AChangedRowStaysShown) {
    insert(1, "Montaj");
    insert(2, "Boya");
    insert(3, "Kaynak");
    TCalismaSistemleriF w(session, GetParam().tab);
    CodeTablePage* p = page(w);
    // The order is Boya, Kaynak, Montaj, so row 1 is Kaynak.
    p->grid->setCurrentRow(1);                        // Kaynak
    p->nameEdit->setText(QStringLiteral("Ambalaj"));  // now sorts first
    p->actions->changeButton()->click();
    EXPECT_EQ(p->grid->currentRow(), 0);
    EXPECT_EQ(p->grid->model()->index(0, 1).data().toString(), QStringLiteral("Ambalaj"));
    EXPECT_EQ(p->nameEdit->text(), QStringLiteral("Ambalaj"));
    // The order is now Ambalaj, Boya, Montaj, which puts Montaj in row 2.
    p->grid->setCurrentRow(2);  // Montaj
    p->nameEdit->setText(QStringLiteral("Montaj Hattı"));
    p->actions->changeButton()->click();
    EXPECT_EQ(p->nameEdit->text(), QStringLiteral("Montaj Hattı"));
    // Column 0 holds the code and column 1 the name, so this proves that the selected row is still
    // the one with code 1.
    EXPECT_EQ(p->grid->model()->index(p->grid->currentRow(), 0).data().toString(), QStringLiteral("1"));
}

TEST_P(CodeTabTest, GridChangeAndDelete) {
    insert(1, "Montaj");
    insert(2, "Boya");
    // The gap between 2 and 5 is there for the check of the new code further down.
    insert(5, "Kaynak");
    TCalismaSistemleriF w(session, GetParam().tab);
    CodeTablePage* p = page(w);
    // Ordered by name, the first in the box.
    EXPECT_EQ(p->grid->model()->index(0, 1).data().toString(), QStringLiteral("Boya"));
    EXPECT_EQ(p->nameEdit->text(), QStringLiteral("Boya"));
    // Sorted by name the rows are Boya, Kaynak, Montaj, so code 1 is in the last one.
    p->grid->setCurrentRow(2);
    EXPECT_EQ(p->nameEdit->text(), QStringLiteral("Montaj"));

    // Own name is allowed, another's is refused.
    p->actions->changeButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    p->grid->setCurrentRow(2);
    p->nameEdit->setText(QStringLiteral("Boya"));
    p->actions->changeButton()->click();
    EXPECT_EQ(takeShown(), QStringList{u("Alan Adı Çakışması | ") + u(GetParam().clash)});
    // The refused change kept the row selected, so a corrected name can be saved straight away.
    p->nameEdit->setText(QStringLiteral("Montaj Hattı"));
    p->actions->changeButton()->click();
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("1:Montaj Hattı"), QStringLiteral("2:Boya"), QStringLiteral("5:Kaynak")}));

    // The new code follows the highest.
    p->actions->newButton()->click();
    type(p->nameEdit, QStringLiteral("Depo"));
    p->actions->saveButton()->click();
    // The highest code is 5, so the new one is 6; the free codes 3 and 4 are not filled.
    EXPECT_EQ(names().last(), QStringLiteral("6:Depo"));

    // Deleting asks first; No keeps the row.
    p->grid->setCurrentRow(0);  // Boya
    desktop.answers = {false};
    p->actions->deleteButton()->click();
    // The test stops here if there is no message, because the next line reads the first element.
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_TRUE(desktop.shown[0].question);
    // No person uses this row, so the question comes without the sentence that counts persons.
    EXPECT_EQ(takeShown(), QStringList{u("Uyarı | ") + u(GetParam().deleteOne)});
    EXPECT_EQ(names().size(), 4);
    desktop.answers = {true};
    p->actions->deleteButton()->click();
    takeShown();
    EXPECT_EQ(names().size(), 3);
    EXPECT_FALSE(names().contains(QStringLiteral("2:Boya")));

    // One reply for each of the two clicks: the first keeps the three rows and the second removes
    // them.
    desktop.answers = {false, true};
    p->actions->deleteAllButton()->click();
    EXPECT_EQ(names().size(), 3);
    p->actions->deleteAllButton()->click();
    EXPECT_EQ(takeShown(), QStringList(2, u("Uyarı | ") + u(GetParam().deleteAll)));
    EXPECT_TRUE(names().isEmpty());
    EXPECT_FALSE(p->actions->deleteAllButton()->isEnabled());
    EXPECT_TRUE(p->nameEdit->text().isEmpty());
}

// The last argument names each test after its table. Test names must be unique and made of
// letters, digits and underscores, which the table names satisfy and the Turkish labels would not.
INSTANTIATE_TEST_SUITE_P(FourTabs, CodeTabTest, ::testing::ValuesIn(kCodeTabs),
                         [](const auto& info) { return std::string(info.param.table); });

class TCalismaSistemleriFTest : public WindowTest {
protected:
    // A list and not a single name, so a second company that kept the mark by mistake would show
    // up in the comparison.
    QStringList marked() {
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select AD from FIRMA where AKTIF = '*'")))
            out << r.text("AD");
        return out;
    }
};

// At most one company carries the mark, and saving another as the default takes it away from the
// first. The page shows the default company after loading and stays blank when there is none.
TEST_F(TCalismaSistemleriFTest, DefaultCompanyIsTheOnlyOneMarkedAndReported) {
    TCalismaSistemleriF w(session, Tab::Firma);
    CompanyPage* p = w.companies;
    EXPECT_TRUE(p->nameText().isEmpty());
    // The new button is left out of this list; the other four are disabled as long as no company
    // is shown.
    EXPECT_EQ(states({p->actions->deleteAllButton(), p->actions->deleteButton(), p->actions->changeButton(),
                      p->actions->saveButton()}),
              QStringLiteral("----"));
    QSignalSpy changed(&w, &TCalismaSistemleriF::companiesChanged);

    auto add = [&](const QString& name, bool isDefault) {
        p->actions->newButton()->click();
        // During an entry the plain box takes the place of the list. isVisibleTo() asks whether a
        // widget would be visible if the window were, so this works without showing the window.
        EXPECT_TRUE(p->nameEdit->isVisibleTo(&w));
        EXPECT_FALSE(p->nameList->isVisibleTo(&w));
        type(p->nameEdit, name);
        type(p->addressEdit, QStringLiteral("Sanayi Sitesi"));
        p->defaultBox->setChecked(isDefault);
        p->actions->saveButton()->click();
    };
    add(QStringLiteral("Alfa \"Ltd\""), true);  // the company name keeps the key "
    add(QStringLiteral("Beta"), true);
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(marked(), QStringList{QStringLiteral("Beta")});
    // One signal for each saved company.
    EXPECT_EQ(changed.count(), 2);
    // The tab shows the default company after a reload.
    EXPECT_TRUE(p->nameList->isVisibleTo(&w));
    EXPECT_EQ(p->nameText(), QStringLiteral("Beta"));
    EXPECT_EQ(p->nameList->count(), 2);

    // Choosing the other and making it the default moves the mark.
    p->nameList->setCurrentIndex(0);
    // Setting the index in code doesn't emit activated(), which Qt sends only for a choice by the
    // user, so the test emits it to make the page load the company.
    emit p->nameList->activated(0);
    EXPECT_EQ(p->addressEdit->text(), QStringLiteral("Sanayi Sitesi"));
    EXPECT_FALSE(p->defaultBox->isChecked());
    p->defaultBox->setChecked(true);
    p->actions->changeButton()->click();
    EXPECT_EQ(marked(), QStringList{QStringLiteral("Alfa \"Ltd\"")});
    EXPECT_EQ(p->nameText(), QStringLiteral("Alfa \"Ltd\""));

    // Messages of saving.
    p->actions->newButton()->click();
    p->actions->saveButton()->click();
    type(p->nameEdit, QStringLiteral("Beta"));
    p->actions->saveButton()->click();
    EXPECT_EQ(
        takeShown(),
        (QStringList{u("Eksik Alan Adı | Firma adı alanını boş bırakamazsınız..!"),
                     u("Alan Adı Çakışması | Girmiş olduğunuz firma adı kayıtlı. Lütfen firma adını değiştirin..!")}));
    // Leaves the entry and shows the default company again, so the delete below removes Alfa and
    // not the half-typed Beta.
    p->actions->newButton()->click();

    desktop.answers = {true};
    p->actions->deleteButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{u("Uyarı | Seçili olan firma tanımlamasını silmek istediğinizden emin misiniz ?")});
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_TRUE(p->nameText().isEmpty());  // no default company any more
    // Beta is still in the table, but no company is shown, so even deleting all is off until one
    // is chosen.
    EXPECT_FALSE(p->actions->deleteAllButton()->isEnabled());
    // With Alfa gone, index 0 is Beta.
    p->nameList->setCurrentIndex(0);
    emit p->nameList->activated(0);
    EXPECT_EQ(p->nameText(), QStringLiteral("Beta"));
    desktop.answers = {true};
    p->actions->deleteAllButton()->click();
    EXPECT_EQ(takeShown(), QStringList{u("Uyarı | Tüm firma tanımlamalarını silmek istediğinizden emin misiniz ?")});
    EXPECT_FALSE(db().selectOne(QStringLiteral("select * from FIRMA")));
}

TEST_F(TCalismaSistemleriFTest, ANameTypedOverTheShownCompanyRenamesItOrIsRefused) {
    TCalismaSistemleriF w(session, Tab::Firma);
    showActive(w);
    CompanyPage* p = w.companies;
    // Both are saved as the default, so the last one ends up marked and is the one shown.
    for (const char* name : {"Ege", "Marmara Lojistik"}) {
        p->actions->newButton()->click();
        type(p->nameEdit, u(name));
        p->defaultBox->setChecked(true);
        p->actions->saveButton()->click();
    }
    ASSERT_EQ(p->nameText(), QStringLiteral("Marmara Lojistik"));
    // The text is replaced by key presses, since completion in an editable list reacts to typing
    // and would not be exercised by setting the text.
    auto retype = [&](const QString& name) {
        p->nameList->setFocus();
        p->nameList->lineEdit()->selectAll();
        QTest::keyClick(p->nameList->lineEdit(), Qt::Key_Backspace);
        type(p->nameList->lineEdit(), name);
    };
    auto names = [&] {
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select AD from FIRMA order by AD"))) out << r.text("AD");
        return out;
    };
    // A prefix of the shown name is not completed back into it.
    retype(QStringLiteral("Marmara"));
    EXPECT_EQ(p->nameText(), QStringLiteral("Marmara"));
    // The list's text differs from the stored name but no other company has it, so the change
    // renames the shown company and adds no row.
    p->actions->changeButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Ege"), QStringLiteral("Marmara")}));
    EXPECT_EQ(p->nameText(), QStringLiteral("Marmara"));
    // Another company's name: the clash is said and what was typed stays on screen.
    type(p->addressEdit, QStringLiteral("Liman Cad."));
    // Ege is also an entry of the list. Typing it must not switch to that company, or the new
    // address would be lost or written to the wrong row.
    retype(QStringLiteral("Ege"));
    p->actions->changeButton()->click();
    EXPECT_EQ(
        takeShown(),
        QStringList{u("Alan Adı Çakışması | Girmiş olduğunuz firma adı kayıtlı. Lütfen firma adını değiştirin..!")});
    EXPECT_EQ(p->nameText(), QStringLiteral("Ege"));
    EXPECT_EQ(p->addressEdit->text(), QStringLiteral("Liman Cad."));
    EXPECT_TRUE(p->defaultBox->isChecked());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Ege"), QStringLiteral("Marmara")}));
    // The refused change wrote nothing at all, not even the address, which was valid by itself.
    EXPECT_FALSE(db().selectOne(QStringLiteral("select * from FIRMA where ADRES = 'Liman Cad.'")));
}

TEST_F(TCalismaSistemleriFTest, PayrollFieldElevenAddsAndRemovesItsColumns) {
    // Counts the matching columns of both tables in Firebird's system catalogue. Names there are
    // padded with blanks, hence the trim. The count is 6 while field 11 exists and 0 without it.
    auto columns = [&] {
        return db()
            .selectOne(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME in"
                                      " ('PUANTAJ', 'UCRETLER') and trim(RDB$FIELD_NAME) in"
                                      " ('SAAT11', 'DAKIKA11', 'GUN11', 'UCRET11')"))
            ->at(0)
            .toInt();
    };
    TCalismaSistemleriF w(session, Tab::Bordro);
    showActive(w);
    PayrollFieldPage* p = w.payrollFields;
    // Ten fields are there from the start, so the next one gets code 11 and needs the columns
    // ending in 11.
    EXPECT_EQ(p->grid->model()->rowCount(), 10);
    EXPECT_EQ(p->codeLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(p->nameEdit->text(), QStringLiteral("Normal Çalışma"));
    EXPECT_EQ(p->wageBasisList->currentText(), QStringLiteral("Normal Çalışma"));
    // This page has no such button, so the pointer is null and must be left out of the button list
    // below.
    EXPECT_EQ(p->actions->deleteAllButton(), nullptr);
    p->grid->setCurrentRow(1);
    EXPECT_EQ(p->kindList->currentText(), QStringLiteral("Fazla Mesai (M)"));
    EXPECT_EQ(p->wageBasisList->currentText(), QStringLiteral("Fazla Mesai"));
    EXPECT_EQ(p->premiumBox->value(), 50);

    p->actions->newButton()->click();
    EXPECT_EQ(states({p->actions->deleteButton(), p->actions->changeButton(), p->actions->saveButton()}),
              QStringLiteral("--+"));
    EXPECT_TRUE(p->nameEdit->text().isEmpty());
    EXPECT_TRUE(p->nameEdit->hasFocus());
    p->actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{u("Eksik Alan Bilgisi | Bordro alan adını boş bırakamazasınız......")});
    type(p->nameEdit, QStringLiteral("Bayram Mesaisi"));
    // The text has 8 characters, so the last one is dropped and "Bayram " is stored with its
    // trailing blank.
    type(p->shortNameEdit, QStringLiteral("Bayram M"));  // at most 7 characters
    p->kindList->setCurrentIndex(1);
    p->premiumBox->setValue(100);
    // The list counts from 0 and the column from 1: index 1 is stored as CALAN 2.
    p->wageBasisList->setCurrentIndex(1);
    p->actions->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(columns(), 6);
    const auto row = db().selectOne(QStringLiteral("select * from BORDRO where KOD = 11"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("AD"), QStringLiteral("Bayram Mesaisi"));
    EXPECT_EQ(row->text("KAD"), QStringLiteral("Bayram "));
    EXPECT_EQ(row->text("BKOD"), QStringLiteral("M"));
    EXPECT_EQ(row->integer("CARPAN"), 100);
    EXPECT_EQ(row->integer("CALAN"), 2);
    EXPECT_EQ(p->grid->model()->rowCount(), 11);

    p->grid->setCurrentRow(10);
    EXPECT_EQ(p->codeLabel->text(), QStringLiteral("11"));
    // The first click is refused and must leave the six columns in place; the second removes them
    // together with the row.
    desktop.answers = {false, true};
    p->actions->deleteButton()->click();
    EXPECT_EQ(columns(), 6);
    p->actions->deleteButton()->click();
    const QStringList asked = takeShown();
    // Both questions must be there before the first one is read by index.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].startsWith(u("Uyarı | Seçili olan bordro tanımlamasını silmek üzeresiniz.")));
    EXPECT_TRUE(asked[0].contains(u("\" Aylık Puantaj \"")));
    EXPECT_EQ(columns(), 0);
    EXPECT_FALSE(db().selectOne(QStringLiteral("select * from BORDRO where KOD = 11")));
}

TEST_F(TCalismaSistemleriFTest, RefusedColumnsShowTheServerMessageAndKeepTheFields) {
    // The column exists already, so the server refuses to add it again when field 11 is saved.
    db().execute(QStringLiteral("alter table UCRETLER add UCRET11 DOUBLE PRECISION"));
    TCalismaSistemleriF w(session, Tab::Bordro);
    PayrollFieldPage* p = w.payrollFields;
    p->actions->newButton()->click();
    type(p->nameEdit, QStringLiteral("Bayram Mesaisi"));
    p->actions->saveButton()->click();
    // Reads the desktop's list directly, since the icon is checked as well as the text.
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_EQ(desktop.shown[0].icon, Desktop::Icon::Error);
    EXPECT_TRUE(desktop.shown[0].text.contains(QStringLiteral("UCRET11"))) << desktop.shown[0].text.toStdString();
    // The field must not be stored when its columns could not be created, or it would have nowhere
    // to keep its values.
    EXPECT_FALSE(db().selectOne(QStringLiteral("select * from BORDRO where KOD = 11")));
}

TEST_F(TCalismaSistemleriFTest, ChangingAPayrollFieldKeepsItsCode) {
    TCalismaSistemleriF w(session, Tab::Bordro);
    PayrollFieldPage* p = w.payrollFields;
    // Row 2 is the field with code 3, as the query at the end confirms.
    p->grid->setCurrentRow(2);
    p->nameEdit->setText(QStringLiteral("Fazla Mesai"));
    p->actions->changeButton()->click();
    // The name is checked before writing, so after both refusals the row still has its old name
    // and kind.
    p->nameEdit->clear();
    p->actions->changeButton()->click();
    EXPECT_EQ(
        takeShown(),
        (QStringList{u("Alan Adı Çakışması | Girmiş olduğunuz bordro alanı tanımlı. Lütfen alan adını değiştirin"),
                     u("Eksik Alan Bilgisi | Bordro alan adını boş bırakamazasınız..!")}));
    p->nameEdit->setText(QStringLiteral("Gece Mesaisi"));
    // Index 2 of the kinds is stored as the letter B, just as index 1 is stored as M.
    p->kindList->setCurrentIndex(2);
    p->actions->changeButton()->click();
    const auto row = db().selectOne(QStringLiteral("select AD, BKOD from BORDRO where KOD = 3"));
    EXPECT_EQ(row->text("AD"), QStringLiteral("Gece Mesaisi"));
    EXPECT_EQ(row->text("BKOD"), QStringLiteral("B"));
}

TEST_F(TCalismaSistemleriFTest, TabsFollowTheUsersRights) {
    // The rights are read from this row when the window is built, so the user must exist and be
    // set before that.
    db().execute(QStringLiteral("insert into KULLANICI (KAD, CS, BORDRO) values ('AYSE', -1, 0)"));
    session.setUser(QStringLiteral("AYSE"));
    TCalismaSistemleriF w(session, Tab::Servisler);
    EXPECT_EQ(w.tabs->currentIndex(), int(Tab::Servisler));
    // The loop relies on the values from Bolumler to Firma being consecutive, with Bordro outside
    // that range.
    for (int tab = Tab::Bolumler; tab <= Tab::Firma; ++tab) EXPECT_TRUE(w.tabs->isTabEnabled(tab)) << tab;
    EXPECT_FALSE(w.tabs->isTabEnabled(Tab::Bordro));

    TCalismaSistemleriF fromPayroll(session, Tab::Bordro);  // the main window checked BORDRO
    // The same user without the BORDRO right gets the tab when the window is opened on it.
    EXPECT_TRUE(fromPayroll.tabs->isTabEnabled(Tab::Bordro));
}

TEST_F(TCalismaSistemleriFTest, EachTabLoadsWhenShown) {
    TCalismaSistemleriF w(session, Tab::Bolumler);
    // Inserted after the window was built, so the name can appear only if the tab reads its table
    // when it is shown.
    db().execute(QStringLiteral("insert into GOREV (KOD, AD) values (1, 'Usta')"));
    w.tabs->setCurrentIndex(Tab::Gorevler);
    EXPECT_EQ(w.duties->nameEdit->text(), QStringLiteral("Usta"));
    w.showTab(Tab::Bolumler);
    EXPECT_EQ(w.tabs->currentWidget(), w.departments);
}

}  // namespace
