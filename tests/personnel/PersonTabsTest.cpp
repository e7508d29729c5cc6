/*
 * Drives the personnel window and its tabs as a user would, over a test database, and reads back
 * the models, buttons, message boxes and rows. A test writes its passes, timesheet days or pay
 * rows first, then opens a TPersonelF over the session and takes the PersonTabs from it. The input
 * is a person selected in the list, a period chosen in a bar or a command on a tab. Questions get
 * their answers from a queue in the desktop object, which also keeps what was shown. The dates
 * hang on the current month, so the seeded period holds today on whatever day the tests run.
 */
#include "personnel/ui/PersonTabs.h"

#include "WindowFixture.h"

#include "app/core/ActivityLog.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DateEdit.h"
#include "data/PayrollColumns.h"
#include "payroll/ui/TOdemeF.h"
#include "personnel/ui/PersonnelListModel.h"
#include "personnel/ui/TPersonelF.h"
#include "reports/PageRenderer.h"
#include "reports/ReportEngine.h"
#include "reports/Template.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {

using personfile::Range;

class PersonTabsTest : public PersonnelWindowTest {
protected:
    // Read once for each test, as GoogleTest builds a new fixture object each time. The two
    // members below are derived from it, so the order of declaration matters. On 15 February 2024
    // monthStart is 1 February, and monthEnd is 1 March less a day, 29 February.
    const QDate today = QDate::currentDate();
    const QDate monthStart = QDate(today.year(), today.month(), 1);
    const QDate monthEnd = monthStart.addMonths(1).addDays(-1);

    // The groups, department, periods and persons that the tests share. Both periods belong to
    // group 1, so cards 5 and 7 have periods to choose from and card 6 has none.
    void SetUp() override {
        insertGroup(db(), 1, QStringLiteral("Merkez"), 12000);
        insertGroup(db(), 2, QStringLiteral("Şube"), 12000);
        insertCode(db(), "BOLUM", 1, QStringLiteral("Üretim"));
        // A new database holds the ten usual payroll fields; 2 "Fazla Mesai" is of kind M.
        db().execute(QStringLiteral("insert into DONEM (KOD, AD, BASTAR, BITTAR, GRUP) values (1, 'Bu Ay', ?, ?, 1)"),
                     {monthStart, monthEnd});
        // Ends the day before the current month starts, so the two periods touch without sharing a
        // day and a date falls into one of them at most.
        db().execute(
            QStringLiteral("insert into DONEM (KOD, AD, BASTAR, BITTAR, GRUP) values (2, 'Geçen Ay', ?, ?, 1)"),
            {monthStart.addMonths(-1), monthStart.addDays(-1)});
        insertPerson(db(), {"5", "Zeynep", "Ak", 1});
        insertPerson(db(), {"6", "Ali", "Can", 2});  // a group without periods
        insertPerson(db(), {"7", "Ali", "Demir", 1});
        // Card 5 is the one person with a salary, identity data and an address, and the one the
        // personal reports are prepared for.
        db().execute(
            QStringLiteral("update KIMLIK set MAAS = 25000, SICILNO = 'S-105', UKNO = '12345678901',"
                           " BABAAD = 'Mehmet', ANAAD = 'Fatma', DYER = 'İzmir', DTARIH = ?, IL = 'İzmir',"
                           " ILCE = 'Karşıyaka', CINSIYET = 'K', MEDHAL = 'Evli', KGB = 'A Rh(+)', UYRUK = 'T.C',"
                           " EGTDURUM = 'Lisans', YDIL = 'İngilizce', GSM = '(532)555 12 34',"
                           " ADRES = 'Atatürk Cad. No: 12 Daire: 4 Karşıyaka / İzmir', BHNO = 'TR12 0001 2345',"
                           " SSKNO = '35-1234567', CCKSAY = 2 where PKNO = '5'"),
            {QDate(1990, 5, 17)});
    }
    // Starts at 0 in each test. pass() raises it before use, so the first row gets SIRA 1 and no
    // two passes of a test share a number.
    int sira = 0;
    // Writes one pair of entry and exit. An invalid QDate leaves the time, minute and kind of that
    // half null, which is how a pair with an exit alone is made. The time may then be nullptr,
    // since the conditionals do not touch it.
    void pass(const char* card, QDate in, const char* inTime, QDate out, const char* outTime) {
        // Minutes since midnight from an HH:MM text: "08:30" gives 8 * 60 + 30 = 510. The hour
        // needs both digits, as the minutes are read from the fourth character on.
        const auto minute = [](const char* t) {
            return QString::fromLatin1(t).left(2).toInt() * 60 + QString::fromLatin1(t).mid(3).toInt();
        };
        db().execute(QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, GTUR, CTARIH, CDAKIKA,"
                                    " CSAAT, CTUR) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {++sira, card, in, in.isValid() ? db::Value(minute(inTime)) : db::Value(),
                      in.isValid() ? db::Value(inTime) : db::Value(), in.isValid() ? db::Value("N") : db::Value(), out,
                      out.isValid() ? db::Value(minute(outTime)) : db::Value(),
                      out.isValid() ? db::Value(outTime) : db::Value(), out.isValid() ? db::Value("N") : db::Value()});
    }
    // The displayed text of one column, top to bottom. It covers the rows the model holds at that
    // moment, so comparing the result with a list checks the number of rows as well.
    QStringList column(QAbstractItemModel* m, int c) {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    }
    // Moves the current row of the list, which the tabs then follow. The card must be listed:
    // rowOfCard gives -1 for one that is not, and no person would be chosen.
    static void selectCard(TPersonelF& w, const QString& card) {
        const int row = w.listModel()->rowOfCard(card);
        w.list()->setCurrentIndex(w.listModel()->index(row, 0));
    }
};

