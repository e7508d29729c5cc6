/*
 * Checks the queries behind the personnel list: whom a filter and a search let through, in what
 * order they come, page by page, and at what place a card stands. One fixture writes persons with
 * mixed card numbers, groups and leavers, the other names that sort differently in Turkish than by
 * bytes. The list tests build a ListQuery, read the result in order and compare it with a
 * written-out list, so a wrong order fails like a wrong choice. Places and code table names are
 * held to the same Turkish order.
 */
#include "personnel/CodeNames.h"
#include "personnel/PersonnelList.h"
#include "personnel/Places.h"

#include "PersonnelFixture.h"

namespace {

using personnel::ListQuery;
using personnel::Order;

class PersonnelListTest : public PersonnelTest {
protected:
    // Seven persons, few enough to work out an expected list by hand. Cards 12 and 150 have left.
    // Group 1 has 5, 12 and 150, group 2 has 99 and 100, and 7 and 00300 have no group.
    void SetUp() override {
        insertCode(db(), "BOLUM", 1, QStringLiteral("Üretim"));
        insertCode(db(), "BOLUM", 2, QStringLiteral("Paketleme"));
        insertGroup(db(), 1, QStringLiteral("Merkez"), 12000);
        insertGroup(db(), 2, QStringLiteral("Şube"), 12000);
        const std::optional<QDate> working;
        const QDate leftOn(2023, 6, 30);
        // card, name, surname, group, hired, left, department
        insertPerson(db(), {"5", "Zeynep", "Ak", 1, QDate(2021, 1, 1), working, 1});
        insertPerson(db(), {"12", "Ali", "Yılmaz", 1, QDate(2019, 5, 1), leftOn, 1});
        insertPerson(db(), {"99", "Ayşe", "Demir", 2, QDate(2020, 3, 1), working, 2});
        insertPerson(db(), {"100", "Ali", "Can", 2, QDate(2022, 7, 1), working, 1});
        insertPerson(db(), {"150", "Mehmet", "Bulut", 1, QDate(2018, 2, 1), leftOn, 2});
        // Keeps its zeros as text but counts as 300, so it comes last in card order; sorted as
        // text it would come first.
        insertPerson(db(), {"00300", "Ali", "Ak", std::nullopt, QDate(2020, 3, 1), working, std::nullopt});
        // Written directly, since insertPerson fills in a hire date. The nulls put card 7 first in
        // the orders by name and by date.
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO) values (7, '7')"));  // no name, no date
    }
    // The limit of 100 is above the seven persons, so one call returns the whole list. The count
    // is compared with it each time, as both queries must apply the same conditions.
    QStringList cards(const ListQuery& q) {
        QStringList out;
        for (const auto& p : personnel::listed(db(), q, nullptr, 100)) out << p.card;
        EXPECT_EQ(personnel::countListed(db(), q), out.size());
        return out;
    }
    // Needs the database because group and department are given by name and have to be found
    // there.
    personnel::ListFilter filter(personnel::FilterFields f) { return personnel::buildFilter(db(), f); }
    // The list of the filter window's fields, in card order.
    ListQuery filtered(personnel::FilterFields f) {
        ListQuery q;
        q.filter = filter(f);
        return q;
    }
};

// Bounds are compared as numbers and include both ends: "00012" to "00150" takes in 12, 99, 100
// and 150. Bounds the wrong way round, 200 to 100, give an empty list and are not swapped.
TEST_F(PersonnelListTest, CardBoundsCompareTheNumericCardNumber) {
    struct Case {
        const char* first;
        const char* last;
        QStringList expected;
    };
    const Case cases[] = {
        {"", "", {"5", "7", "12", "99", "100", "150", "00300"}},
        {"00100", "", {"100", "150", "00300"}},  // cards 100 and above
        {"", "00099", {"5", "7", "12", "99"}},
        {"00012", "00150", {"12", "99", "100", "150"}},
        {"00000", "00000", {"5", "7", "12", "99", "100", "150", "00300"}},  // "00000" is no bound
        {"00300", "00300", {"00300"}},
        {"00200", "00100", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + ".." + c.last);
        personnel::FilterFields f;
        f.firstCard = QString::fromLatin1(c.first);
        f.lastCard = QString::fromLatin1(c.last);
        EXPECT_EQ(cards(filtered(f)), c.expected);
    }
}

