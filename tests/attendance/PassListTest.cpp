/*
 * Checks the listing, counting and deleting of entry/exit pairs joined to their persons. The
 * fixture holds six pairs: complete ones, an exit-only one, an entry-only one and one whose card
 * belongs to nobody. Most expectations go through a helper that reads the list in small pages, so
 * each filter and order is also a test of continuing from the last pair read. The deletion test
 * then shows that the listed set and the whole table are different things.
 */
#include "attendance/PassList.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

using passlist::Filter;
using passlist::Missing;
using passlist::Order;

const QDate kDay(2024, 3, 4);

class PassListTest : public DatabaseTest {
protected:
    // Card numbers are text of unequal length, "00012" beside "3" and "40", so that comparing them
    // as text would give other results than comparing them as numbers.
    void SetUp() override {
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (1, 'Üretim')"));
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (2, 'İdari İşler')"));
        db().execute(QStringLiteral("insert into GRUP (KOD, AD) values (1, 'Merkez')"));
        person(12, "00012", "Zeynep", "Ak", 1);
        person(3, "3", "Çiğdem", "Kaya", 2);
        person(40, "40", "İbrahim", "Şen", 1);
        // sira, card, entry date, entry minute, exit date, exit minute
        pair(1, "00012", kDay, 480, kDay, 1020);
        pair(2, "3", kDay, 470, kDay, 1000);
        pair(3, "40", std::nullopt, 0, kDay, 1030);            // exit only
        pair(4, "40", kDay.addDays(1), 490, std::nullopt, 0);  // entry only
        pair(5, "00012", kDay.addDays(-1), 485, kDay.addDays(-1), 1010);
        pair(6, "999", kDay, 480, kDay, 1020);  // no such person
    }
    void person(int ps, const char* card, const char* name, const char* surname, int department) {
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, GRUP, BOLUM) values (?, ?, ?, ?, 1, ?)"),
                     {ps, card, QString::fromUtf8(name), QString::fromUtf8(surname), department});
    }
    // An absent date makes the minute and the time text null as well, so a half is either complete
    // or empty; the minute passed for it is ignored.
    void pair(int sira, const char* card, std::optional<QDate> in, int inMinute, std::optional<QDate> out,
              int outMinute) {
        // Turns a minute of the day into padded text: 490 / 60 = 8 and 490 % 60 = 10 give "08:10".
        const auto text = [](int m) {
            return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
        };
        db().execute(
            QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT)"
                           " values (?, ?, ?, ?, ?, ?, ?, ?)"),
            {sira, card, in, in ? db::Value(inMinute) : db::Value(), in ? db::Value(text(inMinute)) : db::Value(), out,
             out ? db::Value(outMinute) : db::Value(), out ? db::Value(text(outMinute)) : db::Value()});
    }
    Filter days(QDate from, QDate to) {
        Filter f;
        f.from = from;
        f.to = to;
        return f;
    }
    // The SIRA numbers listed, read two at a time.
    QList<int> listed(const Filter& f) {
        QList<int> out;
        // Holds its own copy of the last pair, because the page it came from is gone by the next
        // round.
        std::optional<passlist::Pair> last;
        for (;;) {
            const auto page = passlist::page(db(), f, last ? &*last : nullptr, 2);
            for (const auto& p : page) out << p.sira;
            // A short page ends the list. When the number of pairs is even, one more page is read
            // and comes back empty.
            if (page.size() < 2) break;
            last = page.back();
        }
        // The count must apply the same filter as the pages, including leaving out pairs without a
        // person.
        EXPECT_EQ(passlist::countListed(db(), f), out.size());
        return out;
    }
};

