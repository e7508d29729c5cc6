/*
 * Checks three payroll outputs: pay slips, the carrying of unpaid remainders into the next period,
 * and the report of extra earnings and deductions. A fixture per topic fills the tables, then the
 * tests call the query functions directly and also click through the matching windows. The two
 * report windows have their showPreview callback replaced, so the template name and data sets they
 * would display are captured and examined. Rows for printing pass through prepareTemplate, which
 * renders them with a report template from the source tree. The carry-over tests read the DEVIR
 * column back instead.
 */
#include "PayrollFixture.h"

#include "payroll/CarryOver.h"
#include "payroll/EarningsReport.h"
#include "payroll/PaySlips.h"
#include "payroll/ui/TAvansRAF.h"
#include "payroll/ui/TDonemDevirF.h"
#include "payroll/ui/TPusulaAF.h"

#include "tests/support/ui/WindowTest.h"

#include "app/core/Home.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "reports/PageRenderer.h"
#include "reports/ReportEngine.h"
#include "reports/Template.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>

using namespace payroll;
using namespace payrolltest;

namespace {

// Loads the template from the source tree's home/Report, so a change to a template there can break
// these tests. TIRVELA_SOURCE_DIR must be a string literal, as it is joined to the path at compile
// time.
report::PreparedReport prepareTemplate(const QString& name, const report::DataSets& data) {
    report::PrepareOptions o;
    o.locale = turkish::locale();
    return report::prepare(report::loadTemplate(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report/") + name), data, o);
}

// Returns one column as text from top to bottom, so a single comparison covers both which rows are
// present and their order.
QStringList column(const report::DataSet& rows, const char* name) {
    QStringList out;
    const int c = rows.columnIndex(QLatin1String(name));
    for (int i = 0; i < rows.rowCount(); ++i) out << rows.value(i, c).toString();
    return out;
}

// Holds four persons who differ in department and leaving date but have identical wages, so
// whether someone gets a slip depends on the person and not on the amounts.
class PaySlipTest : public DatabaseTest {
protected:
    void SetUp() override {
        insertCode(db(), "BOLUM", 1, "Üretim");
        db().execute(QStringLiteral("insert into GRUP (KOD, AD, TSAAT) values (1, 'Gündüz', 13500)"));
        insertPerson(db(), {"00001", "Ali", "Kaya", 1, QDate(2020, 1, 1), {}, "S1", {}, 20000.0, 1});
        insertPerson(db(), {"00002", "Nur", "Bölümsüz", 9, QDate(2020, 1, 1)});  // no BOLUM row, no group
        // Left in the middle of March, so part of the period was worked and a slip is due.
        insertPerson(db(), {"00003", "Can", "Ayrıldı", 1, QDate(2020, 1, 1), QDate(2024, 3, 15)});
        // Left in February. The March wages inserted below must not bring this person onto the
        // list.
        insertPerson(db(), {"00004", "Eda", "Önce", 1, QDate(2020, 1, 1), QDate(2024, 2, 10)});
        for (const char* c : {"00001", "00002", "00003", "00004"})
            insertWages(db(), c,
                        {{"GUN1", 22},
                         {"SAAT1", "176:00"},
                         {"UCRET1", 15000.0},
                         {"NCUCRET", 15000.0},
                         {"FMSAAT", "10:30"},
                         {"FMUCRET", 1500.0},
                         {"NCODENEN", 5000.0},
                         {"DEVG", 1},
                         {"DEVS", "08:00"},
                         {"DEVU", -600.0},
                         {"EKKES", -250.0}});
        f.from = kFrom;
        f.to = kTo;
    }
    Filters f;
};

TEST_F(PaySlipTest, EveryPersonOfThePayrollGetsASlipOnePageEach) {
    const report::DataSet persons = slips::rows(db(), f);
    // The general payroll lists the person without a department; the slips do too.
    EXPECT_EQ(column(persons, "PKNO"), (QStringList{"00001", "00002", "00003"}));
    // Slips and general payroll have to agree on the persons and on their order.
    EXPECT_EQ(column(payrollRows(db(), f), "PKNO"), column(persons, "PKNO"));
    // A department code without a BOLUM row gives an empty name; the person must not be lost over
    // it.
    EXPECT_EQ(column(persons, "BOLUMAD"), (QStringList{"Üretim", "", "Üretim"}));

    const auto fields = db::payroll::fields(db());
    const report::DataSet lines = slips::slipLines(persons, fields);
    // A person gets one line per payroll field, whether or not there is an amount for it.
    EXPECT_EQ(lines.rowCount(), 3 * int(fields.size()));
    report::DataSets data;
    data.bind(slips::kDataSet, lines);
    const report::PreparedReport pages = prepareTemplate(slips::kTemplate, data);
    // Three persons make three pages although they have many lines, so the page has to break where
    // the person changes.
    ASSERT_EQ(pages.pageCount(), 3);
    // The net amount of 11.250,00 fits 15000 normal pay + 1500 overtime - 5000 already paid - 250
    // deduction. The absence amount of -600 is printed but does not enter that sum.
    const QStringList first = pages.texts(0);
    for (const char* text :
         {"MAAŞ PUSULASI", "Dönem : 01.03.2024 - 31.03.2024", "Ali Kaya", "Üretim", "Gündüz", "Normal Çalışma",
          "176:00", "15.000,00", "Devamsızlık", "-600,00", "-250,00", "NET ÖDENECEK", "11.250,00"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(pages.texts(1).contains(QStringLiteral("Nur Bölümsüz")));
    report::writePdf(pages, QStringLiteral("/tmp/Pusula.pdf"));
}

// Gives two persons February wages with something left unpaid, and March rows to receive it. DEVIR
// is left unset in the March rows, so a value found there later came from the run.
class CarryOverTest : public DatabaseTest {
protected:
    void SetUp() override {
        insertPerson(db(), {"00001", "Ali", "Kaya"});
        insertPerson(db(), {"00002", "Veli", "Ak"});
        // Normal pay leaves 1150.25 - 1000 = 150.25 and overtime leaves 20, together 170.25.
        insertWages(db(), "00001", {{"NCUCRET", 1150.25}, {"NCODENEN", 1000.0}, {"FMUCRET", 20.0}}, QDate(2024, 2, 1),
                    QDate(2024, 2, 29));
        // Normal pay leaves 300, while the overtime is fully paid: 50 - 50 = 0.
        insertWages(db(), "00002", {{"NCUCRET", 300.0}, {"FMUCRET", 50.0}, {"FMODENEN", 50.0}}, QDate(2024, 2, 1),
                    QDate(2024, 2, 29));
        insertWages(db(), "00001", {{"NCUCRET", 10.0}});
        insertWages(db(), "00002", {{"NCUCRET", 10.0}});
    }
    // Reads the amount carried into the March row. An empty result means nothing was written,
    // which differs from a carried 0. The row itself must exist.
    std::optional<double> devir(const char* card) {
        const auto v =
            db().selectOne(QStringLiteral("select DEVIR from UCRETLER where PKNO = ? and BASTAR = ?"), {card, kFrom})
                ->at(0);
        return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
    }
    run::Progress none;
    const carry::Period feb{QDate(2024, 2, 1), QDate(2024, 2, 29)}, march{kFrom, kTo};
};

TEST_F(CarryOverTest, TheChosenRemainderOverwritesAndASecondRunChangesNothing) {
    const auto rows = carry::list(db(), feb);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].ncKalan, 150.25);
    EXPECT_DOUBLE_EQ(rows[0].total(), 170.25);
    // carry returns an empty Check on success and a filled one when it refuses, so EXPECT_FALSE
    // here means that the run went through.
    EXPECT_FALSE(carry::carry(db(), rows, march, carry::Remainder::Total, none));
    EXPECT_DOUBLE_EQ(*devir("00001"), 170.25);
    EXPECT_DOUBLE_EQ(*devir("00002"), 300);
    EXPECT_FALSE(carry::carry(db(), rows, march, carry::Remainder::Total, none));
    EXPECT_DOUBLE_EQ(*devir("00001"), 170.25);  // overwritten, never added
    EXPECT_FALSE(carry::carry(db(), carry::list(db(), feb), march, carry::Remainder::Overtime, none));
    EXPECT_DOUBLE_EQ(*devir("00001"), 20);
    // Choosing overtime replaces the earlier 300 with 0. A zero remainder has to be written too,
    // or the old amount would stay.
    EXPECT_DOUBLE_EQ(*devir("00002"), 0);
}

TEST_F(CarryOverTest, AMissingTargetRowRefusesTheRunAndWritesNothing) {
    insertPerson(db(), {"00003", "Yeni", "Kişi"});
    insertWages(db(), "00003", {{"NCUCRET", 99.0}}, feb.from, feb.to);  // no March row yet
    // 00003 has 99 to carry but no March row to put it in.
    const Check refused = carry::carry(db(), carry::list(db(), feb), march, carry::Remainder::Normal, none);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->text.contains(QStringLiteral("00003"))) << refused->text.toStdString();
    // 00001 had a valid target and still got nothing: one missing row stops the whole run before
    // anything is written.
    EXPECT_FALSE(devir("00001"));
    // Nothing to carry for that person: the others are carried.
    insertWages(db(), "00003", {}, kFrom, kTo);
    // Once the March row exists, the same call succeeds.
    EXPECT_FALSE(carry::carry(db(), carry::list(db(), feb), march, carry::Remainder::Normal, none));
    EXPECT_DOUBLE_EQ(*devir("00001"), 150.25);
}

TEST_F(CarryOverTest, TheWindowTakesTheSourcePeriodFromThePeriodsAndCarries) {
    db().execute(QStringLiteral("insert into DONEM (KOD, AD, BASTAR, BITTAR) values (1, 'Şubat', ?, ?)"),
                 {feb.from, feb.to});
    // A date in March leads to the February period stored in DONEM.
    EXPECT_EQ(carry::sourcePeriod(db(), QDate(2024, 3, 20))->from, feb.from);
    // For a date in May no matching period is stored, so there is no source to offer.
    EXPECT_FALSE(carry::sourcePeriod(db(), QDate(2024, 5, 20)));
    ScriptedDesktop desktop;
    Session session(t.home());
    session.setConnection(t.connect());
    session.setUser(QStringLiteral("ADMIN"));
    // The date passed in fixes both periods: the source comes from DONEM, the target is March.
    TDonemDevirF w(session, nullptr, QDate(2024, 3, 20));
    EXPECT_EQ(w.sourceFrom->date(), feb.from);
    EXPECT_EQ(w.targetTo->date(), kTo);
    EXPECT_EQ(w.remainderBox->currentText(), QStringLiteral("Fazla Mesai Kalan"));
    ASSERT_EQ(w.list->rowCount(), 2);
    EXPECT_EQ(w.list->item(0, 5)->text(), QStringLiteral("150,25"));
    // The second person's overtime remainder is 0, shown as a non-breaking space rather than as
    // 0,00.
    EXPECT_EQ(w.list->item(1, 8)->text(), QString(QChar(0x00A0)));  // 0 shows blank
    // Index 2 is the total of both remainders, hence 170.25 for the first person further down.
    w.remainderBox->setCurrentIndex(2);
    w.carryButton->click();
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_EQ(desktop.shown[0].title, QStringLiteral("İşlem Sonucu"));
    EXPECT_EQ(desktop.shown[0].text, QStringLiteral("Dönem devir işlemi başarıyla tamamlandı..."));
    EXPECT_DOUBLE_EQ(*devir("00001"), 170.25);
    const QImage shot = w.grab().toImage();
    shot.save(QStringLiteral("/tmp/TDonemDevirF.png"));
}

// Books earnings and deductions around the edges of March. They are inserted in a different order
// from the one expected, so a missing sort would show.
class EarningsReportTest : public DatabaseTest {
protected:
    void SetUp() override {
        insertCode(db(), "BOLUM", 1, "Üretim");
        db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (1, 'Prim', '+')"));
        db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (2, 'Avans', '-')"));
        insertPerson(db(), {"00050", "Ali", "Kaya"});
        insertPerson(db(), {"00100", "Veli", "Ak"});
        insertPerson(db(), {"00200", "Nur", "Bölümsüz", 9});
        // VTARIH is set one day before TARIH to tell the two date columns apart. The booking of 1
        // April has a VTARIH of 31 March, inside the range, and must still be left out: TARIH
        // decides.
        const auto book = [&](const char* card, QDate day, double amount, int type) {
            db().execute(
                QStringLiteral("insert into AVANS (PKNO, TARIH, MIKTAR, VTARIH, TURKOD) values (?, ?, ?, ?, ?)"),
                {card, day, amount, day.addDays(-1), type});
        };
        // Falls on the last day of the range, which is included.
        book("00100", QDate(2024, 3, 31), 300, 1);
        book("00100", QDate(2024, 3, 5), -100, 2);
        book("00050", QDate(2024, 3, 5), 200, 1);
        book("00050", QDate(2024, 3, 5), -50, 2);
        book("00200", QDate(2024, 3, 6), 500, 1);  // no valid department: not reported
        book("00050", QDate(2024, 4, 1), 999, 1);  // after the range
        f.from = kFrom;
        f.to = kTo;
    }
    earnings::Filters f;
};

TEST_F(EarningsReportTest, ListsTheRangesBookingsByDateTypeNameAndCardWithTheirSigns) {
    const report::DataSet rows = earnings::rows(db(), f);
    // Date comes first, so the booking of 31 March is last. Within 5 March, Avans precedes Prim,
    // and equal types follow the card number.
    EXPECT_EQ(column(rows, "PKNO"), (QStringList{"00050", "00100", "00050", "00100"}));
    EXPECT_EQ(column(rows, "TUR"), (QStringList{"Avans", "Avans", "Prim", "Prim"}));
    EXPECT_EQ(column(rows, "MIKTAR"), (QStringList{"-50", "-100", "200", "300"}));
    EXPECT_EQ(column(rows, "AD1"), (QStringList{"Üretim", "Üretim", "Üretim", "Üretim"}));

    earnings::Filters onlyPrim = f;
    // Type 1 is Prim, so both deductions disappear.
    onlyPrim.type = 1;
    EXPECT_EQ(column(earnings::rows(db(), onlyPrim), "MIKTAR"), (QStringList{"200", "300"}));
    earnings::Filters fromCard = f;
    fromCard.cardFrom = QStringLiteral("00100");
    EXPECT_EQ(column(earnings::rows(db(), fromCard), "PKNO"), (QStringList{"00100", "00100"}));

    ScriptedDesktop desktop;
    Session session(t.home());
    session.setConnection(t.connect());
    session.setUser(QStringLiteral("ADMIN"));
    TAvansRAF w(session);
    w.fromDate->setDate(kFrom);
    w.toDate->setDate(kTo);
    report::DataSets captured;
    QString name;
    // The lambda writes into the two locals above by reference, so they have to be alive when the
    // button is clicked.
    w.showPreview = [&](const QString& n, const report::DataSets& d) {
        name = n;
        captured = d;
    };
    w.previewButton->click();
    EXPECT_EQ(name, QStringLiteral("Avans.frf"));
    const report::PreparedReport pages = prepareTemplate(name, captured);
    const QStringList texts = pages.texts(0);
    // The totals are 200 + 300 = 500 for earnings and -50 - 100 = -150 for deductions, leaving
    // 350.
    for (const char* text : {"Ek Kazanç ve Kesinti Raporu", "Tarih Aralığı : 01.03.2024 - 31.03.2024", "-100,00",
                             "Listelenen Kayıt Sayısı : 4", "500,00", "-150,00", "350,00", "Veli Ak"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    report::writePdf(pages, QStringLiteral("/tmp/Avans.pdf"));
    EXPECT_TRUE(desktop.shown.empty());
}

TEST_F(PaySlipTest, TheSlipWindowHandsThePeriodsSlipsToTheTemplate) {
    ScriptedDesktop desktop;
    Session session(t.home());
    session.setConnection(t.connect());
    session.setUser(QStringLiteral("ADMIN"));
    TPusulaAF w(session);
    w.fromDate->setDate(kFrom);
    w.toDate->setDate(kTo);
    // The order has to be chosen before the click, since the slips are built when the preview is
    // requested.
    w.orderBox->setCurrentIndex(1);  // "Ad - Soyad"
    QString name;
    report::DataSets captured;
    w.showPreview = [&](const QString& n, const report::DataSets& d) {
        name = n;
        captured = d;
    };
    w.previewButton->click();
    EXPECT_EQ(name, QStringLiteral("Pusula.frf"));
    const auto lines = captured.find(slips::kDataSet);
    ASSERT_TRUE(lines);
    EXPECT_EQ(column(*lines, "PKNO").first(), QStringLiteral("00001"));  // Ali before Can and Nur
    // By name the order is Ali, Can, Nur, so 00002 comes last. By card it would have been 00003,
    // which is what makes this check tell the two orders apart.
    EXPECT_EQ(column(*lines, "PKNO").last(), QStringLiteral("00002"));
    EXPECT_TRUE(desktop.shown.empty());
    w.grab().toImage().save(QStringLiteral("/tmp/TPusulaAF.png"));
}

}  // namespace
