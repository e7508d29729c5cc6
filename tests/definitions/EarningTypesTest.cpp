/*
 * Checks the earning and deduction types of AVTUR: how a new type gets its code, how its sign is
 * stored and applied, and which saves are refused. There are only six codes, so a new type takes
 * the smallest free one and a seventh is refused until one is deleted. The choice of code is
 * tested alone first, then through add on a database. The fixture's codes helper turns the table
 * into short texts, so one comparison covers code, name and sign.
 */
#include "definitions/EarningTypes.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

class EarningTypesTest : public DatabaseTest {
protected:
    QStringList codes() {
        QStringList out;
        // A deduction ends in a minus, as in "5:Kesinti-". The name and the sign go into one arg
        // call, which fills both places at once, so a percent mark in a name can't be taken for a
        // place to fill.
        for (const auto& t : earningtypes::list(db()))
            out << QStringLiteral("%1:%2%3").arg(t.code).arg(t.name, t.negative ? QStringLiteral("-") : QString());
        return out;
    }
};

TEST(SmallestFreeCode, IsTheSmallestOfOneToSixNotTaken) {
    using earningtypes::Type;
    // Only the codes count for the choice, so the name and the sign are dummies.
    auto types = [](std::initializer_list<int> codes) {
        std::vector<Type> out;
        for (int c : codes) out.push_back({c, QString(), false});
        return out;
    };
    EXPECT_EQ(earningtypes::smallestFreeCode({}), 1);
    EXPECT_EQ(earningtypes::smallestFreeCode(types({1, 2, 4})), 3);
    EXPECT_EQ(earningtypes::smallestFreeCode(types({2, 3})), 1);
    EXPECT_EQ(earningtypes::smallestFreeCode(types({1, 2, 3, 4, 5})), 6);
    // With one to six all taken there is no code to give, and the result is empty instead of 7.
    EXPECT_EQ(earningtypes::smallestFreeCode(types({1, 2, 3, 4, 5, 6})), std::nullopt);
    EXPECT_EQ(earningtypes::smallestFreeCode(types({7, 1, 2, 3, 4, 5})), 6) << "a code above six has no column";
}

TEST_F(EarningTypesTest, NewTypesFillTheGapsUpToSix) {
    for (auto [code, name] : {std::pair{1, "Avans"}, {2, "Prim"}, {4, "Ceza"}})
        db().execute(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (?, ?, '+')"),
                     {code, QString::fromUtf8(name)});
    // Codes 1, 2 and 4 are taken, so the next three types get 3, 5 and 6, and the seventh finds
    // none free.
    ASSERT_FALSE(earningtypes::add(db(), QStringLiteral("İkramiye"), false));
    EXPECT_EQ(codes().at(2), QStringLiteral("3:İkramiye"));
    ASSERT_FALSE(earningtypes::add(db(), QStringLiteral("Kesinti"), true));
    ASSERT_FALSE(earningtypes::add(db(), QStringLiteral("Yemek"), false));
    const Check seventh = earningtypes::add(db(), QStringLiteral("Yol"), false);
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->title, QStringLiteral("Alan Sayısı Aşımı"));
    EXPECT_EQ(seventh->text, QStringLiteral("Maksimum 6 tane Kesinti veya Kazanç türü tanımlayabilirsiniz. Alan "
                                            "sayısını aştınız. Yeni kayıt eklemek için alan silmelisiniz..."));
    EXPECT_EQ(codes(), QStringList({"1:Avans", "2:Prim", "3:İkramiye", "4:Ceza", "5:Kesinti-", "6:Yemek"}));

    // Deleting goes by code: Prim gives up 2, and Yol takes it though it is added last.
    earningtypes::remove(db(), 2);
    ASSERT_FALSE(earningtypes::add(db(), QStringLiteral("Yol"), false));
    EXPECT_EQ(codes().at(1), QStringLiteral("2:Yol")) << "a deleted code is taken again";
}

