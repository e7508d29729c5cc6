// Times the daily and the monthly timesheet runs on a new database filled with the
// data of a factory month: day and night shifts, two passes a day, breaks, hourly and
// full-day leaves, department cards, per-person shifts, weekends and a public holiday.
//
//   bench_timesheet [--persons 1000] [--monthly-persons 5000] [--history DAYS]
//                   [--server inet://127.0.0.1:3050] [--dir FOLDER] [--statistics]
//
// --history stores that many days of older passes before the month (one pair a day).
// --server opens the database through a Firebird server (password from ISC_PASSWORD).

#include "timesheet/DailyRun.h"
#include "timesheet/MonthlyRun.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Home.h"
#include "app/core/Settings.h"
#include "data/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <random>

using namespace timesheet;

namespace {

// A change of month also has to reach the literal '29.02.2024' in main, which is the day before
// kFirst, and kHoliday, which plan() matches only inside the planned days.
const QDate kFirst(2024, 3, 1);
const QDate kLast(2024, 3, 31);
// A Wednesday, so the holiday falls on an ordinary weekday and not on a day that plan() would mark
// as weekend anyway.
const QDate kHoliday(2024, 3, 20);

struct Options {
    int persons = 1000;
    // A total, not an addition: with 1000 persons and 5000 here, main adds 4000 before the monthly
    // run. With 0 the monthly part is skipped, and a value at or below persons adds nobody.
    int monthlyPersons = 5000;
    int history = 0;
    QString server;
    QString dir;
    bool statistics = false;  // recompute every index's statistics after filling
};

// Peak and current resident memory of this process, in MB.
std::pair<double, double> memoryMb() {
    // Linux keeps these figures in a text file under /proc. It is read in one go because such
    // files report size zero, which makes end-of-file checks unreliable. If it cannot be opened,
    // both results stay 0.
    QFile f(QStringLiteral("/proc/self/status"));
    double peak = 0, now = 0;
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : f.readAll().split('\n')) {
            // Cuts the key off a line such as "VmRSS:   20480 kB", takes the number before the
            // unit and turns kB into MB, here 20.
            auto kb = [&](const char* key) {
                return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toDouble() / 1024;
            };
            if (line.startsWith("VmHWM:")) peak = kb("VmHWM:");
            if (line.startsWith("VmRSS:")) now = kb("VmRSS:");
        }
    }
    return {peak, now};
}