// The same fields are narrowed step by step, so each condition joins the earlier ones: Merkez has
// 5, 12 and 150, Üretim drops 150, and the working state then separates 5 from 12.
TEST_F(PersonnelListTest, CodeNamesAndWorkingStateNarrowTheList) {
    personnel::FilterFields f;
    f.group = QStringLiteral("Merkez");
    EXPECT_EQ(cards(filtered(f)), (QStringList{"5", "12", "150"}));
    f.department = QStringLiteral("Üretim");
    EXPECT_EQ(cards(filtered(f)), (QStringList{"5", "12"}));
    f.working = personnel::Working::Active;
    EXPECT_EQ(cards(filtered(f)), QStringList{"5"});
    f.working = personnel::Working::Left;
    EXPECT_EQ(cards(filtered(f)), QStringList{"12"});

    // A name without a row adds nothing.
    personnel::FilterFields unknown;
    unknown.group = QStringLiteral("Yok Böyle");
    // An unknown name leaves the filter equal to a default one, so the list shows all seven
    // persons rather than nobody.
    EXPECT_EQ(filter(unknown), personnel::ListFilter());
    EXPECT_EQ(cards(filtered(unknown)).size(), 7);
}

// Card 7 has no dates and counts as active, which gives 5 + 2 = 7.
TEST_F(PersonnelListTest, HeadCountsIgnoreTheFilter) {
    const personnel::HeadCounts all = personnel::headCounts(db());
    EXPECT_EQ(all.active, 5);
    EXPECT_EQ(all.left, 2);
    EXPECT_EQ(all.total(), 7);
    personnel::FilterFields f;
    f.group = QStringLiteral("Şube");
    EXPECT_EQ(personnel::countListed(db(), filtered(f)), 2);
    // The local name hides the fixture's filtered() from here on, so the call to it has to stand
    // above.
    const personnel::HeadCounts filtered = personnel::headCounts(db());
    EXPECT_EQ(filtered.active, all.active);
    EXPECT_EQ(filtered.left, all.left);
}

// The text is trimmed, so " Ay" finds Ayşe. A card is compared as a number, and "ab", being none,
// finds nobody. Names follow Turkish case: YIL finds Yılmaz, while yil does not.
TEST_F(PersonnelListTest, SearchNarrowsTheFilteredList) {
    using personnel::Search;
    using personnel::SearchField;
    struct Case {
        Search search;
        QStringList expected;
    };
    const Case cases[] = {
        {{"Ali", SearchField::FirstName}, {"12", "100", "00300"}},
        {{" Ay", SearchField::FirstName}, {"99"}},
        {{"Ak", SearchField::Surname}, {"5", "00300"}},
        {{"0012", SearchField::Card}, {"12"}},  // the same card as "12"
        {{"300", SearchField::Card}, {"00300"}},
        {{"ab", SearchField::Card}, {}},
        {{"ali", SearchField::FirstName}, {"12", "100", "00300"}},  // case is ignored
        {{"AYŞ", SearchField::FirstName}, {"99"}},
        {{"yıl", SearchField::Surname}, {"12"}},
        {{"YIL", SearchField::Surname}, {"12"}},
        {{"yil", SearchField::Surname}, {}},  // i is not ı
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search.text.toStdString());
        EXPECT_EQ(cards({{}, c.search}), c.expected);
    }
    // Filter and search apply together: Ali matches 12, 100 and 00300, and 12 drops out as a
    // leaver.
    personnel::FilterFields f;
    f.working = personnel::Working::Active;
    EXPECT_EQ(cards({filter(f), Search{"Ali", SearchField::FirstName}}), (QStringList{"100", "00300"}));
}

