/*
 * Drives the work group window through its own buttons and boxes, then compares the messages it
 * raised and the rows it left in GRUP with the expected ones. A test opens the window on the
 * fixture's session, fills it with fillNew, clicks save, change or delete, and reads the row back
 * by name. Clock texts are typed through typePlaces, because the cases depend on which places of a
 * box stay empty. Stored times and durations are compared as minutes, with -1 for a time that was
 * left out.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/TCalismaGruplariF.h"

#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"
#include "data/Connection.h"

#include <QPushButton>

namespace {

// Types into a clock or duration box place by place: "1_:3_" leaves the "_" places empty.
void typePlaces(QLineEdit* box, const QString& places) {
    // An index in the text is also a cursor position, since the box shows the colon as a place of
    // its own. In "_8:_5" the 8 goes to position 1 and the 5 to position 4, and both tens places
    // stay empty.
    box->clear();
    for (int i = 0; i < places.size(); ++i) {
        // The colon is part of the box, so it takes up an index but no key is sent for it.
        if (places[i] == QLatin1Char('_') || places[i] == QLatin1Char(':')) continue;
        box->setCursorPosition(i);
        QTest::keyClick(box, places[i].toLatin1());
    }
}

class TCalismaGruplariFTest : public WindowTest {
protected:
    // Leaves the window in entry mode with valid durations, so a test adds only what it is about.
    // The window must be browsing when this is called: during an entry the same button cancels.
    void fillNew(TCalismaGruplariF& w, const QString& name) {
        w.actions->newButton()->click();
        type(w.nameEdit, name);
        typePlaces(w.periodEdit, QStringLiteral("225:00"));
        typePlaces(w.dailyEdit, QStringLiteral("07:30"));
    }
    // Gives nothing when no group has the name, so tests use it both as an existence check and to
    // read columns.
    std::optional<db::Row> group(const QString& name) {
        return db().selectOne(QStringLiteral("select * from GRUP where AD = ?"), {name});
    }
};

TEST_F(TCalismaGruplariFTest, ClockBoxesRefuseTimesThatAreNoTimeOfDay) {
    const QString refused = QStringLiteral(
        "Gçersiz Bilgi | Girmiş olduğunuz saat bilgisi geçersiz. Lütfen \"00:00\" "
        "ile \"23:59\" arasında bir saat giriniz..!");
    TCalismaGruplariF w(session);
    // The focus checks need this: focusWidget() returns a widget only while its window is active.
    showActive(w);
    fillNew(w, QStringLiteral("Vardiya"));
    // 10:70 fails on the minutes alone and 24:00 on the hour alone, one minute past the limit; the
    // other two fail on both.
    for (const char* text : {"25:70", "99:99", "10:70", "24:00"}) {
        typePlaces(w.exitEdits[1], QString::fromLatin1(text));
        // A refused save stays in entry mode, so the next text can be tried without starting a new
        // group.
        w.actions->saveButton()->click();
        EXPECT_EQ(takeShown(), QStringList{refused}) << text;
        EXPECT_EQ(QApplication::focusWidget(), w.exitEdits[1]) << text;
        EXPECT_EQ(w.exitEdits[1]->displayText(), QString::fromLatin1(text));  // kept as typed
        EXPECT_FALSE(group(QStringLiteral("Vardiya"))) << text;
    }
    // The last minute of the day is accepted, even though the entry box of the same row is still
    // empty.
    typePlaces(w.exitEdits[1], QStringLiteral("23:59"));
    w.actions->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    ASSERT_TRUE(group(QStringLiteral("Vardiya")));
    // Changing is checked the same way.
    typePlaces(w.dayTurnEdits[4], QStringLiteral("12:60"));
    w.actions->changeButton()->click();
    EXPECT_EQ(takeShown(), QStringList{refused});
    EXPECT_EQ(QApplication::focusWidget(), w.dayTurnEdits[4]);
    // The refused 12:60 left no trace: the fifth day turn still holds the -1 of the first save.
    EXPECT_EQ(group(QStringLiteral("Vardiya"))->integer("GDSAAT5"), -1);
}

TEST_F(TCalismaGruplariFTest, ClockBoxesAreReadPlaceByPlace) {
    struct Case {
        const char* entry;
        const char* exit;
        // Minutes from midnight of the starting day. An exit earlier than its entry falls on the
        // next day, so 06:00 after 22:00 is 360 + 1440 = 1800. Empty places count as zero once a
        // box has a digit: "_8:_5" is 8 * 60 + 5 = 485. A wholly empty exit beside a filled entry
        // becomes 1439.
        int storedEntry, storedExit;
    } cases[] = {
        {"22:00", "06:00", 1320, 1800},                                 // a night shift
        {"08:00", "17:30", 480, 1050},  {"1_:3_", "__:__", 630, 1439},  // 1, empty, colon, 3, empty; then an empty exit
        {"__:__", "__:__", -1, -1},                                     // a row left wholly empty
        {"_8:_5", "1_:__", 485, 600},
    };
    TCalismaGruplariF w(session);
    fillNew(w, QStringLiteral("Vardiya"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        typePlaces(w.entryEdits[i], QString::fromLatin1(cases[i].entry));
        typePlaces(w.exitEdits[i], QString::fromLatin1(cases[i].exit));
        EXPECT_EQ(w.entryEdits[i]->displayText(), QString::fromLatin1(cases[i].entry));
    }
    typePlaces(w.dayTurnEdits[0], QStringLiteral("05:00"));
    w.actions->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    const auto row = group(QStringLiteral("Vardiya"));
    ASSERT_TRUE(row);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The columns count from 1 and the boxes from 0.
        const QByteArray n = QByteArray::number(int(i) + 1);
        EXPECT_EQ(row->integer(("BASSAAT" + n).constData()), cases[i].storedEntry) << cases[i].entry;
        EXPECT_EQ(row->integer(("BITSAAT" + n).constData()), cases[i].storedExit) << cases[i].exit;
    }
    EXPECT_EQ(row->integer("GDSAAT1"), 300);
    EXPECT_EQ(row->integer("GDSAAT2"), -1);
    // 225:00 is 225 * 60 = 13500 minutes, and 07:30 is 7 * 60 + 30 = 450.
    EXPECT_EQ(row->integer("TSAAT"), 13500);
    EXPECT_EQ(row->integer("GSAAT"), 450);
    EXPECT_EQ(row->integer("KOD"), 1);

    // Shown again: night exits as times of day, durations with every hour place.
    EXPECT_EQ(w.exitEdits[0]->displayText(), QStringLiteral("06:00"));
    // This exit was left empty, but the box now shows the 1439 that was stored for it.
    EXPECT_EQ(w.exitEdits[2]->displayText(), QStringLiteral("23:59"));
    EXPECT_EQ(w.entryEdits[3]->displayText(), QStringLiteral("__:__"));
    EXPECT_EQ(w.periodEdit->displayText(), QStringLiteral("225:00"));
    EXPECT_EQ(w.dailyEdit->displayText(), QStringLiteral("07:30"));
    // Changing without touching the boxes stores the same minutes.
    w.actions->changeButton()->click();
    // The box shows 06:00 for a stored 1800, so the change has to add the day again; writing 360
    // would turn the night shift around.
    const auto again = group(QStringLiteral("Vardiya"));
    for (const char* c : {"BITSAAT1", "BITSAAT2", "BITSAAT3", "BITSAAT4", "BASSAAT3"})
        EXPECT_EQ(again->integer(c), row->integer(c)) << c;
}

// The name is checked for being empty, then for being taken, and the durations come last. The
// messages pile up over four refused saves and are compared as one list, which proves the order.
TEST_F(TCalismaGruplariFTest, SaveChecksComeInOrder) {
    auto owner = std::make_unique<TCalismaGruplariF>(session);
    TCalismaGruplariF* w = owner.get();
    showActive(*w);
    fillNew(*w, QStringLiteral("Büro"));
    w->actions->saveButton()->click();
    fillNew(*w, QString());
    w->actions->saveButton()->click();
    type(w->nameEdit, QStringLiteral("Büro"));
    w->actions->saveButton()->click();
    w->nameEdit->setText(QStringLiteral("Depo"));
    typePlaces(w->dailyEdit, QStringLiteral("00:00"));
    w->actions->saveButton()->click();
    // Only the daily duration is zero here, yet the focus goes to the period box.
    EXPECT_TRUE(w->periodEdit->hasFocus());
    typePlaces(w->dailyEdit, QStringLiteral("08:00"));
    typePlaces(w->periodEdit, QStringLiteral("000:00"));
    w->actions->saveButton()->click();
    const QString times = QStringLiteral(
        "Eksik Alan Bilgisi | \"Dönemlik çalışma saati\" veya \"Günlük çalışma saati\" alanlarını boş bırakamazsınız...");
    EXPECT_EQ(takeShown(),
              (QStringList{QStringLiteral("Eksik Alan Bilgisi | Grup adı alanını boş bırakamazsınız. Lütfen grup adını "
                                          "giriniz..."),
                           QStringLiteral("Alan Adı Çakışması | Girmiş olduğunuz isimle kayıtlı başka bir grup adı "
                                          "tanımlı. Lütfen grup adını değiştirin..."),
                           times, times}));
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from GRUP"))->at(0).toInt(), 1);
    EXPECT_EQ(w->actions->newButton()->text(), QStringLiteral("İptal"));

    // Changing: the empty name has its own title, the own name is kept.
    w->actions->newButton()->click();
    // Cancelling the entry brought back the stored Büro, so the changes below apply to that row.
    w->nameEdit->clear();
    w->actions->changeButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Ekisik Alan Bilgisi | Grup adı alanını boş bırakamazsınız. "
                                                      "Lütfen grup adını giriniz...")});
    w->nameEdit->setText(QStringLiteral("Büro"));
    w->terminalCodeEdit->setText(QStringLiteral("K2"));
    w->actions->changeButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(group(QStringLiteral("Büro"))->text("MKOD"), QStringLiteral("K2"));
}

TEST_F(TCalismaGruplariFTest, ButtonsFollowTheModeAndDeleteTakesPlansAndMembers) {
    TCalismaGruplariF w(session);
    DefinitionActions* a = w.actions;
    // One sign for each button in the order delete all, delete, change, new, save, with + for
    // enabled.
    auto buttons = [&] {
        return states({a->deleteAllButton(), a->deleteButton(), a->changeButton(), a->newButton(), a->saveButton()});
    };
    EXPECT_EQ(buttons(), QStringLiteral("---+-"));
    fillNew(w, QStringLiteral("Üretim"));
    EXPECT_EQ(buttons(), QStringLiteral("---++"));
    // The grid is locked during an entry, so no other row can be picked while a new group is being
    // typed.
    EXPECT_FALSE(w.grid->isEnabled());
    w.actions->saveButton()->click();
    fillNew(w, QStringLiteral("Büro"));
    w.actions->saveButton()->click();
    EXPECT_EQ(buttons(), QStringLiteral("++++-"));
    EXPECT_TRUE(w.grid->isEnabled());

    // Üretim was saved first and has code 1, so these two plan rows and the person all refer to
    // it.
    db().execute(QStringLiteral("insert into PLANA (TARIH, GKOD, AGKOD, MTKOD) values ('01.03.2024', 1, 1, 1)"));
    db().execute(QStringLiteral("insert into PLANG (TARIH, GKOD, TTKOD) values ('01.03.2024', 1, 1)"));
    db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, GRUP) values (7, '7', 'Can', 1)"));
    // Going to row 1 first makes the step to row 0 a real change of row, whichever row was current
    // before.
    w.grid->setCurrentRow(1);
    w.grid->setCurrentRow(0);  // the groups in code order
    ASSERT_EQ(w.nameEdit->text(), QStringLiteral("Üretim"));
    desktop.answers = {true};
    w.actions->deleteButton()->click();
    EXPECT_EQ(
        takeShown(),
        QStringList{QStringLiteral("Uyarı | Seçili olan grup tanımlamasını silmek istediğinizden emin misiniz ? ")});
    EXPECT_FALSE(group(QStringLiteral("Üretim")));
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from PLANA"))->at(0).toInt(), 0);
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from PLANG"))->at(0).toInt(), 0);
    // The person's record survives and only loses its group, while the plan rows are removed
    // outright.
    EXPECT_TRUE(db().selectOne(QStringLiteral("select GRUP from KIMLIK"))->isNull("GRUP"));

    desktop.answers = {true};
    w.actions->deleteAllButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Tüm grup tanımlamalarını silmek istediğinizden emin misiniz ? ")});
    EXPECT_FALSE(group(QStringLiteral("Büro")));
    EXPECT_EQ(buttons(), QStringLiteral("---+-"));
}

}  // namespace
