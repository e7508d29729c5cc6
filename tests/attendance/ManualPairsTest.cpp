/*
 * Checks how hand-typed entry and exit times reach the GIRCIK table: the random spread, the input
 * checks, adding, correcting and the choice of marker. The fixture leaves one open entry behind,
 * so the tests can tell a row that was completed from a row that was newly written. Results are
 * read back with plain SQL, which compares the stored minutes, texts and kinds without going
 * through the functions under test. Within a test, later steps work on the rows that earlier steps
 * left, so their order matters.
 */
#include "attendance/ManualPairs.h"

#include "tests/support/TestHome.h"

#include "app/core/Settings.h"
#include "app/core/TimeValues.h"

#include "data/Connection.h"
#include <set>

namespace {

using manualpairs::Addition;

const QDate kDay(2024, 3, 4);

class ManualPairsTest : public DatabaseTest {
protected:
    // Card 1 gets an entry at minute 480 under SIRA 7 and no exit; cards 2 and 3 have a person but
    // no row. The expected row numbers rest on 7 being the highest SIRA.
    void SetUp() override {
        for (int ps : {1, 2, 3})
            db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD) values (?, ?, 'Ad')"),
                         {ps, QString::number(ps)});
        db().execute(QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, GTUR, TUS1)"
                                    " values (7, '1', ?, 480, '08:00', null, '1')"),
                     {kDay});  // an open entry
    }
    // Both dates start as kDay, and a time passed as nullopt stands for a field left blank. Tests
    // change single members afterwards.
    Addition addition(std::optional<int> in, std::optional<int> out) {
        Addition a;
        a.entryDate = a.exitDate = kDay;
        a.entryMinute = in;
        a.exitMinute = out;
        a.marker = QStringLiteral("E");
        return a;
    }
    std::vector<db::Row> rows(const char* card) {
        return db().select(QStringLiteral("select * from GIRCIK where PKNO = ? order by SIRA"), {card});
    }
    // The fixed seed gives the same draws on each run, and a new fixture per test starts the
    // sequence again.
    std::mt19937 random{7};
};

TEST_F(ManualPairsTest, TheSpreadStaysWithinTheTolerance) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(manualpairs::spread(480, 5, random));
    // The range is half open: 480 with tolerance 5 runs from 480 - 5 = 475 to 480 + 5 - 1 = 484,
    // which is ten values. With 2000 draws both ends turn up.
    EXPECT_EQ(*seen.begin(), 475);
    EXPECT_EQ(*seen.rbegin(), 484);
    EXPECT_EQ(seen.size(), 10u);
    // Tolerance 0 has to return the minute itself, since a half-open range of that width would
    // hold no value.
    EXPECT_EQ(manualpairs::spread(480, 0, random), 480);
}

TEST_F(ManualPairsTest, ChecksInTheirOrder) {
    // Dates, times and the count are all wrong at first and are mended one by one. The title
    // returned at each stage shows which check comes first: dates, then times, then the count.
    Addition a = addition(std::nullopt, std::nullopt);
    a.exitDate = kDay.addDays(2);
    EXPECT_EQ(manualpairs::checkAddition(a, 0)->title, QStringLiteral("Tarih Giriş Hatası"));
    EXPECT_TRUE(manualpairs::checkAddition(a, 0)->text.contains(QStringLiteral("en fazla 1 (bir) gün")));
    a.exitDate = kDay.addDays(-1);
    EXPECT_TRUE(manualpairs::checkAddition(a, 0)->text.contains(QStringLiteral("küçük olamaz")));
    a.exitDate = kDay.addDays(1);  // one day after is accepted
    EXPECT_EQ(manualpairs::checkAddition(a, 0)->title, QStringLiteral("Saat Hatası"));
    EXPECT_EQ(manualpairs::checkAddition(a, 0)->field, manualpairs::EntryTime);
    a.exitMinute = 1020;
    EXPECT_EQ(manualpairs::checkAddition(a, 0)->title, QStringLiteral("Eksik Bilgi"));
    // An empty optional means the input is accepted.
    EXPECT_FALSE(manualpairs::checkAddition(a, 3));
    EXPECT_EQ(
        manualpairs::checkCorrection(kDay, kDay, true, true)->text,
        QStringLiteral("Giriş çıkış saatleri alanlarının her ikisini birden boş bırakamazsınız. Lütfen giriş veya "
                       "çıkış saati alanlarından birisini giriniz..!"));
    EXPECT_FALSE(manualpairs::checkCorrection(kDay, kDay, false, true));
}

