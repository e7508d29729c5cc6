// One daily and one monthly run at a time over a database: a second run waits for
// the first or is refused, never stores a row twice, and a conflict is told as a
// plain message. Two workstations are two tirvela-cli processes through the server.

#include "RecordedProgress.h"
#include "TimesheetData.h"

#include "timesheet/DailyRun.h"
#include "timesheet/MonthlyRun.h"

#include "data/RunLock.h"
#include "data/SchemaUpgrade.h"
#include "support/TestHome.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

// Runs daily and monthly calculations against a database that someone else is using, and counts
// the stored rows afterwards. A second connection plays the other workstation by holding a lock or
// an open transaction; the last test starts real processes instead. Two further tests cover the
// unique index on wage rows, which guards the data beneath the locks. Row counts follow from the
// constants here: 30 persons over 20 days, both ends included, give 600 daily rows.
const QDate kFirst(2024, 3, 1);
const QDate kLast(2024, 3, 20);
constexpr int kPersons = 30;

class ConcurrentRunTest : public DatabaseTest {
protected:
    RecordedProgress progress;

    void SetUp() override {
        insertGroup(db(), 1);
        insertOfficeSchedule(db(), 1);
        // The plan reaches two days beyond the range on both sides, from 28 February to 22 March
        // 2024.
        planSchedule(db(), 1, kFirst.addDays(-2), kLast.addDays(2), 1);
        for (int i = 1; i <= kPersons; ++i) {
            // Padded with zeros to five digits, so person 7 gets card 00007.
            const QString card = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            insertPerson(db(), card, 1, {{"MAAS", 12000.0}});
            for (QDate d = kFirst; d <= kLast; d = d.addDays(1)) insertPass(db(), card, d, "08:00", d, "17:00");
        }
    }

    // A COUNT query returns a row even for an empty table, so the result can be dereferenced
    // directly.
    long count(const char* sql) { return long(db().selectOne(QString::fromLatin1(sql))->at(0).toInt64()); }
};

TEST_F(ConcurrentRunTest, ADailyRunWhileAnotherHoldsTheLockIsRefusedAndStoresNothing) {
    // The lock is taken on a connection of its own, so the run under test meets it as it would
    // meet another user's.
    auto other = t.connect();
    auto held = db::RunLock::take(*other, DailyRun::kLockName, 0);
    ASSERT_TRUE(held.has_value());

    DailyRun daily(db(), t.home(), "ADMIN");
    run::Outcome o = daily.run({kFirst, kLast, {}, 1}, progress);
    EXPECT_EQ(o.kind, run::Outcome::Refused);
    EXPECT_EQ(o.message, messages::kDailyBusy);
    EXPECT_TRUE(progress.memoLines.contains(messages::kDailyWaiting)) << "told that it waits";
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJ"), 0);

    // The monthly run is a lock of its own.
    auto heldMonthly = db::RunLock::take(*other, MonthlyRun::kLockName, 0);
    // The daily lock is still held at this point, so success here shows that the two locks do not
    // exclude each other.
    ASSERT_TRUE(heldMonthly.has_value());
    MonthlyRun monthly(db(), t.home(), "ADMIN");
    o = monthly.run({kFirst, kLast, {}, 0}, progress);
    EXPECT_EQ(o.kind, run::Outcome::Refused);
    EXPECT_EQ(o.message, messages::kMonthlyBusy);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UCRETLER"), 0);

    // Both locks must be released before the runs are tried again. The same run objects are used,
    // so a refusal must leave them able to run.
    held.reset();
    heldMonthly.reset();
    EXPECT_TRUE(daily.run({kFirst, kLast, {}, 0}, progress).completed());
    EXPECT_TRUE(monthly.run({kFirst, kLast, {}, 0}, progress).completed());
    // 30 persons * 20 days = 600 daily rows, but one wage row per person for the whole period.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJ"), kPersons * 20);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UCRETLER"), kPersons);
}

TEST_F(ConcurrentRunTest, ARowHeldByAnotherTransactionIsAPlainFailure) {
    DailyRun daily(db(), t.home(), "ADMIN");
    ASSERT_TRUE(daily.run({kFirst, kLast, {}, 0}, progress).completed());
    // Another workstation changes a row of the range and has not committed yet.
    auto other = t.connect();
    db::Transaction tr = other->begin();
    // The first run has stored this row, and the open transaction now holds its new version. The
    // next run has to replace the same row and meets the conflict.
    other->statement("UPDATE PUANTAJ SET DAKIKA1 = 1 WHERE PKNO = '00003' AND TARIH = ?").execute(tr, {kFirst});
    DailyRun again(db(), t.home(), "ADMIN");
    const run::Outcome o = again.run({kFirst, kLast, {}, 0}, progress);
    // Rolled back before the assertions, because a failing ASSERT leaves the test at once.
    tr.rollback();
    ASSERT_EQ(o.kind, run::Outcome::Failed);
    EXPECT_EQ(o.message, messages::kConflict);
    // The database's own English error text must not reach the user.
    EXPECT_FALSE(o.message.contains("update")) << o.message.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJ"), kPersons * 20);
}

