// The list of the timesheet results: the result kinds, the orders, the filters, the
// overtime conditions with and without a field of kind "M", on stored rows.

#include "TimesheetData.h"

#include "timesheet/ResultsQuery.h"

#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

using namespace results;

// A handful of rows, each with a different mix of absence, late, early and missing minutes, is
// listed through the SQL and parameters that Query builds from a Filter, an Order and a set of
// payroll fields. list() runs the query and turns each row into a short text, so that a test
// compares both which rows come and in what order. The overtime cases hand in their own field set,
// since the condition is built from the fields and not from the rows. The last test needs no
// database and checks how template names are put together.
const QDate kDay(2024, 3, 11);

class ResultsQueryTest : public DatabaseTest {
protected:
    // Filled while the fixture is constructed, before SetUp, so it holds the fields of the new
    // database.
    PayrollFieldSet fields{db::payroll::fields(db())};

    void SetUp() override {
        insertRow(db(), "BOLUM", {{"KOD", 1}, {"AD", "Üretim"}});
        insertRow(db(), "BOLUM", {{"KOD", 2}, {"AD", "Muhasebe"}});
        person("00042", "Zeynep", "Kaya", 1);
        person("00007", "Ali", "Demir", 2);
        // card, day, entry, exit, absence, late, early, missing
        row("00042", kDay, "08:00", "17:00", 0, 0, 0, 0);
        // A day of absence has neither entry nor exit, and 480 minutes missing.
        row("00042", kDay.addDays(1), nullptr, nullptr, 480, 0, 0, 0);
        row("00007", kDay, "08:20", "16:30", 0, 20, 30, 0);
        row("00007", kDay.addDays(1), "08:00", nullptr, 0, 0, 0, 60);
        row("00099", kDay, "08:00", "17:00", 0, 0, 0, 0);             // a person whose KIMLIK row is gone
        row("00042", kDay.addDays(5), "08:00", "17:00", 0, 0, 0, 0);  // after the range
    }
    void person(const char* card, const char* first, const char* last, int department) {
        insertPerson(db(), card, 1);
        db().execute("UPDATE KIMLIK SET AD = ?, SOYAD = ?, BOLUM = ? WHERE PKNO = ?", {first, last, department, card});
    }
    // A null entry or exit is stored as NULL, not as an empty text.
    void row(const char* card, const QDate& day, const char* entry, const char* exit, int absence, int late, int early,
             int missing) {
        insertRow(db(), "PUANTAJ",
                  {{"PKNO", card},
                   {"TARIH", day},
                   {"GIRIS", entry ? db::Value(entry) : db::Value()},
                   {"CIKIS", exit ? db::Value(exit) : db::Value()},
                   {"DEVAMSIZLIKD", absence},
                   {"GECD", late},
                   {"ERKEND", early},
                   {"EKSIKD", missing}});
    }
    // "card date" of every listed row, in order.
    QStringList list(Filter f, Order order = Order::DateCard, const PayrollFieldSet* with = nullptr) {
        // The filter is a copy, so the caller's stays without dates. Dates left out become the
        // 11th and 12th, while given ones are kept, even in reverse.
        if (!f.from.isValid()) f.from = kDay;
        if (!f.to.isValid()) f.to = kDay.addDays(1);
        const Query q(with ? *with : fields);
        QStringList out;
        // Card and day are read by position, 0 and 3, so this also holds the select to its column
        // order.
        for (const db::Row& r : db().select(q.sql(f, order), q.params(f)))
            out << r.at(0).toString() + QLatin1Char(' ') + r.at(3).toDate().toString("dd.MM");
        return out;
    }
};

TEST_F(ResultsQueryTest, EachKindItsRows) {
    // WorkedShort takes both of Ali's days: 20 minutes late and 30 early on the 11th, 60 missing
    // on the 12th. Attended needs no exit: Ali's 12th counts with an entry alone, and only
    // Zeynep's day of absence drops out.
    const std::pair<Kind, QStringList> cases[] = {
        {Kind::All, {"00007 11.03", "00042 11.03", "00099 11.03", "00007 12.03", "00042 12.03"}},
        {Kind::Absent, {"00042 12.03"}},
        {Kind::Late, {"00007 11.03"}},
        {Kind::LeftEarly, {"00007 11.03"}},
        {Kind::MissingTime, {"00007 12.03"}},
        {Kind::WorkedShort, {"00007 11.03", "00007 12.03"}},
        {Kind::Attended, {"00007 11.03", "00042 11.03", "00099 11.03", "00007 12.03"}},
    };
    for (const auto& [kind, rows] : cases) {
        Filter f;
        f.kind = kind;
        EXPECT_EQ(list(f), rows) << kindTexts()[int(kind)].toStdString();
    }
}

