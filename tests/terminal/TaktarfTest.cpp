// The import window offscreen: what it shows on opening, its messages, the run's
// counters and lists, the outside programs it starts and what it saves on closing.

#include "ImportFixture.h"

#include "terminal/ImportLogs.h"
#include "terminal/TransferImport.h"
#include "terminal/ui/Taktarf.h"

#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/Settings.h"
#include "support/ui/ScriptedDesktop.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace terminal;

namespace {

// Opens the import window on a prepared database, presses its buttons and compares the widgets
// with what is left in the settings, the activity log, the database and the transfer file. A
// scripted desktop stands in for message boxes, file dialogs and outside programs: it records what
// was shown or started and hands out answers queued beforehand. The import runs inside the
// button's click, so results can be checked on the next line. Settings, profiles and the session's
// user are normally set before the window is built, because it reads them on opening.
const QString D = QStringLiteral("05.03.2024");

class TaktarfTest : public ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        // 00001 is the known card of these tests, while 55555 is never registered and so gives a
        // refused line.
        addPerson("00001");
        session.setConnection(t.connect());
        // The name matters twice: the activity log is read back under it, and the button for the
        // profiles is enabled for it.
        session.setUser(QStringLiteral("ADMIN"));
        // The same path as in the default profile, so the window finds the lines a test has
        // written there without being told.
        file = t.path(QStringLiteral("Transfer/hareket.txt"));
    }
    // Returns the texts in the order of the labels, so that all six counters are compared at once
    // and a failure prints the whole set.
    QStringList counters(const Taktarf& w) const {
        QStringList out;
        for (QLabel* l : w.counterLabels) out << l->text();
        return out;
    }

    // File names and answers must be queued before the click that needs them, since the dialog is
    // answered within that click. A question without a queued answer counts as no.
    ScriptedDesktop desktop;
    Session session{t.home()};
    QString file;
};

TEST_F(TaktarfTest, OpensWithTheSettingsAndTheDefaultProfile) {
    // No AKTIF is given, so this second profile is listed but TEST stays the one chosen on
    // opening.
    db().execute(QStringLiteral("insert into SAAT (TIP, TRANSFILE) values ('OTHER', '/x/y.txt')"));
    Settings(t.home()).setText(QStringLiteral("Transfer"), QStringLiteral("LoadedDate"),
                               QStringLiteral("04 Mart 2024 Pazartesi  17:00:00"));
    Taktarf w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Terminalden Gelen Bilgileri Aktar"));
    EXPECT_EQ(w.lastImportEdit->text(), QStringLiteral("04 Mart 2024 Pazartesi  17:00:00"));
    EXPECT_EQ(w.toleranceEdit->text(), QStringLiteral("05"));
    EXPECT_EQ(w.profileBox->count(), 2);
    EXPECT_EQ(w.profileBox->currentText(), QStringLiteral("TEST"));
    EXPECT_EQ(w.fileNameEdit->text(), file);
    EXPECT_EQ(counters(w), QStringList(6, QStringLiteral("0")));
    EXPECT_EQ(w.rejectedLines->rowCount(), 0);

    // Emits the signal of a user's choice by hand, because changing the index from code does not
    // emit activated. The file name must follow the row passed with it.
    w.profileBox->activated(1);
    EXPECT_EQ(w.fileNameEdit->text(), QStringLiteral("/x/y.txt"));
}

// No file has been written, so the click reports the missing one and then asks for another. The
// new name is only put in the field; the import does not go on with it in the same click, as the
// empty activity log shows.
TEST_F(TaktarfTest, AMissingFileIsReportedAndAnotherCanBeChosen) {
    Taktarf w(session);
    const QString other = t.path(QStringLiteral("Transfer/diger.txt"));
    desktop.fileNames.push_back(other);
    w.importButton->click();
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_EQ(desktop.lastTitle(), QStringLiteral("Dosya Hatası"));
    EXPECT_EQ(desktop.lastText(), importText::fileMissing(file));
    EXPECT_EQ(desktop.shown[0].icon, Desktop::Icon::Error);
    EXPECT_EQ(w.fileNameEdit->text(), other);
    EXPECT_TRUE(ActivityLog::read(t.home(), QStringLiteral("ADMIN")).empty()) << "nothing was imported";
}

