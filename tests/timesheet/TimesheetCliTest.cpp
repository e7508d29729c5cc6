// tirvela-cli daily and monthly on a database filled by SQL.

#include "TimesheetData.h"

#include "timesheet/DailyRun.h"
#include "timesheet/RunSummary.h"

#include "app/core/PasswordHash.h"
#include "data/RunLock.h"
#include "support/TestHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// The password travels in the environment of the command, so it does not appear among the
// arguments. cli() passes the same one for whichever user it is given.
const QStringList kPassword{"TIRVELA_PASSWORD=testtest"};

// The command opens the embedded database itself, so the test's connection is open
// only between the commands.
class TimesheetCli : public ::testing::Test {
protected:
    TestHome t;
    std::unique_ptr<db::Connection> connection;
    QString out;

    // Connects on first use and again after cli() has closed the connection, so a test may query
    // right after a command. Call it each time instead of keeping the reference, which dangles
    // once cli() resets the connection.
    db::Connection& db() {
        if (!connection) connection = t.connect();
        return *connection;
    }

    // The passes lie on different days: 00001 worked on 11 March and 00002 came on 12 March. In a
    // run over both days each person therefore has one day with a pass and one without.
    void SetUp() override {
        insertGroup(db(), 1);
        insertOfficeSchedule(db(), 1);
        planSchedule(db(), 1, QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
        insertPerson(db(), "00001", 1, {{"MAAS", 12000.0}});
        insertPerson(db(), "00002", 1, {{"MAAS", 24000.0}});
        insertPass(db(), "00001", QDate(2024, 3, 11), "08:00", QDate(2024, 3, 11), "17:00");
        insertPass(db(), "00002", QDate(2024, 3, 12), "08:10", QDate(2024, 3, 12), nullptr);
    }

    // Closes the connection of the test, runs the command to its end and returns its exit code.
    // The printed text replaces the content of out, so check it before the next call.
    int cli(const QStringList& args, const QString& user = "ADMIN") {
        connection.reset();
        return runCli(QStringList{"--home", t.home().root(), "--user", user} + args, {}, &out, kPassword);
    }
};

TEST_F(TimesheetCli, DailyThenMonthly) {
    ASSERT_EQ(cli({"daily", "--from", "11.03.2024", "--to", "12.03.2024"}), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("*** Hesaplama İşlemi Başladı ***"));
    EXPECT_TRUE(out.contains("İşlem Yapılan Personel Sayısı = 2"));
    EXPECT_TRUE(out.contains("00002 12.03.2024 Çıkış Eksik"));
    EXPECT_TRUE(out.contains("*** Hesaplama İşlemi Tamamlandı ***"));
    EXPECT_FALSE(out.contains("Personel 1/2")) << "no progress line when the output is not a terminal";
    auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 2u);
    // 08:00 to 17:00 is 540 minutes, less 60 for lunch, which leaves 480. The rows come ordered by
    // date, so index 0 is 11 March.
    EXPECT_EQ(rows[0].integer("DAKIKA1"), 480);
    // On 12 March 00001 has a plan but no pass, so the whole required day of 480 minutes counts as
    // absence.
    EXPECT_EQ(rows[1].integer("DEVAMSIZLIKD"), 480);

    ASSERT_EQ(
        cli({"monthly", "--from", "01.03.2024", "--to", "31.03.2024", "--card-from", "00001", "--card-to", "00001"}), 0)
        << out.toStdString();
    const auto wages = db().select("SELECT * FROM UCRETLER");
    ASSERT_EQ(wages.size(), 1u);
    EXPECT_EQ(wages[0].text("PKNO"), "00001");
    // The delivered penalty settings take the absence penalty (60 + 480) from normal
    // work, which had 480 minutes.
    EXPECT_TRUE(wages[0].isNull("SAAT1"));
    EXPECT_DOUBLE_EQ(wages[0].number("NCUCRET"), 0.0);
    EXPECT_EQ(wages[0].text("DEVS"), "08:00");
    // MAAS 12000 over the group's 12000 minutes a period makes a minute worth 1, so 480 absent
    // minutes give -480 and the 540 penalty minutes below give -540. Changing either figure in the
    // test data changes these amounts.
    EXPECT_DOUBLE_EQ(wages[0].number("DEVU"), -480.0);
    EXPECT_DOUBLE_EQ(wages[0].number("DEVCEZAU"), -540.0);
}

// "101" must become "00101" at both ends of the range. The person has no pass, yet the planned day
// still gives one row, while 00001 lies below the range and gets none.
TEST_F(TimesheetCli, AShortCardNumberIsPaddedToFiveDigits) {
    insertPerson(db(), "00101", 1);
    ASSERT_EQ(cli({"daily", "--from", "11.03.2024", "--to", "11.03.2024", "--card-from", "101", "--card-to", "101"}), 0)
        << out.toStdString();
    EXPECT_EQ(timesheetRows(db(), "00101").size(), 1u);
    EXPECT_TRUE(timesheetRows(db(), "00001").empty());
    EXPECT_TRUE(out.contains("Hesaplanan personel: 1")) << out.toStdString();
}