// Takes one window through three states: a person whose group has a period holding today, the same
// person with an earlier period, and a person whose group has none. The passes lie on both sides
// of each range, so the rows tell which range was read.
TEST_F(PersonTabsTest, TabsFollowThePersonWithThePeriodDefaults) {
    pass("5", monthStart, "08:00", monthStart, "17:00");
    pass("5", monthStart.addDays(-3), "08:00", monthStart.addDays(-3), "17:00");  // last month
    pass("6", today, "08:30", today, "17:30");
    pass("6", today.addDays(-1), "08:30", today.addDays(-1), "17:30");
    TPersonelF w(session());
    w.show();
    PersonTabs* tabs = w.personTabs();
    // An ASSERT, since the loops below index the five tabs.
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Giriş ve Çıkışları"));
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("Ödemeler"));
    EXPECT_EQ(w.currentCard(), QStringLiteral("5"));
    // Each combo holds the two periods of group 1, with the one containing today preset. The fifth
    // tab has no date fields, as its null from pointer shows below, so its range is not compared.
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(tabs->bar[t].period->currentText(), QStringLiteral("Bu Ay")) << t;
        EXPECT_EQ(tabs->bar[t].period->count(), 2) << t;
        if (t < 4) {
            // The outer parentheses keep the comma inside the braces from being read as one
            // between macro arguments.
            EXPECT_EQ(tabs->bar[t].range(), (Range{monthStart, monthEnd})) << t;
        }
    }
    EXPECT_EQ(tabs->bar[4].from, nullptr);
    EXPECT_EQ(tabs->passModel->rowCount(), 1);
    // With a pass listed the delete command is available at once, without a click in the grid.
    EXPECT_TRUE(tabs->commands[PersonTabs::Passes].remove->isEnabled());

    // A period chosen by name; then the range shown again.
    tabs->choosePeriod(PersonTabs::Passes, QStringLiteral("Geçen Ay"));
    // The name moves the range to the bounds of that period and the grid is read again. The row
    // count is 1 before and after, so the date of the record is what proves the change.
    EXPECT_EQ(tabs->bar[0].range().from, monthStart.addMonths(-1));
    EXPECT_EQ(tabs->passModel->rowCount(), 1);
    EXPECT_EQ(tabs->passModel->recordAt(0)->entryDate, monthStart.addDays(-3));

    // A group without a period holding today: nothing chosen, today ... today.
    selectCard(w, QStringLiteral("6"));
    EXPECT_EQ(tabs->person()->card, QStringLiteral("6"));
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(tabs->bar[t].period->currentIndex(), -1);
        EXPECT_EQ(tabs->bar[t].range(), (Range{today, today}));
    }
    // Both passes of card 6 show 08:30, so the single element is the proof: yesterday's pass lies
    // outside a range of one day.
    EXPECT_EQ(column(tabs->passModel, 1), QStringList{"08:30"});
    // The dialogs other windows own: off until they are given.
    EXPECT_FALSE(tabs->commands[PersonTabs::Passes].add->isEnabled());
    EXPECT_FALSE(tabs->commands[PersonTabs::Passes].change->isEnabled());
    // Leaves need no dialog from another window, so adding one is possible from the start.
    EXPECT_TRUE(tabs->commands[PersonTabs::Leaves].add->isEnabled());
    // The first of the four callbacks serves the passes tab and the others stay empty. It is
    // handed the person shown, so the check on card 6 also proves that the selection reached the
    // tabs.
    bool opened = false;
    tabs->setDialogs(
        {[&](QWidget*, const PersonTabs::Person& p) { opened = p.card == QLatin1String("6"); }, {}, {}, {}});
    EXPECT_TRUE(tabs->commands[PersonTabs::Passes].add->isEnabled());
    // A disabled button ignores click(), so the flag can turn true only because setDialogs has
    // enabled the button.
    tabs->commands[PersonTabs::Passes].add->click();
    EXPECT_TRUE(opened);
}