// The card number settles ties in the other orders too: 99 and 00300 were both hired on 1 March
// 2020 and come in that order. Without a definite place, a page ending within a tie could lose or
// repeat a person.
TEST_F(PersonnelListTest, EachOrderGivesEveryPersonOnePlace) {
    const std::pair<Order, QStringList> orders[] = {
        {Order::Card, {"5", "7", "12", "99", "100", "150", "00300"}},
        // Empty names first, equal names by card number.
        {Order::FirstName, {"7", "12", "100", "00300", "99", "150", "5"}},
        {Order::Surname, {"7", "5", "00300", "150", "100", "99", "12"}},
        {Order::HireDate, {"7", "150", "12", "99", "00300", "5", "100"}},
    };
    for (const auto& [order, expected] : orders) {
        SCOPED_TRACE(int(order));
        ListQuery q;
        q.order = order;
        // An ASSERT, because the loop below takes its places, counted from 0, from this list.
        ASSERT_EQ(cards(q), expected);
        for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(personnel::positionOf(db(), q, expected[i]), i);
        // Pages follow each other without gaps or repeats.
        QStringList paged;
        std::optional<personnel::ListedPerson> last;
        // Each page starts after the last person of the one before; a null pointer asks for the
        // first page. Seven persons come as 3, 3 and 1, and the short page ends the loop. Had the
        // last page been full, one more, empty page would end it.
        for (;;) {
            const auto page = personnel::listed(db(), q, last ? &*last : nullptr, 3);
            for (const auto& p : page) paged << p.card;
            if (page.size() < 3) break;
            // A copy, as page is gone by the time the next call reads it.
            last = page.back();
        }
        EXPECT_EQ(paged, expected);
    }
    ListQuery active;
    active.filter.working = personnel::Working::Active;
    EXPECT_EQ(personnel::positionOf(db(), active, QStringLiteral("12")), std::nullopt);  // not listed
    // The place is counted within the filtered list: the active persons in card order are 5, 7 and
    // 99, so 99 is at 2.
    EXPECT_EQ(personnel::positionOf(db(), active, QStringLiteral("99")), 2);
    EXPECT_EQ(personnel::positionOf(db(), {}, QStringLiteral("404")), std::nullopt);
}

TEST_F(PersonnelListTest, ListedRowsMarkLeaversAndTheSummaryNamesTheCodes) {
    // In card order the first three are 5, 7 and 12, so the leaver is the last row.
    const auto rows = personnel::listed(db(), {}, nullptr, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].hasLeft);
    EXPECT_EQ(rows[2].card, QStringLiteral("12"));
    EXPECT_TRUE(rows[2].hasLeft);
    EXPECT_EQ(rows[2].hired, QDate(2019, 5, 1));

    // The state code 9 has no row, so the summary must return the person with an empty state and
    // not fail.
    db().execute(QStringLiteral("update KIMLIK set MAAS = 1500.5, SICILNO = 'S1', DURUM = 9 where PKNO = '12'"));
    const auto s = personnel::summary(db(), QStringLiteral("12"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->group, QStringLiteral("Merkez"));
    EXPECT_EQ(s->department, QStringLiteral("Üretim"));
    EXPECT_EQ(s->state, QString());  // a code without a row
    EXPECT_EQ(s->salary, 1500.5);
    EXPECT_EQ(s->registerNumber, QStringLiteral("S1"));
    EXPECT_EQ(s->left, QDate(2023, 6, 30));
    EXPECT_FALSE(personnel::summary(db(), QStringLiteral("404")));
}

