// The leave report's rows: the range, the person's codes, the card range as text,
// the leave's kind, type and excuse, and the two orders.

#include "reports/LeaveReport.h"

#include "ReportFixtures.h"
#include "reports/Template.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

using report::LeaveFilter;

// Fills the database with four persons and six leaves before each test, chosen so that every
// filter case has rows to keep and rows to drop. Tests that only care about which rows come, and
// in what order, go through listed(), which reduces each row to card/day.
class LeaveReportTest : public DatabaseTest {
protected:
    void SetUp() override {
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (1, 'Üretim')"));
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (2, 'Muhasebe')"));
        person(9, "00009", 1);
        person(10, "00010", 2);
        person(100, "00100", 1);
        // This person has no department, so the leave given to card 00007 below must not appear in
        // any list.
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, BOLUM) values (7, '00007', 'Bölümsüz', null)"));
        // card, day, full day, type, excuse
        leave(1, "00009", 2, true, "Ücretli", "Yıllık İzin");
        leave(2, "00010", 1, false, "Ücretli", "Raporu");
        leave(3, "00100", 1, false, "Ücretsiz", "Raporlu");
        leave(4, "00100", 3, true, "Ücretsiz", "Hasta");
        leave(5, "00007", 1, true, "Ücretli", "Hasta");   // no department: never listed
        leave(6, "00009", 31, true, "Ücretli", "Hasta");  // outside the range
    }
    // The one number fills both BOLUM and GRUP, so group 2 holds the same person as department 2,
    // card 00010.
    void person(int ps, const char* card, int department) {
        db().execute(
            QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, BOLUM, GRUP) values (?, ?, ?, 'Kaya', ?, ?)"),
            {ps, card, QStringLiteral("Kişi %1").arg(ps), department, department});
    }
    // A full-day leave has a duration in SURESAAT and no start time; an hourly one has a start
    // time in BASSAAT and no duration. All days fall in March 2026.
    void leave(int number, const char* card, int day, bool fullDay, const char* type, const char* excuse) {
        db().execute(QStringLiteral("insert into OZELIZIN (SIRA, PKNO, TARIH, SURESAAT, BASSAAT, TIP, MAZERET)"
                                    " values (?, ?, ?, ?, ?, ?, ?)"),
                     {number, card, QDate(2026, 3, day), fullDay ? db::Value("08:00") : db::Value(),
                      fullDay ? db::Value() : db::Value("09:00"), type, excuse});
    }
    // card/day pairs of the rows, in order
    QStringList listed(LeaveFilter f) {
        // The filter is a copy, so the defaults filled in here don't reach the caller. The default
        // range ends on 30 March, which leaves out the leave on the 31st; a case that sets its own
        // dates keeps them.
        if (!f.from.isValid()) f.from = QDate(2026, 3, 1);
        if (!f.to.isValid()) f.to = QDate(2026, 3, 30);
        const report::DataSet rows = report::leaveRows(db(), f);
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out << rows.value(r, rows.columnIndex("PKNO")).toString() + "/" +
                       QString::number(rows.value(r, rows.columnIndex("TARIH")).toDate().day());
        return out;
    }
};

