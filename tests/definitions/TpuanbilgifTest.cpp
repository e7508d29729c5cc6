/*
 * Fills the window's widgets, presses its buttons and reads the PUANBILGI row back, so the path
 * from typed clock text to stored minutes is tested in both directions. The first test saves a
 * night schedule, shows it again from the grid and changes it. The second starts from an accepted
 * schedule and runs into the refusals one after another, repairing each fault before the next
 * press of save. Both rely on the messages being collected after each press, because a message
 * left over would be counted with the next one.
 */
#include "tests/support/ui/WindowTest.h"

#include "definitions/ui/Tpuanbilgif.h"

#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "app/ui/widgets/TextBox.h"
#include "data/Connection.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

class TpuanbilgifTest : public WindowTest {
protected:
    // A night schedule: day-turn 06:00, entry 05:00 (the next morning) and the rest.
    void fillNight(Tpuanbilgif& w, const QString& name) {
        // New has to come first: the texts typed afterwards belong to a fresh entry, which the
        // save button then stores.
        w.actions->newButton()->click();
        type(w.nameEdit, name);
        // Three times around the entry, then three around the exit. The last three lie before the
        // 06:00 turn and so belong to the next morning.
        const char* times[] = {"22:00", "22:10", "21:45", "05:00", "04:50", "05:30"};
        for (size_t i = 0; i < 6; ++i) w.timeEdits[i]->setText(QString::fromLatin1(times[i]));
        w.dayTurnEdit->setText(QStringLiteral("06:00"));
        w.dayEndEdit->setText(QStringLiteral("06:00"));
        // Widget arrays count from 0 and columns from 1, so index 0 ends up in CSEBA1 and index 5
        // in CSEBA6. The bands between them stay empty, which shows that a gap is kept and later
        // bands do not move up.
        w.bandFieldLookups[0]->selectCode(3);
        w.bandStartEdits[0]->setText(QStringLiteral("22:00"));
        w.bandEndEdits[0]->setText(QStringLiteral("06:00"));
        w.bandMaxEdits[0]->setText(QStringLiteral("08:00"));
        w.bandFieldLookups[5]->selectCode(2);
        w.bandStartEdits[5]->setText(QStringLiteral("23:00"));
        // This band crosses midnight: it starts at 1380 and ends at 120 + 1440 = 1560, so the
        // stored end stays greater than the start.
        w.bandEndEdits[5]->setText(QStringLiteral("02:00"));
        w.breakNameEdits[0]->setText(QStringLiteral("Yemek"));
        w.breakStartEdits[0]->setText(QStringLiteral("01:00"));
        w.breakEndEdits[0]->setText(QStringLiteral("01:30"));
        w.breakNameEdits[1]->setText(QStringLiteral("   "));  // a blank name is no break
        w.breakStartEdits[1]->setText(QStringLiteral("03:00"));
        w.requiredEdit->setText(QStringLiteral("07:30"));
        w.latePercentEdit->setText(QStringLiteral("100"));
        w.nextDayBox->setChecked(true);
    }
    // Gives an empty optional when no row has the name, which the tests use to prove that a
    // refused save wrote nothing.
    std::optional<db::Row> schedule(const QString& name) {
        return db().selectOne(QStringLiteral("select * from PUANBILGI where AD = ?"), {name});
    }
};

