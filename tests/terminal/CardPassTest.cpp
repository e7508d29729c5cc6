// Special cards passed after a person's card: pass tolerance, department tags,
// full-day and hourly leaves in both direction modes.

#include "ImportFixture.h"

using namespace terminal;

namespace {

// Three days in a row, so that leaves can run over midnight from the day before D or into the day
// after it.
const QString D0 = QStringLiteral("04.03.2024"), D = QStringLiteral("05.03.2024"), D1 = QStringLiteral("06.03.2024");
const QString P = QStringLiteral("00001");
const QString Leave = QStringLiteral("00700");

class SpecialCardTest : public ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        // The values are minutes from midnight: 1320 is 22:00, 1800 is 06:00 of the next day (1440
        // + 360) and 720 is the 12:00 day turn. Only person 00002 is put in this group.
        addGroup(2, {{1320, 1800, 720}});  // a night band for the inferred cases
        addPerson(P);
        addPerson(QStringLiteral("00002"), 2);
    }
};

// The leave card comes 20 minutes after the person's. A tolerance of 15 rejects it, 20 still
// accepts it because the limit itself is allowed, and 0 accepts it because zero means no limit.
TEST_F(SpecialCardTest, ACardOverItsPassToleranceIsRejectedAsARepeat) {
    struct Case {
        int passTolerance;
        QStringList rejected;
        int repeats;
    } cases[] = {{15, {"M. Kartı Süre Aşımı|08:20"}, 1}, {0, {}, 0}, {20, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passTolerance);
        // The card definition goes too, since each case adds the same card number again with
        // another tolerance.
        db().execute(QStringLiteral("delete from MKART"));
        db().execute(QStringLiteral("delete from OZELIZIN"));
        db().execute(QStringLiteral("delete from GIRCIK"));
        db().execute(QStringLiteral("delete from AKTARILANGECIS"));  // the passes kept as imported
        addLeaveCard(Leave, "T", 0, c.passTolerance);
        const ImportRun run = import({line(P, D, "08:00"), line(Leave, D, "08:20")});
        EXPECT_EQ(reasons(run), c.rejected);
        EXPECT_EQ(run.counts[Counter::Repeat], c.repeats);
        // A card rejected for its tolerance must leave no leave behind; an accepted one makes
        // exactly one.
        EXPECT_EQ(leaves(P).size(), c.rejected.isEmpty() ? 1 : 0);
    }
}

// The last person minute is the person's minute after one rounding: an exit
// rounded from 17:10 to 17:36 (and stored as 17:30) is 17:36 to the pass tolerance.
TEST_F(SpecialCardTest, ThePassToleranceCountsFromTheOnceRoundedMinute) {
    addRule("17:00", "17:59", "17:30", "17:38", "C");
    addLeaveCard(Leave, "T", 0, 10);
    // The final true selects key direction, where "1" is an entry and "2" an exit. The leave card
    // at 17:46 is exactly 10 minutes after 17:36 and passes; counted from the raw 17:10 (36
    // minutes) or the stored 17:30 (16 minutes) it would be over the tolerance.
    const ImportRun run = import({line(P, D, "08:00", "1"), line(P, D, "17:10", "2"), line(Leave, D, "17:46")}, true);
    EXPECT_EQ(pairs(P), QStringList({"05.03 08:00-05.03 17:30"}));
    EXPECT_TRUE(run.rejected.empty()) << reasons(run).join(", ").toStdString();
    EXPECT_EQ(leaves(P), QStringList({"05.03 07:30 full"}));
}

TEST_F(SpecialCardTest, ADepartmentCardTagsOnlyANewPairAndOnlyOnce) {
    addDepartmentCard("00800", 4);
    addDepartmentCard("00801", 5);
    const ImportRun run = import({
        line(P, D, "08:00"),        // opens a pair
        line("00800", D, "08:01"),  // tags it
        line("00801", D, "08:02"),  // already tagged
        line(P, D, "17:00"),        // completes the pair
        line("00801", D, "17:01"),  // nothing new to tag
    });
    EXPECT_EQ(reasons(run), QStringList({"Geçersiz M. Kartı|00801", "Geçersiz M. Kartı|00801"}));
    EXPECT_EQ(run.counts[Counter::InvalidSpecialCard], 2);
    // The two person passes and the first department card; the two rejected department cards are
    // not in this count.
    EXPECT_EQ(run.counts[Counter::Accepted], 3);
    auto row = db().selectOne(QStringLiteral("select BOLUM from GIRCIK where PKNO = ?"), {P});
    ASSERT_TRUE(row);
    // Still the department of 00800: neither pass of 00801, which carries 5, may overwrite the
    // tag.
    EXPECT_EQ(row->integer("BOLUM"), 4);
}

