/*
 * Tests the queries behind one person's file: periods, passes, days, leaves and extra payments,
 * read and deleted by card number and date range. Small helpers insert rows straight into the
 * tables, and each test then compares what the personfile functions return or leave behind. Rows
 * of a second person, and rows just outside the range, are mixed in so that a missing condition in
 * a query changes a result. Ranges include both their first and last day.
 */
#include "PersonnelFixture.h"

#include "personnel/PersonFile.h"

using namespace personfile;

namespace {

// Person 5 is in group 1 and person 6 in group 2, so a query that ignores the card or the group
// picks up the other one's rows.
class PersonFileTest : public DatabaseTest {
protected:
    void SetUp() override {
        insertGroup(db(), 1, QStringLiteral("Merkez"), 12000);
        insertGroup(db(), 2, QStringLiteral("Şube"), 12000);
        insertPerson(db(), {"5", "Zeynep", "Ak", 1});
        insertPerson(db(), {"6", "Ali", "Can", 2});
    }
    void period(int code, const char* name, QDate from, QDate to, int group) {
        db().execute(QStringLiteral("insert into DONEM (KOD, AD, BASTAR, BITTAR, GRUP) values (?, ?, ?, ?, ?)"),
                     {code, QString::fromUtf8(name), from, to, group});
    }
    // A pair; an invalid date leaves that half empty.
    void pass(int sira, const char* card, QDate in, int inMinute, QDate out, int outMinute) {
        // Turns minutes since midnight into a padded clock text: 470 gives 470 / 60 = 7 and 470 %
        // 60 = 50, so "07:50".
        const auto clock = [](int m) {
            return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
        };
        // The minute and the clock text come from the same number, so the two columns agree. For
        // an invalid date both are replaced by an empty value; the bare 0 the tests pass would
        // otherwise be stored as midnight.
        db().execute(QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT)"
                                    " values (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {sira, card, in, in.isValid() ? db::Value(inMinute) : db::Value(),
                      in.isValid() ? db::Value(clock(inMinute)) : db::Value(), out,
                      out.isValid() ? db::Value(outMinute) : db::Value(),
                      out.isValid() ? db::Value(clock(outMinute)) : db::Value()});
    }
    void day(const char* card, QDate d, int absent = 0, int late = 0, int early = 0) {
        db().execute(QStringLiteral("insert into PUANTAJ (PKNO, TARIH, DEVAMSIZLIKD, GECD, ERKEND, SSKD)"
                                    " values (?, ?, ?, ?, ?, 0)"),
                     {card, d, absent, late, early});
    }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // selection.
    static QList<int> siras(const std::vector<Pass>& rows) {
        QList<int> out;
        for (const Pass& p : rows) out << p.sira;
        return out;
    }
};

// A fixed day, so the results do not depend on when the tests run.
const QDate kToday(2024, 3, 15);