TEST_F(LeaveReportTest, FiltersAndOrders) {
    struct Case {
        const char* what;
        std::function<void(LeaveFilter&)> set;
        QStringList expected;
    };
    // Without limits four leaves remain. Per person they follow the cards 9, 10, 100; per day the
    // first has cards 10 and 100, the second card 9 and the third card 100 again.
    const Case cases[] = {
        {"per person: numeric card, then day", [](LeaveFilter&) {}, {"00009/2", "00010/1", "00100/1", "00100/3"}},
        {"per day, then numeric card",
         [](LeaveFilter& f) { f.perPerson = false; },
         {"00010/1", "00100/1", "00009/2", "00100/3"}},
        {"a department", [](LeaveFilter& f) { f.department = 1; }, {"00009/2", "00100/1", "00100/3"}},
        {"a group", [](LeaveFilter& f) { f.group = 2; }, {"00010/1"}},
        // As text "00010" and "00100" come after "00009"; "0001" is a prefix below "00010".
        {"only the first card bound, as text",
         [](LeaveFilter& f) { f.cardFrom = "00010"; },
         {"00010/1", "00100/1", "00100/3"}},
        {"both card bounds",
         [](LeaveFilter& f) {
             // The bounds are compared as text. 00009 is below 0001 because its fourth character
             // is 0, and 00100 is above 00099 because its third is 1, so only 00010 lies between
             // them.
             f.cardFrom = "0001";
             f.cardTo = "00099";
         },
         {"00010/1"}},
        {"only the last card bound", [](LeaveFilter& f) { f.cardTo = "00010"; }, {"00009/2", "00010/1"}},
        {"hourly and paid",
         [](LeaveFilter& f) {
             // Both conditions must hold: leave 3 is hourly but unpaid, leave 1 is paid but
             // full-day, and only leave 2 is both.
             f.duration = LeaveFilter::Hourly;
             f.type = LeaveFilter::Paid;
         },
         {"00010/1"}},
        {"full-day and unpaid",
         [](LeaveFilter& f) {
             // Only leave 4 is both full-day and unpaid.
             f.duration = LeaveFilter::FullDay;
             f.type = LeaveFilter::Unpaid;
         },
         {"00100/3"}},
        {"both spellings of the medical report", [](LeaveFilter& f) { f.excuse = "Raporu"; }, {"00010/1", "00100/1"}},
        {"an excuse", [](LeaveFilter& f) { f.excuse = "Hasta"; }, {"00100/3"}},
        {"one day", [](LeaveFilter& f) { f.from = f.to = QDate(2026, 3, 2); }, {"00009/2"}},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so that no setting carries over from the one before.
        LeaveFilter f;
        c.set(f);
        EXPECT_EQ(listed(f), c.expected) << c.what;
    }
}

TEST_F(LeaveReportTest, TheRowsCarryThePersonAndTheDepartment) {
    LeaveFilter f;
    // Both ends of the range are inclusive, so an equal from and to selects that one day.
    f.from = f.to = QDate(2026, 3, 2);
    const report::DataSet rows = report::leaveRows(db(), f);
    ASSERT_EQ(rows.rowCount(), 1);
    // This pins the order of the columns as well as their names; the values below are looked up by
    // name.
    EXPECT_EQ(rows.columns(), QStringList({"PKNO", "AD", "SOYAD", "IGTARIH", "BOLUM", "TARIH", "MAZERET", "BASSAAT",
                                           "BITSAAT", "TIP"}));
    EXPECT_EQ(rows.value(0, rows.columnIndex("AD")).toString(), "Kişi 9");
    EXPECT_EQ(rows.value(0, rows.columnIndex("BOLUM")).toString(), "Üretim");
    EXPECT_EQ(rows.value(0, rows.columnIndex("MAZERET")).toString(), "Yıllık İzin");
}

// Both layouts print the report's rows: per person under the person's name, per day
// under the day.
TEST_F(LeaveReportTest, BothTemplatesPrintTheRows) {
    for (bool perPerson : {true, false}) {
        LeaveFilter f;
        f.from = QDate(2026, 3, 1);
        // This range reaches the 31st, unlike the default in listed(), so leave 6 counts and the
        // total is five: all but the leave of the person without a department.
        f.to = QDate(2026, 3, 31);
        f.perPerson = perPerson;
        report::DataSets sets;
        // The same data set name serves both templates; only the order of the rows and the layout
        // differ.
        sets.bind(QStringLiteral("Izin"), report::leaveRows(db(), f));
        const QString file = perPerson ? QStringLiteral("Kisisel_Izin.frf") : QStringLiteral("Izin_Genel.frf");
        const report::Report r = report::loadTemplate(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report/") + file);
        const report::PreparedReport pages = report::prepare(r, sets, fixture::options());
        // With a single page, texts(0) holds everything that was printed.
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        if (perPerson) {
            EXPECT_TRUE(texts.contains(QStringLiteral("00100  Kişi 100 Kaya"))) << texts.join('|').toStdString();
            // Cards 00009 and 00100 both have two leaves in this range: days 2 and 31, and days 1
            // and 3.
            EXPECT_TRUE(texts.contains(QStringLiteral("İzinli Gün Sayısı : 2")));
            EXPECT_TRUE(texts.contains(QStringLiteral("02.03.2026 Pzt")));
        } else {
            EXPECT_TRUE(texts.contains(QStringLiteral("01 Mart 2026 Pazar"))) << texts.join('|').toStdString();
            // On 1 March the cards 00010 and 00100 are on leave; card 00007 has a leave that day
            // too but is not counted.
            EXPECT_TRUE(texts.contains(QStringLiteral("İzinli Personel Sayısı : 2")));
        }
        EXPECT_TRUE(texts.contains(QStringLiteral("Toplam İzin Kaydı : 5")));
    }
}

}  // namespace