TEST_F(TpuanbilgifTest, SavingNormalisesOntoTheWorkingDayAndShowsTheClockAgain) {
    Tpuanbilgif w(session);
    showActive(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Günlük Çalışma Saatleri"));
    fillNight(w, QStringLiteral("Gece"));
    w.actions->saveButton()->click();
    ASSERT_TRUE(takeShown().isEmpty());
    const auto r = schedule(QStringLiteral("Gece"));
    ASSERT_TRUE(r);
    struct Case {
        const char* column;
        // Minutes counted from midnight of the working day; a time that falls after midnight gets
        // 1440 added. The exit 05:00 is 300 + 1440 = 1740, and the band end 06:00, equal to the
        // turn itself, becomes 360 + 1440 = 1800. GDSAAT holds the turn unshifted as 360, and
        // lengths such as MAKSURE1 (08:00 = 480) are not moved either.
        int stored;
    } cases[] = {
        {"KOD", 1},       {"IGIRISS", 1320}, {"GGTOL", 1330}, {"EGTOL", 1305},     {"DCIKISS", 1740},
        {"ECTOL", 1730},  {"GCTOL", 1770},   {"CSEBA1", 3},   {"BASLAMAS1", 1320}, {"BITISS1", 1800},
        {"MINSURE1", 0},  {"MAKSURE1", 480}, {"CSEBA6", 2},   {"BASLAMAS6", 1380}, {"BITISS6", 1560},
        {"MBAS1", 1500},  {"MBIT1", 1530},   {"GDSAAT", 360}, {"GUNBIT", 1800},    {"DEVAMSIZLIK", 450},
        {"GECCEZA", 100}, {"ERCEZA", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(r->integer(c.column), c.stored) << c.column;
    // An unused band or break is stored as NULL, not as 0. A band in use differs: its blank
    // minimum is stored as 0 in MINSURE1. MBAS2 is NULL although 03:00 was typed, because its
    // break has a blank name.
    for (const char* column :
         {"CSEBA2", "BASLAMAS2", "BITISS2", "MINSURE2", "MAKSURE2", "MAD2", "MBAS2", "MBIT2", "SSKBA"})
        EXPECT_TRUE((*r)[column].isNull()) << column;
    EXPECT_EQ(r->text("MAD1"), QStringLiteral("Yemek"));
    // The check boxes are stored as the texts "-1" for checked and "0" for unchecked; HESTUR turns
    // to "-1" once pooledBox is checked below.
    EXPECT_EQ(r->text("GUNKAY"), QStringLiteral("-1"));
    EXPECT_EQ(r->text("HESTUR"), QStringLiteral("0"));

    // Shown back on the clock.
    w.grid->setCurrentRow(0);
    // The added day is taken off again for display: 1740 - 1440 = 300, which is 05:00.
    EXPECT_EQ(w.timeEdits[3]->displayText(), QStringLiteral("05:00"));
    EXPECT_EQ(w.bandEndEdits[0]->displayText(), QStringLiteral("06:00"));
    // A NULL start comes back as an empty mask and not as 00:00, which would be a real time.
    EXPECT_EQ(w.bandStartEdits[1]->displayText(), QStringLiteral("__:__"));
    EXPECT_EQ(w.dayEndEdit->displayText(), QStringLiteral("06:00"));
    EXPECT_EQ(w.breakStartEdits[0]->displayText(), QStringLiteral("01:00"));
    EXPECT_EQ(w.bandFieldLookups[5]->currentCode(), 2);
    EXPECT_TRUE(w.nextDayBox->isChecked());

    // Changing keeps the code and stores the same minutes again.
    w.nameEdit->setText(QStringLiteral("Gece Vardiyası"));
    w.pooledBox->setChecked(true);
    w.actions->changeButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    const auto changed = schedule(QStringLiteral("Gece Vardiyası"));
    ASSERT_TRUE(changed);
    // Guards against the day being added twice: 05:00 read from the box must give 1740 again after
    // the round trip through the display, just as on the first save.
    for (const Case& c : cases) EXPECT_EQ(changed->integer(c.column), c.stored) << c.column;
    EXPECT_EQ(changed->text("HESTUR"), QStringLiteral("-1"));
    // One row in all proves that the change updated the record and did not insert a second one
    // under the new name.
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from PUANBILGI"))->at(0).toInt(), 1);
}

TEST_F(TpuanbilgifTest, ChecksInOrderWriteNothing) {
    Tpuanbilgif w(session);
    showActive(w);
    fillNight(w, QStringLiteral("Gece"));
    w.actions->saveButton()->click();
    ASSERT_TRUE(schedule(QStringLiteral("Gece")));

    // Everything but the name is valid here, so the message can come from the name check alone.
    fillNight(w, QString());
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Eksik Alan Adı | Puantaj tablosu adı alanını boş "
                                                      "bırakamazsınız. Lütffen Puantaj tablosu adını giriniz.")});
    EXPECT_EQ(QApplication::focusWidget(), w.nameEdit);
    type(w.nameEdit, QStringLiteral("Gece"));
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Alan Adı Çakışması | Puantaj tablosu adı daha önce "
                                                      "tanımlanmış. Lütffen Puantaj tablosu adını değiştiriniz.")});
    // A free name gets past the clash check, so the emptied time is the next fault to be found.
    w.nameEdit->setText(QStringLiteral("Gündüz"));
    w.timeEdits[4]->clear();
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Eksik Bilgi Girişi | Giriş - çıkış saatlerini boş "
                                                      "bırakamazsınız. Lütfen giriş - çıkış saatlerini giriniz.")});
    // The focus goes to the first of the six times, although the empty one is at index 4.
    EXPECT_EQ(QApplication::focusWidget(), w.timeEdits[0]);
    w.timeEdits[4]->setText(QStringLiteral("16:50"));
    // Both bands set by fillNight must be cleared, since one remaining band is enough to pass this
    // check.
    w.bandFieldLookups[0]->clearChoice();
    w.bandFieldLookups[5]->clearChoice();
    // Leaves the first page on purpose, so that the return to page 0 below is the work of the
    // refusal.
    w.pages->setCurrentIndex(1);
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral("Eksik Bilgi Girişi | Çalışma saati parametrelerinin tümünü "
                                                      "birden boş bırakamazsınız. Lütfen enaz bir tane çalışma "
                                                      "paremetresi tanımlayınız")});
    EXPECT_EQ(w.pages->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w.bandFieldLookups[0]);
    // A break time that is no time of day is refused on its page.
    w.bandFieldLookups[4]->selectCode(1);  // only band 5: a valid schedule
    // The minutes exceed 59. The name of this break is still blank, so the time is checked even
    // for a break that would not be stored.
    w.breakEndEdits[7]->setText(QStringLiteral("12:75"));
    w.actions->saveButton()->click();
    EXPECT_EQ(takeShown().size(), 1);
    EXPECT_EQ(w.pages->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w.breakEndEdits[7]);
    EXPECT_FALSE(schedule(QStringLiteral("Gündüz")));
    w.breakEndEdits[7]->clear();
    w.actions->saveButton()->click();
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_TRUE(schedule(QStringLiteral("Gündüz")));

    // The answer has to be set before the click, because the question is asked and answered while
    // the click is running.
    desktop.answers = {true};
    w.actions->deleteButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Seçili olan kaydı silmek istediğinizden emin misiniz ?")});
    desktop.answers = {true};
    w.actions->deleteAllButton()->click();
    EXPECT_EQ(takeShown(),
              QStringList{QStringLiteral("Uyarı | Tüm tanımlamalarını silmek istediğinizden emin misiniz ?")});
    // Two schedules were saved: the first delete took the selected one, and this one took the
    // other.
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from PUANBILGI"))->at(0).toInt(), 0);
}

}  // namespace
