// Passes of persons' cards: which pair each one completes or opens, in key
// direction and in inferred direction, with rounding, repeats and terminal codes.

#include "ImportFixture.h"

#include "terminal/TransferImport.h"

using namespace terminal;

namespace {

// Imports hand-made card lines into a test database and checks the entry-exit pairs stored, the
// reasons given for refused lines and the run's counters. Persons, groups, rules and profile
// fields are set up before an import, because they decide what becomes of its lines. One
// table-driven test runs a list of cases through the same database; the others look at a single
// rule each, such as the choice of row numbers. D0, D and D1 are consecutive days, so a pair can
// be laid across midnight.
const QString D0 = QStringLiteral("04.03.2024"), D = QStringLiteral("05.03.2024"), D1 = QStringLiteral("06.03.2024");

class PersonPassTest : public ImportFixture {};

struct PassCase {
    const char* name;
    // True takes the direction from the key code in the line, where "1" enters and "2" exits in
    // these cases. False leaves the import to infer it from the bands and the rows already stored.
    bool keyDirection;
    // In minutes, with the bound included: passes at 08:00 and 08:04 are a repeat with tolerance 4
    // or 5, but two stored passes with tolerance 3.
    int tolerance;
    std::vector<Band> bands;                    // group 2 of the person
    // Kind "G" touches entries and "C" exits. A rule maps minute m to target from + m % (target to
    // - target from), and exits go through it twice: 17:10 is 1030, which gives 1050 + 1030 % 8 =
    // 1056, and then 1050 + 1056 % 8 = 1050, the expected 17:30.
    std::vector<std::array<QString, 5>> rules;  // from, to, target from, target to, kind
    QStringList before;                         // imported first, in key direction
    QStringList lines;
    // Written as entry-exit, with the absent side left empty: "05.03 08:00-" is an open entry and
    // "-05.03 12:00" an exit without an entry.
    QStringList pairs;
    // Written as reason|value. The value is the time as it stood in the line, so a pass rounded to
    // 08:00 is still reported as 07:58.
    QStringList rejected;
};

TEST_F(PersonPassTest, PassesMakePairs) {
    const std::vector<Band> day{{480, 1020, 0}};
    // 22:00 to 06:00 of the next day, as 1800 - 1440 = 360. The third value, 720, is noon: an open
    // entry of 22:05 is closed by a pass at 06:02 the next morning, but a pass at 13:00 opens a
    // new pair.
    const std::vector<Band> night{{1320, 1800, 720}};
    const QString p = QStringLiteral("00001");
    const PassCase cases[] = {
        {"key: an entry and an exit make one pair",
         true,
         5,
         day,
         {},
         {},
         {line(p, D, "08:00", "1"), line(p, D, "17:00", "2")},
         {"05.03 08:00-05.03 17:00"},
         {}},
        {"key: the latest open entry of the day before wins",
         true,
         5,
         day,
         {},
         {},
         {line(p, D0, "22:00", "1"), line(p, D, "08:00", "1"), line(p, D, "09:00", "2")},
         {"04.03 22:00-05.03 09:00", "05.03 08:00-"},
         {}},
        {"key: an exit without an open entry stays alone; an earlier entry completes it",
         true,
         5,
         day,
         {},
         {},
         {line(p, D, "12:00", "2"), line(p, D, "08:00", "1")},
         {"05.03 08:00-05.03 12:00"},
         {}},
        {"key: an entry after the exit opens a new pair",
         true,
         5,
         day,
         {},
         {},
         {line(p, D, "12:00", "2"), line(p, D, "13:00", "1")},
         {"-05.03 12:00", "05.03 13:00-"},
         {}},
        {"key: an entry completes the latest exit of the day",
         true,
         5,
         day,
         {},
         {},
         {line(p, D, "12:00", "2"), line(p, D, "17:00", "2"), line(p, D, "08:00", "1")},
         {"-05.03 12:00", "05.03 08:00-05.03 17:00"},
         {}},
        {"key: an entry completes an exit of the next day only when it is not earlier in the day",
         true,
         5,
         day,
         {},
         {},
         {line(p, D1, "06:00", "2"), line(p, D1, "23:00", "2"), line(p, D, "22:00", "1")},
         {"-06.03 06:00", "05.03 22:00-06.03 23:00"},
         {}},
        {"tolerance 5: a pass four minutes later is a repeat",
         false,
         5,
         day,
         {},
         {},
         {line(p, D, "08:00"), line(p, D, "08:04")},
         {"05.03 08:00-"},
         {"Kart Tekrarı|08:04"}},
        {"tolerance 3: a pass four minutes later is stored",
         false,
         3,
         day,
         {},
         {},
         {line(p, D, "08:00"), line(p, D, "08:04")},
         {"05.03 08:00-05.03 08:04"},
         {}},
        {"tolerance bounds are included",
         false,
         4,
         day,
         {},
         {},
         {line(p, D, "08:00"), line(p, D, "08:04")},
         {"05.03 08:00-"},
         {"Kart Tekrarı|08:04"}},
        {"a repeat of an exit counts too",
         false,
         5,
         day,
         {},
         {},
         {line(p, D, "08:00"), line(p, D, "17:00"), line(p, D, "17:03")},
         {"05.03 08:00-05.03 17:00"},
         {"Kart Tekrarı|17:03"}},
        {"inferred: a day band makes one pair; a third pass opens another",
         false,
         5,
         day,
         {},
         {},
         {line(p, D, "08:00"), line(p, D, "17:00"), line(p, D, "17:30")},
         {"05.03 08:00-05.03 17:00", "05.03 17:30-"},
         {}},
        {"inferred: a night band pair runs over midnight",
         false,
         5,
         night,
         {},
         {},
         {line(p, D, "22:05"), line(p, D1, "06:02")},
         {"05.03 22:05-06.03 06:02"},
         {}},
        {"inferred: after the day turn a night entry of the day before is left open",
         false,
         5,
         night,
         {},
         {},
         {line(p, D, "22:05"), line(p, D1, "13:00")},
         {"05.03 22:05-", "06.03 13:00-"},
         {}},
        {"inferred: an exit-only row of the next morning takes a night entry",
         false,
         5,
         night,
         {},
         {line(p, D1, "05:00", "2")},
         {line(p, D, "22:00")},
         {"05.03 22:00-06.03 05:00"},
         {}},
        {"inferred: an exit-only row of the day takes an earlier entry",
         false,
         5,
         day,
         {},
         {line(p, D, "12:00", "2")},
         {line(p, D, "08:00")},
         {"05.03 08:00-05.03 12:00"},
         {}},
        {"inferred: an exit-only row before the pass does not",
         false,
         5,
         day,
         {},
         {line(p, D, "12:00", "2")},
         {line(p, D, "13:00")},
         {"-05.03 12:00", "05.03 13:00-"},
         {}},
        {"25:70 is a valid time", false, 5, day, {}, {}, {line(p, D, "25:70")}, {"05.03 26:10-"}, {}},
        {"entries are rounded; the repeat check sees the rounded minute",
         true,
         0,
         day,
         {{"07:00", "08:00", "08:00", "08:01", "G"}},
         {},
         {line(p, D, "07:50", "1"), line(p, D, "07:58", "1")},
         {"05.03 08:00-"},
         {"Kart Tekrarı|07:58"}},
        {"an exit is rounded twice",
         true,
         5,
         day,
         {{"17:00", "17:59", "17:30", "17:38", "C"}},
         {},
         {line(p, D, "08:00", "1"), line(p, D, "17:10", "2")},
         {"05.03 08:00-05.03 17:30"},
         {}},
        {"an entry rule leaves exits alone",
         true,
         5,
         day,
         {{"07:00", "08:00", "08:00", "08:01", "G"}},
         {},
         {line(p, D, "06:00", "1"), line(p, D, "07:42", "2")},
         {"05.03 06:00-05.03 07:42"},
         {}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse person 00001 and group 2, so rows, rules, person and group of the case
        // before must go first. A leftover open entry would pair with the next case's passes, and
        // a leftover rule would round them.
        db().execute(QStringLiteral("delete from GIRCIK"));
        db().execute(QStringLiteral("delete from AKTARILANGECIS"));  // the passes kept as imported
        db().execute(QStringLiteral("delete from SAATYUV"));
        db().execute(QStringLiteral("delete from KIMLIK"));
        db().execute(QStringLiteral("delete from GRUP where KOD = 2"));
        addGroup(2, c.bands);
        addPerson(p, 2);
        for (const auto& r : c.rules) addRule(r[0], r[1], r[2], r[3], r[4]);
        // These passes go in by key code even when the case itself infers directions, since that
        // is how a lone "2" becomes an exit-only row. If one of them is refused, the case has no
        // valid starting point and the whole test ends here.
        if (!c.before.isEmpty()) {
            ASSERT_EQ(import(c.before, true).counts[Counter::Accepted], c.before.size());
        }
        const ImportRun run = import(c.lines, c.keyDirection, c.tolerance);
        EXPECT_EQ(run.status, ImportRun::Completed);
        EXPECT_EQ(pairs(p), c.pairs);
        EXPECT_EQ(reasons(run), c.rejected);
        // Accepted counts passes, not pairs: an entry and an exit that share one row count as two.
        // Together with the refused lines they must add up to the lines given.
        EXPECT_EQ(run.counts[Counter::Accepted], c.lines.size() - c.rejected.size());
    }
}

// A time such as 25:70 is neither refused nor wrapped into the next day. It is stored as 25 * 60 +
// 70 = 1570 minutes, which the pairs of the table above show as 26:10 of the same day.
TEST_F(PersonPassTest, MinutesAreStoredUnchecked) {
    addPerson("00001");
    import({line("00001", D, "25:70")});
    auto row = db().selectOne(QStringLiteral("select GDAKIKA, GSAAT, MKOD from GIRCIK"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->integer("GDAKIKA"), 1570);
    EXPECT_EQ(row->text("MKOD"), QStringLiteral("001"));
}

// Both lines carry "2", which closes a pair in the cases above. With TUSBIT at 0 the code no
// longer makes an exit, so the second pass opens another row instead of completing the first,
// although the run is in key direction.
TEST_F(PersonPassTest, EmptyKeyCodesAndNoKeyMakeEveryPassAnEntry) {
    db().execute(QStringLiteral("update SAAT set TUSBIT = 0"));
    addPerson("00001");
    const ImportRun run = import({line("00001", D, "08:00", "2"), line("00001", D, "17:00", "2")}, true);
    EXPECT_EQ(run.counts[Counter::Accepted], 2);
    EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:00-", "05.03 17:00-"}));
}

// Upper and lower case are different codes here. "A" is accepted as an entry because of GIRIS2,
// while "a" matches no entry code and closes the pair; if case were ignored, two open entries
// would be left.
TEST_F(PersonPassTest, ExtraEntryCodesCount) {
    db().execute(QStringLiteral("update SAAT set GIRIS2 = 'A'"));
    addPerson("00001");
    import({line("00001", D, "08:00", "A"), line("00001", D, "17:00", "a")}, true);
    EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:00-05.03 17:00"}));
}

// Card 00001 is registered both as a person and as a leave card. The pass must end up in the
// person's pairs and leave no trace among the leaves, so the order of the lookups decides where it
// goes.
TEST_F(PersonPassTest, CardsAreLookedUpAmongPersonsFirst) {
    addPerson("00001");
    addLeaveCard("00001", "T");
    const ImportRun run = import({line("00001", D, "08:00"), line("00002", D, "08:10"), line("     ", D, "08:20")});
    EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:00-"}));
    EXPECT_TRUE(leaves("00001").isEmpty());
    // A blank card is refused like an unknown one, and its five blanks are reported unchanged.
    EXPECT_EQ(reasons(run), QStringList({"Tanımsız Kart|00002", "Tanımsız Kart|     "}));
    EXPECT_EQ(run.counts[Counter::UndefinedCard], 2);
}

// "123  " finds person 123, but a leading blank still makes a different card. If " 123" were
// matched too, its pass at 09:00 would show up as the exit of the pair.
TEST_F(PersonPassTest, TrailingBlanksOfACardDoNotCount) {
    addPerson("123");
    import({line("123  ", D, "08:00"), line(" 123", D, "09:00")});
    EXPECT_EQ(pairs("123"), QStringList({"05.03 08:00-"}));
}

// The terminal code to compare with comes from the group loaded last and stays in force for later
// lines, even those of cards that are not persons. The order of the lines is therefore part of the
// test.
TEST_F(PersonPassTest, TheGroupsTerminalCodeIsChecked) {
    addGroup(3, {{480, 1020, 0}}, QStringLiteral("001"));
    addPerson("00001", 3);
    addPerson("00002", 1);  // a group without a terminal code
    addDepartmentCard("00900", 4);
    // The department card gets past the terminal check at 07:00 and is refused for another reason.
    // At 08:01 it fails on 003, because the refused pass at 08:00 had already loaded group 3 with
    // code 001. Person 00002 then brings in group 1, which has no code, so 777 is accepted.
    const ImportRun run = import({
        line("00900", D, "07:00", "1", "555"),  // no group loaded yet: no terminal check
        line("00001", D, "08:00", "1", "002"),  // wrong terminal
        line("00900", D, "08:01", "1", "003"),  // checked against the group just loaded
        line("00001", D, "08:10", "1", "001"),
        line("00002", D, "08:20", "1", "777"),
    });
    EXPECT_EQ(reasons(run), QStringList({"Geçersiz M. Kartı|00900", "Geçersiz Terminal|002", "Geçersiz Terminal|003"}));
    EXPECT_EQ(run.counts[Counter::InvalidTerminal], 2);
    EXPECT_EQ(run.counts[Counter::InvalidSpecialCard], 1);
    EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:10-"}));
    EXPECT_EQ(pairs("00002"), QStringList({"05.03 08:20-"}));
}

// The highest number belongs to another person's row, so numbering runs over the whole table and
// not per person. The two passes lie on different days to make two rows; on one day they could
// share a single pair.
TEST_F(PersonPassTest, RowNumbersGrowFromTheHighest) {
    addPerson("00001");
    db().execute(
        QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT) values (41, '00009', ?, 60, '01:00')"),
        {QDate(2024, 1, 1)});
    import({line("00001", D, "08:00"), line("00001", D1, "08:00")});
    const auto rows = db().select(QStringLiteral("select SIRA from GIRCIK where PKNO = '00001' order by SIRA"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].integer("SIRA"), 42);
    EXPECT_EQ(rows[1].integer("SIRA"), 43);
}

// The import cannot rely on counting up from the number it used last: 2 is taken by the time it is
// needed, so the second row must get 3 rather than fail or overwrite.
TEST_F(PersonPassTest, ARowNumberTakenMeanwhileIsSkipped) {
    addPerson("00001");
    // Another workstation stores SIRA 2 after the import took SIRA 1.
    db().execute(QStringLiteral(
        "create trigger GIRCIK_ELSEWHERE for GIRCIK after insert as begin"
        " if (new.SIRA = 1) then in autonomous transaction do"
        " insert into GIRCIK (SIRA, PKNO, CTARIH, CDAKIKA, CSAAT) values (2, '00009', '01.01.2024', 60, '01:00'); end"));
    import({line("00001", D, "08:00"), line("00001", D1, "08:00")});
    // Row 2 belongs to 00009 and is left out by the filter, so the gap shows in the numbers of the
    // two rows that remain.
    const auto rows = db().select(QStringLiteral("select SIRA from GIRCIK where PKNO = '00001' order by SIRA"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].integer("SIRA"), 1);
    EXPECT_EQ(rows[1].integer("SIRA"), 3);
}

}  // namespace
