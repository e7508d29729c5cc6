// "Personel Listesi": the filters, the order and grouping read page by page, the
// column visibility, the saved print layout and the printed list.

#include "personnel/StaffList.h"
#include "personnel/StaffListReport.h"

#include "tests/support/TestHome.h"
#include "tests/timesheet/TimesheetData.h"

#include "app/core/IniFile.h"
#include "reports/ReportEngine.h"

#include <QLocale>

namespace {

using stafflist::Filter;
using timesheet::test::insertRow;

const QDate kToday(2024, 3, 15);

// Six persons placed on the edges of the filters, so that a condition off by one day or one join
// of the wrong kind changes the expected cards.
class StaffListTest : public DatabaseTest {
protected:
    void SetUp() override {
        insertRow(db(), "GRUP", {{"KOD", 1}, {"AD", "Gündüz"}});
        insertRow(db(), "BOLUM", {{"KOD", 1}, {"AD", "Üretim"}});
        insertRow(db(), "BOLUM", {{"KOD", 2}, {"AD", "Muhasebe"}});
        for (int k = 1; k <= 3; ++k)
            insertRow(db(), "SERVIS", {{"KOD", k}, {"AD", QStringLiteral("Servis %1").arg(k)}});
        // 6570 days are 18 x 365, so person 1 just counts as 18 on kToday, while person 2, born a
        // day later, does not.
        person(1, "zeynep", "Kaya", 1, {{"SERVIS", 1}, {"MAAS", 1234.5}, {"DTARIH", kToday.addDays(-6570)}});
        person(2, "Çiğdem", "Işık", 2,
               {{"SERVIS", 2}, {"MAAS", 0.0}, {"DTARIH", kToday.addDays(-6569)}, {"ESINIF", "B"}});
        // Persons 3 and 4 left on the last day of February 2004 and the day after, the two sides
        // of the month filter's upper bound.
        person(3, "İbrahim", "Öz", 1, {{"SERVIS", 3}, {"ICTARIH", QDate(2004, 2, 29)}});
        person(4, "Ali", "Can", 1, {{"SERVIS", 1}, {"ICTARIH", QDate(2004, 3, 1)}});
        person(5, "Veli", "Yok", 9, {});  // a department that is gone: never listed
        // Without GRUP this person stays out of the list, although the department exists.
        insertRow(db(), "KIMLIK", {{"PS", 6}, {"PKNO", "00006"}, {"AD", "Grupsuz"}, {"BOLUM", 1}});
    }
    void person(int ps, const char* name, const char* surname, int department, timesheet::test::Columns more) {
        insertRow(db(), "KIMLIK",
                  {{"PS", ps},
                   {"PKNO", QStringLiteral("%1").arg(ps, 5, 10, QLatin1Char('0'))},
                   {"AD", name},
                   {"SOYAD", surname},
                   {"GRUP", 1},
                   {"BOLUM", department}});
        // A placeholder can stand only for a value, so the column name is put into the statement
        // text and the value is bound.
        for (const auto& [col, v] : more)
            db().execute(QStringLiteral("update KIMLIK set %1 = ? where PS = ?").arg(QLatin1String(col)), {v, ps});
    }
    // Reads the whole list in pages and returns the card numbers. The filter is taken by value, so
    // setting today does not touch the caller's copy.
    QStringList cards(Filter f) {
        f.today = kToday;
        QStringList out;
        std::optional<stafflist::Person> last;
        for (;;) {  // two rows a page: the keyset pages end to end
            // A null pointer asks for the first page; after that the last person read marks where
            // the next page begins. That person is copied into last because the page itself ends
            // with each turn of the loop.
            const auto page = stafflist::page(db(), f, last ? &*last : nullptr, 2);
            for (const auto& p : page) out << p.values[0].toString();
            // A short page is the end. Four persons take three reads, of 2, 2 and 0 rows, since a
            // full page cannot tell whether more follow.
            if (page.size() < 2) break;
            last = page.back();
        }
        // The count is made by a separate call, so this catches a filter that the count and the
        // pages apply differently.
        EXPECT_EQ(stafflist::count(db(), f), out.size());
        return out;
    }
};

TEST_F(StaffListTest, FiltersOrdersAndGroups) {
    struct Case {
        const char* what;
        std::function<void(Filter&)> set;
        QStringList expected;
    };
    // The data makes wrong orders visible. By character code zeynep would come second, right after
    // Ali, and by department code Üretim (1) would come before Muhasebe (2).
    const Case cases[] = {
        {"everyone with a group and a department, by card", [](Filter&) {}, {"00001", "00002", "00003", "00004"}},
        {"first names in Turkish order",
         [](Filter& f) { f.sort = stafflist::Sort::FirstName; },
         {"00004", "00002", "00003", "00001"}},
        {"a name beginning, case ignored the Turkish way", [](Filter& f) { f.firstName = "ZEY"; }, {"00001"}},
        {"a surname beginning with ı/I", [](Filter& f) { f.surname = "ışı"; }, {"00002"}},
        {"at least 18 years: born on or before today - 6570 days", [](Filter& f) { f.age = 18; }, {"00001"}},
        {"the exit month February 2004",
         [](Filter& f) {
             // Only the exit on 29 February matches; the one on 1 March is already outside.
             f.month = stafflist::Month{2, 2004, true};
         },
         {"00003"}},
        {"with a driving licence", [](Filter& f) { f.licence = Filter::WithLicence; }, {"00002"}},
        {"without one", [](Filter& f) { f.licence = Filter::WithoutLicence; }, {"00001", "00003", "00004"}},
        {"a department", [](Filter& f) { f.department = 2; }, {"00002"}},
        {"grouped by service, then by card",
         [](Filter& f) { f.grouping = stafflist::Grouping::Service; },
         {"00001", "00004", "00002", "00003"}},
        {"grouped by department name (Muhasebe before Üretim)",
         [](Filter& f) { f.grouping = stafflist::Grouping::Department; },
         {"00002", "00001", "00003", "00004"}},
    };
    for (const Case& c : cases) {
        Filter f;
        c.set(f);
        EXPECT_EQ(cards(f), c.expected) << c.what;
    }
    // The unpaged read drops persons 5 and 6 as well and carries the names behind the codes: AD1
    // the group, AD2 the department, AD5 the service.
    const report::DataSet all = stafflist::all(db(), Filter{});
    ASSERT_EQ(all.rowCount(), 4);
    EXPECT_EQ(all.value(0, all.columnIndex("AD2")).toString(), "Üretim");
    EXPECT_EQ(all.value(0, all.columnIndex("AD1")).toString(), "Gündüz");
    EXPECT_EQ(all.value(0, all.columnIndex("AD5")).toString(), "Servis 1");
}

TEST_F(StaffListTest, ColumnVisibilityKeysIgnoreCase) {
    EXPECT_EQ(stafflist::columns().size(), 52u);
    IniFile ini(t.home().optionsFile());
    // The section and key are written here in a spelling of the test's own, and the list must
    // still find them.
    ini.setValue("perlistscreen", "KARTNO", "0");
    ASSERT_TRUE(ini.save());
    std::vector<bool> v = stafflist::visibility(t.home());
    EXPECT_FALSE(v[0]);
    EXPECT_TRUE(v[1]) << "a missing key is visible";
    v[1] = false;
    ASSERT_TRUE(stafflist::saveVisibility(t.home(), v));
    // Column 0 was hidden by the hand-written key and column 1 by the save; both must come back
    // hidden, and the last column, 51, visible.
    const std::vector<bool> read = stafflist::visibility(t.home());
    EXPECT_FALSE(read[0]);
    EXPECT_FALSE(read[1]);
    EXPECT_TRUE(read[51]);
}

TEST_F(StaffListTest, TheLayoutIsSavedWithItsStoredKeys) {
    stafflist::PrintLayout l;
    // Slot 0 is stored under keys ending in 1, slot 1 under keys ending in 2.
    l.fieldSlots[0] = {true, 3, "300", "120", 0};
    l.fieldSlots[1] = {false, 5, "x", "y", 2};  // unticked: written as unused
    l.portrait = false;
    // A Check is empty on success and holds the message on refusal, hence ASSERT_FALSE for a save
    // that worked.
    ASSERT_FALSE(stafflist::saveLayout(t.home(), l));
    const IniFile ini(t.home().optionsFile());
    // The key is spelled this way in the options file; correcting it would lose the stored
    // orientation. 0 stands for landscape.
    EXPECT_EQ(ini.value("PerList", "Oriantation"), QStringLiteral("0"));
    EXPECT_EQ(ini.value("PerList", "FIX1"), QStringLiteral("3"));
    EXPECT_EQ(ini.value("PerList", "Left1"), QStringLiteral("300"));
    EXPECT_EQ(ini.value("PerList", "FIX2"), QStringLiteral("-1"));
    EXPECT_EQ(ini.value("PerList", "Alignment2"), QStringLiteral("-1"));
    const stafflist::PrintLayout read = stafflist::readLayout(t.home());
    EXPECT_FALSE(read.portrait);
    EXPECT_EQ(read.fieldSlots[0].field, 3);
    // The field number 5 of the unticked slot is not kept: -1 is what was written and what is
    // read.
    EXPECT_EQ(read.fieldSlots[1].field, -1);

    // One position that is no whole number refuses the layout, and building a report from it is
    // refused too, although slot 0 is still valid.
    l.fieldSlots[2] = {true, 4, "12a", "80", 1};
    const Check refused = stafflist::saveLayout(t.home(), l);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "'12a' geçerli bir tam sayı değil");
    EXPECT_TRUE(stafflist::buildReport(l, stafflist::Grouping::None).refused);
}

