// The readers of the shared tables: what each reads from rows written as the windows
// and older databases leave them.
#include "definitions/Columns.h"
#include "definitions/DayTypes.h"
#include "definitions/Rounding.h"
#include "definitions/Schedules.h"
#include "definitions/TerminalProfiles.h"
#include "definitions/WorkGroups.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

// The defaults mean "empty": -1 marks a missing time, since 0 is a real one, midnight.
struct Sample {
    int code = 0;
    QString name;
    int minutes = -1;
};

// The true on KOD makes it the key: select and insert list it, but update leaves it out of the set
// part.
const records::Columns<Sample> kSample(QStringLiteral("T"),
                                       {records::integer("KOD", &Sample::code, true),
                                        records::text("AD", &Sample::name), records::minutes("DAK", &Sample::minutes)});

TEST(Columns, OneListDrivesEveryStatementInItsOrder) {
    EXPECT_EQ(kSample.select(QStringLiteral("order by KOD")),
              QStringLiteral("select KOD, AD, DAK from T order by KOD"));
    EXPECT_EQ(kSample.insert(), QStringLiteral("insert into T (KOD, AD, DAK) values (?, ?, ?)"));
    EXPECT_EQ(kSample.update(QStringLiteral("where KOD = ?")),
              QStringLiteral("update T set AD = ?, DAK = ? where KOD = ?"));
    const Sample s{7, QStringLiteral("Ad"), 90};
    EXPECT_EQ(kSample.values(s), db::Params({7, QStringLiteral("Ad"), 90}));
    // The values of the where clause come last, after the set columns, to match the order of the
    // question marks: "Ad", 90, then 7.
    EXPECT_EQ(kSample.updateValues(s, {7}), db::Params({QStringLiteral("Ad"), 90, 7}));
    // The values stand in the order of the column list. The NULL leaves minutes at its default of
    // -1.
    const Sample back = kSample.read(db::Row(nullptr, {db::Value(3), db::Value("B"), db::Value()}));
    EXPECT_EQ(std::tuple(back.code, back.name, back.minutes), std::tuple(3, QStringLiteral("B"), -1))
        << "a NULL time reads as empty";
}

// Both ends of a band belong to it. Bands are tried in order, each against the minute and against
// the minute plus 1440, before the next band is looked at.
TEST(BandOfMinute, TheFirstNamedBandHoldingTheMinuteOrItsNextDay) {
    workgroups::Group g;
    g.shifts[0] = {QStringLiteral("Sabah"), 360, 840, 300};
    g.shifts[1] = {QStringLiteral("Akşam"), 840, 1320, 780};
    g.shifts[2] = {QStringLiteral("Gece"), 1320, 1800, 1260};
    // This band holds every minute of a day. It stands last, so for 300 dayTurnOf meets the night
    // band first, through 300 + 1440 = 1740, and gives 1260 and not 5.
    g.shifts[3] = {QString(), 0, 1439, 5};  // times without a name
    // 840 closes the first band and opens the second, so the first wins and 841 is the first
    // minute of the second. 359 becomes 1799 and falls in the night band. 1800 - 1440 is 360,
    // which fits both the morning band as it is and the night band a day later, and again the
    // earlier band wins.
    struct Case {
        int minute, subGroup, dayTurn;
    } cases[] = {
        {360, 1, 300},   {840, 1, 300},         {841, 2, 780},
        {1380, 3, 1260}, {300, 3, 1260},  // 05:00 + 24:00 lies in 22:00-30:00
        {359, 3, 1260},  {1800 - 1440, 1, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.subGroupOf(c.minute), c.subGroup) << c.minute;
        EXPECT_EQ(g.dayTurnOf(c.minute), c.dayTurn) << c.minute;
    }
    // With its name blanked the night band drops out of subGroupOf, and the unnamed fourth band
    // doesn't step in, so the answer is 0.
    g.shifts[2].name = QStringLiteral("  ");
    EXPECT_EQ(g.subGroupOf(1380), 0) << "a blank name is no sub-group";
    EXPECT_EQ(g.dayTurnOf(1380), 1260) << "the import's day turn looks at the times alone";
    // 2821 lies past the end of all four bands, and no band means a day turn of 0.
    EXPECT_EQ(g.dayTurnOf(1381 + 1440), 0);
    // Minute 100 lies outside 480 to 1020, but with a single named band the times aren't
    // consulted.
    workgroups::Group single;
    single.shifts[0] = {QStringLiteral("Tek"), 480, 1020, 0};
    EXPECT_EQ(single.subGroupOf(100), 1) << "one sub-group takes every minute";
}