// The first pair has no entry, so its place in the month's list and its deletion must both rest on
// the exit date. The three pairs lie within the current month, the range the tab opens with.
TEST_F(PersonTabsTest, DeletingPassesAsksLogsAndTakesAnExitOnlyPairByItsExit) {
    pass("5", QDate(), nullptr, monthStart.addDays(1), "17:00");
    pass("5", monthStart.addDays(2), "08:00", monthStart.addDays(2), "17:00");
    pass("5", monthStart.addDays(3), "08:00", monthStart.addDays(3), "17:00");
    TPersonelF w(session());
    w.show();
    PersonTabs* tabs = w.personTabs();
    ASSERT_EQ(tabs->passModel->rowCount(), 3);
    // Row 0 is the pair without an entry. The log text checked further down confirms it, with
    // nothing after "Tarih : ".
    tabs->grid[PersonTabs::Passes]->setCurrentIndex(tabs->passModel->index(0, 0));
    // Answers are used up in order, one for each question: the first removePass is refused and
    // must leave three rows, the second is confirmed and deletes one.
    desktop.answers = {false, true};
    tabs->removePass();  // No
    EXPECT_EQ(rowsOf(db(), "GIRCIK", "5"), 3);
    tabs->removePass();  // Yes
    EXPECT_EQ(rowsOf(db(), "GIRCIK", "5"), 2);
    // One question for each call, and no further box to report success.
    ASSERT_EQ(desktop.shown.size(), 2u);
    EXPECT_EQ(desktop.shown[1].title, QStringLiteral("Uyarı"));
    EXPECT_EQ(desktop.shown[1].text,
              QStringLiteral(
                  "Zeynep Ak İsimli personelin seçili güne ait giriş-çıkışını silmek istediğinizden emin misiniz ?"));
    EXPECT_EQ(tabs->passModel->rowCount(), 2);

    // Empties the record of shown boxes, so the size check below counts from zero.
    desktop.clear();
    desktop.answers = {true};
    // Works on the range shown in the bar, here the whole current month, and quotes both its dates
    // in the question. The two pairs left are on the 3rd and 4th, so neither survives.
    tabs->removeAllPasses();
    const QString from = turkish::shortDate(monthStart), to = turkish::shortDate(monthEnd);
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_EQ(desktop.shown[0].text, QStringLiteral("\"Zeynep Ak\" İsimli personelin \"") + from +
                                         QStringLiteral(" - ") + to +
                                         QStringLiteral("\"\n tarihleri arasındaki giriş-çıkışlarını silmek "
                                                        "istediğinizden emin misiniz ?"));
    EXPECT_EQ(rowsOf(db(), "GIRCIK", "5"), 0);
    // An empty grid leaves nothing to delete, so the command goes off without a new selection.
    EXPECT_FALSE(tabs->commands[PersonTabs::Passes].removeAll->isEnabled());

    // Two entries for three calls: a deletion answered with No is not logged.
    const auto log = ActivityLog::read(t.home(), session().user());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].code, 2);
    EXPECT_EQ(log[0].message, QStringLiteral("Giriş Çıkış Silme. Kart No : 5 Tarih : "));
    EXPECT_EQ(log[1].message, QStringLiteral("Listedeki Giriş Çıkışlar Silindi. Başlangıç Tarihi : ") + from +
                                  QStringLiteral("Bitiş Tarihi : ") + to);
}