// The file is checked before the profile. The first click finds no file and takes the queued name,
// and the second gets past that check and stops at the missing profile, which makes two messages
// and no stored pass.
TEST_F(TaktarfTest, WithoutADefaultProfileAProfileMustBeChosen) {
    db().execute(QStringLiteral("update SAAT set AKTIF = null"));
    writeFile({line("00001", D, "08:00")});
    Taktarf w(session);
    EXPECT_EQ(w.profileBox->currentIndex(), -1);
    EXPECT_TRUE(w.fileNameEdit->text().isEmpty());
    desktop.fileNames.push_back(file);
    w.importButton->click();  // no file yet
    w.importButton->click();
    ASSERT_EQ(desktop.shown.size(), 2u);
    EXPECT_EQ(desktop.lastTitle(), QStringLiteral("Saat Tipi Hatası"));
    EXPECT_EQ(desktop.lastText(), QStringLiteral("Aktarma işlemini yapabilmeniz için bir saat tipi seçmelisiniz..."));
    EXPECT_TRUE(pairs("00001").isEmpty());
}

TEST_F(TaktarfTest, ARunFillsTheCountersAndLists) {
    // In order: an entry, a repeat two minutes later, an unknown card, a day that does not exist
    // and the exit. That is 2 accepted and 3 refused, 5 lines in all, which is also the maximum of
    // the progress bar.
    writeFile({line("00001", D, "08:00"), line("00001", D, "08:02"), line("55555", D, "09:00"),
               line("00001", "31.02.2024", "10:00"), line("00001", D, "17:00")});
    Taktarf w(session);
    w.importButton->click();
    EXPECT_TRUE(desktop.shown.empty()) << desktop.lastText().toStdString();
    EXPECT_EQ(counters(w), QStringList({"2", "1", "1", "1", "0", "0"}));
    ASSERT_EQ(w.rejectedLines->rowCount(), 3);
    // The columns are the line as read, the reason and the offending value, and the rows keep the
    // order of the file.
    EXPECT_EQ(w.rejectedLines->text(0, 0), line("00001", D, "08:02"));
    EXPECT_EQ(w.rejectedLines->text(0, 1), QStringLiteral("Kart Tekrarı"));
    EXPECT_EQ(w.rejectedLines->text(0, 2), QStringLiteral("08:02"));
    EXPECT_EQ(w.rejectedLines->text(1, 1), QStringLiteral("Tanımsız Kart"));
    EXPECT_EQ(w.rejectedLines->text(2, 1), QStringLiteral("Geçersiz Tarih"));
    EXPECT_EQ(w.acceptedLines->rowCount(), 2);
    EXPECT_EQ(w.progressBar->value(), w.progressBar->maximum());
    EXPECT_EQ(w.progressBar->maximum(), 5);
    EXPECT_TRUE(w.importButton->isEnabled());
    EXPECT_EQ(w.lastImportEdit->text(), Settings(t.home()).loadedDate());
    // Two empty texts would pass the comparison above, so this makes sure that a date was really
    // written.
    EXPECT_FALSE(w.lastImportEdit->text().isEmpty());
    const auto log = ActivityLog::read(t.home(), QStringLiteral("ADMIN"));
    ASSERT_EQ(log.size(), 1u);
    // The expected text is built by the function that words the log entry, so this checks the
    // counts passed to it and not the wording.
    EXPECT_EQ(log[0].message, importText::activity([] {
                  ImportCounts c;
                  c[Counter::Accepted] = 2;
                  c[Counter::UndefinedCard] = 1;
                  c[Counter::InvalidDateTime] = 1;
                  c[Counter::Repeat] = 1;
                  return c;
              }()));

    // Pressed again, the emptied file clears the lists and counts nothing.
    w.importButton->click();
    EXPECT_EQ(counters(w), QStringList(6, QStringLiteral("0")));
    EXPECT_EQ(w.rejectedLines->rowCount(), 0);
    EXPECT_EQ(w.acceptedLines->rowCount(), 0);
}

// The gap of four minutes lies between the 03 typed here and the 05 shown by default. The second
// pass is stored as the exit only if the typed value reaches the run; with 05 it would be refused
// as a repeat.
TEST_F(TaktarfTest, TheToleranceFieldIsUsed) {
    writeFile({line("00001", D, "08:00"), line("00001", D, "08:04")});
    Taktarf w(session);
    w.toleranceEdit->setText(QStringLiteral("03"));
    w.importButton->click();
    EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:00-05.03 08:04"}));
}