TEST_F(ConcurrentRunTest, AWageRowIsStoredOncePerPersonAndPeriod) {
    insertRow(db(), "UCRETLER", {{"PKNO", "00001"}, {"BASTAR", kFirst}, {"BITTAR", kLast}});
    try {
        // Inserted directly and not by a run, so it is the database itself that must refuse the
        // row.
        insertRow(db(), "UCRETLER", {{"PKNO", "00001"}, {"BASTAR", kFirst}, {"BITTAR", kLast}});
        ADD_FAILURE() << "a second row of the person's period was stored";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.isDuplicateKey()) << e.message().toStdString();
    }
}

TEST_F(ConcurrentRunTest, TheUpgradeKeepsOneOfEachDoubledWageRowOfAnOlderDatabase) {
    // With the index in place the doubled rows could not be inserted at all.
    db().execute("DROP INDEX UCRETLER_DONEM");
    for (int i = 0; i < 3; ++i) insertRow(db(), "UCRETLER", {{"PKNO", "00001"}, {"BASTAR", kFirst}, {"BITTAR", kLast}});
    // Same person and start but another end, so this is a different period and must survive. Five
    // rows go in and three remain: one of the three equal ones, this one and that of 00002.
    insertRow(db(), "UCRETLER", {{"PKNO", "00001"}, {"BASTAR", kFirst}, {"BITTAR", kLast.addDays(1)}});
    insertRow(db(), "UCRETLER", {{"PKNO", "00002"}, {"BASTAR", kFirst}, {"BITTAR", kLast}});
    db::schema::upgrade(db());
    EXPECT_EQ(count("SELECT COUNT(*) FROM UCRETLER"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UCRETLER WHERE PKNO = '00001' AND BITTAR = '20.03.2024'"), 1);
    // The upgrade must also put the index back as a unique one, or new doubles could follow.
    EXPECT_EQ(count("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'UCRETLER_DONEM' AND RDB$UNIQUE_FLAG = 1"),
              1);
}

// Two workstations start the same run at the same moment, a few times over: the
// second waits for the first and replaces its rows; both succeed; no row is doubled.
TEST_F(ConcurrentRunTest, TwoProcessesAtOnceStoreEveryRowOnce) {
    if (!TestHome::serverMode()) GTEST_SKIP() << "two processes share a database only through a server";
    auto start = [&](const QStringList& command) {
        // Held by pointer because a QProcess cannot be copied, and it must stay alive until its
        // exit code has been read.
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TIRVELA_PASSWORD", TestHome::adminPassword());
        p->setProcessEnvironment(env);
        // Both output channels are merged so that a failure message shows everything the process
        // printed.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral(TIRVELA_CLI), QStringList{"--home", t.home().root(), "--user", "ADMIN"} + command);
        return p;
    };
    const QStringList range{"--from", kFirst.toString("dd.MM.yyyy"), "--to", kLast.toString("dd.MM.yyyy")};
    for (int round = 0; round < 3; ++round) {
        for (const char* command : {"daily", "monthly"}) {
            // Starting does not wait for the end, so both processes are under way before the first
            // wait below.
            auto a = start(QStringList{command} + range);
            auto b = start(QStringList{command} + range);
            for (QProcess* p : {a.get(), b.get()}) {
                // Up to two minutes for each process, as one of them may first have to wait for
                // the other's lock.
                ASSERT_TRUE(p->waitForFinished(120000)) << command;
                EXPECT_EQ(p->exitCode(), 0) << command << ": " << p->readAll().toStdString();
            }
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM PUANTAJ"), kPersons * 20) << "round " << round;
        // The total alone could hide one missing row and one doubled row, so doubles are looked
        // for by person and day as well.
        EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT PKNO, TARIH FROM PUANTAJ GROUP BY 1, 2 HAVING COUNT(*) > 1)"), 0);
        // Later rounds find the rows of earlier ones, so an unchanged count shows that they were
        // replaced and not added to.
        EXPECT_EQ(count("SELECT COUNT(*) FROM UCRETLER"), kPersons) << "round " << round;
    }
}

}  // namespace
}  // namespace timesheet::test