// The three days have the same hours in the first field. Day 0 also has a pass, day 1 a day of
// absence and day 2 neither, so each of the two filters below has one day to find and two to leave
// out.
TEST_F(PersonTabsTest, TimesheetColumnsAndTheCameToWorkChoice) {
    for (int d = 0; d < 3; ++d)
        db().execute(QStringLiteral(
                         "insert into PUANTAJ (PKNO, TARIH, SAAT1, SSKD, DEVAMSIZLIKD) values ('5', ?, '08:00', 0, ?)"),
                     {monthStart.addDays(d), d == 1 ? 1 : 0});
    pass("5", monthStart, "08:00", monthStart, "17:00");
    TPersonelF w(session());
    w.show();
    PersonTabs* tabs = w.personTabs();
    QAbstractItemModel* m = tabs->dayModel;
    // The date, the ten payroll fields, eight more columns from absence on, and SSK. That puts the
    // fields at 1 to 10, the eight at 11 to 18 and SSK at 19, which the indexes below rely on.
    ASSERT_EQ(m->columnCount(), 1 + 10 + 8 + 1);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("TARIH"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("N.Çalş"));
    EXPECT_EQ(m->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Dvms."));
    EXPECT_EQ(m->headerData(19, Qt::Horizontal).toString(), QStringLiteral("SSK"));
    // Colours are read through the model's roles, so nothing has to be painted to check them.
    EXPECT_EQ(m->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(m->index(0, 19).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(0, 0).data().toString(), turkish::listDate(monthStart));
    // The enum value serves as the combo index, so the entries must stand in the order of
    // DayFilter. Day 2 has hours but no pass and is not listed: hours alone do not count as having
    // come to work.
    tabs->dayFilter->setCurrentIndex(int(personfile::DayFilter::CameToWork));
    EXPECT_EQ(column(m, 0), QStringList{turkish::listDate(monthStart)});
    tabs->dayFilter->setCurrentIndex(int(personfile::DayFilter::Absent));
    EXPECT_EQ(column(m, 0), QStringList{turkish::listDate(monthStart.addDays(1))});
}

// The pay row is written here, not computed, and the expected totals follow from it: 25000 and 500
// extra earnings give 25.500,00 still to pay, and with 2187.5 for overtime the net is 27.687,50.
TEST_F(PersonTabsTest, PaymentsGridAndThePaymentWindow) {
    db().execute(QStringLiteral("insert into UCRETLER (PKNO, BASTAR, BITTAR, SAAT1, GUN1, UCRET1, SAAT2, GUN2, UCRET2,"
                                " NCSAAT, NCGUN, NCUCRET, FMSAAT, FMUCRET, EKKAZ, YOLU, DEVU)"
                                " values ('5', ?, ?, '180:00', 22, 25000, '10:30', 2, 2187.5, '180:00', 22, 25000,"
                                " '10:30', 2187.5, 500, 0, 0)"),
                 {monthStart, monthEnd});
    TPersonelF w(session());
    w.show();
    PersonTabs* tabs = w.personTabs();
    QTableWidget* g = tabs->paymentGrid;
    // Rows 0 to 9 are the payroll fields and 10 to 17 the eight further items, so one more payroll
    // field in a new database would shift the indexes from 10 on.
    ASSERT_EQ(g->rowCount(), 10 + 8);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("Normal Çalışma"));
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("22"));
    EXPECT_EQ(g->item(0, 3)->text(), QStringLiteral("25.000,00"));
    // GUN2 holds 2 in the row above, so the blank comes from the kind of field and not from a
    // missing value.
    EXPECT_EQ(g->item(1, 1)->text(), QString());  // overtime: no days
    EXPECT_EQ(g->item(1, 2)->text(), QStringLiteral("10:30"));
    EXPECT_EQ(g->item(10, 0)->text(), QStringLiteral("Devamsızlık"));
    EXPECT_EQ(g->item(10, 3)->text(), QString());  // a zero is blank
    EXPECT_EQ(g->item(17, 0)->text(), QStringLiteral("Erken Çıkma Ceza"));
    EXPECT_EQ(g->item(17, 1)->text(), QString());
    EXPECT_EQ(tabs->totalValue(QStringLiteral("Kalan Ödeme"))->text(), QStringLiteral("25.500,00"));
    EXPECT_EQ(tabs->totalValue(QStringLiteral("Ödenecek Net Tutar"))->text(), QStringLiteral("27.687,50"));
    // The picture is for looking at: save() reports a failure by its return value, which is not
    // read here.
    w.grab().save(QStringLiteral("/tmp/pf/tab-payments.png"));

    // The checks are handed over before the click that opens the window, as they have to run while
    // it is open. A failing ASSERT leaves just this lambda, not the whole test.
    onNextDialog(
        [](QWidget* d) {
            auto* pay = qobject_cast<TOdemeF*>(d);
            ASSERT_NE(pay, nullptr);
            EXPECT_EQ(pay->dueSalaryEdit->text(), QStringLiteral("25.500,00"));
            EXPECT_EQ(pay->dueOvertimeEdit->text(), QStringLiteral("2.187,50"));
            // Less than the amount due, so a remainder is left to show: 25500 - 20000 = 5500 after
            // saving.
            pay->salaryEdit->setValue(20000);
            pay->grab().save(QStringLiteral("/tmp/pf/TOdemeF.png"));
            pay->saveButton->click();
        },
        [&] { tabs->paymentButton->click(); });
    // The tab shows the new totals once the window has closed, with no new selection.
    EXPECT_EQ(tabs->totalValue(QStringLiteral("Ödenen Maaş"))->text(), QStringLiteral("20.000,00"));
    EXPECT_EQ(tabs->totalValue(QStringLiteral("Kalan Ödeme"))->text(), QStringLiteral("5.500,00"));

    // Another period by name: no totals row, an empty view.
    tabs->choosePeriod(PersonTabs::Payments, QStringLiteral("Geçen Ay"));
    EXPECT_EQ(g->item(0, 3)->text(), QString());
    EXPECT_EQ(tabs->totalValue(QStringLiteral("Kalan Ödeme"))->text(), QString());
}

