// tirvela-cli import as separate processes: the tolerance it accepts, Ctrl+C and
// SIGTERM, kill -9 at random moments followed by a second run, and two runs at
// once on one database. Each ends with exactly the pairs of one clean import.

#include "support/TestHome.h"

#include "app/core/Settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

namespace {

const QStringList kPassword{QStringLiteral("TIRVELA_PASSWORD=") + TestHome::adminPassword()};
constexpr int kPersons = 150;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A database with persons in a day group and an exit rounding rule, and a file of
// their passes: two a day over `days` days, exits between 17:00 and 17:14.
class ImportRunsTest : public ::testing::Test {
protected:
    void SetUp() override { prepare(t); }

    static void prepare(TestHome& home, bool keyDirection = false) {
        auto db = home.connect();
        db->execute(
            QStringLiteral(
                "insert into SAAT (TIP, PKNOBAS, PKNOBIT, GUNBAS, GUNBIT, AYBAS, AYBIT, YILBAS, YILBIT, SAATBAS,"
                " SAATBIT, DAKIKABAS, DAKIKABIT, TUSBAS, TUSBIT, MKBAS, MKBIT, GIRIS, CIKIS, TRANSFILE)"
                " values ('TEST', 1, 5, 7, 2, 10, 2, 13, 4, 18, 2, 21, 2, 24, 1, 26, 3, '1', '2', ?)"),
            {home.path(QStringLiteral("Transfer/hareket.txt"))});
        db->execute(QStringLiteral(
            "insert into GRUP (KOD, AD, BASSAAT1, BASSAAT2, BASSAAT3, BASSAAT4, BASSAAT5, BITSAAT1, BITSAAT2, BITSAAT3,"
            " BITSAAT4, BITSAAT5, GDSAAT1, GDSAAT2, GDSAAT3, GDSAAT4, GDSAAT5, MKOD, TSAAT, GSAAT)"
            " values (1, 'Gündüz', 480, -1, -1, -1, -1, 1020, -1, -1, -1, -1, 0, 0, 0, 0, 0, '', 13500, 450)"));
        db->execute(
            QStringLiteral("insert into SAATYUV (KOD, SAATBAS, DAKBAS, SAATBIT, DAKBIT, DEGBASSAAT, DEGBASDAK,"
                           " DEGBITSAAT, DEGBITDAK, TUR) values (1, '17:00', 1020, '17:14', 1034, '17:00', 1020,"
                           " '17:01', 1021, 'C')"));
        db::Transaction tr = db->begin();
        db::Statement& person = db->statement(
            QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, GRUP) values (?, ?, 'Ad', 'Soyad', 1)"));
        for (int i = 1; i <= kPersons; ++i)
            person.execute(tr, {i, QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))});
        tr.commit();
        Settings(home.home())
            .setText(QStringLiteral("Options"), QStringLiteral("Key"),
                     keyDirection ? QStringLiteral("1") : QStringLiteral("0"));
    }
    static QByteArray passes(int days) {
        QByteArray out;
        QRandomGenerator rng(7);
        for (int d = 0; d < days; ++d) {
            const QByteArray day = QDate(2024, 3, 1).addDays(d).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
            for (int pass = 0; pass < 2; ++pass)
                for (int i = 1; i <= kPersons; ++i) {
                    const int m = pass == 0 ? 470 + int(rng.bounded(20)) : 1020 + int(rng.bounded(15));
                    out += QStringLiteral("%1 ").arg(i, 5, 10, QLatin1Char('0')).toLatin1() + day + ' ' +
                           QStringLiteral("%1:%2")
                               .arg(m / 60, 2, 10, QLatin1Char('0'))
                               .arg(m % 60, 2, 10, QLatin1Char('0'))
                               .toLatin1() +
                           (pass == 0 ? " 1 001\r\n" : " 2 001\r\n");
                }
        }
        return out;
    }
    // The pairs without their SIRA, in a fixed order.
    static QStringList pairs(const TestHome& home) {
        auto db = home.connect();
        QStringList out;
        for (const db::Row& r : db->select(QStringLiteral("select * from GIRCIK")))
            out << QStringList{r.text("PKNO"), r.text("GTARIH"), r.text("GSAAT"), r.text("CTARIH"), r.text("CSAAT")}
                       .join('|');
        out.sort();
        return out;
    }
    QStringList cliArgs(const TestHome& home, const QStringList& args) const {
        return QStringList{"--home", home.home().root(), "--user", "ADMIN", "import", "--profile", "TEST"} + args;
    }
    int run(const QStringList& args = {}) { return runCli(cliArgs(t, args), {}, &out, kPassword); }
    void start(QProcess& p, const TestHome& home, const QStringList& args = {}) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TIRVELA_PASSWORD"), TestHome::adminPassword());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(TIRVELA_CLI), cliArgs(home, args));
        ASSERT_TRUE(p.waitForStarted());
    }
    // What one clean import of the passes stores; *ms: how long the command took.
    QStringList cleanImport(const QByteArray& bytes, bool keyDirection = false, qint64* ms = nullptr) {
        TestHome clean;
        prepare(clean, keyDirection);
        writeAll(clean.path(QStringLiteral("Transfer/hareket.txt")), bytes);
        QString o;
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(runCli(cliArgs(clean, {}), {}, &o, kPassword), 0) << o.toStdString();
        if (ms) *ms = timer.elapsed();
        return pairs(clean);
    }

    TestHome t;
    QString file = t.path(QStringLiteral("Transfer/hareket.txt"));
    QString out;
};