class ReadModelsTest : public DatabaseTest {};

TEST_F(ReadModelsTest, AGroupWrittenByHandReadsWithEmptyTimes) {
    // Most columns are left out and stay NULL, and the terminal code has spaces around it, which
    // the reader must trim.
    db().execute(
        QStringLiteral("insert into GRUP (KOD, AD, VAD1, BASSAAT1, BITSAAT1, GDSAAT1, TSAAT, MKOD)"
                       " values (4, 'Depo', 'Gündüz', 480, 1020, 300, 12000, ' T2 ')"));
    const auto g = workgroups::byCode(db(), 4);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->name, QStringLiteral("Depo"));
    EXPECT_EQ(g->shifts[0].entry, 480);
    EXPECT_EQ(g->shifts[0].dayTurn, 300);
    // A missing time reads as -1, whereas the missing daily minutes below read as 0.
    EXPECT_EQ(g->shifts[1].entry, -1);
    EXPECT_EQ(g->shifts[1].exit, -1);
    EXPECT_EQ(g->dailyMinutes, 0);
    EXPECT_EQ(g->terminalCode, QStringLiteral("T2"));
    EXPECT_EQ(workgroups::byName(db(), QStringLiteral("Depo"))->code, 4);
    EXPECT_FALSE(workgroups::byCode(db(), 5));
}

// Three views of one row: stored() returns it unchanged, read() puts a valid direction in place of
// an unknown one, and usable() also lifts steps that are too small to round with.
TEST_F(ReadModelsTest, RoundingIsReadAsStoredOrAsUsable) {
    db::Transaction tr = db().begin();
    const rounding::Steps fresh = rounding::stored(db(), tr);
    EXPECT_EQ(std::tuple(fresh.minuteStep, fresh.amountStep), std::tuple(0, 0.0)) << "a new database rounds nothing";
    tr.commit();
    // Both values are out of range on purpose: 'x' is no direction and 0.001 is below the smallest
    // amount step.
    db().execute(QStringLiteral("update YUVARLA set SAAT = 15, SYON = 'x', UCRET = 0.001, UYON = '-'"));
    db::Transaction tr2 = db().begin();
    const rounding::Steps stored = rounding::stored(db(), tr2);
    tr2.commit();
    EXPECT_EQ(stored.minuteDirection, QStringLiteral("x"));
    EXPECT_EQ(stored.amountStep, 0.001);
    const rounding::Steps shown = rounding::read(db());
    EXPECT_EQ(shown.minuteDirection, QStringLiteral("+")) << "the window shows a direction";
    EXPECT_EQ(shown.amountDirection, QStringLiteral("-"));
    const rounding::Steps usable = rounding::usable(shown);
    // 0.001 is raised to 0.01, while 15 is large enough and stays.
    EXPECT_EQ(std::tuple(usable.minuteStep, usable.amountStep), std::tuple(15, 0.01));

    // A missing row is no error: stored() gives empty steps and read() falls back to a minute step
    // of 1.
    db().execute(QStringLiteral("delete from YUVARLA"));
    db::Transaction tr3 = db().begin();
    const rounding::Steps none = rounding::stored(db(), tr3);
    tr3.commit();
    EXPECT_TRUE(none.minuteDirection.isEmpty());
    EXPECT_EQ(rounding::read(db()).minuteStep, 1);
}

