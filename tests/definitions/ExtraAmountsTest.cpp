/*
 * Exercises rounding, parsing, single entry and batch entry of signed amounts by calling the ea
 * functions on a test database and reading the AVANS table back through rows(). SetUp defines a
 * deducting and an adding type and three persons whose salaries are 12000, zero and NULL. The type
 * decides the sign of a stored amount, and the salary decides whom a percentage batch reaches.
 * Single entries return an empty optional on success, while batches return an outcome and a count
 * of written rows. The tests compare the table as well as the result, because a refusal must leave
 * no row.
 */
#include "definitions/ExtraAmounts.h"

#include "tests/support/TestHome.h"
#include "tests/timesheet/TimesheetData.h"

#include "data/Connection.h"

#include <cmath>

namespace {

using namespace timesheet::test;
namespace ea = extraamounts;

// Day of the entries. The issue date made by entry() lies two days before it, so a mix-up of the
// two dates shows.
const QDate kDay(2026, 1, 15);

// Keeps the latest value of each call. A -1 means the call never came, which a reported count of 0
// could not be told from otherwise.
class CountingProgress : public run::Progress {
public:
    int totalCount = -1, lastDone = -1;
    void total(int count) override { totalCount = count; }
    void done(int count) override { lastDone = count; }
};

class ExtraAmountsTest : public DatabaseTest {
protected:
    void SetUp() override {
        // ISARET gives the sign of the stored amount: 150 entered for KOD 1 becomes -150, while
        // amounts for KOD 2 stay positive. TUR comes back in the completion message of a batch.
        insertRow(db(), "AVTUR", {{"KOD", 1}, {"TUR", "Avans"}, {"ISARET", "-"}});
        insertRow(db(), "AVTUR", {{"KOD", 2}, {"TUR", "Prim"}, {"ISARET", "+"}});
        // Ten percent of 12000 is exactly 1200. The zero and the NULL salary below are separate
        // cases, and a percentage batch has to skip both.
        insertPerson(db(), QStringLiteral("00001"), 0, {{"MAAS", 12000.0}});
        insertPerson(db(), QStringLiteral("00002"), 0, {{"MAAS", 0.0}});
        insertPerson(db(), QStringLiteral("00003"), 0);  // MAAS NULL
    }
    // The amount is passed without a sign, since the type supplies it. An empty type stands for
    // nothing chosen.
    static ea::Entry entry(std::optional<int> type, double amount) { return {kDay, kDay.addDays(-2), type, amount}; }
    // "card:amount" of every row, by card and KOD.
    QStringList rows() {
        QStringList out;
        // Seventeen significant digits tell any two different doubles apart, so 0.1 prints as
        // 0.10000000000000001 while 150 stays 150. A shorter format would hide a small drift in a
        // stored amount.
        for (const db::Row& r : db().select(QStringLiteral("select PKNO, MIKTAR from AVANS order by PKNO, KOD")))
            out << r.at(0).toString() + QLatin1Char(':') + QString::number(r.at(1).toDouble(), 'g', 17);
        return out;
    }
    CountingProgress progress;
};

// The comparison is exact, without a tolerance, so the result must be the very double that the
// two-decimal literal gives. Halves go away from zero on both sides. The double for 1.005 lies
// slightly below it, and times 100 gives 100.49999999999999, so plain scaling and rounding would
// end at 1.00 instead of 1.01.
TEST(ExtraAmountMoney, RoundedToTheKurusWithoutDrift) {
    const struct {
        double in, out;
    } cases[] = {{1.005, 1.01},        {2.675, 2.68},       {-1.005, -1.01}, {0.1 + 0.2, 0.3},
                 {1234.5649, 1234.56}, {416.66625, 416.67}, {-0.004, 0.0},   {1e9 + 0.125, 1e9 + 0.13}};
    for (const auto& c : cases) EXPECT_EQ(ea::roundToKurus(c.in), c.out) << c.in;
    EXPECT_FALSE(std::signbit(ea::roundToKurus(-0.004) + 0.0));
    EXPECT_EQ(ea::percentOf(10, 12000), 1200.0);
    EXPECT_EQ(ea::percentOf(12.5, 3333.33), 416.67);
    EXPECT_EQ(ea::percentOf(33.3, 100.1), 33.33);
}

// Comma and point both serve as the decimal mark, but one text may hold only one mark, so
// "1.234,5" is refused and not read as a grouped number. Blanks around the number are dropped. One
// side of the mark may be empty, as in ",5" and "3,", but not both.
TEST(ExtraAmountMoney, TypedAmountsWithEitherDecimalSeparator) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"150", 150.0},       {"12,5", 12.5},        {"12.5", 12.5},          {" 7 ", 7.0},
                 {",5", 0.5},          {"3,", 3.0},           {"1,2,3", std::nullopt}, {"1.234,5", std::nullopt},
                 {"-5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},      {"1e3", std::nullopt},
                 {",", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ea::parseAmount(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(ExtraAmountsTest, TheDialogStoresSignedAmountsAndChangesByCode) {
    EXPECT_FALSE(ea::add(db(), QStringLiteral("00001"), entry(1, 150)));
    // This and the next row share card and type, so KOD alone tells them apart and gives them
    // their order in rows().
    EXPECT_FALSE(ea::add(db(), QStringLiteral("00001"), entry(2, 0.1)));
    EXPECT_FALSE(ea::add(db(), QStringLiteral("00001"), entry(2, 0.2)));
    EXPECT_EQ(rows(), QStringList({"00001:-150", "00001:0.10000000000000001", "00001:0.20000000000000001"}));
    // A range of one day includes both its ends. It goes by the day of the entry: the issue dates
    // lie two days earlier and would fall outside.
    const auto stored = ea::ofPerson(db(), QStringLiteral("00001"), kDay, kDay);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].type, 1);
    EXPECT_EQ(stored[0].issued, kDay.addDays(-2));
    // The amount is read back with its stored sign, so it is -150 and not the 150 that was
    // entered.
    EXPECT_EQ(ea::byCode(db(), stored[0].code)->amount, -150.0);

    // Only the row of that KOD changes, signed by its new type.
    EXPECT_FALSE(ea::change(db(), stored[2].code, {kDay.addDays(1), kDay, 1, 75.5}));
    EXPECT_EQ(rows(), QStringList({"00001:-150", "00001:0.10000000000000001", "00001:-75.5"}));
    EXPECT_EQ(ea::byCode(db(), stored[2].code)->date, kDay.addDays(1));

    // The checks, in order; nothing written.
    const auto noAmount = ea::add(db(), QStringLiteral("00002"), entry(std::nullopt, 0));
    ASSERT_TRUE(noAmount);
    EXPECT_EQ(noAmount->text, QStringLiteral("Miktarı alanını boş bırakamazsınız. Lütfen miktarı alanını giriniz..!"));
    EXPECT_EQ(noAmount->title, QStringLiteral("Eksik Alan Bilgisi"));
    EXPECT_EQ(noAmount->field, ea::Amount);
    // AVTUR has no KOD 7. An undefined type is refused with the text about a blank one.
    const auto noType = ea::change(db(), stored[0].code, entry(7, 10));
    ASSERT_TRUE(noType);
    EXPECT_EQ(noType->text, QStringLiteral("Türü alanını boş bırakamazsınız. Lütfen türünü belirtiniz..!"));
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().at(0), QStringLiteral("00001:-150"));
}

