// The terminal file import at full size: 2,000 persons in a day group and a night
// group, 20 rounding rules, a transfer file of 100,000 passes over 25 days, timed in
// both direction modes, on an empty GIRCIK and with a year of stored passes.
//
//   bench_import [--persons N] [--days N] [--history DAYS] [--mode key|inferred|both]
//                [--server inet://HOST:PORT] [--dir FOLDER] [--buffers PAGES] [--async 1]
//                [--how engine|press|window]
//
// --how: engine times the import run alone (terminal::importTransferFile); press a
// whole press of "&Aktar" as the command line makes it (run lock, logs, archive copy,
// emptying); window the same press in the window "Terminalden Gelen Bilgileri
// Aktar", offscreen, with its lists and counters filling.
//
// Each case builds its own database in a temporary folder (through the server when
// --server is given; ISC_USER and ISC_PASSWORD name its account), times only the
// import run, and prints the passes per second, the memory the run added and the
// plans of the import's queries.

#include "terminal/ImportEngine.h"
#include "terminal/PassPairs.h"
#include "terminal/TransferImport.h"
#include "terminal/TransferProfile.h"
#include "terminal/ui/Taktarf.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Session.h"
#include "app/core/Settings.h"
#include "app/core/TimeValues.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace terminal;

namespace {

struct Options {
    int persons = 2000;
    int days = 25;
    int history = 0;
    QString mode = QStringLiteral("both");
    QString server;
    QString dir;
    int buffers = 0;     // page cache of the database (gfix -buffers); 0: the engine's default
    bool async = false;  // forced writes off (gfix -write async)
    QString how = QStringLiteral("engine");
};

const QDate kFirstDay(2024, 3, 1);

// Kilobytes of the process's resident memory: now and at its peak.
long statusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(key)) return l.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return 0;
}
void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

QString card(int i) { return QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0')); }
bool nightWorker(int i) { return i % 4 == 3; }  // a quarter of the staff works nights

void buildDatabase(db::Connection& db, const Options& o, const QString& transferFile) {
    db::Transaction tr = db.begin();
    db.statement(QStringLiteral(
                     "insert into SAAT (TIP, PKNOBAS, PKNOBIT, GUNBAS, GUNBIT, AYBAS, AYBIT, YILBAS, YILBIT, SAATBAS,"
                     " SAATBIT, DAKIKABAS, DAKIKABIT, TUSBAS, TUSBIT, MKBAS, MKBIT, GIRIS, CIKIS, AKTIF, TRANSFILE)"
                     " values ('BENCH', 1, 5, 7, 2, 10, 2, 13, 4, 18, 2, 21, 2, 24, 1, 26, 3, '1', '2', '*', ?)"))
        .execute(tr, {transferFile});
    // Day group: 08:00-17:00, day turn 00:00. Night group: 22:00-06:00, day turn 12:00.
    db::Statement& group = db.statement(QStringLiteral(
        "insert into GRUP (KOD, AD, BASSAAT1, BITSAAT1, GDSAAT1, BASSAAT2, BITSAAT2, GDSAAT2, TSAAT, GSAAT, MKOD)"
        " values (?, ?, ?, ?, ?, -1, -1, 0, 13500, 450, '')"));
    group.execute(tr, {1, "Gündüz", 480, 1020, 0});
    group.execute(tr, {2, "Gece", 1320, 1800, 720});
    db::Statement& person =
        db.statement(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, GRUP) values (?, ?, 'Ad', 'Soyad', ?)"));
    for (int i = 0; i < o.persons; ++i) person.execute(tr, {i + 1, card(i), nightWorker(i) ? 2 : 1});
    // Ten entry and ten exit rules: quarter-hour snaps around the shift starts and ends.
    db::Statement& rule = db.statement(QStringLiteral(
        "insert into SAATYUV (KOD, DAKBAS, DAKBIT, DEGBASDAK, DEGBITDAK, TUR) values (?, ?, ?, ?, ?, ?)"));
    int code = 1;
    for (int k = 0; k < 5; ++k) {
        rule.execute(tr, {code++, 420 + 15 * k, 434 + 15 * k, 435 + 15 * k, 436 + 15 * k, "G"});
        rule.execute(tr, {code++, 1260 + 15 * k, 1274 + 15 * k, 1275 + 15 * k, 1276 + 15 * k, "G"});
        rule.execute(tr, {code++, 1020 + 15 * k, 1034 + 15 * k, 1020 + 15 * k, 1021 + 15 * k, "C"});
        rule.execute(tr, {code++, 360 + 15 * k, 374 + 15 * k, 360 + 15 * k, 361 + 15 * k, "C"});
    }
    // A year of closed pairs before the file's days, stored day by day as imports would.
    db::Statement& pair = db.statement(
        QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT, MKOD)"
                       " values (?, ?, ?, ?, ?, ?, ?, ?, '001')"));
    int sira = 1;
    for (int d = o.history; d >= 1; --d) {
        const QDate day = kFirstDay.addDays(-d);
        for (int i = 0; i < o.persons; ++i) {
            const bool night = nightWorker(i);
            const int in = night ? 1320 : 480, out = night ? 360 : 1020;
            pair.execute(tr, {sira++, card(i), day, in, TimeValues::MinutesToTimeText(in), night ? day.addDays(1) : day,
                              out, TimeValues::MinutesToTimeText(out)});
        }
        if (d % 30 == 0) tr.commitRetaining();
    }
    tr.commit();
}

