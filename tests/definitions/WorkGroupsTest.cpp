/*
 * Checks how work groups are stored, validated, changed and deleted, using the tables of the
 * database that db() gives. dayShift builds the valid group that most cases start from and then
 * spoil or save. Calls that can be refused return a Check, which is false when the group was
 * accepted and otherwise carries the title, text and field to show. The cases count rows and
 * expect the codes 1 and 2 for the first groups added, so they need a database without groups at
 * the start.
 */
#include "definitions/WorkGroups.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

using workgroups::Group;

// Times are minutes after midnight and the period is 225 hours, 13500 minutes. The terminal code
// is padded with spaces on purpose: the read-back case expects "T1", so storing must trim it.
// Slots 2 to 4 stay at their defaults.
Group dayShift(const QString& name) {
    Group g;
    g.name = name;
    g.shifts[0] = {QStringLiteral("Gündüz"), 480, workgroups::storedExit(480, 1050), 360};
    // The night ends on the next day, so 06:00 is held as 360 + 1440 = 1800. Without the added day
    // the exit would lie before the entry.
    g.shifts[1] = {QStringLiteral("Gece"), 1320, workgroups::storedExit(1320, 360), 360};
    g.periodMinutes = 225 * 60;
    g.dailyMinutes = 450;
    g.terminalCode = QStringLiteral("  T1  ");
    return g;
}

// A day is added when the exit is smaller than a filled entry; equal times stay as they are. The
// empty exit -1 follows the same arithmetic after an entry of 480: -1 + 1440 = 1439, the last
// minute of the day. An empty entry adds nothing.
TEST(StoredExit, AddsADayWhenTheExitIsBeforeTheEntry) {
    struct Case {
        int entry, exit, stored;
    } cases[] = {
        {1320, 360, 1800},  // 22:00 - 06:00
        {480, 1050, 1050},  // 08:00 - 17:30
        {480, -1, 1439},    // an empty exit after a filled entry
        {-1, -1, -1},       // a row left wholly empty
        {-1, 600, 600},    {600, 600, 600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(workgroups::storedExit(c.entry, c.exit), c.stored) << c.entry << " " << c.exit;
}

class WorkGroupsTest : public DatabaseTest {};

TEST_F(WorkGroupsTest, SavedGroupReadsBackWithEveryColumn) {
    ASSERT_FALSE(workgroups::add(db(), dayShift(QStringLiteral("Üretim"))));
    const auto groups = workgroups::list(db());
    ASSERT_EQ(groups.size(), 1u);
    const Group& g = groups[0];
    EXPECT_EQ(g.code, 1);
    EXPECT_EQ(g.shifts[0].entry, 480);
    EXPECT_EQ(g.shifts[0].exit, 1050);
    EXPECT_EQ(g.shifts[1].entry, 1320);
    EXPECT_EQ(g.shifts[1].exit, 1800);
    EXPECT_EQ(g.shifts[1].name, QStringLiteral("Gece"));
    // An unused slot has to come back as -1 and not 0, because 0 would read as midnight.
    EXPECT_EQ(g.shifts[4].entry, -1);
    EXPECT_EQ(g.shifts[4].exit, -1);
    EXPECT_EQ(g.periodMinutes, 13500);
    EXPECT_EQ(g.dailyMinutes, 450);
    EXPECT_EQ(g.terminalCode, QStringLiteral("T1"));
}

// The group given first has two faults, a blank name and no daily time, yet the name is what gets
// reported. Mending one fault at a time then brings up the next check: blank name, name in use,
// missing times.
TEST_F(WorkGroupsTest, ChecksComeInOrderAndWriteNothing) {
    ASSERT_FALSE(workgroups::add(db(), dayShift(QStringLiteral("Üretim"))));
    // A single space counts as an empty name.
    Group g = dayShift(QStringLiteral(" "));
    g.dailyMinutes = 0;
    Check r = workgroups::add(db(), g);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Eksik Alan Bilgisi"));
    EXPECT_EQ(r->text, QStringLiteral("Grup adı alanını boş bırakamazsınız. Lütfen grup adını giriniz..."));

    g.name = QStringLiteral("Üretim");
    r = workgroups::add(db(), g);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Alan Adı Çakışması"));
    EXPECT_EQ(r->text, QStringLiteral("Girmiş olduğunuz isimle kayıtlı başka bir grup adı tanımlı. Lütfen grup adını "
                                      "değiştirin..."));

    const QString noTimes =
        QStringLiteral("\"Dönemlik çalışma saati\" veya \"Günlük çalışma saati\" alanlarını boş bırakamazsınız...");
    g.name = QStringLiteral("Büro");
    r = workgroups::add(db(), g);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, noTimes);
    EXPECT_EQ(r->field, workgroups::PeriodTime);
    // Swapping the zero to the period shows that either missing time is enough for the refusal.
    // The list still holds the one group added at the start.
    g.dailyMinutes = 450;
    g.periodMinutes = 0;
    r = workgroups::add(db(), g);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, noTimes);
    EXPECT_EQ(workgroups::list(db()).size(), 1u);
}