TEST_F(TimesheetCli, MonthlyPrintsItsSummaryAndBothGiveJson) {
    // With ICTARIH on 29 February, the day before the period begins, this person must be listed as
    // skipped and not counted among the two computed.
    insertPerson(db(), "00003", 1, {{"ICTARIH", QDate(2024, 2, 29)}});
    ASSERT_EQ(cli({"monthly", "--from", "01.03.2024", "--to", "31.03.2024"}), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("Hesaplanan personel: 2\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("Atlanan personel: 1\n  00003: " + messages::kNotEmployed)) << out.toStdString();
    EXPECT_TRUE(out.contains("Kullanılan dönem bilgileri: 0")) << out.toStdString();

    // The JSON object alone on standard output; the memo goes to standard error.
    QString json;
    // QProcess is used directly because it keeps standard output and standard error apart by
    // default, which this check depends on.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TIRVELA_PASSWORD", TestHome::adminPassword());
    p.setProcessEnvironment(env);
    for (const char* command : {"daily", "monthly"}) {
        // Releases the database before the command opens it, as cli() does for the other tests.
        connection.reset();
        p.start(TIRVELA_CLI, {"--home", t.home().root(), "--user", "ADMIN", command, "--from", "01.03.2024", "--to",
                              "31.03.2024", "--json"});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << command;
        // Any text beside the JSON on standard output makes the parse fail. The object is then
        // empty, and the checks of its values fail with it.
        const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        EXPECT_EQ(o.value("outcome").toString(), "completed") << command;
        EXPECT_EQ(o.value("persons").toInt(), 2) << command;
        ASSERT_EQ(o.value("skipped").toArray().size(), 1) << command;
        EXPECT_EQ(o.value("skipped").toArray()[0].toObject().value("card").toString(), "00003");
        // Only the monthly result carries "periods"; the daily one must not have the key at all.
        EXPECT_EQ(o.contains("periods"), QString(command) == "monthly");
        if (QString(command) == "daily") {
            EXPECT_TRUE(p.readAllStandardError().contains("Hesaplama İşlemi Başladı"));
        }
    }
}

TEST_F(TimesheetCli, AnotherRunningComputationIsRefusedInTurkish) {
    // The lock belongs to the connection of the fixture, which has to stay open during the
    // command. cli() would close it, so the process is started by hand below.
    auto held = db::RunLock::take(db(), DailyRun::kLockName, 0);
    ASSERT_TRUE(held.has_value());
    // The command opens its own connection; the test's stays open and holds the lock,
    // which the embedded engine allows only within one process: through a server only.
    if (!TestHome::serverMode()) GTEST_SKIP() << "the lock holder and the command are two processes";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TIRVELA_PASSWORD", TestHome::adminPassword());
    p.setProcessEnvironment(env);
    // Both streams are read as one text, so the checks hold whichever stream a message is written
    // to.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(TIRVELA_CLI, {"--home", t.home().root(), "--user", "ADMIN", "daily", "--from", "11.03.2024", "--to",
                          "12.03.2024", "--wait", "1"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString printed = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 1);
    // With "--wait 1" the command first says that it is waiting and then gives up with the busy
    // message, so both texts are expected.
    EXPECT_TRUE(printed.contains(messages::kDailyWaiting)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(messages::kRunTitle + ": " + messages::kDailyBusy)) << printed.toStdString();
    EXPECT_FALSE(printed.contains("SQL")) << printed.toStdString();
    held.reset();
    EXPECT_TRUE(timesheetRows(db(), "00001").empty());
}

TEST_F(TimesheetCli, RefusedInputExitsWithTheMessage) {
    EXPECT_NE(cli({"daily", "--from", "12.03.2024", "--to", "11.03.2024"}), 0);
    EXPECT_TRUE(out.contains("Tarih Hatası: Bitiş tarihi başlangıç tarihinden büyük olamaz.")) << out.toStdString();
    EXPECT_NE(
        cli({"daily", "--from", "11.03.2024", "--to", "12.03.2024", "--card-from", "00002", "--card-to", "00001"}), 0);
    EXPECT_TRUE(out.contains("Kart no başlangıç Kart no bitişten büyük olamaz.")) << out.toStdString();
    EXPECT_NE(cli({"monthly", "--from", "31.03.2024", "--to", "01.03.2024"}), 0);
    EXPECT_TRUE(out.contains("Tarih Hatası")) << out.toStdString();
    // A date in another form and a card that is not all digits are malformed arguments and exit
    // with exactly 2. The refusals above are only required to be nonzero.
    EXPECT_EQ(cli({"daily", "--from", "2024-03-11", "--to", "12.03.2024"}), 2);
    EXPECT_EQ(cli({"daily", "--from", "11.03.2024", "--to", "12.03.2024", "--card-from", "1'; --"}), 2);
    // Checked once at the end, so it covers all the refused commands above: none may leave a
    // timesheet or wage row.
    EXPECT_TRUE(timesheetRows(db(), "00001").empty());
    EXPECT_TRUE(db().select("SELECT * FROM UCRETLER").empty());
}

TEST_F(TimesheetCli, NeedsThePuantajRight) {
    // The stored hash must match the password that cli() sends; otherwise the command could fail
    // at the login and never reach the check of the right.
    insertRow(db(), "KULLANICI", {{"KAD", "AYSE"}, {"PASS", PasswordHash::hash("testtest")}, {"PUANTAJ", 0}});
    EXPECT_NE(cli({"daily", "--from", "11.03.2024", "--to", "12.03.2024"}, "AYSE"), 0);
    EXPECT_TRUE(out.contains("Yetki Kısıtlaması")) << out.toStdString();
    EXPECT_NE(cli({"monthly", "--from", "01.03.2024", "--to", "31.03.2024"}, "AYSE"), 0);
    EXPECT_TRUE(timesheetRows(db(), "00001").empty());
    // Only the right changes between the refused and the accepted run, from 0 to -1, so the right
    // alone decides the outcome.
    db().execute("UPDATE KULLANICI SET PUANTAJ = -1 WHERE KAD = 'AYSE'");
    EXPECT_EQ(cli({"daily", "--from", "11.03.2024", "--to", "11.03.2024"}, "AYSE"), 0) << out.toStdString();
}

}  // namespace
}  // namespace timesheet::test
