/*
 * Drives the windows that add, correct, browse and print entry and exit pairs, and checks the
 * outcome in the GIRCIK table, the activity log and the rendered pages. Each test starts from
 * three persons and one entry without an exit. The browser opens the other windows as modal
 * dialogs that block the caller, so onNextDialog() polls from a timer and works on the dialog
 * while it waits. The work has to close its dialog, or the action that opened it would not return.
 */
#include "tests/support/ui/WindowTest.h"

#include "attendance/ui/PersonSelectionPanel.h"
#include "attendance/ui/Tgcduzeltf.h"
#include "attendance/ui/Tgceklef.h"
#include "attendance/ui/Tgiriscikisf.h"

#include "app/core/ActivityLog.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/RecordGrid.h"
#include "data/Connection.h"
#include "reports/PageRenderer.h"
#include "reports/ui/TRPreviewF.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// Read once at program start, so the inserted rows and the expected values share the same date.
const QDate kToday = QDate::currentDate();

class ManualPairWindowsTest : public WindowTest {
protected:
    // The card number of each person is the text of the PS number, so "12" is Ali. His pair has an
    // entry at 08:00, which is 8 * 60 = 480 minutes, and no exit, so it is still open.
    void SetUp() override {
        for (const auto& [ps, name] : {std::pair{5, "Zeynep"}, {12, "Ali"}, {40, "Çiğdem"}})
            db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD) values (?, ?, ?, 'Ak')"),
                         {ps, QString::number(ps), QString::fromUtf8(name)});
        db().execute(QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, GTUR, TUS1)"
                                    " values (1, '12', ?, 480, '08:00', 'T', '1')"),
                     {kToday});
    }
    QStringList logTexts() {
        QStringList out;
        for (const auto& e : ActivityLog::read(session.home(), session.user())) out << e.message;
        return out;
    }
    // Ordered by SIRA so that the index of a row is stable; the card is compared as text.
    std::vector<db::Row> rows(const char* card) {
        return db().select(QStringLiteral("select * from GIRCIK where PKNO = ? order by SIRA"), {card});
    }
    // Runs work on the next modal window that open() shows.
    static void onNextDialog(const std::function<void(QWidget*)>& work, const std::function<void()>& open) {
        // The timer, the flag and both callbacks are used by reference, which holds because open()
        // returns only after the dialog has closed.
        bool ran = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // A tick before the dialog is visible is skipped, and the flag keeps the work from
            // running on a second dialog.
            if (!modal || ran || !modal->isVisible()) return;
            ran = true;
            // Stopped before the work, which may itself process events and let the timer fire
            // again.
            poll.stop();
            work(modal);
        });
        // Started first, because open() blocks in the dialog and the ticks arrive during that
        // wait.
        poll.start();
        open();
        EXPECT_TRUE(ran) << "no dialog was opened";
    }
};

TEST_F(ManualPairWindowsTest, AddingAnExitForTheChosenPersons) {
    Tgceklef w(session);
    showActive(w);
    EXPECT_EQ(w.entryDate->date(), kToday);
    EXPECT_EQ(w.persons->model()->rowCount(), 3);

    w.addButton->click();  // no time
    EXPECT_EQ(takeShown(), QStringList{QStringLiteral(
                               "Saat Hatası | Giriş çıkış saatleri alanlarının her ikisini birden boş bırakamazsınız.\n"
                               " Lütfen giriş veya çıkış saati alanlarından birisini giriniz..!")});
    EXPECT_EQ(QApplication::focusWidget(), w.entryTime);
    w.exitTime->setText(QStringLiteral("17:00"));
    // The exit is now two days after the entry, which is refused. Only the title is compared, as
    // left(18) is the length of "Tarih Giriş Hatası".
    w.exitDate->setDate(kToday.addDays(2));
    w.addButton->click();
    EXPECT_EQ(takeShown().first().left(18), QStringLiteral("Tarih Giriş Hatası"));
    w.exitDate->setDate(kToday);
    w.addButton->click();
    EXPECT_EQ(takeShown().first().left(11), QStringLiteral("Eksik Bilgi"));
    // The three refused attempts wrote nothing; the one row is the entry from SetUp().
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from GIRCIK"))->at(0).toInt(), 1);

    w.persons->grid->setCurrentRow(0);  // 5
    // Choosing a person does not remove the row from the list, so after 5 is added, row 1 is still
    // 12 and not 40.
    w.persons->addOneButton->click();
    w.persons->grid->setCurrentRow(1);  // 12, with an open entry today
    w.persons->addOneButton->click();
    w.resize(1024, 768);
    w.grab().save(QStringLiteral("/tmp/grid-tgceklef.png"));
    w.addButton->click();
    EXPECT_TRUE(takeShown().isEmpty());
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_FALSE(w.persons->progress->isVisible());
    const auto twelve = rows("12");
    ASSERT_EQ(twelve.size(), 1u);  // the open entry closed
    // 17:00 is 17 * 60 = 1020 minutes. The exit went into the open pair of card 12 instead of a
    // new row.
    EXPECT_EQ(twelve[0].integer("CDAKIKA"), 1020);
    EXPECT_EQ(twelve[0].text("CTUR"), QStringLiteral("E"));
    const auto five = rows("5");
    ASSERT_EQ(five.size(), 1u);
    // Card 5 had no open entry, so it gets a row of its own, numbered after the 1 already in the
    // table.
    EXPECT_EQ(five[0].integer("SIRA"), 2);
    EXPECT_EQ(five[0].text("MKOD"), QStringLiteral("Bilinmiyor"));
    // The total counts persons handled, the closed pair as well as the new one.
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Giriş Çıkış Ekleme. Toplam Kayit : 2")});
    EXPECT_TRUE(rows("40").empty());
}

