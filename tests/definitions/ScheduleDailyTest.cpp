// A schedule saved through "Günlük Çalışma Saatleri" gives the daily computation the
// same minutes as the same schedule stored directly on the working day's scale.

#include "app/core/Run.h"
#include "tests/support/ui/WindowTest.h"
#include "tests/timesheet/RecordedProgress.h"
#include "tests/timesheet/TimesheetData.h"

#include "definitions/ui/Tpuanbilgif.h"
#include "timesheet/DailyRun.h"

#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MaskEdits.h"
#include "app/ui/widgets/TextBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

using namespace timesheet::test;

const QDate kMonday(2024, 3, 11);

// All texts are as a user types them: start and end are clock times and max is a length, so
// "09:00" means 540 minutes.
struct Band {
    int field;
    const char *start, *end, *max;
};
struct Break {
    const char *name, *start, *end;
};
// The input of one pass through the window. The six times go to timeEdits by index, so their order
// must follow the window's.
struct Typed {
    const char* name;
    const char* times[6];  // entry, late entry, early entry, exit, early exit, late exit
    const char *dayTurn, *dayEnd;
    std::vector<Band> bands;
    std::vector<Break> breaks;
    int latePercent;
    const char* required;
    const char* absencePenalty;
    bool pooled, nextDay;
};

// One schedule told twice, as typed on the clock and as stored on the working day, with passes
// that exercise both. A change to one form needs the same change in the other, or the comparison
// fails.
struct ScheduleCase {
    const char* what;
    Typed typed;
    // The same schedule as stored directly (code 2).
    std::function<void(db::Connection&)> storeDirectly;
    // The passes of one person: entry day offset, entry, exit day offset, exit.
    std::vector<std::tuple<int, const char*, int, const char*>> passes;
};

void direct(db::Connection& db, Columns columns) { insertRow(db, "PUANBILGI", columns); }

