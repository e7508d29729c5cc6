#include "attendance/PersonList.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"
#include "FourPersons.h"

namespace {

using personlist::Order;

class PersonListTest : public DatabaseTest {
protected:
    void SetUp() override { insertFourPersons(db()); }

    QStringList cards(const personlist::Filter& f, int offset = 0, int limit = 100) {
        QStringList out;
        for (const auto& p : personlist::page(db(), f, offset, limit)) out << p.cardNumber;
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
    for (const Case& c : cases) EXPECT_EQ(cards({QString(), c.order}), c.cards) << int(c.order);
}

TEST_F(PersonListTest, NamePrefixFiltersAndEmptyListsEveryone) {
    EXPECT_EQ(cards({QStringLiteral(" Ay "), Order::CardNumber}), (QStringList{"00012", "250"}));
    EXPECT_EQ(personlist::count(db(), {QStringLiteral("Ay"), Order::CardNumber}), 2);
    EXPECT_EQ(personlist::count(db(), {QStringLiteral("ay"), Order::CardNumber}), 0);
    EXPECT_EQ(personlist::count(db(), {QStringLiteral("%"), Order::CardNumber}), 0);
    EXPECT_EQ(personlist::count(db(), {QString(), Order::CardNumber}), 4);
}

TEST_F(PersonListTest, PagesFollowEachOther) {
    EXPECT_EQ(cards({QString(), Order::FirstName}, 0, 3), (QStringList{"250", "00012", "3"}));
    EXPECT_EQ(cards({QString(), Order::FirstName}, 3, 3), QStringList{"40"});
    EXPECT_TRUE(cards({QString(), Order::FirstName}, 4, 3).isEmpty());
    const auto first = personlist::page(db(), {QString(), Order::CardNumber}, 1, 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].firstName, QStringLiteral("Ayşe"));
    EXPECT_EQ(first[0].surname, QStringLiteral("Yılmaz"));
    EXPECT_EQ(first[0].hired, QDate(2019, 5, 1));
}

}  // namespace
