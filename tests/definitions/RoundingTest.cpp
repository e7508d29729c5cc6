/*
 * Checks the rounding rules and the rounding steps against a real database, from input check to
 * stored row and back. add() and change() run the same checks on a rule and return the failing
 * field with its message, or nothing once the rule is written. Rules live in SAATYUV as clock
 * texts under a code that remove() takes. The steps live in a single row of YUVARLA, which save()
 * updates but doesn't create, and read() corrects values that can't be used.
 */
#include "definitions/Rounding.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

using rounding::Rule;

// The code is 0 because add() assigns one itself and change() takes the code as its own argument.
Rule rule(int from, int to, int targetFrom, int targetTo, const char* kind) {
    return {0, from, to, targetFrom, targetTo, QString::fromLatin1(kind)};
}

class RoundingTest : public DatabaseTest {};

TEST_F(RoundingTest, RuleChecksComeInOrderAndWriteNothing) {
    // Each case fills the gap of the one before, so the next check in line is the first to fail.
    // 1500 lies beyond 23:59, the minute 1439, and the last two targets end at or before their
    // start of 480. A null text means that just some message is expected.
    struct Case {
        Rule r;
        int field;
        const char* title;
        const char* text;
    } cases[] = {
        {rule(-1, -1, -1, -1, "G"), rounding::From, "Eksik Alan Bilgisi",
         "Giriş Saati bilgisini boş bırakamazsınız. Lütfen giriş saatini girniz..!"},
        {rule(420, -1, -1, -1, "G"), rounding::To, "Eksik Alan Bilgisi",
         "Çıkış Saati bilgisini boş bırakamazsınız. Lütfen çıkış saatini girniz..!"},
        {rule(420, 480, -1, 481, "G"), rounding::Target, "Eksik Alan Bilgisi",
         "Yuvarlanacak Saat bilgisini boş bırakamazsınız. Lütfen yuvarlanacak saati girniz..!"},
        {rule(420, 1500, 480, 481, "G"), rounding::To, "Gçersiz Bilgi",
         "Girmiş olduğunuz saat bilgisi geçersiz. Lütfen \"00:00\" ile \"23:59\" arasında bir saat giriniz..!"},
        {rule(420, 480, 480, -1, "G"), rounding::TargetTo, "Eksik Alan Bilgisi", nullptr},
        {rule(420, 480, 480, 480, "G"), rounding::TargetTo, "Gçersiz Bilgi", nullptr},
        {rule(420, 480, 480, 470, "C"), rounding::TargetTo, "Gçersiz Bilgi", nullptr},
    };
    for (const Case& c : cases) {
        for (bool adding : {true, false}) {
            // The table is empty, so there is no rule 1 to change. The check must answer before
            // the rule is looked for or written.
            const Check r = adding ? rounding::add(db(), c.r) : rounding::change(db(), 1, c.r);
            ASSERT_TRUE(r) << c.r.from << " " << c.r.to << " " << c.r.targetFrom << " " << c.r.targetTo;
            EXPECT_EQ(r->field, c.field);
            EXPECT_EQ(r->title, QString::fromUtf8(c.title));
            if (c.text) EXPECT_EQ(r->text, QString::fromUtf8(c.text));
            else EXPECT_FALSE(r->text.isEmpty());
        }
    }
    EXPECT_TRUE(rounding::rules(db()).empty());
}

TEST_F(RoundingTest, RulesAreStoredWithTextsChangedAndDeleted) {
    ASSERT_FALSE(rounding::add(db(), rule(420, 480, 480, 481, "G")));
    ASSERT_FALSE(rounding::add(db(), rule(1020, 1080, 1020, 1021, "C")));
    auto row = db().selectOne(QStringLiteral("select * from SAATYUV where KOD = 1"));
    ASSERT_TRUE(row);
    // Minutes become clock texts: 420 is 07:00 and 481 is 08:01.
    EXPECT_EQ(row->text("SAATBAS"), QStringLiteral("07:00"));
    EXPECT_EQ(row->text("SAATBIT"), QStringLiteral("08:00"));
    EXPECT_EQ(row->text("DEGBASSAAT"), QStringLiteral("08:00"));
    EXPECT_EQ(row->text("DEGBITSAAT"), QStringLiteral("08:01"));
    EXPECT_EQ(row->text("TUR"), QStringLiteral("G"));

    ASSERT_FALSE(rounding::change(db(), 1, rule(430, 470, 470, 475, "C")));
    const auto rules = rounding::rules(db());
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].from, 430);
    EXPECT_EQ(rules[0].targetTo, 475);
    EXPECT_EQ(rules[0].kind, QStringLiteral("C"));

    rounding::remove(db(), 1);
    ASSERT_EQ(rounding::rules(db()).size(), 1u);
    EXPECT_EQ(rounding::rules(db())[0].code, 2);
    ASSERT_FALSE(rounding::add(db(), rule(420, 480, 480, 481, "G")));
    // The new rule gets 3, one past the highest code in use; the freed 1 isn't given out again.
    EXPECT_EQ(rounding::rules(db())[1].code, 3);
    rounding::removeAll(db());
    EXPECT_TRUE(rounding::rules(db()).empty());
}

TEST_F(RoundingTest, StepsAreNeverBelowTheSmallest) {
    // Each value is corrected alone: 0 becomes 1, 0.0 becomes 0.01 and "x" becomes "+", while the
    // valid "-" is kept.
    rounding::save(db(), {0, QStringLiteral("-"), 0.0, QStringLiteral("x")});
    rounding::Steps s = rounding::read(db());
    EXPECT_EQ(s.minuteStep, 1);
    EXPECT_DOUBLE_EQ(s.amountStep, 0.01);
    EXPECT_EQ(s.minuteDirection, QStringLiteral("-"));
    EXPECT_EQ(s.amountDirection, QStringLiteral("+"));

    rounding::save(db(), {15, QStringLiteral("+"), 0.25, QStringLiteral("-")});
    s = rounding::read(db());
    EXPECT_EQ(s.minuteStep, 15);
    EXPECT_DOUBLE_EQ(s.amountStep, 0.25);
    EXPECT_EQ(s.amountDirection, QStringLiteral("-"));

    // Without the row nothing is stored and the defaults are read.
    db().execute(QStringLiteral("delete from YUVARLA"));
    // The save finds no row to update and adds none, so the 15 in s is lost and read() gives 1.
    rounding::save(db(), s);
    EXPECT_FALSE(db().selectOne(QStringLiteral("select * from YUVARLA")));
    EXPECT_EQ(rounding::read(db()).minuteStep, 1);
}

}  // namespace