TEST_F(SpecialCardTest, ASpecialCardAfterARepeatHasNoPerson) {
    addLeaveCard(Leave, "T");
    const ImportRun run = import({line(P, D, "08:00"), line(P, D, "08:02"), line(Leave, D, "08:03")});
    // The repeat at 08:02 takes away the current person, so the leave card at 08:03 does not fall
    // back to the accepted pass at 08:00.
    EXPECT_EQ(reasons(run), QStringList({"Kart Tekrarı|08:02", "Geçersiz M. Kartı|00700"}));
    EXPECT_TRUE(leaves(P).isEmpty());
    // The lost card is kept for the days to look at, once however often the file is read.
    import({line(P, D, "08:00"), line(P, D, "08:02"), line(Leave, D, "08:03")});
    const auto lost = db().select(QStringLiteral("select PKNO, TARIH, DAKIKA, KART from REDDEDILENKART"));
    ASSERT_EQ(lost.size(), 1u);
    // Although the card was rejected as having no person, the kept row names the one whose repeat
    // came just before it.
    EXPECT_EQ(lost[0].text("PKNO"), P);
    EXPECT_EQ(lost[0].integer("DAKIKA"), 8 * 60 + 3);
    EXPECT_EQ(lost[0].text("KART"), Leave);
    // A special card with no person before it at all is not such a loss.
    import({line(Leave, D, "09:00")});
    // The person of an earlier import does not carry over into this one, so the card stands alone
    // and the count stays at one.
    EXPECT_EQ(db().select(QStringLiteral("select KART from REDDEDILENKART")).size(), 1u);
}

TEST_F(SpecialCardTest, AFullDayCardReplacesTheDaysLeaves) {
    addLeaveCard(Leave, "T", 0, 0, 450);
    // Leave 5 lies on the day of the passes and must give way; leave 6, on the next day, must
    // survive. Together they also fix the number that the new leave gets.
    db().execute(QStringLiteral("insert into OZELIZIN (SIRA, PKNO, TARIH, BASSAAT, BASDAKIKA, BITSAAT, BITDAKIKA)"
                                " values (5, ?, ?, '10:00', 600, '11:00', 660)"),
                 {P, QDate(2024, 3, 5)});
    db().execute(
        QStringLiteral("insert into OZELIZIN (SIRA, PKNO, TARIH, SURESAAT, SUREDAKIKA) values (6, ?, ?, '07:30', 450)"),
        {P, QDate(2024, 3, 6)});
    const ImportRun run =
        import({line(P, D, "08:00"), line(Leave, D, "08:01"), line(P, D, "17:00"), line(Leave, D, "17:01")});
    EXPECT_TRUE(run.rejected.empty());
    // The card is passed twice, yet one leave remains for 05.03, because the second pass replaces
    // what the first one made.
    EXPECT_EQ(leaves(P), QStringList({"06.03 07:30 full", "05.03 07:30 full"}));
    // The first pass removes leave 5 and numbers its own 7, after the remaining 6. The second
    // removes that 7 before numbering, so it gets 7 again; numbering before removal would give 8.
    auto row = db().selectOne(QStringLiteral("select * from OZELIZIN where PKNO = ? and SIRA = 7"), {P});
    ASSERT_TRUE(row) << "numbered on from the highest left";
    EXPECT_EQ(row->integer("EBALAN"), 8);
    EXPECT_EQ(row->integer("SUREDAKIKA"), 450);
    EXPECT_EQ(row->text("TIP"), QStringLiteral("Ücretli"));
    EXPECT_EQ(row->text("MAZERET"), QStringLiteral("Özel"));
    // A full-day leave has a duration but no start or end, and OTOCIK stays null, unlike in an
    // hourly leave.
    EXPECT_TRUE(row->isNull("BASSAAT") && row->isNull("BITSAAT") && row->isNull("OTOCIK"));
}

struct LeaveCase {
    const char* name;
    bool keyDirection;
    // 0 means no maximum: the leave stays open until another pass supplies its missing end.
    // Otherwise one pass makes a whole leave of this length.
    int maxMinutes;
    QString person;
    // Always imported by key, whatever keyDirection says, because a leave that has only an end
    // needs an exit-key pass.
    QStringList before;  // imported first, in key direction
    QStringList lines;
    QStringList leaves;
    QStringList rejected;
};

