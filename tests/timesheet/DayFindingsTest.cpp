// The days a clerk should look at: on a month where each finding is planted once,
// exactly those are listed.

#include "TimesheetData.h"

#include "timesheet/ConfigurationCheck.h"
#include "timesheet/DayFindings.h"

#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

using findings::Kind;

// The expected lines give just the day of the month, so 4 stands for this Monday and 7 for
// Thursday.
const QDate kDay(2024, 3, 4);  // a Monday

// SetUp() plants one month's data for both the finding tests and the limits. A test picks range,
// cards and limits through a Selection and compares what dayFindings() returns with the planted
// cases.
class DayFindingsTest : public DatabaseTest {
protected:
    // Normal pairs and a normal timesheet day stand among the faults, so that a check that is too
    // eager fails the tests as well as one that misses something.
    void SetUp() override {
        // Day shift 07:00-19:00, night shift 22:00-06:00: 19:00-22:00 and 06:00-07:00 hold no shift.
        insertRow(db(), "GRUP",
                  {{"KOD", 1},
                   {"AD", "Vardiya"},
                   {"VAD1", "Gündüz"},
                   {"BASSAAT1", minutesOf("07:00")},
                   {"BITSAAT1", minutesOf("19:00")},
                   {"VAD2", "Gece"},
                   {"BASSAAT2", minutesOf("22:00")},
                   {"BITSAAT2", minutesOf("06:00") + 1440},
                   {"TSAAT", 12000},
                   {"GSAAT", 480}});
        insertPerson(db(), "00001", 1);
        insertPerson(db(), "00002", 1);
        insertPerson(db(), "00003", 1);
        insertPerson(db(), "00004", 1);
        // 00001: an open entry, an exit without entry, a long and a short pair, one normal pair.
        insertPass(db(), "00001", kDay, "08:00", kDay, nullptr);
        // The entry is null and the exit alone is stored, so the finding has to take its day from
        // the exit.
        insertPass(db(), "00001", kDay.addDays(1), nullptr, kDay.addDays(1), "17:00");
        // 18:30 hours, or 1110 minutes, against the default limit of 960. The pair is listed under
        // the day of its entry, the 6th.
        insertPass(db(), "00001", kDay.addDays(2), "08:00", kDay.addDays(3), "02:30");
        // One minute, below the default limit of 2.
        insertPass(db(), "00001", kDay.addDays(3), "10:00", kDay.addDays(3), "10:01");
        insertPass(db(), "00001", kDay.addDays(4), "08:00", kDay.addDays(4), "17:00");
        // 00002: six minutes before the night shift; in the gap between the shifts.
        insertPass(db(), "00002", kDay, "21:54", kDay.addDays(1), "06:00");
        // 20:00 is an hour after the day shift and two hours before the night shift: too far from
        // both to count as merely near a window.
        insertPass(db(), "00002", kDay.addDays(2), "20:00", kDay.addDays(2), "23:00");
        // A normal night: the entry is inside the window, and an exit two minutes after its end is
        // no finding.
        insertPass(db(), "00002", kDay.addDays(3), "22:05", kDay.addDays(4), "06:02");
        // 00003: timesheet rows with no credit, far too late, absent, and a normal day.
        insertRow(db(), "PUANTAJ", {{"PKNO", "00003"}, {"TARIH", kDay}, {"GIRCIK", 1}});
        // Credited time alone does not clear a day: 180 minutes are there, but so are 300 late
        // ones.
        insertRow(db(), "PUANTAJ",
                  {{"PKNO", "00003"}, {"TARIH", kDay.addDays(1)}, {"GIRCIK", 1}, {"DAKIKA1", 180}, {"GECD", 300}});
        insertRow(db(), "PUANTAJ",
                  {{"PKNO", "00003"}, {"TARIH", kDay.addDays(2)}, {"STATUS", "Devamsız"}, {"DEVAMSIZLIKD", 480}});
        // Stays unlisted: 10 minutes late and 240 early are still within the limits, and credit in
        // DAKIKA2 counts as well as in DAKIKA1.
        insertRow(db(), "PUANTAJ",
                  {{"PKNO", "00003"},
                   {"TARIH", kDay.addDays(3)},
                   {"GIRCIK", 1},
                   {"DAKIKA2", 480},
                   {"GECD", 10},
                   {"ERKEND", 240}});
        // 00002: a special card lost right after a repeated pass, as the import keeps it.
        insertRow(db(), "REDDEDILENKART",
                  {{"PKNO", "00002"}, {"TARIH", kDay.addDays(3)}, {"DAKIKA", 22 * 60 + 7}, {"KART", "00700"}});
        // 00004: outside the range only.
        insertPass(db(), "00004", kDay.addDays(-1), "08:00", kDay.addDays(-1), nullptr);
    }