TEST_F(WorkGroupsTest, ChangeMayKeepItsNameButNotTakeAnothers) {
    ASSERT_FALSE(workgroups::add(db(), dayShift(QStringLiteral("Üretim"))));
    ASSERT_FALSE(workgroups::add(db(), dayShift(QStringLiteral("Büro"))));
    const Group selected = workgroups::list(db())[0];
    Group g = selected;
    g.dailyMinutes = 480;
    // The name check has to leave out the group's own row, or saving other columns under an
    // unchanged name would be refused as a clash.
    EXPECT_FALSE(workgroups::change(db(), selected, g));
    g.name = QStringLiteral("Büro");
    const Check clash = workgroups::change(db(), selected, g);
    ASSERT_TRUE(clash);
    EXPECT_EQ(clash->title, QStringLiteral("Alan Adı Çakışması"));
    g.name = QString();
    const Check empty = workgroups::change(db(), selected, g);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->title, QStringLiteral("Ekisik Alan Bilgisi"));
    const auto groups = workgroups::list(db());
    // The two refused changes left the row alone, while the accepted one before them stays: the
    // old name with 480 daily minutes.
    EXPECT_EQ(groups[0].name, QStringLiteral("Üretim"));
    EXPECT_EQ(groups[0].dailyMinutes, 480);
}

TEST_F(WorkGroupsTest, DeletingAGroupTakesItsPlansAndLeavesItsMembersWithoutAGroup) {
    ASSERT_FALSE(workgroups::add(db(), dayShift(QStringLiteral("Üretim"))));
    ASSERT_FALSE(workgroups::add(db(), dayShift(QStringLiteral("Büro"))));
    const QDate day(2024, 3, 1);
    // These are the codes the two groups got from add, in that order. Group 2 is the control that
    // removing group 1 must not touch.
    for (int g : {1, 2}) {
        db().execute(QStringLiteral("insert into PLANA (TARIH, GKOD, AGKOD, MTKOD) values (?, ?, 1, 1)"), {day, g});
        db().execute(QStringLiteral("insert into PLANG (TARIH, GKOD, TTKOD) values (?, ?, 1)"), {day, g});
        db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, GRUP) values (?, ?, 'Ali', ?)"),
                     {g, QString::number(g), g});
    }
    // A count(*) query gives one row even when nothing matches, so the result can be dereferenced
    // without a test.
    auto count = [&](const char* sql) { return db().selectOne(QString::fromLatin1(sql))->at(0).toInt(); };

    workgroups::remove(db(), 1);
    EXPECT_EQ(workgroups::list(db()).size(), 1u);
    EXPECT_EQ(count("select count(*) from PLANA where GKOD = 1"), 0);
    EXPECT_EQ(count("select count(*) from PLANG where GKOD = 1"), 0);
    EXPECT_EQ(count("select count(*) from PLANA where GKOD = 2"), 1);
    // The member's row survives with GRUP set to null, so deleting a group loses no person.
    EXPECT_EQ(count("select count(*) from KIMLIK where GRUP is null"), 1);
    EXPECT_EQ(count("select count(*) from KIMLIK where GRUP = 2"), 1);

    workgroups::removeAll(db());
    EXPECT_TRUE(workgroups::list(db()).empty());
    EXPECT_EQ(count("select count(*) from PLANA") + count("select count(*) from PLANG"), 0);
    // One person lost the group in the first removal and the other in this one, which makes two.
    EXPECT_EQ(count("select count(*) from KIMLIK where GRUP is null"), 2);
}

}  // namespace