TEST_F(ReadModelsTest, RulesComeInTheWindowsOrderOrInTheImportsOrder) {
    // The later rule goes in first, so the two orders differ: rules() keeps the order of entry and
    // rulesInTryOrder() starts with the earlier time. An empty result from add means that it
    // succeeded.
    ASSERT_FALSE(rounding::add(db(), {0, 600, 660, 600, 601, QStringLiteral("G")}));
    ASSERT_FALSE(rounding::add(db(), {0, 420, 480, 480, 481, QStringLiteral("G")}));
    EXPECT_EQ(rounding::rules(db()).front().from, 600);
    EXPECT_EQ(rounding::rulesInTryOrder(db()).front().from, 420);
}

// Bands and breaks keep their numbered places. With no CSEBA2 the second band is empty, but the
// third isn't moved up into its place.
TEST_F(ReadModelsTest, ScheduleBandsAndBreaksInUseAreThoseWithAFieldOrAName) {
    db().execute(QStringLiteral(
        "insert into PUANBILGI (KOD, AD, IGIRISS, CSEBA1, BASLAMAS1, BITISS1, MAKSURE1, CSEBA3, BASLAMAS3, BITISS3,"
        " MAD2, MBAS2, MBIT2, MAD4, HESTUR, GUNKAY) values (3, 'Vardiya', 480, 1, 480, 1020, 540, 2, 1020, 1320,"
        " '', 720, 780, 'Çay', '-1', '0')"));
    const auto all = schedules::list(db());
    ASSERT_EQ(all.size(), 1u);
    const schedules::Schedule& s = all[0];
    EXPECT_EQ(s.entry, 480);
    EXPECT_EQ(s.bands[0].field, 1);
    EXPECT_EQ(s.bands[0].max, 540);
    EXPECT_EQ(s.bands[1].field, std::nullopt);
    EXPECT_EQ(s.bands[2].field, 2);
    EXPECT_EQ(s.bands[2].end, 1320);
    EXPECT_EQ(s.breaks[0].name, std::nullopt);
    EXPECT_EQ(s.breaks[1].name, QString()) << "an empty name is a break";
    EXPECT_EQ(s.breaks[1].start, 720);
    EXPECT_EQ(s.breaks[3].name, QStringLiteral("Çay"));
    // The break has a name but no times, and its NULL end reads as 0, unlike the -1 of a group's
    // missing time.
    EXPECT_EQ(s.breaks[3].end, 0);
    // Flags are stored as texts: '-1' is true and '0' false.
    EXPECT_TRUE(s.pooled);
    EXPECT_FALSE(s.nextDay);
    EXPECT_EQ(schedules::byName(db(), QStringLiteral("Vardiya"))->code, 3);
}