// The search keeps cards 6 and 7, so card 5 must not reach the printer. The two are in different
// groups, which shows that the list decides and not the group of the selected person.
TEST_F(PersonTabsTest, CollectivePrintSendsExactlyTheListedPersons) {
    TPersonelF w(session());
    w.show();
    selectCard(w, QStringLiteral("7"));
    w.searchEdit()->setText(QStringLiteral("Ali"));
    QTest::keyClick(w.searchEdit(), Qt::Key_Return);
    ASSERT_EQ(w.listModel()->rowCount(), 2);
    selectCard(w, QStringLiteral("7"));
    QStringList printed;
    // Takes the place of the printer and notes the card number from each slip's person data.
    // Returning true counts the slip as sent, which gives the 2 in the closing message.
    w.setSlipPrinter([&](const report::DataSets& data) {
        const auto person = data.find(personfile::kPersonSet);
        printed << person->value(0, person->columnIndex(QStringLiteral("PKNO"))).toString();
        return true;
    });
    w.reportAction(1)->trigger();
    EXPECT_EQ(printed, (QStringList{"6", "7"}));
    // Printing walks through other persons too and must leave the user's own selection where it
    // was.
    EXPECT_EQ(w.currentCard(), QStringLiteral("7"));
    EXPECT_EQ(desktop.lastTitle(), QStringLiteral("Bilgi"));
    EXPECT_EQ(desktop.lastText(), QStringLiteral("Toplam : 2 adet bordronun yazıcıya gönderilme işlemi tamamlandı..."));
}

