// "Günlük ve Aylık Puantaj İşlemleri": the controls, a daily and a monthly run from
// the window, a stop with "&Durdur" while the run works, a refusal.

#include "TimesheetData.h"

#include "timesheet/ui/THesapF.h"

#include "timesheet/DailyRun.h"

#include "app/core/ActivityLog.h"
#include "app/ui/ProgressPanel.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "attendance/ui/CardNumberField.h"
#include "data/RunLock.h"
#include "tests/support/ui/WindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace timesheet::test {
namespace {

// A fixed date keeps the expected rows and texts independent of the day the tests run; the memo
// and the log show it as 11.03.2024.
const QDate kMonday(2024, 3, 11);

// Each test starts from these rows and creates its own THesapF afterwards, so the group list of
// the window already has the inserted group to show.
class THesapFTest : public WindowTest {
protected:
    void SetUp() override {
        insertGroup(db(), 1);
        insertOfficeSchedule(db(), 1);
        // The plan covers 4 March to 10 April 2024, so both days of the two-day runs below have a
        // schedule.
        planSchedule(db(), 1, kMonday.addDays(-7), kMonday.addDays(30), 1);
        insertPerson(db(), "00001", 1, {{"MAAS", 12000.0}});
        insertPerson(db(), "00002", 1, {{"MAAS", 12000.0}});
        insertPass(db(), "00001", kMonday, "08:00", kMonday, "17:00");
        // A null exit leaves the exit columns empty, and the day passed beside it is not stored.
        // This open pass is what the daily run reports as "Çıkış Eksik" for 00002.
        insertPass(db(), "00002", kMonday, "08:10", kMonday, nullptr);
    }
    // COUNT(*) gives one row even on an empty table, so the result is dereferenced without a
    // check. Other queries passed here must also be certain to return a row.
    long count(const char* sql) { return long(db().selectOne(QString::fromLatin1(sql))->at(0).toInt64()); }
    // Only the message texts are kept, in the order the log returns them, so a test can compare
    // the whole list at once.
    QStringList logLines() {
        QStringList out;
        for (const auto& e : ActivityLog::read(t.home(), "ADMIN")) out << e.message;
        return out;
    }
};

TEST_F(THesapFTest, TheControlsOfBothPages) {
    THesapF w(session);
    EXPECT_EQ(w.windowTitle(), "Günlük ve Aylık Puantaj İşlemleri");
    EXPECT_EQ(w.pages()->tabText(0), "Günlük Puantaj");
    EXPECT_EQ(w.pages()->tabText(1), "Aylık Puantaj");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(child<DateEdit>(&w, "DateTimePicker1")->date(), today.addDays(-1));
    EXPECT_EQ(child<DateEdit>(&w, "DateTimePicker2")->date(), today);
    EXPECT_EQ(child<DateEdit>(&w, "DateTimePicker3")->date(), QDate(today.year(), today.month(), 1));
    // The end of the period must be the last day of the month, so its day number equals the length
    // of the month, for example 29 in February 2024.
    EXPECT_EQ(child<DateEdit>(&w, "DateTimePicker4")->date().day(), today.daysInMonth());
    for (const char* name : {"egKBas", "egKBit", "eaKBas", "eaKBit"})
        EXPECT_NE(child<QLineEdit>(&w, name), nullptr) << name;
    for (const char* name : {"grup", "bolum", "servis", "durum", "gorev", "firma", "AGrup", "ABolum", "AServis",
                             "ADurum", "AGorev", "Afirma"}) {
        LookupBox* box = child<LookupBox>(&w, name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_FALSE(box->currentCode().has_value()) << name << " starts empty";
    }
    EXPECT_EQ(child<LookupBox>(&w, "grup")->count(), 1) << "the group of the database";
    for (const char* name : {"Gauge1", "Gauge2", "Gauge4"}) EXPECT_NE(child<QProgressBar>(&w, name), nullptr) << name;
    EXPECT_EQ(child<QPushButton>(&w, "dxButton1")->text(), "&Hesapla");
    EXPECT_EQ(child<QPushButton>(&w, "dxButton2")->text(), "&Hesapla");
    EXPECT_FALSE(child<QPushButton>(&w, "dxButton3")->isEnabled()) << "no results window given";
}

TEST_F(THesapFTest, ADailyRunFromTheWindow) {
    THesapF w(session);
    w.dailyFrom->setDate(kMonday);
    w.dailyTo->setDate(kMonday.addDays(1));
    QString captionDuringRun;
    // The timer is queued before the click because click() returns only when the run is over. It
    // can fire only if the run processes events; otherwise the caption stays empty and the check
    // below fails.
    QTimer::singleShot(0, &w, [&] { captionDuringRun = w.dailyStart->text(); });
    w.dailyStart->click();
    EXPECT_EQ(captionDuringRun, "&Durdur") << "the window processed its events during the run";
    EXPECT_EQ(w.dailyStart->text(), "&Hesapla");
    EXPECT_FALSE(w.running());
    // Two persons times two days give four rows: a day without a pass is stored as well.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJ"), 4);
    EXPECT_EQ(child<QProgressBar>(&w, "Gauge1")->value(), 2);
    EXPECT_EQ(child<QProgressBar>(&w, "Gauge2")->value(), 2);
    const QString memo = w.memo->toPlainText();
    EXPECT_TRUE(memo.startsWith("*** Hesaplama İşlemi Başladı ***")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("00002 11.03.2024 Çıkış Eksik"));
    EXPECT_TRUE(memo.contains("*** Hesaplama İşlemi Tamamlandı ***"));
    EXPECT_TRUE(takeShown().isEmpty());

    // After the run the days to look at open for the run's dates.
    EXPECT_FALSE(w.checkListButton->isEnabled()) << "nothing to open yet";
    std::pair<QDate, QDate> opened;
    w.setCheckListWindow([&](const QDate& from, const QDate& to) { opened = {from, to}; });
    // A disabled button ignores click(), so the dates arriving in the callback also prove that
    // setting the callback enabled the button.
    w.checkListButton->click();
    EXPECT_EQ(opened, std::make_pair(kMonday, kMonday.addDays(1)));
}

// The same button starts and stops a run, so the second click arrives inside the first one, which
// is still on the stack. The zero row count shows that results computed before the stop are not
// kept.
TEST_F(THesapFTest, DurdurStopsBetweenPersonsAndNothingIsStored) {
    THesapF w(session);
    w.dailyFrom->setDate(kMonday);
    w.dailyTo->setDate(kMonday.addDays(1));
    // The click arrives while the first person is computed.
    QTimer::singleShot(0, w.dailyStart, &QPushButton::click);
    w.dailyStart->click();
    EXPECT_EQ(w.dailyStart->text(), "&Hesapla");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJ"), 0);
    EXPECT_TRUE(w.memo->toPlainText().contains("*** Hesaplama İşlemi İptal Edildi ***"));
    // The start and the stop write the same text, so the list must hold it twice; a single entry
    // would mean that one of the two was not logged.
    EXPECT_EQ(logLines(), (QStringList{"Günlük Puantaj. 11.03.2024 ile 12.03.2024 tarihleri arası.",
                                       "Günlük Puantaj. 11.03.2024 ile 12.03.2024 tarihleri arası."}))
        << "the start and the stop";
}

TEST_F(THesapFTest, ARefusalIsShownAndTheWindowIsReadyAgain) {
    THesapF w(session);
    w.dailyFrom->setDate(kMonday.addDays(1));
    w.dailyTo->setDate(kMonday);
    w.dailyStart->click();
    // Each shown message is one string with the title and the text joined by " | ". The comparison
    // takes the whole list, so a second message would fail it too.
    EXPECT_EQ(takeShown(),
              QStringList{"Tarih Hatası | Bitiş tarihi başlangıç tarihinden büyük olamaz. Lütfen tarih bilgilerini "
                          "düzeltiniz..!"});
    EXPECT_EQ(w.dailyStart->text(), "&Hesapla");
    EXPECT_TRUE(w.dailyFrom->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJ"), 0);
}

TEST_F(THesapFTest, AnotherWorkstationsRunIsToldInTurkish) {
    // The lock is taken on a second connection, apart from the one of the window. It is declared
    // after that connection and so released first, while the connection is still open.
    auto other = t.connect();
    auto held = db::RunLock::take(*other, DailyRun::kLockName, 0);
    ASSERT_TRUE(held.has_value());
    THesapF w(session);
    w.dailyFrom->setDate(kMonday);
    w.dailyTo->setDate(kMonday);
    w.dailyStart->click();
    EXPECT_EQ(takeShown(), QStringList{messages::kRunTitle + " | " + messages::kDailyBusy});
    EXPECT_EQ(w.dailyStart->text(), "&Hesapla");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJ"), 0);
}

// Goes through both pages of one window: a daily run for 11 March, then a monthly run over a
// period that contains that day.
TEST_F(THesapFTest, AMonthlyRunFromTheWindowWithALookup) {
    THesapF w(session);
    w.dailyFrom->setDate(kMonday);
    w.dailyTo->setDate(kMonday);
    w.dailyStart->click();
    w.pages()->setCurrentIndex(1);
    w.periodStart->setDate(QDate(2024, 3, 1));
    w.periodEnd->setDate(QDate(2024, 3, 31));
    w.monthlyGroup->selectCode(1);
    // Both persons belong to group 1, so the lower card limit makes the difference: 00001 lies
    // below 00002 and drops out. The upper limit stays empty and cuts nothing off, which leaves
    // one wage row and a gauge value of 1.
    w.monthlyCardFrom->setText("00002");
    w.monthlyStart->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM UCRETLER"), 1);
    EXPECT_EQ(db().selectOne("SELECT PKNO FROM UCRETLER")->at(0).toString(), "00002");
    EXPECT_EQ(child<QProgressBar>(&w, "Gauge4")->value(), 1);
    EXPECT_TRUE(takeShown().isEmpty());
}

}  // namespace
}  // namespace timesheet::test