TEST_F(ImportRunsTest, TheToleranceIsWholeMinutesFrom0To99) {
    writeAll(file, passes(1));
    const QByteArray bytes = readAll(file);
    for (const char* bad : {"999", "-1", "100", "5a", " "}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(run({"--tolerance", bad}), 2);
        EXPECT_TRUE(out.contains(QStringLiteral("Geçersiz tolerans"))) << out.toStdString();
    }
    EXPECT_EQ(readAll(file), bytes);

    // A bad stored value is named with its file, section and key.
    Settings(t.home()).setText(QStringLiteral("Transfer"), QStringLiteral("Tolerans"), QStringLiteral("abc"));
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(out.contains(QStringLiteral("Settings.ini [Transfer] Tolerans=abc"))) << out.toStdString();
    EXPECT_EQ(readAll(file), bytes);

    // An empty stored value is the default.
    Settings(t.home()).setText(QStringLiteral("Transfer"), QStringLiteral("Tolerans"), QString());
    EXPECT_EQ(run({}), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Aktarilan Kayit Sayisi: %1").arg(2 * kPersons))) << out.toStdString();
}

TEST_F(ImportRunsTest, AFileOfRejectedLinesIsEmptiedOnlyWithForce) {
    const QByteArray bytes = "99998 05.03.2024 08:00 1 001\n99999 05.03.2024 08:01 1 001\n";
    writeAll(file, bytes);
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(out.contains(QStringLiteral("--force"))) << out.toStdString();
    EXPECT_EQ(readAll(file), bytes);
    EXPECT_EQ(run({"--force"}), 0) << out.toStdString();
    EXPECT_EQ(readAll(file), QByteArray());
}

// SIGTERM or Ctrl+C: the run stops between two lines, prints the true counters and
// a plain line, and leaves the file and the last import time as they were.
TEST_F(ImportRunsTest, ASignalStopsTheRunBetweenTwoLines) {
    writeAll(file, passes(120));
    const QByteArray bytes = readAll(file);
    qint64 ms = 0;
    const QStringList expected = cleanImport(bytes, false, &ms);
    auto keptPasses = [this] {
        return t.connect()->selectOne(QStringLiteral("select count(*) N from AKTARILANGECIS"))->integer("N");
    };
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        const int keptBefore = keptPasses();
        QProcess p;
        start(p, t);
        // Once the run has begun (it says how many lines it reads), a while into it.
        QByteArray said;
        while (!said.contains("Aktarılıyor") && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            said += p.readAll();
        }
        QThread::msleep(ulong(ms / 4));
        ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before the signal";
        ::kill(pid_t(p.processId()), sig);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString printed = QString::fromUtf8(said + p.readAll());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("Aktarma durduruldu"))) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QStringLiteral("shutdown"), Qt::CaseInsensitive)) << printed.toStdString();
        EXPECT_EQ(readAll(file), bytes);
        EXPECT_TRUE(Settings(t.home()).loadedDate().isEmpty());
        // The counter printed is what was stored.
        const QString accepted = QStringLiteral("Aktarilan Kayit Sayisi: %1\n").arg(keptPasses() - keptBefore);
        EXPECT_TRUE(printed.contains(accepted)) << printed.toStdString();
        if (sig == SIGTERM) {
            EXPECT_TRUE(printed.contains(QStringLiteral("Tekrar Eden Kart: 0\n")));
        }
    }
    EXPECT_EQ(run(), 0) << out.toStdString();
    EXPECT_EQ(pairs(t), expected);
}