TEST_F(PassListTest, FiltersOfTheBrowser) {
    Filter f = days(kDay, kDay);
    EXPECT_EQ(listed(f), (QList<int>{3, 2, 1}));  // the exit-only pair by its exit date; 999 has no person
    f.missing = Missing::NoEntry;
    EXPECT_EQ(listed(f), QList<int>{3});
    f = days(kDay, kDay.addDays(1));
    f.missing = Missing::NoExit;
    EXPECT_EQ(listed(f), QList<int>{4});
    f.missing = Missing::Either;
    EXPECT_EQ(listed(f), (QList<int>{3, 4}));

    f = days(kDay.addDays(-1), kDay.addDays(1));
    // Cards compare as numbers: "00012" counts as 12 and passes, while "3" is left out although it
    // sorts after "12" as text.
    f.firstCard = 12;  // no upper bound
    EXPECT_EQ(listed(f), (QList<int>{3, 5, 1, 4}));
    f.lastCard = 12;
    EXPECT_EQ(listed(f), (QList<int>{5, 1}));

    f = days(kDay, kDay);
    // The limit's minute belongs to both directions: 470 and 480 pass here, and 480 passes again
    // below. The exit-only pair has no entry minute, so it drops out of both lists.
    f.entry = passlist::TimeLimit{480, true};  // at or before 08:00
    EXPECT_EQ(listed(f), (QList<int>{2, 1}));
    f.entry = passlist::TimeLimit{480, false};
    EXPECT_EQ(listed(f), QList<int>{1});
    f.entry.reset();
    // Exits at 1030 and 1020 pass, 1000 does not.
    f.exit = passlist::TimeLimit{1020, false};
    EXPECT_EQ(listed(f), (QList<int>{3, 1}));

    f = days(kDay, kDay);
    f.namePrefix = QStringLiteral("i");  // İbrahim, the Turkish way
    EXPECT_EQ(listed(f), QList<int>{3});
    f.namePrefix = QStringLiteral("ZE");
    EXPECT_EQ(listed(f), QList<int>{1});
    // Quotes and the percent sign are taken literally; as a wildcard the percent sign could match
    // names.
    f.namePrefix = QStringLiteral("\"'%");
    EXPECT_TRUE(listed(f).isEmpty());

    f = days(kDay, kDay);
    f.department = 1;
    EXPECT_EQ(listed(f), (QList<int>{3, 1}));
    f.group = 2;  // no such group row, no pair
    EXPECT_TRUE(listed(f).isEmpty());
}

TEST_F(PassListTest, FourOrdersPageAfterPage) {
    Filter f = days(kDay.addDays(-1), kDay.addDays(1));
    EXPECT_EQ(listed(f), (QList<int>{3, 5, 2, 1, 4}));  // entry date (empty first), exit date, minutes
    f.order = Order::Card;
    // Cards in numeric order, 3, 12, 40; pairs with the same card fall back to the date order, so
    // 5 comes before 1.
    EXPECT_EQ(listed(f), (QList<int>{2, 5, 1, 3, 4}));
    f.order = Order::Name;  // Çiğdem, İbrahim, Zeynep
    EXPECT_EQ(listed(f), (QList<int>{2, 3, 4, 5, 1}));
    f.order = Order::Department;  // İdari İşler, then Üretim
    EXPECT_EQ(listed(f), (QList<int>{2, 3, 5, 1, 4}));

    const auto rows = passlist::page(db(), f, nullptr, 10);
    // Row 1 is the first pair of the second department, and the only one here without an entry.
    // Its missing date arrives as an invalid QDate.
    const passlist::Pair& exitOnly = rows[1];
    EXPECT_EQ(exitOnly.sira, 3);
    EXPECT_FALSE(exitOnly.entryDate.isValid());
    EXPECT_EQ(exitOnly.exitTime, QStringLiteral("17:10"));
    EXPECT_EQ(exitOnly.firstName, QStringLiteral("İbrahim"));
    EXPECT_EQ(exitOnly.group, QStringLiteral("Merkez"));
    EXPECT_EQ(exitOnly.department, QStringLiteral("Üretim"));
}

TEST_F(PassListTest, DeletingOneAllOrTheListedPairs) {
    auto rows = passlist::page(db(), days(kDay, kDay), nullptr, 10);
    ASSERT_EQ(rows.front().sira, 3);
    EXPECT_EQ(passlist::remove(db(), rows.front()), 1);  // found by its exit date
    // The total includes the pair of card 999, which the list does not show: 6 - 1 = 5.
    EXPECT_EQ(passlist::countAll(db()), 5);
    passlist::Pair stale = rows.back();
    stale.entryDate = stale.entryDate.addDays(1);  // the pair's date changed meanwhile
    EXPECT_EQ(passlist::remove(db(), stale), 0);

    Filter f = days(kDay, kDay);
    f.department = 1;
    // Pair 3 is already gone and pair 2 belongs to department 2, which leaves pair 1 alone.
    EXPECT_EQ(passlist::removeListed(db(), f), 1);  // 00012 on the day; not 999, not other days
    EXPECT_EQ(passlist::countAll(db()), 4);
    EXPECT_EQ(listed(days(kDay.addDays(-1), kDay.addDays(1))), (QList<int>{5, 2, 4}));
    // Removes four where the list showed three, because the pair without a person goes too.
    EXPECT_EQ(passlist::removeAll(db()), 4);
    EXPECT_EQ(passlist::countAll(db()), 0);
}

}  // namespace