TEST_F(ManualPairsTest, AnExitClosesTheOpenEntryAndOthersGetNewRows) {
    // The blank card is skipped and not counted, so three cards give 2.
    EXPECT_EQ(manualpairs::add(db(), addition(std::nullopt, 1020), {"1", " ", "2"}, random), 2);
    const auto one = rows("1");
    ASSERT_EQ(one.size(), 1u);  // completed, not added
    EXPECT_EQ(one[0].integer("SIRA"), 7);
    EXPECT_EQ(one[0].integer("GDAKIKA"), 480);
    EXPECT_EQ(one[0].integer("CDAKIKA"), 1020);
    EXPECT_EQ(one[0].text("CSAAT"), QStringLiteral("17:00"));
    EXPECT_EQ(one[0].text("CTUR"), QStringLiteral("E"));
    EXPECT_EQ(one[0].text("TUS2"), QStringLiteral("0"));
    EXPECT_EQ(one[0].text("TUS1"), QStringLiteral("1"));  // the entry half as it was
    const auto two = rows("2");
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].integer("SIRA"), 8);  // highest + 1
    // The half without a time stays null, its kind included. The row is therefore exit-only, which
    // the second addition below relies on.
    EXPECT_TRUE(two[0].isNull("GTARIH"));
    EXPECT_TRUE(two[0].isNull("GTUR"));
    EXPECT_EQ(two[0].date("CTARIH"), kDay);
    EXPECT_EQ(two[0].text("MKOD"), QStringLiteral("Bilinmiyor"));

    // Both times for a person with an exit-only row on the exit date: only its entry is written.
    Addition both = addition(470, 1000);
    both.entryTolerance = 3;
    std::vector<std::pair<int, int>> steps;
    manualpairs::add(db(), both, {"2", "3"}, random, [&](int done, int total) { steps.emplace_back(done, total); });
    const auto again = rows("2");
    ASSERT_EQ(again.size(), 1u);
    // The typed 470 with tolerance 3 may be stored as 467 up to 470 + 3 - 1 = 472.
    EXPECT_GE(again[0].integer("GDAKIKA"), 467);
    EXPECT_LE(again[0].integer("GDAKIKA"), 472);
    EXPECT_EQ(again[0].integer("CDAKIKA"), 1020);  // the typed exit dropped
    const auto three = rows("3");
    ASSERT_EQ(three.size(), 1u);
    // Card 3 had no row to complete, so it gets both times. The exit is exactly the typed 1000, as
    // only the entry was given a tolerance.
    EXPECT_EQ(three[0].integer("CDAKIKA"), 1000);
    // The text has to follow the minute after spreading, not the typed 470, or the two columns
    // would disagree.
    EXPECT_EQ(three[0].text("GSAAT"), TimeValues::MinutesToTimeText(three[0].integer("GDAKIKA")));
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
}

TEST_F(ManualPairsTest, ACorrectionMarksOnlyAChangedHalfAndMayRemoveOne) {
    db().execute(QStringLiteral("update GIRCIK set CTARIH = ?, CDAKIKA = 1020, CSAAT = '17:00', GTUR = 'T', CTUR = 'T'"
                                " where SIRA = 7"),
                 {kDay});
    passlist::Filter f;
    f.from = f.to = kDay;
    // The correction takes the pair as it was listed: the old minutes decide which half changed,
    // and the old date helps to find the row.
    const passlist::Pair former = passlist::page(db(), f, nullptr, 1).at(0);
    manualpairs::Correction c{kDay, kDay, 480, 1030, QStringLiteral("E")};
    EXPECT_EQ(manualpairs::correct(db(), former, c), 1);
    auto r = rows("1").at(0);
    EXPECT_EQ(r.text("GTUR"), QStringLiteral("T"));  // the entry minute kept: its kind too
    EXPECT_EQ(r.text("CTUR"), QStringLiteral("E"));
    EXPECT_EQ(r.text("CSAAT"), QStringLiteral("17:10"));
    // TUS1 goes from '1' to '0' although the entry minute is unchanged, unlike GTUR, which keeps
    // its 'T'.
    EXPECT_EQ(r.text("TUS1"), QStringLiteral("0"));

    // The exit time left blank: an open entry.
    const passlist::Pair changed = passlist::page(db(), f, nullptr, 1).at(0);
    EXPECT_EQ(manualpairs::correct(db(), changed, {kDay, kDay, 480, std::nullopt, QStringLiteral("E")}), 1);
    r = rows("1").at(0);
    EXPECT_TRUE(r.isNull("CTARIH"));
    EXPECT_TRUE(r.isNull("CSAAT"));
    EXPECT_TRUE(r.isNull("TUS2"));
    // A pair whose date changed meanwhile is not found.
    passlist::Pair stale = changed;
    stale.entryDate = kDay.addDays(1);
    EXPECT_EQ(manualpairs::correct(db(), stale, c), 0);
}

TEST_F(ManualPairsTest, TheMarkerComesFromTheSettings) {
    Settings settings(t.home());
    // With no value stored the marker is "E"; a stored text gives its first letter, so "Manuel"
    // becomes "M". A stored blank is different from a missing value and gives no marker.
    EXPECT_EQ(manualpairs::marker(settings), QStringLiteral("E"));
    settings.setText("ManuelIO", "MenulCharecter", "Manuel");
    EXPECT_EQ(manualpairs::marker(settings), QStringLiteral("M"));
    settings.setText("ManuelIO", "MenulCharecter", "  ");
    EXPECT_EQ(manualpairs::marker(settings), std::nullopt);
}

}  // namespace