TEST_F(ResultsQueryTest, OvertimeByTheFieldsOfKindM) {
    // row() sets no DAKIKA1, so it is first made 0 everywhere; the single 90 that follows is then
    // the only overtime.
    db().execute("UPDATE PUANTAJ SET DAKIKA1 = 0");
    // Field number 1 is of kind "M" here, so the condition looks at DAKIKA1.
    const PayrollFieldSet withOvertime({{1, "Fazla Mesai", "FM", "M", 50, 2}});
    db().execute("UPDATE PUANTAJ SET DAKIKA1 = 90 WHERE PKNO = '00042' AND TARIH = ?", {kDay});
    Filter f;
    f.kind = Kind::Overtime;
    EXPECT_EQ(list(f, Order::DateCard, &withOvertime), QStringList{"00042 11.03"});
    f.kind = Kind::NoOvertime;
    // Five rows lie in the range and one has overtime, which leaves four.
    EXPECT_EQ(list(f, Order::DateCard, &withOvertime).size(), 4);

    // No field of kind "M": both list every row, as "Tümü" does.
    const PayrollFieldSet noOvertime({{1, "Normal", "N", "N", 0, 1}});
    const QStringList all = list(Filter{}, Order::DateCard, &noOvertime);
    for (Kind k : {Kind::Overtime, Kind::NoOvertime}) {
        f.kind = k;
        EXPECT_EQ(list(f, Order::DateCard, &noOvertime), all);
    }
}

TEST_F(ResultsQueryTest, OrdersAndFilters) {
    EXPECT_EQ(list({}, Order::CardDate),
              (QStringList{"00007 11.03", "00007 12.03", "00042 11.03", "00042 12.03", "00099 11.03"}));
    // The first row is skipped here because it belongs to card 00099; the message says why it
    // leads.
    EXPECT_EQ(list({}, Order::NameDate).mid(1),
              (QStringList{"00007 11.03", "00007 12.03", "00042 11.03", "00042 12.03"}))
        << "the row without a person (no name) first, then Ali, then Zeynep";
    EXPECT_EQ(list({}, Order::DepartmentDate).mid(1),
              (QStringList{"00007 11.03", "00007 12.03", "00042 11.03", "00042 12.03"}))
        << "Muhasebe before Üretim";

    Filter card;
    card.card = 42;  // the box reads 00042
    EXPECT_EQ(list(card), (QStringList{"00042 11.03", "00042 12.03"}));
    Filter name;
    // The blanks around the text are dropped and the beginning of a name is enough; both names
    // must match.
    name.firstName = " Zey ";
    name.lastName = "Ka";
    EXPECT_EQ(list(name), (QStringList{"00042 11.03", "00042 12.03"}));
    name.firstName = "Ali' OR 1=1 --";
    EXPECT_TRUE(list(name).isEmpty()) << "typed text is a parameter";
    Filter department;
    // A department also leaves out card 00099, who has none.
    department.department = 2;
    EXPECT_EQ(list(department), (QStringList{"00007 11.03", "00007 12.03"}));
    Filter reversed;
    reversed.from = kDay.addDays(1);
    reversed.to = kDay;
    EXPECT_TRUE(list(reversed).isEmpty());
}

TEST(ResultsTemplates, OrderLetterAndKindName) {
    // The first letter is the order, K, T or B here, and the part after "Puantaj" is the kind.
    EXPECT_EQ(templateName(Kind::Late, Order::CardDate), "KPuantajGec.frf");
    EXPECT_EQ(templateName(Kind::All, Order::DateCard), "TPuantajGenel.frf");
    EXPECT_EQ(templateName(Kind::NoOvertime, Order::DepartmentDate), "BPuantajMesaiKalmayan.frf");
    EXPECT_EQ(kindTexts().size(), 9);
    EXPECT_EQ(orderTexts().size(), 4);
    QStringList all;
    for (int k = 0; k < 9; ++k)
        for (int o = 0; o < 4; ++o) all << templateName(Kind(k), Order(o));
    // Nine kinds by four orders give 36 names, and the count only stays at 36 if no two of them
    // are equal.
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 36);
}

}  // namespace
}  // namespace timesheet::test
