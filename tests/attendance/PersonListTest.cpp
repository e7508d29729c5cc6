/*
 * Checks the person list behind the selection windows: its four orders, the name prefix filter and
 * paging. Four shared persons serve most tests, while the last one replaces them with names chosen
 * for the Turkish alphabet. A page continues after the last person of the page before, so the
 * order and the filter must stay the same from one call to the next.
 */
#include "attendance/PersonList.h"

#include "tests/support/TestHome.h"

#include "FourPersons.h"
#include "data/Connection.h"

namespace {

using personlist::Order;

class PersonListTest : public DatabaseTest {
protected:
    void SetUp() override { insertFourPersons(db()); }

    // With the default limit the four persons fit on one page, so paging matters just where a test
    // passes its own limit.
    QStringList cards(const personlist::Filter& f, const personlist::Person* after = nullptr, int limit = 100) {
        QStringList out;
        for (const auto& p : personlist::page(db(), f, after, limit)) out << p.cardNumber;
        return out;
    }
};

TEST_F(PersonListTest, FourOrders) {
    struct Case {
        Order order;
        QStringList cards;
    } cases[] = {
        {Order::CardNumber, {"3", "00012", "40", "250"}},  // by the numeric card number
        {Order::FirstName, {"250", "00012", "3", "40"}},
        {Order::Surname, {"40", "250", "3", "00012"}},
        {Order::HireDate, {"40", "3", "00012", "250"}},
    };
    // The order's number is printed on failure, since all four cases share this line.
    for (const Case& c : cases) EXPECT_EQ(cards({QString(), c.order}), c.cards) << int(c.order);
}

TEST_F(PersonListTest, NamePrefixFiltersAndEmptyListsEveryone) {
    // Spaces around the prefix are ignored: " Ay " finds the same two persons as "Ay".
    EXPECT_EQ(cards({QStringLiteral(" Ay "), Order::CardNumber}), (QStringList{"00012", "250"}));
    EXPECT_EQ(personlist::count(db(), {QStringLiteral("Ay"), Order::CardNumber}), 2);
    // Case is ignored the Turkish way.
    EXPECT_EQ(personlist::count(db(), {QStringLiteral("ay"), Order::CardNumber}), 2);
    EXPECT_EQ(cards({QStringLiteral("AYŞ"), Order::CardNumber}), QStringList{"00012"});
    EXPECT_EQ(cards({QStringLiteral("zey"), Order::CardNumber}), QStringList{"40"});
    // The percent sign is an ordinary character here; as a wildcard it would count all four.
    EXPECT_EQ(personlist::count(db(), {QStringLiteral("%"), Order::CardNumber}), 0);
    EXPECT_EQ(personlist::count(db(), {QString(), Order::CardNumber}), 4);
}

TEST_F(PersonListTest, PagesFollowEachOther) {
    const personlist::Filter byName{QString(), Order::FirstName};
    const auto page1 = personlist::page(db(), byName, nullptr, 3);
    ASSERT_EQ(page1.size(), 3u);
    EXPECT_EQ(cards(byName, nullptr, 3), (QStringList{"250", "00012", "3"}));
    EXPECT_EQ(cards(byName, &page1.back(), 3), QStringList{"40"});
    const auto last = personlist::page(db(), byName, &page1.back(), 3);
    // Continuing after the very last person gives an empty page, which is how a reader knows the
    // end.
    EXPECT_TRUE(cards(byName, &last.back(), 3).isEmpty());
    const auto start = personlist::page(db(), {QString(), Order::CardNumber}, nullptr, 1);
    // The list starts with card 3, so the one person after it is card 00012.
    const auto first = personlist::page(db(), {QString(), Order::CardNumber}, &start.back(), 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].firstName, QStringLiteral("Ayşe"));
    EXPECT_EQ(first[0].surname, QStringLiteral("Yılmaz"));
    EXPECT_EQ(first[0].hired, QDate(2019, 5, 1));
}

TEST_F(PersonListTest, NamesInTurkishOrderAndPrefixesInTurkishCase) {
    // Cards are numbered from 1 in this sequence, so Zeynep is 1, İbrahim 3, Ilgın 7 and ismail 8;
    // the prefix checks below name them by these numbers.
    const char* const names[] = {"Zeynep", "Çiğdem", "İbrahim", "Ünal", "Şule", "Ömer", "Ilgın", "ismail"};
    db().execute(QStringLiteral("delete from KIMLIK"));
    int card = 0;
    for (const char* n : names) {
        ++card;
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD) values (?, ?, ?)"),
                     {card, QString::number(card), QString::fromUtf8(n)});
    }
    QStringList ordered;
    const personlist::Filter byName{QString(), Order::FirstName};
    std::vector<personlist::Person> page = personlist::page(db(), byName, nullptr, 3);
    while (!page.empty()) {
        for (const auto& p : page) ordered << p.firstName;
        // The pointer goes into the page being replaced. That works because the call has finished
        // reading it before the assignment takes effect. Eight names come as 3, 3 and 2, then an
        // empty page ends the loop.
        page = personlist::page(db(), byName, &page.back(), 3);
    }
    EXPECT_EQ(ordered, (QStringList{"Çiğdem", "Ilgın", "İbrahim", "ismail", "Ömer", "Şule", "Ünal", "Zeynep"}));
    EXPECT_EQ(cards({QStringLiteral("ze"), Order::CardNumber}), QStringList{"1"});
    // Dotted and dotless i are different letters: "i" matches İbrahim and ismail, "I" matches
    // Ilgın alone.
    EXPECT_EQ(cards({QStringLiteral("i"), Order::FirstName}), (QStringList{"3", "8"}));
    EXPECT_EQ(cards({QStringLiteral("I"), Order::FirstName}), QStringList{"7"});
    EXPECT_EQ(cards({QStringLiteral("şu"), Order::FirstName}), QStringList{"5"});
}

}  // namespace
