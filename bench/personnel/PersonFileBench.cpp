// Times what the personnel window reads when the clerk moves to another person: the
// period defaults and the five tabs of one month (passes, leaves, extra amounts,
// timesheet days, period totals), over a new database of production size whose index
// statistics are those of empty tables, as after a restore or a bulk import.
//
//   bench_personfile [--persons 20000] [--days 50] [--samples 200] [--server inet://127.0.0.1:3050]

#include "personnel/PersonFile.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Home.h"
#include "app/core/Settings.h"
#include "data/Connection.h"
#include "data/PayrollColumns.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// The defaults give 20000 x 50 = 1,000,000 pass pairs and as many timesheet rows. With an empty
// server the database is addressed by its plain file path.
struct Options {
    int persons = 20000;
    int days = 50;
    int samples = 200;
    QString server;
};

// Daily rows, periods, leaves and wages are all dated from this day; main derives its own date
// from it too, so the sampled month has data.
const QDate kFirstDay(2024, 1, 1);

void fill(db::Connection& db, const Options& o) {
    std::mt19937 random(20241219);
    db::Transaction tr = db.begin();
    // Group 1 is the one that the periods and all persons below refer to.
    db.statement(QStringLiteral("insert into GRUP (KOD, AD, TSAAT) values (1, 'Merkez', 13500)")).execute(tr);
    for (int m = 0; m < 3; ++m) {
        // Three calendar months in a row; the end is the day before the next month starts, so the
        // second runs from 1 to 29 February 2024.
        const QDate start = kFirstDay.addMonths(m);
        db.statement(QStringLiteral("insert into DONEM (KOD, AD, BASTAR, BITTAR, GRUP) values (?, ?, ?, ?, 1)"))
            .execute(tr, {m + 1, QStringLiteral("Dönem %1").arg(m + 1), start, start.addMonths(1).addDays(-1)});
    }
    db.statement(QStringLiteral("insert into AVTUR (KOD, TUR, ISARET) values (1, 'Avans', '-')")).execute(tr);
    db::Statement& person = db.statement(
        QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, GRUP, BOLUM) values (?, ?, 'Ad', 'Soyad', 1, 1)"));
    db::Statement& pair = db.statement(QStringLiteral(
        "insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT) values (?, ?, ?, ?, '08:00', ?, ?, '17:00')"));
    db::Statement& day = db.statement(
        QStringLiteral("insert into PUANTAJ (PKNO, TARIH, SAAT1, SSKD, DEVAMSIZLIKD) values (?, ?, '08:00', 0, 0)"));
    db::Statement& leave = db.statement(
        QStringLiteral("insert into OZELIZIN (PKNO, TARIH, SURESAAT, TIP, SIRA) values (?, ?, '08:00', 'Ücretli', ?)"));
    db::Statement& extra = db.statement(
        QStringLiteral("insert into AVANS (PKNO, TARIH, VTARIH, TURKOD, MIKTAR) values (?, ?, ?, 1, -100)"));
    db::Statement& wages =
        db.statement(QStringLiteral("insert into UCRETLER (PKNO, BASTAR, BITTAR, NCUCRET) values (?, ?, ?, 10000)"));
    // Both counters run on across persons and never restart, so each pass pair and each leave gets
    // a number of its own within its table.
    int sira = 0, leaves = 0;
    for (int card = 1; card <= o.persons; ++card) {
        // The card is written without leading zeros, and main must form it the same way to find
        // the person.
        const QString pkno = QString::number(card);
        person.execute(tr, {card, pkno});
        for (int d = 0; d < o.days; ++d) {
            const QDate date = kFirstDay.addDays(d);
            // The minutes repeat the times fixed in the statement: 480 is 08:00 and 1020 is 17:00,
            // on the same date.
            pair.execute(tr, {++sira, pkno, date, 480, date, 1020});
            day.execute(tr, {pkno, date});
        }
        // The remainder is 0 to 27, so the leave falls between 1 and 28 January. With the extra
        // amount on 11 January and the wage row for the whole month, each person has something to
        // read in every tab of the first period.
        leave.execute(tr, {pkno, kFirstDay.addDays(int(random() % 28)), ++leaves});
        extra.execute(tr, {pkno, kFirstDay.addDays(10), kFirstDay.addDays(10)});
        wages.execute(tr, {pkno, kFirstDay, kFirstDay.addMonths(1).addDays(-1)});
    }
    // The reads timed in main depend on this commit, as the rows belong to this transaction until
    // then.
    tr.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    // Options come in pairs; a last one without a value is ignored and an unknown one is skipped
    // with its value.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--persons") o.persons = args[i + 1].toInt();
        else if (args[i] == "--days") o.days = args[i + 1].toInt();
        else if (args[i] == "--samples") o.samples = args[i + 1].toInt();
        else if (args[i] == "--server") o.server = args[i + 1];
    }
    QTemporaryDir tmp(QDir::tempPath() + "/bench-personfile-XXXXXX");
    // QTemporaryDir gives rights to its owner alone. A database server runs under its own account
    // and has to create and open the file in this folder, so others get access as well.
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const Home home(tmp.path());
    for (const char* sub : {"Data", "Temp"}) QDir(tmp.path()).mkpath(sub);
    const QString file = home.defaultDatabase();
    // Stored before create and open, which get only the home and so depend on this path.
    Settings(home).setText("Database", "Path", o.server.isEmpty() ? file : o.server + "/" + file);
    DatabaseAccess::create(home, "bench", false);
    auto db = DatabaseAccess::open(home);
    QElapsedTimer t;
    t.start();
    // Index statistics must not be recomputed between this fill and the timing, or the queries
    // would no longer be measured with those of empty tables.
    fill(*db, o);
    std::printf("Database: %s, persons %d, %d pairs and %d timesheet rows (filled in %.1f s), %d persons sampled\n\n",
                qPrintable(db->connectionString()), o.persons, o.persons * o.days, o.persons * o.days,
                double(t.elapsed()) / 1000, o.samples);

    // Read once outside the timed part, since the same fields serve every person.
    const auto fields = db::payroll::fields(*db);
    // 15 January, inside the first period, the month that holds the leaves, extra amounts and
    // wages.
    const QDate today = kFirstDay.addDays(14);
    // The fixed seed draws the same cards in each run with the same number of persons; a card may
    // come up more than once.
    std::mt19937 random(7);
    std::vector<double> ms;
    for (int i = 0; i < o.samples; ++i) {
        const QString card = QString::number(1 + int(random() % unsigned(o.persons)));
        QElapsedTimer one;
        one.start();
        // Each step needs the one before: the card gives the group, the group and the date give
        // the period, and the period gives the range for the tabs. The period names are read only
        // for their cost.
        const auto group = personfile::groupOf(*db, card);
        personfile::periodNames(*db, group);
        const auto period = personfile::periodOn(*db, group, today);
        const personfile::Range r = personfile::rangeOf(period, today);
        personfile::passes(*db, card, r);
        personfile::leavesIn(*db, card, r);
        personfile::extrasIn(*db, card, r);
        // The days are read twice, with all days and with only those matching CameToWork, and both
        // reads count in the sample.
        personfile::days(*db, card, r, personfile::DayFilter::All, fields);
        personfile::days(*db, card, r, personfile::DayFilter::CameToWork, fields);
        personfile::periodTotals(*db, card, r.from, r.to);
        ms.push_back(double(one.nsecsElapsed()) / 1e6);
    }
    // The figures below are picked by position, so the samples must be in order: of 200, the
    // median is at index 100, the 90th percentile at 180 and the slowest at 199.
    std::sort(ms.begin(), ms.end());
    std::printf(
        "moving to another person (defaults and five tabs of one month):\n"
        "  median %.2f ms, 90th percentile %.2f ms, slowest %.2f ms\n",
        ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
    return 0;
}
