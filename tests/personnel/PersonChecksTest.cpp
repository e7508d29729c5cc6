/*
 * Exercises the checks a person must pass before being stored: the required fields, then whether
 * the card number is free. A check returns an empty result when there is nothing to complain
 * about, and otherwise one message with its title, text and field. The required-field cases need
 * no database; the clash cases run against rows inserted by the fixture. The last test joins both
 * through personnel::check and pins their order.
 */
#include "personnel/PersonChecks.h"

#include "PersonnelFixture.h"

#include <functional>

namespace {

using personnel::Field;
using personnel::Person;

// The smallest person that passes checkRequired. Each case damages a copy of it, so a complaint
// can come only from that damage.
Person complete() {
    Person p;
    p.card = QStringLiteral("15");
    p.firstName = QStringLiteral("Ayşe");
    p.group = 1;
    p.department = 2;
    return p;
}

TEST(PersonChecks, RequiredFieldsAreCheckedInOrder) {
    struct Case {
        const char* what;
        std::function<void(Person&)> spoil;
        Field field;
        QString text;
    };
    const QString card = QStringLiteral("Kart Numarası alanını boş bırakamazsınız. Lütfen kart numarasını giriniz..!");
    const QString name = QStringLiteral("Adı alanını boş bırakamazsınız. Lütfen Personel Adını giriniz..!");
    const QString group = QStringLiteral("Grubu alanını boş bırakamazsınız. Lütfen Personelin grubunu seçiniz..!");
    const QString department =
        QStringLiteral("Bölümü alanını boş bırakamazsınız. Lütfen Personelin Bölümünü seçiniz..!");
    const Case cases[] = {
        // Everything missing: the card number is named first, and so on down the list.
        {"all empty", [](Person& p) { p = Person(); }, Field::Card, card},
        {"blank card",
         [](Person& p) {
             // The name is cleared as well, so the expected Field::Card proves that the card is
             // looked at before the name.
             p.card = QStringLiteral("   ");
             p.firstName.clear();
         },
         Field::Card, card},
        {"card of letters", [](Person& p) { p.card = QStringLiteral("12a"); }, Field::Card, card},
        {"card too long", [](Person& p) { p.card = QStringLiteral("123456"); }, Field::Card, card},
        {"blank name, no group",
         [](Person& p) {
             p.firstName = QStringLiteral("  ");
             p.group.reset();
         },
         Field::FirstName, name},
        {"no group, no department",
         [](Person& p) {
             p.group.reset();
             p.department.reset();
         },
         Field::Group, group},
        {"no department", [](Person& p) { p.department.reset(); }, Field::Department, department},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh person per case keeps one case's damage from leaking into the next.
        Person p = complete();
        c.spoil(p);
        const personnel::Check r = personnel::checkRequired(p);
        // Has to be an ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->title, QStringLiteral("Eksik Alan Adı"));
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->field, c.field);
    }
    Person padded = complete();
    // Six characters pass here while the six digits "123456" are refused above: the surrounding
    // blanks do not count towards the length, and leading zeros are allowed.
    padded.card = QStringLiteral(" 0015 ");
    EXPECT_FALSE(personnel::checkRequired(padded));
}

// Card 12 belongs to a person only, 777 to a special card only, and 300 to both, which covers each
// kind of clash and their overlap.
class CardClashTest : public PersonnelTest {
protected:
    void SetUp() override {
        insertPerson(db(), {QStringLiteral("12"), QStringLiteral("Ali"), QStringLiteral("Kaya")});
        insertPerson(db(), {QStringLiteral("300"), QStringLiteral("Can"), QStringLiteral("Er")});
        db().execute(QStringLiteral("insert into MKART (KART, KTUR) values ('777', 'İzin Kartı')"));
        db().execute(QStringLiteral("insert into MKART (KART, KTUR) values ('300', 'İzin Kartı')"));
    }
    // Reduces a clash to "person", "special" or an empty string, telling the two apart by a
    // fragment of the message. The title and field are checked with EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    QString clash(const QString& card, std::optional<QString> current) {
        const personnel::Check r = personnel::checkCardFree(db(), card, current);
        if (!r) return {};
        EXPECT_EQ(r->title, QStringLiteral("Alan Çakışması"));
        EXPECT_EQ(r->field, Field::Card);
        return r->text.contains(QStringLiteral("personel kartı")) ? QStringLiteral("person")
                                                                  : QStringLiteral("special");
    }
};

TEST_F(CardClashTest, CardNumbersAreComparedByValueAndOwnNumberIsExcluded) {
    struct Case {
        const char* card;
        std::optional<QString> current;
        const char* expected;
    };
    const Case cases[] = {
        {"0012", std::nullopt, "person"},  // "0012" and "12" are the same card
        {"12", std::nullopt, "person"},
        {" 12 ", std::nullopt, "person"},
        {"13", std::nullopt, ""},
        {"12", QStringLiteral("12"), ""},    // keeping one's own number
        {"0012", QStringLiteral("12"), ""},  // the same card written otherwise
        {"12", QStringLiteral("300"), "person"},
        {"777", std::nullopt, "special"},  // a special card's number
        {"777", QStringLiteral("12"), "special"},
        // Person 300 shares a number with a special card: keeping it is no clash.
        {"300", QStringLiteral("300"), ""},
        {"300", std::nullopt, "person"},  // the person clash is named first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // A free card gives a null QString from clash and an empty one from the table; QString
        // compares the two as equal.
        EXPECT_EQ(clash(QString::fromLatin1(c.card), c.current), QString::fromLatin1(c.expected));
    }
}

TEST_F(CardClashTest, TheMessagesAreThoseOfThePersonAndTheSpecialCard) {
    // The table above looks only for a fragment of the text, so the full wording is pinned here.
    const auto person = personnel::checkCardFree(db(), QStringLiteral("0012"), std::nullopt);
    ASSERT_TRUE(person);
    EXPECT_EQ(person->text, QStringLiteral("Girmiş olduğunuz kart numarası personel kartı olarak kayıtlı. "
                                           "Lütfen kart numarasını değiştirin."));
    const auto special = personnel::checkCardFree(db(), QStringLiteral("777"), std::nullopt);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->text, QStringLiteral("Girmiş olduğunuz kart numarası daha önce mazeret kartı olarak "
                                            "tanımlanmış. Lütfen kart numarasını değiştirin."));
}

TEST_F(CardClashTest, RequiredFieldsComeBeforeTheClash) {
    Person p = complete();
    // Card 12 is already Ali's, so this person has two faults at once. The missing department is
    // reported first, and the clash shows only once the department is filled in.
    p.card = QStringLiteral("12");
    p.department.reset();
    const auto r = personnel::check(db(), p, std::nullopt);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->field, Field::Department);
    p.department = 1;
    EXPECT_EQ(personnel::check(db(), p, std::nullopt)->title, QStringLiteral("Alan Çakışması"));
}

}  // namespace