// Two passes a person a day, in time order as a terminal writes them.
int writeTransferFile(const QString& path, const Options& o) {
    struct Pass {
        qint64 at;  // minutes from the first day
        QByteArray line;
    };
    std::vector<Pass> passes;
    passes.reserve(size_t(o.persons) * size_t(o.days) * 2);
    QRandomGenerator rng(42);
    auto line = [](int person, const QDate& day, int minute, char key) {
        return QStringLiteral("%1 %2 %3 %4 001")
            .arg(card(person), day.toString(QStringLiteral("dd.MM.yyyy")), TimeValues::MinutesToTimeText(minute),
                 QString(QLatin1Char(key)))
            .toLatin1();
    };
    for (int d = 0; d < o.days; ++d) {
        const QDate day = kFirstDay.addDays(d);
        for (int i = 0; i < o.persons; ++i) {
            const int jitterIn = int(rng.bounded(31)) - 15, jitterOut = int(rng.bounded(41)) - 20;
            if (nightWorker(i)) {
                const int in = 1320 + jitterIn, out = 360 + jitterOut;
                passes.push_back({qint64(d) * 1440 + in, line(i, day, in, '1')});
                passes.push_back({qint64(d + 1) * 1440 + out, line(i, day.addDays(1), out, '2')});
            } else {
                const int in = 480 + jitterIn, out = 1020 + jitterOut;
                passes.push_back({qint64(d) * 1440 + in, line(i, day, in, '1')});
                passes.push_back({qint64(d) * 1440 + out, line(i, day, out, '2')});
            }
        }
    }
    std::stable_sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) { return a.at < b.at; });
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const Pass& p : passes) f.write(p.line + "\r\n");
    return int(passes.size());
}

void printPlans(db::Connection& db) {
    const QString queries[] = {
        PassPairs::rowsQuery(),
        QStringLiteral("select max(SIRA) as M from GIRCIK"),
        QStringLiteral("update GIRCIK set CTARIH = ?, CDAKIKA = ?, CSAAT = ? where SIRA = ?"),
    };
    for (const QString& q : queries)
        std::printf("  plan: %s\n        %s\n", qPrintable(q), qPrintable(db.statement(q).plan().simplified()));
}

