// Times the timesheet results browser ("Puantaj Bilgileri") over a new database of
// production size: five years of daily rows for 2,000 persons (3.65 M PUANTAJ rows,
// written by EXECUTE BLOCK loops on the server). For one day, one month and the
// whole five years, in each order, it times the first page and a page deep in the
// list (the last rows of a list scrolled nearly to its end), read as the window reads
// them (keyset pages of ResultsList), plus the kinds "Geç Kalanlar" and
// "Mesaiye Kalanlar" over a month.
//
//   bench_results [--persons 2000] [--days 1826] [--page 200] [--runs 5]
//                 [--server inet://127.0.0.1:3050] [--keep 1]

#include "timesheet/ResultsList.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Home.h"
#include "app/core/Settings.h"
#include "data/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace timesheet::results;

namespace {

struct Options {
    int persons = 2000;
    int days = 1826;
    int page = 200;
    int runs = 5;
    QString server;
    bool keep = false;
};

const QDate kFirstDay(2020, 1, 1);

// Persons in five departments; a row per person and day: weekdays worked 08:00-17:00
// (every 7th person-day late, every 5th with 90 minutes of overtime in field 2),
// weekends without entry or exit.
void fill(db::Connection& db, const Options& o) {
    for (int d = 1; d <= 5; ++d)
        db.execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {d, QStringLiteral("Bölüm %1").arg(d)});
    db.execute(
        QStringLiteral(
            "execute block (persons integer = ?) as declare p integer = 1; begin"
            "  while (p <= persons) do begin"
            "    insert into KIMLIK (PS, PKNO, AD, SOYAD, GRUP, BOLUM)"
            "      values (:p, lpad(:p, 5, '0'), 'Ad' || mod(:p, 150), 'Soyad' || mod(:p, 97), 1, mod(:p, 5) + 1);"
            "    p = p + 1; end end"),
        {o.persons});
    // A hundred days a statement, each committed: the server's undo log stays small.
    for (int first = 0; first < o.days; first += 100)
        db.execute(QStringLiteral(
                       "execute block (first_day timestamp = ?, days integer = ?, persons integer = ?) as"
                       " declare d integer = 0; declare p integer; declare dt timestamp; declare k integer;"
                       " begin while (d < days) do begin"
                       "  dt = dateadd(d day to first_day); p = 1;"
                       "  while (p <= persons) do begin"
                       "   k = p + d * 13;"
                       "   if (extract(weekday from dt) in (0, 6)) then"
                       "    insert into PUANTAJ (PKNO, TARIH, DEVAMSIZLIKD, GECD, ERKEND, EKSIKD, DAKIKA1, DAKIKA2)"
                       "      values (lpad(:p, 5, '0'), :dt, 0, 0, 0, 0, 0, 0);"
                       "   else"
                       "    insert into PUANTAJ (PKNO, TARIH, GIRIS, CIKIS, SAAT1, DAKIKA1, SAAT2, DAKIKA2, GECS, GECD,"
                       "      GECCEZAS, DEVAMSIZLIKD, ERKEND, EKSIKD, SSKD)"
                       "      values (lpad(:p, 5, '0'), :dt, iif(mod(:k, 7) = 0, '08:25', '08:00'),"
                       "        iif(mod(:k, 5) = 0, '18:30', '17:00'), '08:00', 480,"
                       "        iif(mod(:k, 5) = 0, '01:30', null), iif(mod(:k, 5) = 0, 90, 0),"
                       "        iif(mod(:k, 7) = 0, '00:25', null), iif(mod(:k, 7) = 0, 25, 0),"
                       "        iif(mod(:k, 7) = 0, '00:25', null), 0, 0, 0, 1);"
                       "   p = p + 1; end"
                       "  d = d + 1; end end"),
                   {QDateTime(kFirstDay.addDays(first), QTime(0, 0)), std::min(100, o.days - first), o.persons});
}

template <class Work> double medianMs(int runs, Work work) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

int countOf(db::Connection& db, const Query& q, const Filter& f) {
    const QString sql = q.sql(f, Order::CardDate);
    const QString from = sql.mid(sql.indexOf(QStringLiteral(" FROM ")));
    const auto row = db.selectOne(
        QStringLiteral("SELECT COUNT(*)") + from.left(from.indexOf(QStringLiteral(" order by"))), q.params(f));
    return row ? row->at(0).toInt() : 0;
}