TEST_F(PersonFileTest, PeriodDefaultsFollowTheGroupAndNamesTakeTheEarliestStart) {
    period(1, "Mart", QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
    period(2, "Şubat", QDate(2024, 2, 1), QDate(2024, 2, 29), 1);
    // The same name in another group, starting earlier.
    period(3, "Mart", QDate(2024, 2, 26), QDate(2024, 3, 25), 2);

    const auto group = groupOf(db(), "5");
    EXPECT_EQ(group, 1);
    // Ordered by start date, not by code or name: Şubat starts on 1 February and was inserted
    // second. The Mart of group 2 starts before group 1's Mart but is not listed a second time.
    EXPECT_EQ(periodNames(db(), group), (QStringList{"Şubat", "Mart"}));
    const auto current = periodOn(db(), group, kToday);
    ASSERT_TRUE(current);
    // 15 March lies in the Mart of both groups; the group decides, giving 1 to 31 March and not 26
    // February to 25 March.
    EXPECT_EQ(rangeOf(current, kToday), (Range{QDate(2024, 3, 1), QDate(2024, 3, 31)}));
    // Both bounds hold the day.
    EXPECT_TRUE(periodOn(db(), group, QDate(2024, 3, 31)));
    EXPECT_TRUE(periodOn(db(), group, QDate(2024, 3, 1)));

    // The lookup by name takes no group. Of the two periods called Mart it returns the one
    // starting on 26 February, although that one belongs to group 2.
    const auto named = periodNamed(db(), QStringLiteral("Mart"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->start, QDate(2024, 2, 26));
    EXPECT_FALSE(periodNamed(db(), QStringLiteral("Nisan")));

    // No period holding today: today ... today.
    EXPECT_FALSE(periodOn(db(), group, QDate(2024, 5, 1)));
    EXPECT_EQ(rangeOf(std::nullopt, kToday), (Range{kToday, kToday}));
    // Without a group there is no period, even on a day that two stored periods cover.
    EXPECT_FALSE(periodOn(db(), std::nullopt, kToday));
}

TEST_F(PersonFileTest, PassesOfTheRangeByEitherDateAndTheirDelete) {
    const QDate d1(2024, 3, 1), d2(2024, 3, 2), d3(2024, 3, 3);
    pass(1, "5", d1, 480, d1, 1020);                                // inside
    pass(2, "5", QDate(2024, 2, 29), 1320, d1, 360);                // entered before, left inside
    pass(3, "5", QDate(), 0, d2, 1000);                             // exit only
    pass(4, "5", d3, 1320, QDate(2024, 3, 4), 360);                 // entered inside on the last day
    pass(5, "5", d2, 470, QDate(), 0);                              // entry only
    pass(6, "5", QDate(2024, 3, 5), 480, QDate(2024, 3, 5), 1000);  // outside
    pass(7, "6", d2, 480, d2, 1000);                                // another person

    // Traced through the sort: pass 3 has no entry, then the entries follow on 29 February (2), 1
    // March (1), 2 March (5) and 3 March (4).
    const Range r{d1, d3};
    // By entry date, entry minute, exit date, exit minute; no entry sorts first.
    EXPECT_EQ(siras(passes(db(), "5", r)), (QList<int>{3, 2, 1, 5, 4}));
    // For a single day, one matching half is enough: pass 3 only leaves on 2 March and pass 5 only
    // enters on it.
    EXPECT_EQ(siras(passes(db(), "5", {d2, d2})), (QList<int>{3, 5}));

    // The delete selects the same rows as the list, so passes 2 and 4 go as a whole although one
    // half of each lies outside the range. Only pass 6 remains for person 5.
    EXPECT_EQ(removePasses(db(), "5", r), 5);
    EXPECT_EQ(rowsOf(db(), "GIRCIK", "5"), 1);
    EXPECT_EQ(rowsOf(db(), "GIRCIK", "6"), 1);
}

TEST_F(PersonFileTest, CameToWorkListsTheDaysWithAPass) {
    const QDate d1(2024, 3, 1), d2(2024, 3, 2), d3(2024, 3, 3), d4(2024, 3, 4);
    // Each of the later three days carries a single mark (absent, late, left early), so each
    // filter below has exactly one day to find.
    day("5", d1);
    day("5", d2, 1);
    day("5", d3, 0, 1);
    day("5", d4, 0, 0, 1);
    day("6", d2);
    pass(1, "5", d1, 480, d1, 1020);
    pass(2, "5", QDate(), 0, d3, 1000);  // an exit alone counts
    pass(3, "6", d2, 480, d2, 1000);     // another person's day does not

    const Range r{d1, d4};
    const auto daysOf = [&](DayFilter f) {
        QList<QDate> out;
        for (const Day& d : days(db(), "5", r, f, {})) out << d.day;
        return out;
    };
    EXPECT_EQ(daysOf(DayFilter::All), (QList<QDate>{d1, d2, d3, d4}));
    // 2 March is left out although person 6 has a pass then, and 4 March because a day record
    // without a pass is not enough.
    EXPECT_EQ(daysOf(DayFilter::CameToWork), (QList<QDate>{d1, d3}));
    EXPECT_EQ(daysOf(DayFilter::Absent), (QList<QDate>{d2}));
    EXPECT_EQ(daysOf(DayFilter::Late), (QList<QDate>{d3}));
    EXPECT_EQ(daysOf(DayFilter::LeftEarly), (QList<QDate>{d4}));
    // The filter's numeric value is the index into the item texts, so the list and the enum must
    // keep the same order.
    EXPECT_EQ(dayFilterItems().at(int(DayFilter::CameToWork)), QStringLiteral("İşe Geldiği Günler"));
}

TEST_F(PersonFileTest, LeavesAndExtrasOfTheRangeAndTheirDeletes) {
    db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (1, 'Avans', '-')"));
    db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (2, 'Prim', '+')"));
    // KOD is not supplied, so the codes needed for the deletes are read back from the rows. Both
    // date columns get the same day.
    const auto extra = [&](QDate d, int type, double amount, const char* card = "5") {
        db().execute(QStringLiteral("insert into AVANS (PKNO, TARIH, VTARIH, TURKOD, MIKTAR) values (?, ?, ?, ?, ?)"),
                     {card, d, d, type, amount});
    };
    extra(QDate(2024, 3, 10), 2, 500);
    extra(QDate(2024, 3, 5), 1, -150);
    extra(QDate(2024, 3, 31), 2, 100);  // the last day counts
    extra(QDate(2024, 4, 1), 1, -50);   // outside
    extra(QDate(2024, 3, 10), 1, -70, "6");
    const Range march{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    const auto rows = extrasIn(db(), "5", march);
    ASSERT_EQ(rows.size(), 3u);
    // Inserted as 10, 5 and 31 March but returned by day, so the advance of the 5th comes first,
    // its amount still negative.
    EXPECT_EQ(rows[0].typeName, QStringLiteral("Avans"));
    EXPECT_DOUBLE_EQ(rows[0].amount, -150);
    EXPECT_EQ(rows[1].day, QDate(2024, 3, 10));
    EXPECT_EQ(rows[2].day, QDate(2024, 3, 31));
    // Another person's code is not deleted by this person's tab.
    const int othersCode = db().selectOne(QStringLiteral("select KOD from AVANS where PKNO = '6'"))->at(0).toInt();
    EXPECT_EQ(removeExtra(db(), "5", othersCode), 0);
    EXPECT_EQ(removeExtra(db(), "5", rows[0].code), 1);
    // One of the three rows in March went with the line above, so two are left to delete; the row
    // of 1 April survives.
    EXPECT_EQ(removeExtras(db(), "5", march), 2);
    EXPECT_EQ(rowsOf(db(), "AVANS", "5"), 1);

    // The second day is inserted before the first to show the sorting. SIRA is built from the date
    // to be distinct: 302, 301 and 402.
    for (const QDate d : {QDate(2024, 3, 2), QDate(2024, 3, 1), QDate(2024, 4, 2)})
        db().execute(
            QStringLiteral("insert into OZELIZIN (PKNO, TARIH, SURESAAT, TIP, SIRA) values ('5', ?, '08:00', ?, ?)"),
            {d, QStringLiteral("Ücretli"), d.month() * 100 + d.day()});
    const auto leaves = leavesIn(db(), "5", march);
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[0].day, QDate(2024, 3, 1));
    EXPECT_EQ(leaves[1].duration, QStringLiteral("08:00"));
    EXPECT_EQ(removeLeaves(db(), "5", march), 2);
    EXPECT_EQ(rowsOf(db(), "OZELIZIN", "5"), 1);
}

}  // namespace