// In the typed forms times start again at midnight, and in the stored ones they run on past 1440.
// A day end equal to the day-turn means a whole day later.
const ScheduleCase kCases[] = {
    {"day",
     {"Gündüz",
      {"08:00", "08:05", "07:45", "17:00", "16:55", "17:15"},
      "06:00",
      "06:00",
      {{1, "08:00", "17:00", "09:00"}, {2, "17:00", "22:00", "05:00"}},
      {{"Öğle", "12:00", "13:00"}},
      100,
      "08:00",
      "01:00",
      false,
      false},
     [](db::Connection& db) { insertOfficeSchedule(db, 2); },
     {{0, "08:30", 0, "16:00"}, {1, "08:02", 1, "19:10"}, {3, "07:50", 3, "17:10"}}},
    {"night across midnight",
     {"Gece",
      {"22:00", "22:10", "21:45", "06:00", "05:50", "06:20"},
      "12:00",
      "12:00",
      {{1, "22:00", "06:00", "08:00"}, {2, "06:00", "10:00", "04:00"}},
      {{"Yemek", "02:00", "02:30"}},
      50,
      "07:30",
      "00:00",
      false,
      true},
     [](db::Connection& db) {
         // The day turns at 12:00, so times before noon belong to the next day: the exit at 06:00
         // is 360 + 1440 = 1800, the break at 02:00 is 1560 and the second band ends at 10:00, or
         // 2040. The day ends at 720 + 1440 = 2160. GUNKAY "-1" is the ticked next-day box.
         direct(db, {{"KOD", 2},        {"AD", "Gece 2"},     {"IGIRISS", 1320}, {"GGTOL", 1330},   {"EGTOL", 1305},
                     {"DCIKISS", 1800}, {"ECTOL", 1790},      {"GCTOL", 1820},   {"CSEBA1", 1},     {"BASLAMAS1", 1320},
                     {"BITISS1", 1800}, {"MINSURE1", 0},      {"MAKSURE1", 480}, {"CSEBA2", 2},     {"BASLAMAS2", 1800},
                     {"BITISS2", 2040}, {"MINSURE2", 0},      {"MAKSURE2", 240}, {"MAD1", "Yemek"}, {"MBAS1", 1560},
                     {"MBIT1", 1590},   {"GDSAAT", 720},      {"GUNBIT", 2160},  {"ERCEZA", 0},     {"GECCEZA", 50},
                     {"EKSIKCEZA", 0},  {"DEVAMSIZLIK", 450}, {"DEVCEZA", 0},    {"HESTUR", "0"},   {"GUNKAY", "-1"},
                     {"SSKSURE", 0}});
     },
     {{0, "22:20", 1, "06:00"}, {1, "21:50", 2, "08:15"}, {3, "23:00", 4, "05:00"}}},
    {"breaks and pooling",
     {"Molalı",
      {"08:00", "08:10", "07:30", "17:00", "16:50", "17:30"},
      "05:00",
      "05:00",
      {{1, "08:00", "17:00", "08:00"}, {2, "17:00", "20:00", "03:00"}},
      {{"Çay", "10:00", "10:15"}, {"Öğle", "12:00", "13:00"}, {"Çay 2", "15:00", "15:15"}},
      0,
      "07:30",
      "00:00",
      true,
      false},
     [](db::Connection& db) {
         // All times come after the day-turn at 05:00 and stay as they are; only the day's end
         // moves, from 300 to 1740. HESTUR "-1" is the ticked pooling box, and the required 07:30
         // is 450 in DEVAMSIZLIK.
         direct(db, {{"KOD", 2},        {"AD", "Molalı 2"}, {"IGIRISS", 480},     {"GGTOL", 490},   {"EGTOL", 450},
                     {"DCIKISS", 1020}, {"ECTOL", 1010},    {"GCTOL", 1050},      {"CSEBA1", 1},    {"BASLAMAS1", 480},
                     {"BITISS1", 1020}, {"MINSURE1", 0},    {"MAKSURE1", 480},    {"CSEBA2", 2},    {"BASLAMAS2", 1020},
                     {"BITISS2", 1200}, {"MINSURE2", 0},    {"MAKSURE2", 180},    {"MAD1", "Çay"},  {"MBAS1", 600},
                     {"MBIT1", 615},    {"MAD2", "Öğle"},   {"MBAS2", 720},       {"MBIT2", 780},   {"MAD3", "Çay 2"},
                     {"MBAS3", 900},    {"MBIT3", 915},     {"GDSAAT", 300},      {"GUNBIT", 1740}, {"ERCEZA", 0},
                     {"GECCEZA", 0},    {"EKSIKCEZA", 0},   {"DEVAMSIZLIK", 450}, {"DEVCEZA", 0},   {"HESTUR", "-1"},
                     {"GUNKAY", "0"},   {"SSKSURE", 0}});
     },
     {{0, "08:20", 0, "19:00"}, {1, "07:40", 1, "16:30"}, {2, "09:00", 2, "20:30"}}},
};

// GoogleTest finds this by its name and signature and prints the case's label. Otherwise it would
// dump the bytes of the struct.
void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.what; }