// The trigger makes the first insert of the run fail, and its exception has to exist before the
// trigger can name it. The text of the database must reach the message, the button must stay
// disabled, and the broken run must leave no activity entry.
TEST_F(TaktarfTest, ADatabaseErrorIsShownAndImportStaysDisabled) {
    db().execute(QStringLiteral("create exception IMPORT_REFUSED 'refused'"));
    db().execute(
        QStringLiteral("create trigger GIRCIK_REFUSE for GIRCIK before insert as begin exception IMPORT_REFUSED; end"));
    writeFile({line("00001", D, "08:00")});
    Taktarf w(session);
    w.importButton->click();
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_TRUE(desktop.lastText().contains(QStringLiteral("refused"))) << desktop.lastText().toStdString();
    EXPECT_FALSE(w.importButton->isEnabled());
    EXPECT_TRUE(ActivityLog::read(t.home(), QStringLiteral("ADMIN")).empty());
}

TEST_F(TaktarfTest, StartsTheTerminalProgramAndTheEditor) {
    Taktarf w(session);
    w.readTerminalButton->click();
    w.openTransferButton->click();  // no editor set: nothing starts
    // Set after the window was opened, so the editor has to be looked up at the click. The command
    // is split at its blanks and the file is added as the last argument.
    Settings(t.home()).setText(QStringLiteral("Tools"), QStringLiteral("Editor"), QStringLiteral("mousepad --new"));
    w.openTransferButton->click();
    w.openErrorsButton->click();
    // Four clicks but three programs, as the click without an editor starts nothing and leaves no
    // entry in the list.
    ASSERT_EQ(desktop.started.size(), 3u);
    EXPECT_EQ(desktop.started[0], QStringList({"/opt/terminal/oku"}));
    EXPECT_EQ(desktop.started[1], QStringList({"mousepad", "--new", file}));
    EXPECT_EQ(desktop.started[2],
              QStringList({"mousepad", "--new", monthlyRejectedFile(t.home(), QDate::currentDate())}));
}

TEST_F(TaktarfTest, ProfileSettingsAreForAdminOnly) {
    {
        // The user is set before the window is built and the first window is gone before the user
        // changes, so each window is checked against one user.
        session.setUser(QStringLiteral("ALI"));
        Taktarf w(session);
        EXPECT_FALSE(w.profilesButton->isEnabled());
    }
    session.setUser(QStringLiteral("ADMIN"));
    Taktarf w(session);
    ASSERT_TRUE(w.profilesButton->isEnabled());
    int shown = 0;
    // Replaces the profiles window by a function that changes the default profile while it is
    // "open". The old default is cleared first so that NEW is the only one marked. The import
    // window must then reload its list and the file name once the function returns.
    w.setProfilesWindow([&] {
        ++shown;
        db().execute(QStringLiteral("update SAAT set AKTIF = null"));
        db().execute(QStringLiteral("insert into SAAT (TIP, AKTIF, TRANSFILE) values ('NEW', '*', '/yeni.txt')"));
    });
    w.profilesButton->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.profileBox->currentText(), QStringLiteral("NEW"));
    EXPECT_EQ(w.fileNameEdit->text(), QStringLiteral("/yeni.txt"));
}

TEST_F(TaktarfTest, ClosingSavesTheTolerance) {
    Taktarf w(session);
    w.show();
    w.toleranceEdit->setText(QStringLiteral("12"));
    w.closeButton->click();
    // Read through a new Settings object, so the value must have been stored and not merely kept
    // by the window.
    EXPECT_EQ(Settings(t.home()).tolerance(), QStringLiteral("12"));
}

// Closing with an empty field keeps the 07 stored earlier and shows no message. Writing the empty
// text would lose the tolerance for the next opening.
TEST_F(TaktarfTest, AnEmptyToleranceBoxIsNeverWritten) {
    Settings(t.home()).setText(QStringLiteral("Transfer"), QStringLiteral("Tolerans"), QStringLiteral("07"));
    Taktarf w(session);
    w.show();
    w.toleranceEdit->clear();
    w.closeButton->click();
    EXPECT_EQ(Settings(t.home()).tolerance(), QStringLiteral("07"));
    EXPECT_TRUE(desktop.shown.empty());
}