TEST_F(SpecialCardTest, HourlyCardsOpenAndCloseLeaves) {
    const QString N = QStringLiteral("00002");  // night group: band 22:00-06:00, day turn 12:00
    // With a 60-minute maximum by key, an entry at 10:00 runs forward to 11:00 and an exit at
    // 11:30 reckons back to 10:30. Inferred passes run forward only, so 11:30 gives 11:30-12:30. A
    // leave over midnight stays under the day it began: 23:00 on 05.03 closed at 01:30 on 06.03 is
    // listed as 05.03. In the repeat case the second pass has the exit key but comes only 4
    // minutes later, so it is rejected and the leave stays open.
    const LeaveCase cases[] = {
        {"key, no maximum: an entry-key pass opens a leave, a later exit-key pass closes it",
         true,
         0,
         P,
         {},
         {line(P, D, "08:00", "1"), line(Leave, D, "10:00", "1"), line(P, D, "10:01", "2"),
          line(Leave, D, "11:30", "2")},
         {"05.03 10:00-11:30"},
         {}},
        {"key, 60 minutes: an entry-key pass makes a whole leave the exit-key pass leaves alone",
         true,
         60,
         P,
         {},
         {line(P, D, "08:00", "1"), line(Leave, D, "10:00", "1"), line(P, D, "10:01", "2"),
          line(Leave, D, "11:30", "2")},
         {"05.03 10:00-11:00", "05.03 10:30-11:30"},
         {}},
        {"key, no maximum: an exit-key pass first leaves the start open for a later entry",
         true,
         0,
         P,
         {},
         {line(P, D, "08:00", "1"), line(Leave, D, "11:30", "2"), line(P, D, "12:00", "2"),
          line(Leave, D, "10:00", "1")},
         {"05.03 10:00-11:30"},
         {}},
        {"key: an exit-key pass closes a leave opened the evening before",
         true,
         0,
         P,
         {},
         {line(P, D0, "22:00", "1"), line(Leave, D0, "23:00", "1"), line(P, D, "01:00", "2"),
          line(Leave, D, "01:30", "2")},
         {"04.03 23:00-01:30"},
         {}},
        {"an hourly card twice within the tolerance is a repeat",
         true,
         0,
         P,
         {},
         {line(P, D, "08:00", "1"), line(Leave, D, "10:00", "1"), line(Leave, D, "10:04", "2")},
         {"05.03 10:00-"},
         {"Kart Tekrarı (M)|10:04"}},
        {"inferred, no maximum: the second pass closes the leave",
         false,
         0,
         P,
         {},
         {line(P, D, "08:00"), line(Leave, D, "10:00"), line(P, D, "10:01"), line(Leave, D, "11:30")},
         {"05.03 10:00-11:30"},
         {}},
        {"inferred, 60 minutes: every pass makes a whole leave",
         false,
         60,
         P,
         {},
         {line(P, D, "08:00"), line(Leave, D, "10:00"), line(P, D, "10:01"), line(Leave, D, "11:30")},
         {"05.03 10:00-11:00", "05.03 11:30-12:30"},
         {}},
        {"inferred: a night leave closes after midnight before the day turn",
         false,
         0,
         N,
         {},
         {line(N, D, "22:00"), line(Leave, D, "23:00"), line(N, D1, "01:00"), line(Leave, D1, "01:30")},
         {"05.03 23:00-01:30"},
         {}},
        {"inferred: a leave with only an end takes a start of the same day",
         false,
         0,
         N,
         {line(N, D, "22:00", "1"), line(Leave, D, "23:40", "2")},
         {line(N, D, "23:45"), line(Leave, D, "23:00")},
         {"05.03 23:00-23:40"},
         {}},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The card is defined anew with each case's maximum, and leftover leaves or passes could
        // be closed or paired by the next case.
        db().execute(QStringLiteral("delete from MKART"));
        db().execute(QStringLiteral("delete from OZELIZIN"));
        db().execute(QStringLiteral("delete from GIRCIK"));
        db().execute(QStringLiteral("delete from AKTARILANGECIS"));  // the passes kept as imported
        addLeaveCard(Leave, "S", c.maxMinutes);
        // A separate import, since the direction mode holds for a whole run. It must go through
        // without rejections, or the case would start from another state than it describes.
        if (!c.before.isEmpty()) {
            ASSERT_TRUE(import(c.before, true).rejected.empty());
        }
        const ImportRun run = import(c.lines, c.keyDirection);
        EXPECT_EQ(leaves(c.person), c.leaves);
        EXPECT_EQ(reasons(run), c.rejected);
    }
}

// One inferred pass with no maximum leaves the leave open: the start is 600 (10 * 60), while the
// end and the duration stay null until a closing pass.
TEST_F(SpecialCardTest, AnHourlyLeaveCarriesTheCardsValues) {
    addLeaveCard(Leave, "S", 0);
    import({line(P, D, "08:00"), line(Leave, D, "10:00")});
    auto row = db().selectOne(QStringLiteral("select * from OZELIZIN where PKNO = ?"), {P});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->integer("BASDAKIKA"), 600);
    EXPECT_TRUE(row->isNull("BITDAKIKA"));
    EXPECT_TRUE(row->isNull("SURESAAT"));
    // Set on this hourly leave, where the full-day leave has null; EBALAN is 8 for both kinds.
    EXPECT_EQ(row->text("OTOCIK"), QStringLiteral("-1"));
    EXPECT_EQ(row->integer("EBALAN"), 8);
    EXPECT_EQ(row->date("TARIH"), QDate(2024, 3, 5));
}

}  // namespace
