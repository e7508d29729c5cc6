/*
 * Drives the special card functions against a database and checks what they refuse, what they
 * write to MKART and what list reads back. Two builders supply a valid card of each kind, and the
 * tests then spoil one field or pick a taken number to reach a certain refusal. A false Check
 * means the write was done, while a true one carries the field, title and text of the refusal.
 * Stored columns are read with plain SQL as well as through list, so writing and reading are
 * checked apart.
 */
#include "definitions/CardDefinitions.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

using specialcards::Card;

// Leaves the leave flag at its default, which must mean a leave card: the storing test expects
// KTUR "İzin Kartı" for it. Tests that need another variant change fields on the returned copy.
Card leaveCard(const QString& number) {
    Card c;
    c.number = number;
    c.tolerance = 15;
    c.area = 8;
    c.excuse = QStringLiteral("Hasta");
    c.maxMinutes = 90;
    c.paid = false;
    c.fullDay = false;
    c.autoExit = true;
    return c;
}

// The excuse and the 30 minutes are filled in although a pass card keeps neither: the storing test
// expects MAZERET, MAK and ISURE to be null for it. Passing std::nullopt as the department gives
// the card that is refused for a missing one.
Card passCard(const QString& number, std::optional<int> department) {
    Card c;
    c.number = number;
    c.leave = false;
    c.area = department;
    c.excuse = QStringLiteral("yok sayılır");
    c.maxMinutes = 30;
    return c;
}

class SpecialCardsTest : public DatabaseTest {
protected:
    void SetUp() override {
        // This person's card is what the numbers "00123" and "123" clash with in the tests below.
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD) values (123, '123', 'Ayşe')"));
    }
};

TEST_F(SpecialCardsTest, ChecksComeInOrder) {
    // Must be stored before the loop, because the third case is refused only when 90001 is already
    // a special card.
    ASSERT_FALSE(specialcards::add(db(), leaveCard(QStringLiteral("90001"))));
    struct Case {
        Card card;
        int field;
        const char* title;
        const char* text;
    } cases[] = {
        {leaveCard(QStringLiteral("  ")), specialcards::Number, "Eksik Alan Bilgisi",
         "Kart numarası alanını boş bırakamazsınız. Lütfen kart numarasını giriniz."},
        {leaveCard(QStringLiteral("00123")), specialcards::Number, "Alan Çakışması",
         "Girmiş olduğunuz kart numarası personel kartı olarak kayıtlı. Lütfen kart numarasını değiştirin."},
        {leaveCard(QStringLiteral("90001")), specialcards::Number, "Alan Çakışması",
         "Girmiş olduğunuz kart numarası daha önce mazeret kartı olarak tanımlanmış. Lütfen kart numarasını "
         "değiştirin."},
        {[] {
             // A leave card that lacks only its payroll field. Its number is free, so the number
             // checks pass and this refusal is reached.
             Card c = leaveCard(QStringLiteral("90002"));
             c.area.reset();
             return c;
         }(),
         specialcards::PayrollField, "Eksik Alan Bilgisi",
         "İzinin ekleneceği bordro alanını boş bırakamazsınız. Lütfen izinin ekleneceği bir bordro alanı seçin"},
        {passCard(QStringLiteral("90002"), std::nullopt), specialcards::Department, "Eksik Alan Bilgisi",
         "Geçiş yapılacak bölümü boş bırakamazsınız. Lüttfen geçiş yapılacak bölümü seçin"},
    };
    for (const Case& c : cases) {
        const Check r = specialcards::add(db(), c.card);
        // Stops the test when a card is accepted, since the lines below read through r.
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->field, c.field);
        EXPECT_EQ(r->title, QString::fromUtf8(c.title));
        EXPECT_EQ(r->text, QString::fromUtf8(c.text));
    }
    // The one card is the 90001 stored up front, so the five refused ones left no row.
    EXPECT_EQ(specialcards::list(db()).size(), 1u);
}