// The grid's own header carries the captions over their columns; the reason column
// fits the longest reason on one line.
TEST_F(TaktarfTest, TheRejectedGridHasItsOwnHeader) {
    Taktarf w(session);
    w.resize(900, 700);
    w.show();
    const QHeaderView* header = w.rejectedGrid->horizontalHeader();
    EXPECT_FALSE(header->isHidden());
    QStringList captions;
    for (int i = 0; i < w.rejectedLines->columnCount(); ++i)
        captions << w.rejectedLines->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(captions, QStringList({"Hatali Kayit", "Hatanin Sebebi", "Hatali Bilgi"}));
    const QFontMetrics fm = w.rejectedGrid->fontMetrics();
    // The width of the text alone must be smaller than the column, so a reason that just fills it
    // fails. The names hold Turkish letters and are decoded as UTF-8 before they are measured.
    for (const char* reason : {"M. Kartı Süre Aşımı", "Geçersiz Karakter", "Kart Tekrarı (M)"})
        EXPECT_GT(header->sectionSize(1), fm.horizontalAdvance(QString::fromUtf8(reason))) << reason;
    EXPECT_FALSE(w.rejectedGrid->wordWrap());
    // The header's height is taken off first, so at least ten rows of default height must fit at a
    // window size of 900 by 700.
    EXPECT_GE(w.rejectedGrid->height() - header->height(), 10 * w.rejectedGrid->verticalHeader()->defaultSectionSize())
        << "about a dozen rows in sight";
}

// The lists fill while the run goes on, in batches, and the window answers events.
TEST_F(TaktarfTest, TheListsFillDuringTheRun) {
    QStringList lines;
    // 2500 days with an entry and an exit each give 5000 accepted lines, enough for the run to
    // last over several updates of the lists. The unknown card added last is the single refused
    // line, at index 5000.
    for (int i = 0; i < 2500; ++i) {
        const QString day = QDate(2020, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy"));
        lines << line("00001", day, "08:00") << line("00001", day, "17:00");
    }
    lines << line("55555", D, "09:00");
    writeFile(lines);
    Taktarf w(session);
    w.setShowInterval(2);  // a run of this size takes a few tenths of a second
    w.show();
    int batches = 0;
    int shownDuringTheRun = -1;  // lines in the list when the first batch came
    QObject::connect(w.acceptedLines, &QAbstractItemModel::rowsInserted, [&] {
        ++batches;
        // The import button is disabled while a run is on, so it tells a batch shown during the
        // run from one shown after it. Only the first such batch is noted; -1 means that none
        // came.
        if (shownDuringTheRun < 0 && !w.importButton->isEnabled()) shownDuringTheRun = w.acceptedLines->rowCount();
    });
    bool answeredDuringTheRun = false;
    // The click does not return until the run is over, so this timer can fire in time only if the
    // run lets events through. Otherwise the flag stays false.
    QTimer::singleShot(0, &w, [&] { answeredDuringTheRun = !w.importButton->isEnabled(); });
    w.importButton->click();
    EXPECT_TRUE(answeredDuringTheRun) << "events are answered during the run";
    EXPECT_EQ(w.acceptedLines->rowCount(), 5000);
    EXPECT_EQ(w.rejectedLines->rowCount(), 1);
    EXPECT_GT(shownDuringTheRun, 0) << "lines are shown during the run";
    EXPECT_LT(shownDuringTheRun, 5000);
    EXPECT_GE(batches, 2);
    // One signal per line would give 5000, far above this bound, while the bound before it rules
    // out filling the list in one go at the end.
    EXPECT_LT(batches, 1000) << "lines are appended in batches, not one by one";
    EXPECT_EQ(w.acceptedLines->text(4999, 0), lines[4999]);
}

// No line of the file could be used: the window asks before the file is emptied.
TEST_F(TaktarfTest, AFileOfRejectedLinesIsEmptiedOnlyWhenTheUserSaysSo) {
    // An unknown card and a time of four characters are both refused, so nothing is accepted and
    // the file is not emptied without asking.
    writeFile({line("55555", D, "09:00"), line("00001", D, "9:00")});
    QFile f(file);
    Taktarf w(session);
    w.importButton->click();  // no answer: no
    // The question and then the notice that the file was kept. The second click adds the question
    // alone, which is answered with yes, and so the total becomes three.
    ASSERT_EQ(desktop.shown.size(), 2u);
    EXPECT_TRUE(desktop.shown[0].question);
    EXPECT_EQ(desktop.shown[0].text, importText::kNothingAccepted);
    EXPECT_EQ(desktop.lastText(), importText::kNotEmptied);
    EXPECT_GT(f.size(), 0);
    desktop.answers.push_back(true);
    w.importButton->click();
    EXPECT_EQ(desktop.shown.size(), 3u);
    EXPECT_EQ(f.size(), 0);
}

}  // namespace