// The row the grid reads last before the deep page: the one at position n of the
// list, found by one query over the whole order.
ResultRow rowAt(db::Connection& db, const ResultsList& l, const Filter& f, Order o, int n) {
    const db::KeysetPage k = l.query().keyset(f, o);
    db::Params p = l.query().params(f);
    p.push_back(n);
    p.push_back(n);
    const auto rows = db.select(l.query().sql(f, o) + QStringLiteral(" ROWS ? TO ?"), p);
    ResultRow r;
    if (!rows.empty()) {
        r.sortKey = db::keyOf(rows.front(), k.keys);
        r.day = rows.front().date("TARIH");
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--persons") o.persons = args[i + 1].toInt();
        else if (args[i] == "--days") o.days = args[i + 1].toInt();
        else if (args[i] == "--page") o.page = args[i + 1].toInt();
        else if (args[i] == "--runs") o.runs = args[i + 1].toInt();
        else if (args[i] == "--server") o.server = args[i + 1];
        else if (args[i] == "--keep") o.keep = args[i + 1] == "1";
    }
    QTemporaryDir tmp(QDir::tempPath() + "/bench-results-XXXXXX");
    tmp.setAutoRemove(!o.keep);
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const Home home(tmp.path());
    for (const char* sub : {"Data", "Temp"}) QDir(tmp.path()).mkpath(sub);
    const QString file = home.defaultDatabase();
    Settings(home).setText("Database", "Path", o.server.isEmpty() ? file : o.server + "/" + file);
    DatabaseAccess::create(home, "bench", false);
    auto db = DatabaseAccess::open(home);
    QElapsedTimer t;
    t.start();
    fill(*db, o);
    const double filled = double(t.elapsed()) / 1000;
    db->execute(QStringLiteral("SET STATISTICS INDEX PUANTAJ_TARIH_PKNO"));
    db->execute(QStringLiteral("SET STATISTICS INDEX PUANTAJ_PKNO_TARIH"));
    const ResultsList list(timesheet::PayrollFieldSet(db::payroll::fields(*db)));
    std::printf(
        "Database: %s (%s), persons %d, days %d, PUANTAJ rows %lld (filled in %.1f s), page %d rows,"
        " median of %d runs\n\n",
        qPrintable(db->connectionString()), qPrintable(db->serverVersion()), o.persons, o.days,
        static_cast<long long>(o.persons) * o.days, filled, o.page, o.runs);

    const QDate last = kFirstDay.addDays(o.days - 1);
    Filter day, month, all;
    day.from = day.to = last.addDays(-(last.dayOfWeek() > 5 ? last.dayOfWeek() - 5 : 0));  // a working day
    month.from = QDate(last.year(), last.month(), 1).addMonths(-1);
    month.to = month.from.addMonths(1).addDays(-1);
    all.from = kFirstDay;
    all.to = last;
    std::printf("%-34s %9s %12s %14s\n", "range, kind, order", "listed", "first page", "deep page");
    const char* const orderNames[] = {"T date", "K card", "A name", "B department"};
    const auto time = [&](const Filter& f, Order order, const char* name) {
        const int listed = countOf(*db, list.query(), f);
        const double first = medianMs(o.runs, [&] { list.page(*db, f, order, nullptr, o.page); });
        const ResultRow deepRow = rowAt(*db, list, f, order, std::max(1, listed - o.page));
        const double deep = medianMs(o.runs, [&] { list.page(*db, f, order, &deepRow, o.page); });
        std::printf("%-34s %9d %9.1f ms %11.1f ms\n", name, listed, first, deep);
        std::fflush(stdout);
    };
    for (const auto& [range, rangeName] :
         {std::pair{day, "one day"}, std::pair{month, "one month"}, std::pair{all, "five years"}})
        for (int order = 0; order < 4; ++order)
            time(range, Order(order), qPrintable(QStringLiteral("%1, %2").arg(rangeName, orderNames[order])));
    for (const auto& [kind, kindName] : {std::pair{Kind::Late, "late"}, std::pair{Kind::Overtime, "overtime"}}) {
        Filter f = month;
        f.kind = kind;
        time(f, Order::DateCard, qPrintable(QStringLiteral("one month, %1, T date").arg(kindName)));
        f = all;
        f.kind = kind;
        time(f, Order::DateCard, qPrintable(QStringLiteral("five years, %1, T date").arg(kindName)));
    }
    // One person's five years, the clerk's usual look-up.
    Filter one = all;
    one.card = o.persons / 2;
    time(one, Order::DateCard, "five years, one card, T date");
    return 0;
}