TEST_F(StaffListTest, ThePrintedListGroupsAndFormatsMoney) {
    stafflist::PrintLayout l;
    l.portrait = false;
    l.fieldSlots[0] = {true, 3, "300", "120", 0};
    // The headings are indexed by field number, so the heading at 3 belongs to the slot showing
    // field 3.
    l.headings = QStringList(21, QString());
    l.headings[3] = "Maaşı";
    const auto built = stafflist::buildReport(l, stafflist::Grouping::Service);
    ASSERT_FALSE(built.refused);
    report::DataSets sets;
    Filter f;
    // The rows get the same grouping as the report, which brings persons 1 and 4 together under
    // Servis 1.
    f.grouping = stafflist::Grouping::Service;
    sets.bind("PerList", stafflist::all(db(), f));
    report::PrepareOptions o;
    o.locale = QLocale(QLocale::Turkish, QLocale::Turkey);
    const QStringList texts = report::prepare(built.report, sets, o).texts(0);
    // The column headings are repeated for each of the three services. Servis 1 has two persons
    // and the other two have one each, which gives the record counts checked below.
    EXPECT_EQ(texts.count("Kart No"), 3) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Servis : Servis 1"));
    EXPECT_TRUE(texts.contains("Servis : Servis 3"));
    EXPECT_TRUE(texts.contains("Listelenen Kayıt Sayısı : 2"));
    EXPECT_EQ(texts.count("Listelenen Kayıt Sayısı : 1"), 2);
    EXPECT_TRUE(texts.contains("1.234,50"));
    EXPECT_FALSE(texts.contains("0,00")) << "a zero amount prints blank";
    EXPECT_TRUE(texts.contains("  zeynep Kaya"));
    EXPECT_TRUE(texts.contains("Maaşı"));
}

}  // namespace