// Every personal report prepares from its template with the window's data; the pages
// go to /tmp/pf for a look.
TEST_F(PersonTabsTest, PersonalReportsPrepareFromTheirTemplates) {
    // Day offsets up to 25 fit into any month, the shortest having 28 days. Offsets 3, 10 and 17
    // are 12 minutes late, which adds up to the 00:36 in the pay row below, and offset 9 is the
    // one absence of 08:00.
    for (int d = 0; d < 24; ++d) {
        const QDate day = monthStart.addDays(d);
        // dayOfWeek() counts Monday as 1, so 6 and 7 are Saturday and Sunday. Those days get a
        // status but no entry, exit or pass.
        const bool weekend = day.dayOfWeek() >= 6;
        db().execute(QStringLiteral("insert into PUANTAJ (PKNO, TARIH, GIRIS, CIKIS, SAAT1, SAAT2, SSKD, STATUS, GECS,"
                                    " DEVAMSIZLIKS) values ('5', ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
                     {day, weekend ? db::Value() : db::Value("08:00"), weekend ? db::Value() : db::Value("17:30"),
                      weekend ? db::Value() : db::Value("08:00"), d % 5 == 2 ? db::Value("01:30") : db::Value(),
                      weekend ? db::Value("Hafta Tatili") : db::Value("Normal Gün"),
                      d % 7 == 3 ? db::Value("00:12") : db::Value(), d == 9 ? db::Value("08:00") : db::Value()});
        if (!weekend) pass("5", day, "08:00", day, "17:30");
    }
    // An exit without an entry, so the report of passes also meets a row with one half empty.
    pass("5", QDate(), nullptr, monthStart.addDays(25), "18:05");
    db().execute(
        QStringLiteral("insert into UCRETLER (PKNO, BASTAR, BITTAR, SAAT1, GUN1, UCRET1, NCSAAT, NCGUN, NCUCRET,"
                       " FMSAAT, FMUCRET, EKKAZ, EKKES, YOLU, YEMEKU, DEVIR, NCODENEN, DEVG, DEVS, GECS, EKS, ERS)"
                       " values ('5', ?, ?, '136:00', 17, 25000, '136:00', 17, 25000, '06:00', 1640.25, 1500,"
                       " -2000, 850, 1200, 120.5, 10000, 1, '08:00', '00:36', '00:00', '00:00')"),
        {monthStart, monthEnd});
    db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (1, 'Avans', '-')"));
    db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (2, 'Prim', '+')"));
    // The amount carries its own sign, which agrees with the ISARET of its type. The three calls
    // add up to -2000 and 1500, the EKKES and EKKAZ of the pay row.
    const auto extra = [&](int day, int type, double amount) {
        db().execute(QStringLiteral("insert into AVANS (PKNO, TARIH, VTARIH, TURKOD, MIKTAR) values ('5', ?, ?, ?, ?)"),
                     {monthStart.addDays(day), monthStart.addDays(day - 1), type, amount});
    };
    extra(4, 1, -1000);
    extra(14, 1, -1000);
    extra(20, 2, 1500);
    int leaveNo = 0;
    // Two leaves are given by their length and one by its start and end. The part not used is an
    // empty text, not a null. Day 11 is also the unpaid one.
    for (const auto& [day, start, end, duration] : std::vector<std::tuple<int, const char*, const char*, const char*>>{
             {5, "", "", "08:00"}, {6, "", "", "08:00"}, {11, "14:00", "17:30", ""}}) {
        db().execute(QStringLiteral("insert into OZELIZIN (PKNO, TARIH, BASSAAT, BITSAAT, SURESAAT, TIP, MAZERET, SIRA)"
                                    " values ('5', ?, ?, ?, ?, ?, ?, ?)"),
                     {monthStart.addDays(day), QString::fromLatin1(start), QString::fromLatin1(end),
                      QString::fromLatin1(duration), day == 11 ? QStringLiteral("Ücretsiz") : QStringLiteral("Ücretli"),
                      day == 11 ? QStringLiteral("Hastane") : QStringLiteral("Yıllık İzin"), ++leaveNo});
    }

    TPersonelF w(session());
    w.show();
    w.grab().save(QStringLiteral("/tmp/pf/TPersonelF.png"));
    // A tab has to be the current one before the grab, since a hidden page is not painted.
    for (int t = 0; t < 5; ++t) {
        w.personTabs()->setCurrentIndex(t);
        w.grab().save(QStringLiteral("/tmp/pf/tab%1.png").arg(t));
    }
    w.resize(1024, 768);
    w.personTabs()->setCurrentIndex(3);
    w.grab().save(QStringLiteral("/tmp/pf/tab3-1024.png"));
    w.personTabs()->setCurrentIndex(0);
    w.grab().save(QStringLiteral("/tmp/pf/tab0-1024.png"));

    using R = TPersonelF::PersonalReport;
    // Each kind of report with the base name of its template. The name also labels a failure and
    // names the PDF.
    const std::pair<R, const char*> reports[] = {{R::Slip, "Kisisel_Bordro"},     {R::Info, "PerBilgi"},
                                                 {R::BlankInfo, "PerBilgiBos"},   {R::Passes, "KisiselGirisCikis"},
                                                 {R::Leaves, "KisiselIzinKarti"}, {R::Extras, "KisiselEKKKarti"}};
    QDir().mkpath(QStringLiteral("/tmp/pf"));
    for (const auto& [r, name] : reports) {
        report::PrepareOptions o;
        o.locale = turkish::locale();
        const report::Report templ = report::loadTemplate(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report/") +
                                                          QLatin1String(name) + QStringLiteral(".frf"));
        report::PreparedReport pages;
        // A throw ends the test here, since there would be no pages to count or write.
        ASSERT_NO_THROW(pages = report::prepare(templ, w.reportData(r, QStringLiteral("5")), o)) << name;
        EXPECT_GE(pages.pages.size(), 1u) << name;
        report::writePdf(pages, QStringLiteral("/tmp/pf/%1.pdf").arg(QLatin1String(name)));
    }
    // Without a computed period the slip still prepares.
    db().execute(QStringLiteral("delete from UCRETLER"));
    // Default options are enough, as the check is just that nothing is thrown.
    report::PrepareOptions o;
    EXPECT_NO_THROW(
        report::prepare(report::loadTemplate(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report/Kisisel_Bordro.frf")),
                        w.reportData(R::Slip, QStringLiteral("5")), o));
}

}  // namespace

namespace {

// A clerk without the tabs' rights: every refused command leaves the rows and opens
// nothing.
TEST_F(PersonTabsTest, RefusedRightsChangeNothing) {
    // One pass and one leave, there to be deleted if a command ignored the rights.
    pass("5", monthStart, "08:00", monthStart, "17:00");
    db().execute(QStringLiteral(
                     "insert into OZELIZIN (PKNO, TARIH, SURESAAT, TIP, SIRA) values ('5', ?, '08:00', 'Ücretli', 1)"),
                 {monthStart});
    db().execute(QStringLiteral("insert into KULLANICI (KAD, GIRCIK, IZIN, EKKK, RAPOR) values ('MEMUR', 0, 0, 0, 0)"));
    // session() signs in the administrator on its first call and keeps the object, so the user is
    // changed here, before the window opens over it.
    session().setUser(QStringLiteral("MEMUR"));
    TPersonelF w(session());
    w.show();
    PersonTabs* tabs = w.personTabs();
    // A Yes lies ready for each of the four deletions, so one that asked despite the missing right
    // would go on to delete. At the end the four answers must still be unused.
    desktop.answers = {true, true, true, true};
    tabs->removePass();
    tabs->removeAllPasses();
    tabs->removeLeave();
    tabs->removeAllLeaves();
    w.reportAction(0)->trigger();
    w.reportAction(1)->trigger();
    EXPECT_EQ(rowsOf(db(), "GIRCIK", "5"), 1);
    EXPECT_EQ(rowsOf(db(), "OZELIZIN", "5"), 1);
    // Four deletions and two report actions give six boxes, and none of them may be a question.
    ASSERT_EQ(desktop.shown.size(), 6u);
    for (const auto& s : desktop.shown) EXPECT_FALSE(s.question);
    EXPECT_EQ(desktop.answers.size(), 4u);
}

}  // namespace