    // The present is fixed at 1 April, when the planted days are long over, so open entries count
    // and the result does not depend on the clock. The order is kept as returned, so the tests
    // check it too: by card, then by day.
    QStringList listed(findings::Selection s) {
        QStringList out;
        for (const findings::Finding& f : findings::dayFindings(db(), s, {}, QDateTime(QDate(2024, 4, 1), QTime(0, 0))))
            out << QStringLiteral("%1 %2 %3").arg(f.card).arg(f.day.day()).arg(int(f.kind));
        return out;
    }
    // Has to build the same text as listed(), or no expected line would match.
    static QString line(const char* card, int day, Kind k) {
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(card)).arg(day).arg(int(k));
    }
};

// Card 00004 must not appear: its open entry lies one day before the range.
TEST_F(DayFindingsTest, EachPlantedFindingOnceAndNothingElse) {
    findings::Selection s{kDay, kDay.addDays(6), std::nullopt, std::nullopt, true, std::nullopt, std::nullopt};
    EXPECT_EQ(listed(s), QStringList({
                             line("00001", 4, Kind::OpenEntry),
                             line("00001", 5, Kind::OpenExit),
                             line("00001", 6, Kind::LongPair),
                             line("00001", 7, Kind::ShortPair),
                             line("00002", 4, Kind::NearWindow),
                             line("00002", 6, Kind::OutsideWindows),
                             line("00002", 7, Kind::LostSpecialCard),
                             line("00003", 4, Kind::NoCredit),
                             line("00003", 5, Kind::LateOrEarly),
                             line("00003", 6, Kind::Absence),
                         }));
    // Ten findings become five: the four of card 00001 fall outside the card range, and the
    // absence of 00003 is switched off.
    s.withAbsences = false;
    s.cardFrom = 2;
    s.cardTo = 3;
    EXPECT_EQ(listed(s), QStringList({line("00002", 4, Kind::NearWindow), line("00002", 6, Kind::OutsideWindows),
                                      line("00002", 7, Kind::LostSpecialCard), line("00003", 4, Kind::NoCredit),
                                      line("00003", 5, Kind::LateOrEarly)}));
    // The person's department and group narrow the list (every person here is in department 7, group 1).
    s.department = 8;
    // The filters add up; card range and absence switch are still set here. Department 7 with
    // group 1 then gives the same five again.
    EXPECT_TRUE(listed(s).isEmpty());
    s.department = 7;
    s.group = 1;
    EXPECT_EQ(listed(s).size(), 5);
}

// One day and one card leave a single finding, so its texts can be compared in full. The distance
// is 22:00 - 21:54 = 6 minutes, and the finding carries the pair it came from.
TEST_F(DayFindingsTest, TheFiguresBehindAFinding) {
    findings::Selection s{kDay, kDay, 2, 2, true, std::nullopt, std::nullopt};
    const auto found = findings::dayFindings(db(), s, {}, QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, QStringLiteral("Ad Soyad"));
    EXPECT_EQ(found[0].figures, QStringLiteral("Giriş 21:54, Gece 22:00'de başlıyor (6 dk önce)"));
    EXPECT_TRUE(found[0].pair.has_value());
}

// An entry still open before its day's end is not yet a finding; the limits change
// what counts.
TEST_F(DayFindingsTest, OpenEntriesWaitForTheirDayAndLimitsDecide) {
    findings::Selection s{kDay, kDay, 1, 1, true, std::nullopt, std::nullopt};
    // At 23:00 of the same day the person who came at 08:00 may still leave, so nothing is
    // reported yet.
    EXPECT_TRUE(findings::dayFindings(db(), s, {}, QDateTime(kDay, QTime(23, 0))).empty());
    findings::Limits strict;
    // 480 minutes. The pairs of 1110 and 540 minutes are both above it, whereas the default of 960
    // would catch just the first.
    strict.longPair = 8 * 60;
    s.to = kDay.addDays(4);
    int longPairs = 0;
    // The range also holds open and short pairs, so just the long ones are counted.
    for (const auto& f : findings::dayFindings(db(), s, strict, QDateTime(QDate(2024, 4, 1), QTime(0, 0))))
        if (f.kind == Kind::LongPair) ++longPairs;
    EXPECT_EQ(longPairs, 2) << "18:30 and 09:00 are both above 8 hours";
}

// The first read finds nothing saved and gives the default of 960. Writing changes two limits;
// shortPair must come back with its default of 2.
TEST_F(DayFindingsTest, LimitsAreKeptInTheSettings) {
    EXPECT_EQ(findings::readLimits(t.home()).longPair, 960);
    findings::Limits l;
    l.longPair = 720;
    l.windowMargin = 15;
    ASSERT_TRUE(findings::writeLimits(t.home(), l));
    const findings::Limits read = findings::readLimits(t.home());
    EXPECT_EQ(read.longPair, 720);
    EXPECT_EQ(read.windowMargin, 15);
    EXPECT_EQ(read.shortPair, 2);
}

}  // namespace
}  // namespace timesheet::test