bool runCase(const Options& o, bool keyDirection, bool plans) {
    QTemporaryDir dir(o.dir.isEmpty() ? QDir::tempPath() + QStringLiteral("/bench-import-XXXXXX")
                                      : o.dir + QStringLiteral("/bench-import-XXXXXX"));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const Home home(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    const QString file = home.path(QStringLiteral("Data/Database.gdb"));
    Settings(home).setText(QStringLiteral("Database"), QStringLiteral("Path"),
                           o.server.isEmpty() ? file : o.server + QLatin1Char('/') + file);
    DatabaseAccess::create(home, QStringLiteral("bench"), true);
    auto db = DatabaseAccess::open(home);
    const QString transfer = home.path(QStringLiteral("hareket.txt"));
    QElapsedTimer build;
    build.start();
    buildDatabase(*db, o, transfer);
    const int passes = writeTransferFile(transfer, o);
    const qint64 buildMs = build.elapsed();

    if (o.buffers > 0 || o.async) {
        // Settings of the database file, as an installation would make them with gfix.
        db.reset();
        QStringList args;
        if (o.buffers > 0) args << QStringLiteral("-buffers") << QString::number(o.buffers);
        if (o.async) args << QStringLiteral("-write") << QStringLiteral("async");
        if (QProcess::execute(QStringLiteral("gfix"), args << Settings(home).databasePath()) != 0)
            std::printf("gfix failed\n");
        db = DatabaseAccess::open(home);
    }
    db->execute(QStringLiteral("update SAAT set TRANSFILE = ?, AKTIF = '*' where TIP = 'BENCH'"), {transfer});
    Settings(home).setText(QStringLiteral("Options"), QStringLiteral("Key"),
                           keyDirection ? QStringLiteral("1") : QStringLiteral("0"));
    const TransferProfile profile = *loadProfile(*db, QStringLiteral("BENCH"));
    malloc_trim(0);  // what building the file took goes back to the system before the run is measured
    const long before = statusKb("VmRSS:");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    ImportRun run;
    if (o.how == QLatin1String("window")) {
        Session session(home);
        session.setConnection(std::move(db));
        session.setUser(QStringLiteral("ADMIN"));
        {
            Taktarf w(session);
            w.show();
            w.importButton->click();
            run.counts[Counter::Accepted] = w.acceptedLines->rowCount();
            run.status = w.importButton->isEnabled() ? ImportRun::Completed : ImportRun::DatabaseError;
            for (int i = 1; i < kCounterCount; ++i)
                run.counts.values[size_t(i)] = w.counterLabels[size_t(i)]->text().toInt();
        }
        db = DatabaseAccess::open(home);
    } else if (o.how == QLatin1String("press")) {
        run::Progress progress;
        ImportOptions options;
        options.tolerance = [] { return 5; };
        run = runTransferImport(home, *db, QStringLiteral("ADMIN"), profile, transfer, options, nullptr, progress);
    } else {
        run = importTransferFile(*db, profile, transfer, {keyDirection, [] { return 5; }});
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const long peak = statusKb("VmHWM:");

    const auto stored = db->selectOne(
        QStringLiteral(
            "select count(*) as N, sum(case when GTARIH is not null and CTARIH is not null then 1 else 0 end) as CLOSED"
            " from GIRCIK where GTARIH >= ? or CTARIH >= ?"),
        {kFirstDay, kFirstDay});
    std::printf(
        "%-6s %-8s %-9s buffers %5d %-6s history %3d days: %6d passes in %7.2f s = %8.0f passes/s; accepted %d, rejected %d;"
        " memory +%ld MB (peak %ld MB); pairs %d (closed %d); setup %.1f s\n",
        qPrintable(o.how), o.server.isEmpty() ? "embedded" : "server", keyDirection ? "key" : "inferred", o.buffers,
        o.async ? "async" : "sync", o.history, passes, seconds, passes / seconds, run.counts[Counter::Accepted],
        run.counts.rejected(), (peak - before) / 1024, peak / 1024, stored->integer("N"), stored->integer("CLOSED"),
        buildMs / 1000.0);
    if (run.status != ImportRun::Completed) std::printf("  run stopped: %s\n", qPrintable(run.error));
    if (plans) printPlans(*db);
    std::fflush(stdout);
    db->drop();
    return run.status == ImportRun::Completed;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options o;
    QStringList args = app.arguments().mid(1);
    while (args.size() >= 2) {
        const QString k = args.takeFirst(), v = args.takeFirst();
        if (k == QLatin1String("--persons")) o.persons = v.toInt();
        else if (k == QLatin1String("--days")) o.days = v.toInt();
        else if (k == QLatin1String("--history")) o.history = v.toInt();
        else if (k == QLatin1String("--mode")) o.mode = v;
        else if (k == QLatin1String("--server")) o.server = v;
        else if (k == QLatin1String("--dir")) o.dir = v;
        else if (k == QLatin1String("--buffers")) o.buffers = v.toInt();
        else if (k == QLatin1String("--async")) o.async = v.toInt() != 0;
        else if (k == QLatin1String("--how")) o.how = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(k));
            return 2;
        }
    }
    bool ok = true;
    bool plans = true;
    for (bool key : {true, false}) {
        if (o.mode == QLatin1String(key ? "inferred" : "key")) continue;
        ok = runCase(o, key, plans) && ok;
        plans = false;
    }
    return ok ? 0 : 1;
}