TEST_F(ManualPairWindowsTest, CorrectingAPairFromTheBrowser) {
    Tgiriscikisf browser(session);
    browser.show();
    ASSERT_EQ(browser.model()->rowCount(), 1);
    onNextDialog(
        [&](QWidget* d) {
            auto* w = qobject_cast<Tgcduzeltf*>(d);
            ASSERT_TRUE(w);
            EXPECT_EQ(w->cardValue->text(), QStringLiteral("12"));
            EXPECT_EQ(w->firstNameValue->text(), QStringLiteral("Ali"));
            EXPECT_EQ(w->entryDate->date(), kToday);
            EXPECT_EQ(w->exitDate->date(), kToday);  // the entry's date for the missing exit
            EXPECT_EQ(w->entryTime->text(), QStringLiteral("08:00"));
            EXPECT_TRUE(w->exitTime->isBlank());
            w->exitTime->setText(QStringLiteral("16:30"));
            w->grab().save(QStringLiteral("/tmp/grid-tgcduzeltf.png"));
            // Saving also closes the dialog, which lets the action in the browser return.
            w->saveButton->click();
        },
        [&] { browser.changeAction->trigger(); });
    const auto twelve = rows("12");
    ASSERT_EQ(twelve.size(), 1u);
    EXPECT_EQ(twelve[0].text("GTUR"), QStringLiteral("T"));  // the entry minute unchanged
    EXPECT_EQ(twelve[0].text("CTUR"), QStringLiteral("E"));
    EXPECT_EQ(twelve[0].text("CSAAT"), QStringLiteral("16:30"));
    // The text ends after the label of the exit date, although an exit has just been saved: the
    // pair had none before the change.
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Giriş Çıkış Değiştirme. Kart No : 12 Giriş Tarihi : ") +
                                      turkish::shortDate(kToday) + QStringLiteral(" Çıkış Tarihi : ")});
    EXPECT_EQ(browser.model()->index(0, 8).data().toString(), QStringLiteral("16:30"));  // refreshed

    // "Yeni Ekle" opens with the selected person chosen.
    onNextDialog(
        [&](QWidget* d) {
            auto* w = qobject_cast<Tgceklef*>(d);
            ASSERT_TRUE(w);
            EXPECT_EQ(w->persons->chosenCards(), QStringList{"12"});
            EXPECT_EQ(w->persons->nameList->item(0)->text(), QStringLiteral("Ali Ak"));
            w->closeButton->click();
        },
        [&] { browser.addAction->trigger(); });
}

TEST_F(ManualPairWindowsTest, TheReportOfEachOrderUsesItsTemplate) {
    const QDir shipped(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report"));
    // The reports load their templates from the home of the session, so the shipped ones are
    // copied there first.
    for (const QString& name : shipped.entryList({QStringLiteral("GirisCikis*.frf")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), session.home().path(QStringLiteral("Report/") + name)));
    db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (1, 'Üretim')"));
    // Gives every person a department, so that the order by department has a name to print.
    db().execute(QStringLiteral("update KIMLIK set BOLUM = 1"));
    // Numbers 10 to 69 keep clear of the existing row 1. Odd passes go to card 5 and even ones to
    // card 40; 470 and 1030 are the minutes of 07:50 and 17:10. With the first entry this makes
    // the 61 records the report must count.
    for (int i = 0; i < 60; ++i)
        db().execute(QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT,"
                                    " GTUR) values (?, ?, ?, 470, '07:50', ?, 1030, '17:10', 'E')"),
                     {10 + i, i % 2 ? QStringLiteral("5") : QStringLiteral("40"), kToday, kToday});
    Tgiriscikisf browser(session);
    browser.show();
    // Listed in the order of the entries in orderBox, as the loop uses one index for both.
    const char* const templates[] = {"GirisCikisTarih.frf", "GirisCikisPKNO.frf", "GirisCikisADSOYAD.frf",
                                     "GirisCikisBOLUM.frf"};
    for (int order = 0; order < 4; ++order) {
        browser.orderBox->setCurrentIndex(order);
        browser.showButton->click();
        onNextDialog(
            [&](QWidget* d) {
                auto* preview = qobject_cast<TRPreviewF*>(d);
                ASSERT_TRUE(preview);
                EXPECT_TRUE(preview->templateFile().endsWith(QLatin1String(templates[order])))
                    << preview->templateFile().toStdString();
                // At least two pages are needed, so that the total on the last page is checked
                // apart from the names on the first.
                ASSERT_GE(preview->pages().pageCount(), 2);
                EXPECT_TRUE(preview->pages().texts(0).contains(QStringLiteral("Çiğdem")));
                EXPECT_TRUE(preview->pages()
                                .texts(preview->pages().pageCount() - 1)
                                .contains(QStringLiteral("Listelenen Kayıt Sayısı : 61")));
                // The template name is part of the file name, so the four passes do not overwrite
                // each other's output.
                report::writePdf(preview->pages(),
                                 QStringLiteral("/tmp/grid-%1.pdf").arg(QLatin1String(templates[order])));
                preview->close();
            },
            [&] { browser.reportAction->trigger(); });
    }
    EXPECT_TRUE(takeShown().isEmpty());
}

}  // namespace