TEST_F(EarningTypesTest, TheSignIsStoredAsAMinusOrAPlus) {
    ASSERT_FALSE(earningtypes::add(db(), QStringLiteral("Avans"), true));
    ASSERT_FALSE(earningtypes::add(db(), QStringLiteral("Prim"), false));
    QStringList signs;
    for (const db::Row& r : db().select(QStringLiteral("select ISARET from AVTUR order by KOD")))
        signs << r.text("ISARET");
    EXPECT_EQ(signs, QStringList({"-", "+"}));
    const auto avans = earningtypes::byCode(db(), 1);
    ASSERT_TRUE(avans);
    // The stored minus turns an amount typed as 100.5 into -100.5; a plus leaves it as it is.
    EXPECT_EQ(avans->signedAmount(100.5), -100.5);
    EXPECT_EQ(earningtypes::byCode(db(), 2)->signedAmount(100.5), 100.5);
}

TEST_F(EarningTypesTest, ChecksComeInOrderAndWriteNothing) {
    ASSERT_FALSE(earningtypes::add(db(), QStringLiteral("Avans"), false));
    ASSERT_FALSE(earningtypes::add(db(), QStringLiteral("Prim"), false));
    const QString empty = QStringLiteral("Kesinti türü alanını boş bırakamazsınız. Lütfen kesinti türünü giriniz..!");
    const QString clash =
        QStringLiteral("Girmiş olduğunuz kesinti türü kayıtlı. Lütfen kesinti türünü değiştiriniz..!");
    // The calls run while the array is being filled, in the order written, so all five are done
    // before the loop looks at the first result.
    struct Case {
        Check r;
        const char* title;
        QString text;
    } cases[] = {
        {earningtypes::add(db(), QStringLiteral("  "), false), "Eksik Alan Adı", empty},
        {earningtypes::add(db(), QStringLiteral("Prim"), true), "Alan Adı Çakışması", clash},
        {earningtypes::change(db(), std::nullopt, QStringLiteral(" "), false), "Eksik Alan Adı", empty},
        {earningtypes::change(db(), std::nullopt, QStringLiteral("Yol"), false), "Eksik Bilgi",
         QStringLiteral("Değiştirilmesi için kayıt bulunamadı..!")},
        {earningtypes::change(db(), 1, QStringLiteral("Prim"), false), "Alan Adı Çakışması", clash},
    };
    // With no code given, a blank name is reported before the missing record, so the name is
    // checked first. Once the name is filled in, the missing record is what is reported.
    for (const Case& c : cases) {
        ASSERT_TRUE(c.r) << c.title;
        EXPECT_EQ(c.r->title, QString::fromUtf8(c.title));
        EXPECT_EQ(c.r->text, c.text);
    }
    // Neither the refused adds nor the refused changes touched the two rows.
    EXPECT_EQ(codes(), QStringList({"1:Avans", "2:Prim"}));
    ASSERT_FALSE(earningtypes::change(db(), 1, QStringLiteral("Avans"), true)) << "its own name may stay";
    EXPECT_EQ(codes(), QStringList({"1:Avans-", "2:Prim"}));
    earningtypes::removeAll(db());
    EXPECT_TRUE(codes().isEmpty());
}

TEST_F(EarningTypesTest, ChangingTheSignKeepsStoredAmounts) {
    ASSERT_FALSE(earningtypes::add(db(), QStringLiteral("Avans"), true));
    // Put in with its sign already applied, as a deduction of 250 under code 1.
    db().execute(QStringLiteral("insert into AVANS (PKNO, TARIH, MIKTAR, TURKOD) values ('1', ?, -250, 1)"),
                 {QDate(2026, 1, 5)});
    ASSERT_FALSE(earningtypes::change(db(), 1, QStringLiteral("Prim"), false));
    // The type is now an earning, yet the amount stays -250: the new sign does not reach back to
    // stored rows.
    EXPECT_EQ(db().selectOne(QStringLiteral("select MIKTAR from AVANS"))->at(0).toDouble(), -250.0);
}

}  // namespace