// kill -9 at random moments, each followed by a run to the end: the pairs are those
// of one clean import, in both direction modes.
TEST_F(ImportRunsTest, KilledRunsAndTheirRerunsStoreOneImport) {
    const QByteArray bytes = passes(40);  // 12,000 passes: a commit after every 10,000
    for (bool keyDirection : {false, true}) {
        SCOPED_TRACE(keyDirection ? "key direction" : "inferred direction");
        qint64 ms = 0;
        const QStringList expected = cleanImport(bytes, keyDirection, &ms);
        QRandomGenerator rng(keyDirection ? 11 : 5);
        int midRun = 0;
        for (int round = 0; round < 3; ++round) {
            TestHome home;
            prepare(home, keyDirection);
            const QString path = home.path(QStringLiteral("Transfer/hareket.txt"));
            writeAll(path, bytes);
            for (int kill = 0; kill < 2; ++kill) {
                QProcess p;
                start(p, home);
                // Anywhere from the login to the end of the run.
                QThread::msleep(ulong(ms / 10 + qint64(rng.bounded(quint32(ms)))));
                if (p.state() == QProcess::Running) ++midRun;
                p.kill();
                p.waitForFinished(30000);
            }
            QString o;
            ASSERT_EQ(runCli(cliArgs(home, {}), {}, &o, kPassword), 0) << o.toStdString();
            EXPECT_EQ(pairs(home), expected);
            EXPECT_EQ(readAll(path), QByteArray());
        }
        EXPECT_GT(midRun, 2) << "too few kills fell into a run";
    }
}

// Two workstations import the same passes at once: the second waits for the first,
// says so, and then finds every pass a repeat.
TEST_F(ImportRunsTest, TwoRunsAtOnceStoreOneImport) {
    if (!TestHome::serverMode()) GTEST_SKIP() << "the embedded engine opens a database for one process only";
    const QByteArray bytes = passes(30);
    const QString second = t.path(QStringLiteral("Transfer/ikinci.txt"));
    writeAll(file, bytes);
    writeAll(second, bytes);
    QProcess a, b;
    start(a, t);
    start(b, t, {"--file", second});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    const QString outA = QString::fromUtf8(a.readAll()), outB = QString::fromUtf8(b.readAll());
    EXPECT_EQ(a.exitCode(), 0) << outA.toStdString();
    EXPECT_EQ(b.exitCode(), 0) << outB.toStdString();
    EXPECT_EQ(pairs(t), cleanImport(bytes));
    // One of them stored every pass; the other found each one a repeat.
    const QString all = QStringLiteral("Aktarilan Kayit Sayisi: %1\n").arg(bytes.count('\n'));
    const QString none = QStringLiteral("Tekrar Eden Kart: %1\n").arg(bytes.count('\n'));
    EXPECT_TRUE((outA.contains(all) && outB.contains(none)) || (outB.contains(all) && outA.contains(none)))
        << outA.toStdString() << outB.toStdString();
}

}  // namespace