namespace timesheet::test {
namespace {

// Plants nothing in advance: setupFindings() looks at the whole set-up, so extra groups or plans
// from a fixture could add findings to the expected nine.
class SetupFindingsTest : public DatabaseTest {};

// Each fault of the set-up planted once is found once, with what to change.
TEST_F(SetupFindingsTest, EachPlantedFaultOnce) {
    // A group whose windows leave 19:00-22:00 and 06:00-07:00 uncovered; its night
    // sub-group planned with a day schedule.
    insertRow(db(), "GRUP",
              {{"KOD", 1},
               {"AD", "Vardiya"},
               {"VAD1", "Gündüz"},
               {"BASSAAT1", minutesOf("07:00")},
               {"BITSAAT1", minutesOf("19:00")},
               {"VAD2", "Gece"},
               {"BASSAAT2", minutesOf("22:00")},
               {"BITSAAT2", minutesOf("06:00") + 1440}});
    // A group of one shift: no gap is a fault there.
    insertRow(db(), "GRUP",
              {{"KOD", 2},
               {"AD", "Ofis"},
               {"VAD1", "Gündüz"},
               {"BASSAAT1", minutesOf("08:00")},
               {"BITSAAT1", minutesOf("18:00")}});
    insertOfficeSchedule(db(), 1);
    // The office schedule starts at 08:00, which suits the day sub-group. The same schedule in the
    // next line is a fault, as 08:00 is outside the night window of 22:00 to 06:00.
    insertRow(db(), "PLANA", {{"TARIH", QDate(2024, 3, 4)}, {"GKOD", 1}, {"AGKOD", 1}, {"MTKOD", 1}});
    insertRow(db(), "PLANA", {{"TARIH", QDate(2024, 3, 4)}, {"GKOD", 1}, {"AGKOD", 2}, {"MTKOD", 1}});
    // Schedule 9 does not exist, and neither do day type 4 and the codes 8 and 5 planned below.
    // Each use is to be reported with the group or card that has it.
    insertRow(db(), "PLANA", {{"TARIH", QDate(2024, 3, 5)}, {"GKOD", 2}, {"AGKOD", 1}, {"MTKOD", 9}});
    insertRow(db(), "PLANG", {{"TARIH", QDate(2024, 3, 9)}, {"GKOD", 2}, {"TTKOD", 4}});
    insertRow(db(), "PERPLANMES", {{"PKNO", "00001"}, {"TARIH", QDate(2024, 3, 6)}, {"MESAIKOD", 8}});
    insertRow(db(), "PERPLANTAT", {{"PKNO", "00001"}, {"TARIH", QDate(2024, 3, 7)}, {"TATILKOD", 5}});
    insertPerson(db(), "00001", 2);
    insertPerson(db(), "00002", 0);                                    // no group
    insertPerson(db(), "00003", 7);                                    // a group that is gone
    insertPerson(db(), "00004", 0, {{"ICTARIH", QDate(2020, 1, 1)}});  // left: not a fault
    // This period and the next are of one group and share 25 to 31 March. The third has the dates
    // of the first but another group, so it is no overlap.
    insertRow(db(), "DONEM",
              {{"KOD", 1}, {"AD", "Mart"}, {"GRUP", 2}, {"BASTAR", QDate(2024, 3, 1)}, {"BITTAR", QDate(2024, 3, 31)}});
    insertRow(
        db(), "DONEM",
        {{"KOD", 2}, {"AD", "Nisan"}, {"GRUP", 2}, {"BASTAR", QDate(2024, 3, 25)}, {"BITTAR", QDate(2024, 4, 30)}});
    insertRow(db(), "DONEM",
              {{"KOD", 3}, {"AD", "Mart"}, {"GRUP", 1}, {"BASTAR", QDate(2024, 3, 1)}, {"BITTAR", QDate(2024, 3, 31)}});

    QStringList got;
    for (const findings::SetupFinding& f : findings::setupFindings(db())) got << f.subject + " | " + f.text;
    // Stops before the indexing below and prints what was found. The order is fixed as well:
    // groups, then cards, then periods.
    ASSERT_EQ(got.size(), 9) << got.join('\n').toStdString();
    // The ends of a window belong to it: with shifts ending at 06:00 and starting at 07:00, the
    // uncovered time is 06:01 to 06:59.
    EXPECT_TRUE(got[0].startsWith("Grup Vardiya | 06:01-06:59, 19:01-21:59 saatleri hiçbir alt grubun"))
        << got[0].toStdString();
    EXPECT_TRUE(
        got[1].startsWith("Grup Vardiya | 2. alt grup (Gece, 22:00-06:00) 1 günde giriş saati 08:00 olan 'Ofis 1'"))
        << got[1].toStdString();
    EXPECT_TRUE(got[2].startsWith("Grup Ofis | Yıllık planın 1 günü artık olmayan 9 numaralı çalışma saatini"))
        << got[2].toStdString();
    EXPECT_TRUE(got[3].startsWith("Grup Ofis | Yıllık planın 1 günü artık olmayan 4 numaralı gün tipini"))
        << got[3].toStdString();
    EXPECT_TRUE(got[4].startsWith("Kart 00001 | Kişiye özel planın 1 günü artık olmayan 8 numaralı çalışma"))
        << got[4].toStdString();
    EXPECT_TRUE(got[5].startsWith("Kart 00001 | Kişiye özel planın 1 günü artık olmayan 5 numaralı gün tipini"))
        << got[5].toStdString();
    // Having no group and having one that no longer exists are told to the user in the same words.
    // Card 00004 has no group either but has left, so it is not listed.
    EXPECT_TRUE(got[6].startsWith("Kart 00002 | Ad Soyad hiçbir çalışma grubunda değil")) << got[6].toStdString();
    EXPECT_TRUE(got[7].startsWith("Kart 00003 | Ad Soyad hiçbir çalışma grubunda değil")) << got[7].toStdString();
    EXPECT_TRUE(
        got[8].startsWith("Grup Ofis | 'Mart' (01.03.2024-31.03.2024) ve 'Nisan' (25.03.2024-30.04.2024) dönemleri"))
        << got[8].toStdString();
}

}  // namespace
}  // namespace timesheet::test