TEST_F(ExtraAmountsTest, APercentageBatchSkipsPersonsWithoutSalary) {
    // The true flag selects percentage mode: the rate text applies and the entry's own amount
    // stays 0. For 00001, 10 percent of 12000 is stored as -1200 because type 1 deducts.
    ea::Batch b{entry(1, 0), true, QStringLiteral("10"), {"00001", "", "00002", "00003"}};
    const ea::BatchResult r = ea::addBatch(db(), b, progress);
    ASSERT_TRUE(r.outcome.completed());
    EXPECT_EQ(r.outcome.title, QStringLiteral("İşlem Sonucu"));
    // Persons passed over for want of a salary do not keep the batch from completing.
    EXPECT_EQ(r.outcome.message, QStringLiteral("Personel Avans giriş işlemi başarıyla tamamlandı..!"));
    EXPECT_EQ(rows(), QStringList{"00001:-1200"});
    EXPECT_EQ(r.written, 1);
    // The total covers the four cards handed in, including the empty one and the two without
    // salary, while written counts the single stored row.
    EXPECT_EQ(progress.totalCount, 4);

    // In amount mode every chosen person gets the amount, also without salary.
    db().execute(QStringLiteral("delete from AVANS"));
    // 250.255 is rounded to 250.26 before it is stored, which prints as 250.25999999999999 with
    // seventeen digits.
    b = {entry(2, 250.255), false, {}, {"00001", "00002", "00003"}};
    ASSERT_TRUE(ea::addBatch(db(), b, progress).outcome.completed());
    EXPECT_EQ(rows(),
              QStringList({"00001:250.25999999999999", "00002:250.25999999999999", "00003:250.25999999999999"}));
}