TEST_F(SpecialCardsTest, BothKindsAreStoredWithTheirColumns) {
    ASSERT_FALSE(specialcards::add(db(), leaveCard(QStringLiteral("90001"))));
    // The department 3 goes into ALAN, the same column that holds the payroll field 8 of a leave
    // card. KTUR tells which of the two it is.
    ASSERT_FALSE(specialcards::add(db(), passCard(QStringLiteral("80001"), 3)));
    auto leave = db().selectOne(QStringLiteral("select * from MKART where KART = '90001'"));
    ASSERT_TRUE(leave);
    EXPECT_EQ(leave->text("KTUR"), QStringLiteral("İzin Kartı"));
    EXPECT_EQ(leave->integer("ALAN"), 8);
    EXPECT_EQ(leave->integer("TOLERANS"), 15);
    EXPECT_EQ(leave->integer("MAK"), 90);
    // One field fills two columns: maxMinutes 90 is expected in both MAK and ISURE.
    EXPECT_EQ(leave->integer("ISURE"), 90);
    EXPECT_EQ(leave->text("ITUR"), QStringLiteral("Ücretsiz"));
    EXPECT_EQ(leave->text("MAZERET"), QStringLiteral("Hasta"));
    EXPECT_EQ(leave->text("ITIP"), QStringLiteral("S"));
    // The automatic exit is kept as text, "-1" for on and "0" for off.
    EXPECT_EQ(leave->text("CIKIS"), QStringLiteral("-1"));

    auto pass = db().selectOne(QStringLiteral("select * from MKART where KART = '80001'"));
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->text("KTUR"), QStringLiteral("Bölüm Değiştirme"));
    EXPECT_EQ(pass->integer("ALAN"), 3);
    for (const char* c : {"MAK", "ITUR", "MAZERET", "ISURE", "ITIP"}) EXPECT_TRUE(pass->isNull(c)) << c;
    EXPECT_EQ(pass->text("CIKIS"), QStringLiteral("0"));

    const auto cards = specialcards::list(db());
    ASSERT_EQ(cards.size(), 2u);
    // The list goes by card number and not by time of entry: 80001 was added second and comes
    // first.
    EXPECT_EQ(cards[0].number, QStringLiteral("80001"));
    EXPECT_FALSE(cards[0].leave);
    EXPECT_EQ(cards[1].maxMinutes, 90);
    EXPECT_TRUE(cards[1].autoExit);
    EXPECT_FALSE(cards[1].fullDay);
    EXPECT_FALSE(cards[1].paid);

    // A paid full-day card reads back as one.
    Card paid = leaveCard(QStringLiteral("90003"));
    paid.paid = true;
    paid.fullDay = true;
    paid.autoExit = false;
    ASSERT_FALSE(specialcards::add(db(), paid));
    // 90003 is the highest number stored, so the card just added is the last in the list.
    const Card back = specialcards::list(db()).back();
    EXPECT_TRUE(back.paid);
    EXPECT_TRUE(back.fullDay);
    EXPECT_FALSE(back.autoExit);
}

TEST_F(SpecialCardsTest, ChangeIgnoresTheCardItselfAndMayRenumberIt) {
    ASSERT_FALSE(specialcards::add(db(), leaveCard(QStringLiteral("90001"))));
    ASSERT_FALSE(specialcards::add(db(), leaveCard(QStringLiteral("90002"))));
    // Keeps the number but turns the leave card into a pass card. The card's own number is no
    // clash, though it is already stored.
    EXPECT_FALSE(specialcards::change(db(), QStringLiteral("90001"), passCard(QStringLiteral("90001"), 2)));
    // The first number names the card to change and the one inside the card is its new number.
    // 90002 belongs to another special card and 123 to a person, so both are refused.
    EXPECT_TRUE(specialcards::change(db(), QStringLiteral("90001"), leaveCard(QStringLiteral("90002"))));
    EXPECT_TRUE(specialcards::change(db(), QStringLiteral("90001"), leaveCard(QStringLiteral("123"))));
    EXPECT_FALSE(specialcards::change(db(), QStringLiteral("90001"), leaveCard(QStringLiteral("70001"))));
    QStringList numbers;
    for (const Card& c : specialcards::list(db())) numbers << c.number;
    // 70001 has replaced 90001 instead of joining it, and the two refused changes left 90002
    // alone.
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("70001"), QStringLiteral("90002")}));

    specialcards::removeNumbered(db(), QStringLiteral("70001"));
    EXPECT_EQ(specialcards::list(db()).size(), 1u);
    specialcards::removeAll(db());
    EXPECT_TRUE(specialcards::list(db()).empty());
}

}  // namespace