// Uses the plain fixture and inserts nothing, so the places come with a new database.
TEST_F(PersonnelTest, PlacesOfferedForEachField) {
    using personnel::PlaceChoice;
    const QStringList provinces = personnel::places(db(), {PlaceChoice::Provinces, {}});
    EXPECT_EQ(provinces.first(), QStringLiteral("Adana"));
    EXPECT_TRUE(provinces.contains(QStringLiteral("İstanbul")));
    EXPECT_FALSE(provinces.contains(QStringLiteral("Ceyhan")));

    const QStringList adana = personnel::places(db(), {PlaceChoice::Districts, QStringLiteral("Adana")});
    EXPECT_EQ(adana.size(), 15);
    EXPECT_TRUE(adana.contains(QStringLiteral("Ceyhan")));
    EXPECT_FALSE(adana.contains(QStringLiteral("Adana")));
    // The last argument keeps the names that begin with it.
    EXPECT_EQ(personnel::places(db(), {PlaceChoice::Districts, QStringLiteral("Adana")}, QStringLiteral("K")),
              (QStringList{"Karaisalı", "Karataş", "Kozan"}));
    // No province typed yet, or a name that is no province: nothing to offer.
    EXPECT_TRUE(personnel::places(db(), {PlaceChoice::Districts, QString()}).isEmpty());
    EXPECT_TRUE(personnel::places(db(), {PlaceChoice::Districts, QStringLiteral("Ceyhan")}).isEmpty());

    // In Turkish alphabetical order, case ignored the Turkish way.
    const QStringList any = personnel::places(db(), {PlaceChoice::Any, {}}, QStringLiteral("Ada"));
    // The fourth letter decides the order: k, l, n, p.
    EXPECT_EQ(any, (QStringList{"Adaklı", "Adalar", "Adana", "Adapazarı"}));
    EXPECT_EQ(personnel::places(db(), {PlaceChoice::Any, {}}, QStringLiteral("bursa")), QStringList{"Bursa"});
    EXPECT_EQ(personnel::places(db(), {PlaceChoice::Provinces, {}}, QStringLiteral("i")),
              (QStringList{"İstanbul", "İzmir"}));
    // Dotted and dotless i are two letters, so this list and the one above share no name.
    EXPECT_EQ(personnel::places(db(), {PlaceChoice::Provinces, {}}, QStringLiteral("ı")),
              (QStringList{"Iğdır", "Isparta"}));
    const QStringList c = personnel::places(db(), {PlaceChoice::Provinces, {}}, QStringLiteral("Ç"));
    EXPECT_EQ(c, (QStringList{"Çanakkale", "Çankırı", "Çorum"}));
    // Ç stands between C and D, and Ş between S and T. Sorted by their bytes, both would come
    // after Z.
    EXPECT_LT(provinces.indexOf(QStringLiteral("Çorum")), provinces.indexOf(QStringLiteral("Denizli")));
    EXPECT_LT(provinces.indexOf(QStringLiteral("Şanlıurfa")), provinces.indexOf(QStringLiteral("Tekirdağ")));
}

}  // namespace