TEST_F(ExtraAmountsTest, TheBatchChecksComeInOrder) {
    // Batches one, two and four also lack persons, so their texts show that the type, the rate and
    // the amount are checked before the persons. The third rate is not blank but unreadable, which
    // has a text of its own. In the fourth, a rate of 10 does not make up for a missing amount in
    // amount mode. In the last, blank cards count as nobody chosen.
    const struct {
        ea::Batch batch;
        const char* text;
    } cases[] = {
        {{entry(std::nullopt, 0), true, {}, {}}, "Türü alnını boş bırakamazsınız. Lütfen tür seçiniz..!"},
        {{entry(1, 0), true, QStringLiteral(" "), {}}, "Oranı alnını boş bırakamazsınız. Lütfen oran giriniz..!"},
        {{entry(1, 0), true, QStringLiteral("1,2,3"), {"00001"}},
         "Girmiş olduğunuz oran geçersiz. Lütfen oranı düzeltiniz..!"},
        {{entry(1, 0), false, QStringLiteral("10"), {}},
         "Verilecek Miktar alnını boş bırakamazsınız. Lütfen Verilecek Miktarı giriniz..!"},
        {{entry(1, 5), false, {}, {"", " "}},
         "Eklem işleminin yapılabilmesi için enaz bir tane Personel seçmelisiniz..!"},
    };
    for (const auto& c : cases) {
        const ea::BatchResult r = ea::addBatch(db(), c.batch, progress);
        EXPECT_EQ(r.outcome.kind, run::Outcome::Refused) << c.text;
        EXPECT_EQ(r.outcome.title, QStringLiteral("Eksik Alan Bilgisi"));
        EXPECT_EQ(r.outcome.message, QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(rows().isEmpty());
}

// Each person's row is committed by itself: a failure names the person and keeps the
// rows stored before it. A card number too long for the column fails in the database.
TEST_F(ExtraAmountsTest, ABatchFailureNamesThePersonAndKeepsWhatWasStored) {
    // The batch stops at the failing card: 00003 comes after it and gets no row, so written stays
    // at 1.
    ea::Batch b{entry(2, 100), false, {}, {"00001", "0000099", "00003"}};
    const ea::BatchResult r = ea::addBatch(db(), b, progress);
    EXPECT_EQ(r.outcome.kind, run::Outcome::Failed);
    EXPECT_TRUE(r.outcome.message.startsWith(QStringLiteral("0000099 kart numaralı personelin girişi yapılamadı: ")))
        << r.outcome.message.toStdString();
    EXPECT_TRUE(r.outcome.message.endsWith(QStringLiteral("Bu personelden önceki 1 giriş kaydedildi.")));
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(rows(), QStringList{"00001:100"});
}

TEST_F(ExtraAmountsTest, TypedRowsStandOrFallTogether) {
    // A text that is no amount refuses the whole entry and names the person.
    std::vector<ea::Typed> typed{{"00001", "12,5"}, {"00002", "   "}, {"00003", "1,2,3"}};
    // The entry supplies date and type for all lines, while the amounts come from the typed texts.
    // 00001 has a valid amount ahead of the bad one, so the empty table shows that a refusal
    // covers good lines too.
    ea::BatchResult r = ea::addTyped(db(), entry(1, 0), typed, progress);
    EXPECT_EQ(r.outcome.kind, run::Outcome::Refused);
    EXPECT_EQ(r.outcome.message, QStringLiteral("00003 kart numaralı personelin miktarı (\"1,2,3\") geçerli bir sayı "
                                                "değil. Hiçbir giriş yapılmadı. Lütfen miktarı düzeltiniz..!"));
    EXPECT_TRUE(rows().isEmpty());

    // A database failure takes back the rows before it.
    typed = {{"00001", "12,5"}, {"0000099", "3"}};
    // The card fails here as it does in addBatch, but there the row of 00001 stays and here it
    // must go.
    r = ea::addTyped(db(), entry(1, 0), typed, progress);
    EXPECT_EQ(r.outcome.kind, run::Outcome::Failed);
    EXPECT_TRUE(r.outcome.message.startsWith(QStringLiteral("0000099 kart numaralı personelin girişi yapılamadı")));
    EXPECT_TRUE(rows().isEmpty());

    // A blank amount or an empty card drops its own line without refusing the others, so four
    // lines give two rows.
    typed = {{"00001", "12,5"}, {"00002", "   "}, {"", "4"}, {"00003", "0.1"}};
    r = ea::addTyped(db(), entry(2, 0), typed, progress);
    ASSERT_TRUE(r.outcome.completed());
    EXPECT_EQ(r.outcome.message, QStringLiteral("Personel Prim giriş işlemi başarıyla tamamlandı..!"));
    EXPECT_EQ(rows(), QStringList({"00001:12.5", "00003:0.10000000000000001"}));
    EXPECT_EQ(r.written, 2);
}

TEST_F(ExtraAmountsTest, PersonsByStateAndOrder) {
    // A filled ICTARIH puts 00004 among those who left; the other three stay active.
    insertPerson(db(), QStringLiteral("00004"), 0, {{"ICTARIH", kDay}});
    // Zeki sorts last by name and Ak first by surname, so the two orders give different lists and
    // cannot be confused.
    db().execute(QStringLiteral("update KIMLIK set AD = 'Zeki', SOYAD = 'Ak' where PKNO = '00001'"));
    const auto cards = [&](ea::State s, ea::Order o) {
        QStringList out;
        for (const ea::Person& p : ea::persons(db(), s, o)) out << p.card;
        return out;
    };
    EXPECT_EQ(cards(ea::State::Active, ea::Order::Name), QStringList({"00002", "00003", "00001"}));
    EXPECT_EQ(cards(ea::State::Active, ea::Order::Surname), QStringList({"00001", "00002", "00003"}));
    EXPECT_EQ(cards(ea::State::Left, ea::Order::Card), QStringList{"00004"});
    EXPECT_EQ(cards(ea::State::All, ea::Order::Card).size(), 4);
    // A NULL salary must still give a person, since an empty result would mean that the card is
    // unknown.
    const auto p = ea::person(db(), QStringLiteral("00003"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->salary, 0.0) << "no salary reads as 0";
    EXPECT_EQ(ea::person(db(), QStringLiteral("00001"))->salary, 12000.0);
}

}  // namespace