int minutes(int h, int m) { return h * 60 + m; }
// Takes minutes since midnight and wraps at 24 hours, so 468 gives "07:48" and 1560 gives "02:00".
// Negative input is not handled; the jitter used below stays far from midnight.
QString clock(int minute) {
    return QStringLiteral("%1:%2")
        .arg(minute / 60 % 24, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

// Writes the test data through one connection. The codes set by referenceData() are repeated as
// plain numbers in the other methods, and night() decides both a person's group and the pass
// times, so these have to change together. Person ranges are half-open, from included and to
// excluded, which lets a later call continue where an earlier one stopped. One object must serve
// the whole program, because the SIRA counters live in it.
class Filler {
public:
    explicit Filler(db::Connection& db) : db_(db) {}

    void exec(const QString& sql, const db::Params& p = {}) { db_.execute(sql, p); }

    // Times are minutes since midnight, and values from 1440 up lie on the next day: the night
    // schedule's 1800 is 06:00 of the following morning. plan() refers to schedules 1 and 2, both
    // groups and both TATIL codes; leavesAndShifts() refers to schedule 3 and both AVTUR codes.
    void referenceData() {
        // Day schedule: 08:00-17:00, tolerances, normal band with lunch and tea breaks,
        // overtime band, 100 % late penalty, 15-minute overtime rounding up.
        exec(
            "INSERT INTO PUANBILGI (KOD, AD, IGIRISS, GGTOL, EGTOL, DCIKISS, ECTOL, GCTOL, CSEBA1, BASLAMAS1, BITISS1,"
            " MINSURE1, MAKSURE1, CSEBA2, BASLAMAS2, BITISS2, MINSURE2, MAKSURE2, SSKBA, SSKSURE, MAD1, MBAS1, MBIT1,"
            " MAD2, MBAS2, MBIT2, GDSAAT, GUNBIT, ERCEZA, GECCEZA, EKSIKCEZA, DEVAMSIZLIK, DEVCEZA, HESTUR, GUNKAY)"
            " VALUES (1, 'Gündüz', 480, 485, 465, 1020, 1015, 1035, 1, 480, 1020, 0, 540, 2, 1020, 1320, 15, 300, 1, 420,"
            " 'Öğle', 720, 780, 'Çay', 900, 915, 360, 1800, 50, 100, 0, 480, 60, '0', '0')");
        // Night schedule counted on the day it ends: 22:00-06:00, break 02:00-02:30.
        exec(
            "INSERT INTO PUANBILGI (KOD, AD, IGIRISS, GGTOL, EGTOL, DCIKISS, ECTOL, GCTOL, CSEBA1, BASLAMAS1, BITISS1,"
            " MINSURE1, MAKSURE1, CSEBA2, BASLAMAS2, BITISS2, MINSURE2, MAKSURE2, CSEBA3, BASLAMAS3, BITISS3, MINSURE3,"
            " MAKSURE3, MAD1, MBAS1, MBIT1, GDSAAT, GUNBIT, ERCEZA, GECCEZA, EKSIKCEZA, DEVAMSIZLIK, DEVCEZA, HESTUR, GUNKAY)"
            " VALUES (2, 'Gece', 1320, 1325, 1305, 1800, 1795, 1815, 1, 1320, 1800, 0, 480, 3, 1320, 1800, 0, 480, 2, 1800,"
            " 1980, 15, 120, 'Gece Molası', 1560, 1590, 720, 2160, 50, 100, 10, 450, 60, '0', '-1')");
        // A pooled variant of the day schedule, for per-person shifts.
        exec(
            "INSERT INTO PUANBILGI (KOD, AD, IGIRISS, GGTOL, EGTOL, DCIKISS, ECTOL, GCTOL, CSEBA1, BASLAMAS1, BITISS1,"
            " MINSURE1, MAKSURE1, CSEBA2, BASLAMAS2, BITISS2, MINSURE2, MAKSURE2, MAD1, MBAS1, MBIT1, GDSAAT, GUNBIT,"
            " ERCEZA, GECCEZA, EKSIKCEZA, DEVAMSIZLIK, DEVCEZA, HESTUR, GUNKAY)"
            " VALUES (3, 'Esnek', 420, 440, 400, 960, 950, 980, 1, 420, 1020, 0, 480, 2, 420, 1320, 30, 240, 'Öğle',"
            " 720, 750, 300, 1740, 0, 0, 0, 480, 0, '-1', '0')");
        // Group 1 has two time ranges, 06:00-19:00 and 19:01-21:40, and plan() therefore writes
        // two PLANA rows a day for it. Group 2 has a single range.
        exec(
            "INSERT INTO GRUP (KOD, AD, VAD1, BASSAAT1, BITSAAT1, VAD2, BASSAAT2, BITSAAT2, TSAAT, GSAAT)"
            " VALUES (1, 'Fabrika', 'Gündüz', 360, 1140, 'Akşam', 1141, 1300, 13500, 450)");
        exec(
            "INSERT INTO GRUP (KOD, AD, VAD1, BASSAAT1, BITSAAT1, TSAAT, GSAAT) VALUES (2, 'Gece', 'Gece', 1200, 1920, 13500, 450)");
        exec("INSERT INTO TATIL (KOD, AD, HSURE, HSBALAN, SSKSURE, HTUR) VALUES (1, 'Hafta Tatili', 450, 4, 0, '3')");
        exec("INSERT INTO TATIL (KOD, AD, HSURE, HSBALAN, SSKSURE, HTUR) VALUES (2, 'Genel Tatil', 480, 6, 0, '1')");
        // One period row for each group over the same dates, with different ACESAAT and ACFSAAT
        // values, so day and night persons do not share the same settings.
        exec(
            "INSERT INTO DONEM (KOD, AD, BASTAR, BITTAR, ACESAAT, SSKACE, ACFSAAT, SSKACF, EBALAN, CBALAN, GRUP)"
            " VALUES (1, 'Mart 1', ?, ?, 60, 1, 0, 0, 1, 1, 1)",
            {kFirst, kLast});
        exec(
            "INSERT INTO DONEM (KOD, AD, BASTAR, BITTAR, ACESAAT, SSKACE, ACFSAAT, SSKACF, EBALAN, CBALAN, GRUP)"
            " VALUES (2, 'Mart 2', ?, ?, 0, 0, 30, 1, 1, 1, 2)",
            {kFirst, kLast});
        exec("INSERT INTO AVTUR (KOD, TUR, ISARET) VALUES (1, 'Avans', '-')");
        exec("INSERT INTO AVTUR (KOD, TUR, ISARET) VALUES (2, 'Prim', '+')");
        // An UPDATE, so it takes effect only on rows the new database already holds in YUVARLA.
        exec("UPDATE YUVARLA SET SAAT = 15, SYON = '+', UCRET = 0.01, UYON = '+'");
        // Emptied first, so that the row inserted next is the only one in the table.
        exec("DELETE FROM GCEZA");
        exec("INSERT INTO GCEZA (KESAL1, KESAL2, KESAL3, DEVKESAL, EKAL) VALUES (1, 2, 0, 1, 10)");
    }

    // Writes the plan for both dates inclusive. The range has to cover the days on which passes
    // are written, including the day before the month and the morning after it, when the last
    // night shift ends.
    void plan(const QDate& from, const QDate& to) {
        db::Transaction tr = db_.begin();
        db::Statement& a = db_.statement("INSERT INTO PLANA (TARIH, GKOD, AGKOD, MTKOD) VALUES (?, ?, ?, ?)");
        db::Statement& g = db_.statement("INSERT INTO PLANG (TARIH, GKOD, TTKOD) VALUES (?, ?, ?)");
        for (QDate d = from; d <= to; d = d.addDays(1)) {
            // The values after the date are group, AGKOD and schedule: both ranges of group 1 use
            // schedule 1, and group 2 uses the night schedule 2.
            a.execute(tr, {d, 1, 1, 1});
            a.execute(tr, {d, 1, 2, 1});
            a.execute(tr, {d, 2, 1, 2});
            // The holiday is tested first, so it would win over a weekend. 20 March gives 2,
            // Saturday 2 March gives 1, and Friday 1 March gives 0, which writes no PLANG row. 1
            // and 2 are the TATIL codes from referenceData().
            const int type = d == kHoliday ? 2 : (d.dayOfWeek() >= 6 ? 1 : 0);
            if (type) {
                g.execute(tr, {d, 1, type});
                g.execute(tr, {d, 2, type});
            }
        }
        tr.commit();
    }

    // The PKNO text shared by all tables: 7 becomes "00007". Inserts must go through this form, or
    // their rows will not match the person's.
    static QString card(int i) { return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')); }
    // One person in five works nights: 4, 9, 14 and so on.
    static bool night(int i) { return i % 5 == 4; }

    void persons(int from, int to) {
        db::Transaction tr = db_.begin();
        db::Statement& s = db_.statement(
            "INSERT INTO KIMLIK (PS, PKNO, AD, SOYAD, GRUP, BOLUM, IGTARIH, MAAS, MSUCRET, GYEMUCRET, GYUCRET, EKUCRET)"
            " VALUES (?, ?, 'Ad', 'Soyad', ?, 1, ?, ?, ?, 40, 25, ?)");
        for (int i = from; i < to; ++i) {
            // A few are hired during the month.
            const QDate hired = i % 50 == 3 ? kFirst.addDays(10) : QDate(2020, 1, 1);
            // The salary differs from person to person and every tenth gets an extra amount:
            // person 10 has 20010 and 1500, person 11 has 20011 and 0.
            s.execute(tr, {i, card(i), night(i) ? 2 : 1, hired, 20000.0 + i, 150.0, i % 10 == 0 ? 1500.0 : 0.0});
        }
        tr.commit();
    }

    // Two pairs a day per person (one pair on history days), written day by day as the
    // imports would write them.
    void passes(int from, int to, const QDate& firstDay, const QDate& lastDay, bool history) {
        // A fixed seed, taken from the first person and first day, repeats the same sequence for
        // the same options, so runs can be compared. Persons added later start from another seed.
        std::mt19937 random(unsigned(from * 7919 + firstDay.toJulianDay()));
        // Gives a whole number from -span to span: for span 8 the remainder is 0 to 16, which
        // becomes -8 to 8.
        auto jitter = [&](int span) { return int(random() % unsigned(2 * span + 1)) - span; };
        db::Transaction tr = db_.begin();
        db::Statement& s = db_.statement(
            "INSERT INTO GIRCIK (SIRA, PKNO, GTARIH, GSAAT, GDAKIKA, GTUR, CTARIH, CSAAT, CDAKIKA, CTUR, BOLUM)"
            " VALUES (?, ?, ?, ?, ?, 'G', ?, ?, ?, 'C', ?)");
        auto pair = [&](int i, const QDate& d1, int m1, const QDate& d2, int m2, const db::Value& department) {
            s.execute(tr, {++sira_, card(i), d1, clock(m1), m1, d2, clock(m2), m2, department});
            ++passCount_;
        };
        for (QDate d = firstDay; d <= lastDay; d = d.addDays(1)) {
            for (int i = from; i < to; ++i) {
                // Spreads the department 2 passes over persons and days. On 1 March it hits
                // persons 17, 67, 117 and so on; as the day advances by one, the hits move to
                // other persons.
                const int key = i * 37 + int(d.toJulianDay());
                if (night(i)) {
                    const QDate next = d.addDays(1);
                    if (history) {
                        pair(i, d, minutes(22, 0), next, minutes(6, 0), {});
                        continue;
                    }
                    // The shift begins on day d and its second pair lies wholly on the next day.
                    // With the jitter the break still lasts at least 24 minutes, so the pairs
                    // cannot overlap.
                    pair(i, d, minutes(22, 0) + jitter(8), next, minutes(2, 0) + jitter(3), {});
                    pair(i, next, minutes(2, 30) + jitter(3), next, minutes(6, 0) + jitter(10), {});
                } else {
                    if (history) {
                        pair(i, d, minutes(8, 0), d, minutes(17, 0), {});
                        continue;
                    }
                    pair(i, d, minutes(8, 0) + jitter(12), d, minutes(12, 0) + jitter(4), {});
                    const db::Value department = key % 50 == 0 ? db::Value(2) : db::Value();
                    // Leaving falls between 17:00 and 18:59, which produces overtime of varying
                    // length. The department is set on the afternoon pair alone, so such a day is
                    // divided between two departments.
                    pair(i, d, minutes(13, 0) + jitter(4), d, minutes(17, 0) + int(random() % 120), department);
                }
            }
            // Commits at the start of each month and after the last day, so a long history does
            // not pile up in one transaction. The retaining form keeps tr usable for the rows that
            // follow.
            if (d.day() == 1 || d == lastDay) tr.commitRetaining();
        }
        tr.commit();
    }

    // Picks leaves, shifts and payments by remainders instead of random numbers, so the same
    // person gets the same rows on each run.
    void leavesAndShifts(int from, int to) {
        db::Transaction tr = db_.begin();
        db::Statement& hourly = db_.statement(
            "INSERT INTO OZELIZIN (SIRA, PKNO, TARIH, BASSAAT, BASDAKIKA, BITSAAT, BITDAKIKA, EBALAN, MAZERET, TIP, OTOCIK)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, 8, 'Özel', 'Ücretli', ?)");
        db::Statement& full = db_.statement(
            "INSERT INTO OZELIZIN (SIRA, PKNO, TARIH, SURESAAT, SUREDAKIKA, EBALAN, MAZERET, TIP)"
            " VALUES (?, ?, ?, '07:30', 450, 8, 'Yıllık İzin', 'Ücretli')");
        db::Statement& shift = db_.statement("INSERT INTO PERPLANMES (PKNO, TARIH, MESAIKOD) VALUES (?, ?, 3)");
        db::Statement& extra =
            db_.statement("INSERT INTO AVANS (PKNO, TARIH, VTARIH, TURKOD, MIKTAR) VALUES (?, ?, ?, ?, ?)");
        db::Statement& paid =
            db_.statement("INSERT INTO ODEME (PKNO, BASTAR, BITTAR, NODENEN, FMODENEN) VALUES (?, ?, ?, ?, ?)");
        for (int i = from; i < to; ++i) {
            for (QDate d = kFirst; d <= kLast; d = d.addDays(1)) {
                const int key = i * 31 + d.day();
                // The first matching branch wins, so a person has at most one leave a day. Person
                // 1 has key 40 on 9 March and gets 10:00-11:30; on 16 March the key is 47 and the
                // leave from 15:00 has no end. Person 3 has key 97 on 4 March and gets the full
                // day.
                if (key % 20 == 0) hourly.execute(tr, {++leaveSira_, card(i), d, "10:00", 600, "11:30", 690, "0"});
                else if (key % 40 == 7)
                    hourly.execute(tr, {++leaveSira_, card(i), d, "15:00", 900, db::Value(), db::Value(), "-1"});
                else if (key % 97 == 0) full.execute(tr, {++leaveSira_, card(i), d});
                // Six days on schedule 3. None of these persons works nights, since i % 20 == 1
                // implies i % 5 == 1.
                if (i % 20 == 1 && d.day() >= 10 && d.day() <= 15) shift.execute(tr, {card(i), d});
            }
            // The amount carries the sign that its AVTUR row states: type 1 is '-' and type 2 is
            // '+'. Person 12 gets both of these and the payment below.
            if (i % 3 == 0) extra.execute(tr, {card(i), kFirst.addDays(14), kFirst.addDays(14), 1, -500.0});
            if (i % 4 == 0) extra.execute(tr, {card(i), kLast, kLast, 2, 750.0});
            if (i % 2 == 0) paid.execute(tr, {card(i), kFirst, kLast, 5000.0, 0.0});
        }
        tr.commit();
    }

    long passCount() const { return passCount_; }

private:
    db::Connection& db_;
    // Last number given out. It runs on across calls to passes(), so history, month and added
    // persons get distinct SIRA values, starting at 1.
    int sira_ = 0;
    int leaveSira_ = 0;
    long passCount_ = 0;
};

struct Timing {
    double seconds;
    int persons;
};

// Counts all threads of this process and nothing else: with --server, the work done inside the
// server process is not included.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

double lastCpu = 0;  // processor time of the last timed step, all threads

// Returns elapsed wall time and leaves the processor time in lastCpu. The next call overwrites
// lastCpu, so report() has to come before another step is timed.
template <class F> double timed(F f) {
    QElapsedTimer t;
    const double cpu = cpuSeconds();
    t.start();
    f();
    lastCpu = cpuSeconds() - cpu;
    return t.nsecsElapsed() / 1e9;
}

// Prints one table row. Each unit is a total that is divided by the seconds here: 31000
// person-days in 2 s show as 15500 a second. An empty list leaves out the speeds.
void report(const char* what, double seconds, const QList<QPair<QString, double>>& units) {
    const auto [peak, now] = memoryMb();
    std::printf("| %-34s | %6.2f s (cpu %5.2f s) |", what, seconds, lastCpu);
    for (const auto& [name, count] : units) std::printf(" %9.0f %s/s |", count / seconds, qPrintable(name));
    std::printf(" peak %5.0f MB, now %5.0f MB |\n", peak, now);
    std::fflush(stdout);
}

// Reads the first column of the first row without checking that a row exists, so it fits aggregate
// queries such as COUNT, which return one row even from an empty table.
long count(db::Connection& db, const char* sql) {
    return long(db.selectOne(QString::fromLatin1(sql))->at(0).toInt64());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        // A flag without a value, while the options below also step over the argument they
        // consumed. A missing or non-numeric number becomes 0, and unknown arguments are ignored.
        if (args[i] == "--statistics") o.statistics = true;
        else if (args[i] == "--persons") o.persons = value.toInt(), ++i;
        else if (args[i] == "--monthly-persons") o.monthlyPersons = value.toInt(), ++i;
        else if (args[i] == "--history") o.history = value.toInt(), ++i;
        else if (args[i] == "--server") o.server = value, ++i;
        else if (args[i] == "--dir") o.dir = value, ++i;
    }
    QTemporaryDir tmp(o.dir.isEmpty() ? QDir::tempPath() + "/bench-timesheet-XXXXXX"
                                      : o.dir + "/bench-timesheet-XXXXXX");
    // A temporary directory is created for its owner alone. A Firebird server running under
    // another account needs these rights to create and open the database file in it.
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const Home home(tmp.path());
    for (const char* sub : {"Data", "Temp"}) QDir(tmp.path()).mkpath(sub);
    const QString file = home.defaultDatabase();
    // create() and open() receive just the home, so the path has to be stored before they are
    // called. With --server the same file path is put behind the server's prefix, so the server
    // must see the same file system.
    Settings(home).setText("Database", "Path", o.server.isEmpty() ? file : o.server + "/" + file);
    DatabaseAccess::create(home, "bench", false);
    auto db = DatabaseAccess::open(home);
    std::printf("Database: %s (%s), persons %d, monthly persons %d, history %d days\n\n",
                qPrintable(db->connectionString()), qPrintable(db->serverVersion()), o.persons, o.monthlyPersons,
                o.history);

    Filler fill(*db);
    // The history ends three days before the month and the month's own passes start one day before
    // it, so that the night shift ending on 1 March is present. With 30 days of history the first
    // runs from 29 January to 27 February and the second from 29 February.
    const double setup = timed([&] {
        fill.referenceData();
        fill.plan(kFirst.addDays(-o.history - 2), kLast.addDays(2));
        fill.persons(0, o.persons);
        if (o.history > 0) fill.passes(0, o.persons, kFirst.addDays(-o.history - 2), kFirst.addDays(-3), true);
        fill.passes(0, o.persons, kFirst.addDays(-1), kLast, false);
        fill.leavesAndShifts(0, o.persons);
    });
    // Starts at the day before the month, like the passes themselves, and so leaves the history
    // out. Taken before more persons are added, it belongs to the first o.persons only.
    const long passesInMonth = count(*db, "SELECT COUNT(*) FROM GIRCIK WHERE GTARIH >= '29.02.2024'");
    // Firebird does not refresh index selectivity as rows are inserted, and its optimizer chooses
    // plans by it. TRIM removes the padding of the fixed-length name column before the name goes
    // into the statement.
    if (o.statistics) {
        // As an import that stored many passes leaves them: the statistics of the indexes taken on the data.
        for (const db::Row& r : db->select("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0"))
            db->execute("SET STATISTICS INDEX " + r.at(0).toString());
    }
    std::printf("Filled in %.1f s: %ld passes (%ld in the month), %ld leaves\n\n", setup,
                count(*db, "SELECT COUNT(*) FROM GIRCIK"), passesInMonth, count(*db, "SELECT COUNT(*) FROM OZELIZIN"));
    std::printf("| run | time | speed | memory |\n|---|---|---|---|\n");

    // Both ends count: 30 days lie between 1 and 31 March, so this is 31.
    const int days = kFirst.daysTo(kLast) + 1;
    run::Progress quiet;
    const DailyRequest month{kFirst, kLast, {}};
    // The same request twice: the first pass meets an empty PUANTAJ, the second finds the rows of
    // the first, so the cost of replacing them can be read from the difference.
    for (const char* pass : {"daily, empty PUANTAJ", "daily again (rows replaced)"}) {
        const double s = timed([&] { DailyRun(*db, home, "ADMIN").run(month, quiet); });
        report(pass, s,
               {{"person-days", double(o.persons) * days},
                {"passes", double(passesInMonth)},
                {"persons", double(o.persons)}});
    }
    // The data repeats for the same options, so these totals also serve as a check that a change
    // in the run's speed did not change its results.
    std::printf("\nPUANTAJ rows: %ld, minutes of field 1: %ld, rows split by department: %ld\n",
                count(*db, "SELECT COUNT(*) FROM PUANTAJ"), count(*db, "SELECT SUM(DAKIKA1) FROM PUANTAJ"),
                count(*db, "SELECT COUNT(*) FROM PUANTAJ WHERE BOLUM = 2"));

    if (o.monthlyPersons > 0) {
        // Only the missing persons are added, without history, and the daily run is repeated so
        // that they have PUANTAJ rows before the monthly run starts.
        if (o.monthlyPersons > o.persons) {
            fill.persons(o.persons, o.monthlyPersons);
            fill.passes(o.persons, o.monthlyPersons, kFirst.addDays(-1), kLast, false);
            fill.leavesAndShifts(o.persons, o.monthlyPersons);
            const double s = timed([&] { DailyRun(*db, home, "ADMIN").run(month, quiet); });
            std::printf("\n");
            report("daily for the monthly persons", s, {{"person-days", double(o.monthlyPersons) * days}});
            // The rows that run replaced are collected by the engine on their first
            // reading; shown apart, so that the monthly run's own time stands alone.
            const double collected = timed([&] { count(*db, "SELECT COUNT(*) FROM PUANTAJ"); });
            report("first reading of the replaced rows", collected, {});
        }
        const MonthlyRequest period{kFirst, kLast, {}};
        for (const char* pass : {"monthly, empty UCRETLER", "monthly again (rows replaced)"}) {
            const double s = timed([&] { MonthlyRun(*db, home, "ADMIN").run(period, quiet); });
            // The larger of the two, because a smaller --monthly-persons does not take persons out
            // of the database.
            report(pass, s, {{"persons", double(std::max(o.persons, o.monthlyPersons))}});
        }
        std::printf("\nUCRETLER rows: %ld, sum of NCUCRET: %.2f\n", count(*db, "SELECT COUNT(*) FROM UCRETLER"),
                    db->selectOne("SELECT SUM(NCUCRET) FROM UCRETLER")->at(0).toDouble());
    }
    // Releases the connection before the temporary directory is removed at the end of main. fill
    // still refers to it and must not be used after this.
    db.reset();
    return 0;
}