namespace {

// Names whose byte order differs from the Turkish alphabet.
class TurkishOrderTest : public PersonnelTest {
protected:
    // Nine persons with cards 1 to 9 in the order written. The card also serves as the day in
    // January, so no hire date repeats.
    void SetUp() override {
        const char* const names[][2] = {{"Zeynep", "Şahin"}, {"Çiğdem", "Öztürk"}, {"İbrahim", "Ünal"},
                                        {"Ünal", "Çelik"},   {"Şule", "Zengin"},   {"Ömer", "İnce"},
                                        {"Ilgın", "Işık"},   {"ismail", "ılgaz"},  {"Cem", "Ceylan"}};
        int card = 0;
        for (const auto& n : names) {
            ++card;
            insertPerson(db(), {QString::number(card), QString::fromUtf8(n[0]), QString::fromUtf8(n[1]), 1,
                                QDate(2020, 1, card), std::nullopt});
        }
    }
    // Reads the list to its end in small pages and returns first names or surnames. Nine persons
    // in pages of two come as 2, 2, 2, 2 and 1, and the short page ends it. The next page is found
    // by comparing with the last person, so comparing and sorting must use the same order, or
    // persons would be skipped or repeated.
    QStringList column(const ListQuery& q, bool surname = false, int pageSize = 2) {
        QStringList out;
        std::optional<personnel::ListedPerson> last;
        for (;;) {
            const auto page = personnel::listed(db(), q, last ? &*last : nullptr, pageSize);
            for (const auto& p : page) out << (surname ? p.surname : p.firstName);
            if (int(page.size()) < pageSize) return out;
            last = page.back();
        }
    }
};

// The person ismail ılgaz covers both letters: he stands among the dotted i by first name and
// among the dotless by surname. Case plays no part, as his small letters sort between capitals.
TEST_F(TurkishOrderTest, NamesSortInTurkishAlphabeticalOrderPageAfterPage) {
    ListQuery byName;
    byName.order = Order::FirstName;
    EXPECT_EQ(column(byName),
              (QStringList{"Cem", "Çiğdem", "Ilgın", "İbrahim", "ismail", "Ömer", "Şule", "Ünal", "Zeynep"}));
    ListQuery bySurname;
    bySurname.order = Order::Surname;
    EXPECT_EQ(column(bySurname, true),
              (QStringList{"Ceylan", "Çelik", "ılgaz", "Işık", "İnce", "Öztürk", "Şahin", "Ünal", "Zengin"}));
    // The place of each person agrees with the pages.
    const QStringList cards = [&] {
        QStringList out;
        // One page of 100 holds all nine, so this order comes without paging.
        for (const auto& p : personnel::listed(db(), byName, nullptr, 100)) out << p.card;
        return out;
    }();
    for (int i = 0; i < cards.size(); ++i) EXPECT_EQ(personnel::positionOf(db(), byName, cards[i]), i);
}

// By code the names would run Üretim, İdari İşler, Muhasebe, Çevre, which is also the order of
// insertion, so neither gives the expected list.
TEST_F(TurkishOrderTest, CodeTableNamesSortInTurkishOrder) {
    insertCode(db(), "BOLUM", 2, QStringLiteral("Üretim"));
    insertCode(db(), "BOLUM", 3, QStringLiteral("İdari İşler"));
    insertCode(db(), "BOLUM", 4, QStringLiteral("Muhasebe"));
    insertCode(db(), "BOLUM", 5, QStringLiteral("Çevre"));
    QStringList names;
    for (const auto& e : personnel::entries(db(), personnel::codetables::departments())) names << e.name;
    EXPECT_EQ(names, (QStringList{"Çevre", "İdari İşler", "Muhasebe", "Üretim"}));
}

// A match has to be at the start of the name: "i" does not find Çiğdem. "%" finds nobody, where a
// wildcard would find all nine, so typed text is taken literally.
TEST_F(TurkishOrderTest, SearchIgnoresCaseTheTurkishWay) {
    using personnel::Search;
    using personnel::SearchField;
    struct Case {
        Search search;
        QStringList names;
    };
    const Case cases[] = {
        {{"ze", SearchField::FirstName}, {"Zeynep"}},
        {{"ZE", SearchField::FirstName}, {"Zeynep"}},
        {{"i", SearchField::FirstName}, {"İbrahim", "ismail"}},  // i and İ, not I
        {{"İ", SearchField::FirstName}, {"İbrahim", "ismail"}},
        {{"ı", SearchField::FirstName}, {"Ilgın"}},  // ı and I, not i
        {{"ç", SearchField::FirstName}, {"Çiğdem"}},
        {{"şU", SearchField::FirstName}, {"Şule"}},
        {{"ıL", SearchField::Surname}, {"ismail"}},  // ismail ılgaz
        {{"%", SearchField::FirstName}, {}},
        {{"'", SearchField::FirstName}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search.text.toStdString());
        ListQuery q;
        q.order = Order::FirstName;
        q.search = c.search;
        EXPECT_EQ(column(q), c.names);
    }
}

}  // namespace