class ScheduleDailyTest : public WindowTest, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    // Fills the window like a user: a new record first, then the fields, then save. Bands and
    // breaks beyond those in the case are left as the new record shows them.
    void saveThroughTheWindow(const Typed& t) {
        Tpuanbilgif w(session);
        w.actions->newButton()->click();
        type(w.nameEdit, QString::fromUtf8(t.name));
        for (size_t i = 0; i < 6; ++i) w.timeEdits[i]->setText(QString::fromLatin1(t.times[i]));
        w.dayTurnEdit->setText(QString::fromLatin1(t.dayTurn));
        w.dayEndEdit->setText(QString::fromLatin1(t.dayEnd));
        for (size_t i = 0; i < t.bands.size(); ++i) {
            w.bandFieldLookups[i]->selectCode(t.bands[i].field);
            w.bandStartEdits[i]->setText(QString::fromLatin1(t.bands[i].start));
            w.bandEndEdits[i]->setText(QString::fromLatin1(t.bands[i].end));
            w.bandMaxEdits[i]->setText(QString::fromLatin1(t.bands[i].max));
        }
        for (size_t i = 0; i < t.breaks.size(); ++i) {
            w.breakNameEdits[i]->setText(QString::fromUtf8(t.breaks[i].name));
            w.breakStartEdits[i]->setText(QString::fromLatin1(t.breaks[i].start));
            w.breakEndEdits[i]->setText(QString::fromLatin1(t.breaks[i].end));
        }
        w.latePercentEdit->setText(QString::number(t.latePercent));
        w.requiredEdit->setText(QString::fromLatin1(t.required));
        w.absencePenaltyEdit->setText(QString::fromLatin1(t.absencePenalty));
        w.pooledBox->setChecked(t.pooled);
        w.nextDayBox->setChecked(t.nextDay);
        w.actions->saveButton()->click();
        // A refused save would report itself in a message, so an empty list means that the
        // schedule was accepted.
        ASSERT_TRUE(takeShown().isEmpty());
    }
};

TEST_P(ScheduleDailyTest, GivesTheMinutesOfTheScheduleStoredDirectly) {
    // The window must save first. Its schedule then takes code 1 in a table without schedules, and
    // the direct row brings its own code 2. Both groups rely on these codes.
    saveThroughTheWindow(GetParam().typed);
    GetParam().storeDirectly(db());
    // Group n follows schedule n; person 0000n is in group n; both pass alike.
    for (int n = 1; n <= 2; ++n) {
        insertGroup(db(), n);
        // The plan reaches a week before the run and well past its end, so neighbouring days that
        // a night shift touches have a schedule too.
        planSchedule(db(), n, kMonday.addDays(-7), kMonday.addDays(14), n);
        const QString card = QStringLiteral("0000%1").arg(n);
        insertPerson(db(), card, n);
        // Days are offsets from Monday: {0, "22:20", 1, "06:00"} comes on Monday evening and
        // leaves on Tuesday morning.
        for (const auto& [entryDay, entry, exitDay, exit] : GetParam().passes)
            insertPass(db(), card, kMonday.addDays(entryDay), entry, kMonday.addDays(exitDay), exit);
    }
    RecordedProgress progress;
    timesheet::DailyRun daily(db(), t.home(), QStringLiteral("ADMIN"));
    // Monday to Friday covers all the passes, the last of which ends on day 4 at 05:00.
    ASSERT_EQ(daily.run({kMonday, kMonday.addDays(4), {}}, progress).kind, run::Outcome::Completed);

    const auto saved = timesheetRows(db(), QStringLiteral("00001"));
    const auto stored = timesheetRows(db(), QStringLiteral("00002"));
    ASSERT_EQ(saved.size(), stored.size());
    ASSERT_FALSE(saved.empty());
    // Two computations that credit nothing would also be equal. The sum of fields 1 and 2 shows
    // that there were minutes to compare.
    int credited = 0;
    for (size_t i = 0; i < saved.size(); ++i) {
        ASSERT_EQ(saved[i].size(), stored[i].size());
        for (int c = 0; c < saved[i].size(); ++c) {
            // The card number is the one value that must differ between the two persons, so its
            // cell is skipped wherever it stands in the row.
            if (saved[i].at(c).toString() == QLatin1String("00001")) continue;  // the card
            EXPECT_EQ(saved[i].at(c).toString(), stored[i].at(c).toString())
                << GetParam().what << ", row " << i << ", column " << c;
        }
        credited += saved[i].integer("DAKIKA1") + saved[i].integer("DAKIKA2");
    }
    EXPECT_GT(credited, 0);  // the passes met the bands
}

// GoogleTest allows only letters, digits and underscores in these names, so "night across
// midnight" becomes night_across_midnight.
INSTANTIATE_TEST_SUITE_P(Schedules, ScheduleDailyTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

}  // namespace