TEST(ScheduleScales, TheClockAndTheWorkingDayAreOneRecordOnTwoScales) {
    // A night schedule as stored: day-turn 06:00, so 05:00 is 1740 on the working day.
    schedules::Schedule stored;
    // Times after midnight run on past 1440 here: the exit at 05:00 is 300 + 1440 = 1740 and the
    // day's end at 06:00 is 1800.
    stored.entry = 1320;
    stored.lateTolerance = 1330;
    stored.earlyTolerance = 1305;
    stored.exit = 1740;
    stored.earlyExitTolerance = 1730;
    stored.lateExitTolerance = 1770;
    stored.dayTurn = 360;
    stored.dayEnd = 1800;
    stored.bands[0] = {3, 1320, 1800, 0, 480};
    stored.bands[1] = {std::nullopt, 0, 0, 0, 0};
    stored.breaks[0] = {QStringLiteral("Yemek"), 1500, 1530};
    stored.breaks[1] = {QString(), 720, 780};  // a blank name is shown as no break

    // Times of 1440 or more lose a day: 1740 becomes 300, and the break at 1500 becomes 60. The
    // band without a field turns from 0 into -1, so it shows as empty and not as midnight.
    const schedules::Schedule clock = schedules::onClock(stored);
    EXPECT_EQ(std::tuple(clock.entry, clock.exit, clock.dayTurn, clock.dayEnd), std::tuple(1320, 300, 360, 360));
    EXPECT_EQ(std::tuple(clock.bands[0].start, clock.bands[0].end), std::tuple(1320, 360));
    EXPECT_EQ(std::tuple(clock.bands[1].start, clock.bands[1].end), std::tuple(-1, -1));
    EXPECT_EQ(std::tuple(clock.breaks[0].start, clock.breaks[0].end), std::tuple(60, 90));
    EXPECT_EQ(clock.breaks[1].name, std::nullopt);
    EXPECT_EQ(clock.breaks[1].start, -1);

    // The way back adds 1440 to times before the day-turn of 360, so 300 is 1740 again while 1320
    // stays. The band's end of 360 lies before its start of 1320 and becomes 1800. Its maximum of
    // 480 is a length, not a time of day, and isn't shifted.
    const schedules::Schedule back = schedules::onWorkingDay(clock);
    // kTimes holds pointers to members, so a time added to that list is checked here too.
    for (int schedules::Schedule::*t : schedules::kTimes) EXPECT_EQ(back.*t, stored.*t);
    EXPECT_EQ(std::tuple(back.dayTurn, back.dayEnd), std::tuple(360, 1800));
    EXPECT_EQ(std::tuple(back.bands[0].start, back.bands[0].end, back.bands[0].max), std::tuple(1320, 1800, 480));
    EXPECT_EQ(std::tuple(back.breaks[0].start, back.breaks[0].end), std::tuple(1500, 1530));
    EXPECT_EQ(back.breaks[1].name, std::nullopt);

    // An end before its start runs into the next day; a day end at the day-turn is a whole day later.
    schedules::Schedule typed = schedules::blankOnClock();
    typed.dayTurn = -1;  // an empty day-turn is midnight
    // The band runs from 23:00 to 02:00. Its end comes before its start, so it becomes 120 + 1440
    // = 1560.
    typed.bands[2] = {1, 1380, 120, 0, 0};
    typed.breaks[3] = {QStringLiteral("   "), 60, 90};
    const schedules::Schedule day = schedules::onWorkingDay(typed);
    EXPECT_EQ(std::tuple(day.dayTurn, day.dayEnd), std::tuple(0, 1440));
    EXPECT_EQ(std::tuple(day.bands[2].start, day.bands[2].end), std::tuple(1380, 1560));
    EXPECT_EQ(day.breaks[3].name, std::nullopt);
}

TEST_F(ReadModelsTest, DayTypesAndProfiles) {
    db().execute(QStringLiteral(
        "insert into TATIL (KOD, AD, HSURE, HSBALAN, SSKSURE, HTUR) values (2, 'Bayram', 450, 6, 1, '3')"));
    const auto types = daytypes::list(db());
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(std::tuple(types[0].minutes, types[0].field, types[0].fullDays, types[0].treatment),
              std::tuple(450, 6, 1, QStringLiteral("3")));

    // Only the name and the default mark are set here. The position "5" and the entry key "1"
    // expected below were filled in by newProfile and must survive being stored and read.
    terminalprofiles::Profile p = terminalprofiles::newProfile(terminalprofiles::blankProfile());
    p.name = QStringLiteral("ANA");
    p.isDefault = true;
    ASSERT_FALSE(terminalprofiles::add(db(), p));
    const auto shown = terminalprofiles::defaultProfile(db());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, QStringLiteral("ANA"));
    EXPECT_EQ(shown->positions[1], QStringLiteral("5"));
    EXPECT_EQ(shown->entryKeys[0], QStringLiteral("1"));
}

}  // namespace