namespace timesheet::test {
namespace {

// tirvela-cli check-days opens the embedded database itself: the test's connection is
// closed before each command.
class CheckDaysCli : public ::testing::Test {
protected:
    // Declared before connection, so it is destroyed after it: the database is closed before its
    // home goes away.
    TestHome t;
    std::unique_ptr<db::Connection> connection;
    QString out;

    // Opens the connection again after a command has closed it. A reference kept from before cli()
    // would point to a closed connection, so tests call db() afresh for each insert.
    db::Connection& db() {
        if (!connection) connection = t.connect();
        return *connection;
    }
    // Gives the exit code back and leaves the output in out. The password goes through the
    // environment and not through the arguments.
    int cli(const QStringList& args) {
        connection.reset();
        return runCli(QStringList{"--home", t.home().root(), "--user", "ADMIN", "check-days"} + args, {}, &out,
                      {"TIRVELA_PASSWORD=" + TestHome::adminPassword()});
    }
};

// Three exit codes are told apart: 0 for no findings, 3 for at least one, 2 for arguments that
// cannot be read.
TEST_F(CheckDaysCli, ExitCodesFindingsAndTheCsvFile) {
    insertGroup(db(), 1);
    insertPerson(db(), "00001", 1);
    insertPass(db(), "00001", QDate(2024, 3, 4), "08:00", QDate(2024, 3, 4), nullptr);

    // The open entry is of 4 March, one day before this range, so the data is the same but nothing
    // is found.
    EXPECT_EQ(cli({"--from", "05.03.2024", "--to", "31.03.2024"}), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("Bulgu sayısı: 0, ayar hatası: 0")) << out.toStdString();

    const QString csv = t.path("Temp/bulgular.csv");
    EXPECT_EQ(cli({"--from", "01.03.2024", "--to", "31.03.2024", "--csv", csv}), 3) << out.toStdString();
    EXPECT_TRUE(out.contains("00001\tAd Soyad\t04.03.2024\tÇıkışı olmayan giriş\tGiriş 08:00")) << out.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole file is compared: semicolons between the fields, a heading line, and CRLF after
    // each line including the last.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(),
              QStringLiteral("Kart No;Adı Soyadı;Tarih;Bulgu;Değerler\r\n"
                             "00001;Ad Soyad;04.03.2024;Çıkışı olmayan giriş;Giriş 08:00\r\n")
                  .toStdString());

    insertPerson(db(), "00002", 0);  // a fault of the set-up is a finding too
    // The range is the one that gave 0 above, so the person without a group is the sole reason for
    // the 3.
    EXPECT_EQ(cli({"--from", "05.03.2024", "--to", "31.03.2024"}), 3) << out.toStdString();
    EXPECT_TRUE(out.contains("Ayar\tKart 00002\t\tAd Soyad hiçbir çalışma grubunda değil")) << out.toStdString();

    EXPECT_EQ(cli({"--from", "5.3.24x", "--to", "31.03.2024"}), 2);
    EXPECT_TRUE(out.contains("--from: tarih GG.AA.YYYY biçiminde olmalı")) << out.toStdString();
}

}  // namespace
}  // namespace timesheet::test
