// Times the entry/exit browser's pages over a new database of production size:
// persons with one pair a working day (1 M pairs by default). For each order it
// times the count, the first page and a page deep in the list of one month, as the
// window reads them (keyset), and the deep page by offset for comparison.
//
//   bench_attendance [--persons 20000] [--days 50] [--page 200] [--runs 5]
//                    [--server inet://127.0.0.1:3050] [--keep 1]
//
// --keep leaves the database in place (its path is printed) for a look at the plans.

#include "attendance/PassList.h"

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
#include <random>

namespace {

struct Options {
    int persons = 20000;
    int days = 50;
    int page = 200;
    int runs = 5;
    QString server;
    bool keep = false;
};

const QDate kFirstDay(2024, 1, 1);

// Turns minutes since midnight into zero-padded HH:MM text: 470 gives 07:50 and 1039 gives 17:19.
QString clock(int m) {
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

// Working days from kFirstDay on, weekends skipped.
std::vector<QDate> workingDays(int n) {
    std::vector<QDate> out;
    // The loop ends on the number of days collected, not on a date, so 50 days from Monday 1
    // January 2024 end on Friday 8 March. The result is in ascending order, and main relies on
    // that when it takes front() and back() as the first and last day filled.
    for (QDate d = kFirstDay; int(out.size()) < n; d = d.addDays(1))
        if (d.dayOfWeek() < 6) out.push_back(d);
    return out;
}

void fill(db::Connection& db, const Options& o) {
    // The fixed seed and the plain remainders give the same names, departments and times on each
    // run with the same options, so timings can be compared between runs.
    std::mt19937 random(20241219);
    db::Transaction tr = db.begin();
    db::Statement& person =
        db.statement(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, GRUP, BOLUM) values (?, ?, ?, ?, 1, ?)"));
    const char* const names[] = {"Zeynep", "Çiğdem", "İbrahim", "Ünal", "Şule", "Ömer", "Ilgın", "Ayşe"};
    for (int card = 1; card <= o.persons; ++card)
        person.execute(tr, {card, QString::number(card), QString::fromUtf8(names[random() % 8]),
                            QStringLiteral("Soyad%1").arg(card % 97), int(random() % 5) + 1});
    // Codes 1 to 5 match the range drawn for the persons' BOLUM above.
    for (int d = 1; d <= 5; ++d)
        db.statement(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"))
            .execute(tr, {d, QStringLiteral("Bölüm %1").arg(d)});
    db::Statement& pair = db.statement(
        QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT, BOLUM)"
                       " values (?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    // SIRA rises day by day and by card within a day: with 20,000 persons the second day starts at
    // 20,001.
    int sira = 0;
    for (const QDate& day : workingDays(o.days))
        for (int card = 1; card <= o.persons; ++card) {
            // Entries fall between 07:50 and 08:09 and exits between 16:50 and 17:19, so each pair
            // is closed on the day it began.
            const int in = 470 + int(random() % 20), out = 1010 + int(random() % 30);
            pair.execute(tr, {++sira, QString::number(card), day, in, clock(in), day, out, clock(out)});
        }
    tr.commit();
}

// Sorts the wall times of the runs and takes the middle one, so a single slow run, such as the
// first over a cold cache, does not move the figure. With 5 runs that is the third smallest; an
// even count takes the upper of the two middle values. It needs at least one run.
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    // Arguments are read as name and value pairs. An unknown name is skipped together with its
    // value, and a last name without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--persons") o.persons = args[i + 1].toInt();
        else if (args[i] == "--days") o.days = args[i + 1].toInt();
        else if (args[i] == "--page") o.page = args[i + 1].toInt();
        else if (args[i] == "--runs") o.runs = args[i + 1].toInt();
        else if (args[i] == "--server") o.server = args[i + 1];
        else if (args[i] == "--keep") o.keep = args[i + 1] == "1";
    }
    QTemporaryDir tmp(QDir::tempPath() + "/bench-attendance-XXXXXX");
    tmp.setAutoRemove(!o.keep);
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const Home home(tmp.path());
    for (const char* sub : {"Data", "Temp"}) QDir(tmp.path()).mkpath(sub);
    const QString file = home.defaultDatabase();
    // The path has to be stored before the database is created and opened, because those calls are
    // given only the home folder.
    Settings(home).setText("Database", "Path", o.server.isEmpty() ? file : o.server + "/" + file);
    DatabaseAccess::create(home, "bench", false);
    // Declared after tmp and so destroyed before it: the connection is gone when the temporary
    // folder is removed.
    auto db = DatabaseAccess::open(home);
    QElapsedTimer t;
    t.start();
    fill(*db, o);
    std::printf("Database: %s (%s), persons %d, pairs %d (filled in %.1f s), page %d rows, median of %d runs\n\n",
                qPrintable(db->connectionString()), qPrintable(db->serverVersion()), o.persons, o.persons * o.days,
                double(t.elapsed()) / 1000, o.page, o.runs);

    // The window opens on one day (today); a clerk widens it to a month.
    const std::vector<QDate> days = workingDays(o.days);
    passlist::Filter oneDay;
    oneDay.from = oneDay.to = days.back();
    passlist::Filter month;
    month.from = days.front();
    // The month runs from 1 to 31 January 2024. It has 23 working days, so the default fill puts
    // 460,000 pairs in it.
    month.to = days.front().addMonths(1).addDays(-1);
    std::printf("%-24s %9s %10s %12s %14s\n", "filter, order", "listed", "count", "first page", "deep (keyset)");
    const std::pair<passlist::Order, const char*> orders[] = {{passlist::Order::Date, "date"},
                                                              {passlist::Order::Card, "card"},
                                                              {passlist::Order::Name, "name"},
                                                              {passlist::Order::Department, "department"}};
    for (const auto& [range, rangeName] : {std::pair{oneDay, "one day"}, std::pair{month, "one month"}})
        for (const auto& [order, orderName] : orders) {
            passlist::Filter f = range;
            const QByteArray name = QByteArray(rangeName) + ", " + orderName;
            // The order is set on a copy, so the same date range serves all four orders.
            f.order = order;
            int listed = 0;
            // The timed count also leaves its result in listed, which the deep page below needs,
            // so it has to run first.
            const double count = medianMs(o.runs, [&] { listed = passlist::countListed(*db, f); });
            const double first = medianMs(o.runs, [&] { passlist::page(*db, f, nullptr, o.page); });
            // The last row read after scrolling most of the way down.
            std::vector<passlist::Pair> page = passlist::page(*db, f, nullptr, std::max(1, listed - o.page));
            const passlist::Pair last = page.back();
            const double deep = medianMs(o.runs, [&] { passlist::page(*db, f, &last, o.page); });
            std::printf("%-24s %9d %7.0f ms %9.1f ms %11.1f ms\n", name.constData(), listed, count, first, deep);
        }
    // One person's month, the clerk's usual look-up.
    passlist::Filter one = month;
    // Equal bounds narrow the month to the card in the middle of the range, 10,000 by default. Its
    // 23 pairs fit in one page of 200.
    one.firstCard = one.lastCard = o.persons / 2;
    const double person = medianMs(o.runs, [&] { passlist::page(*db, one, nullptr, o.page); });
    std::printf("\none person's month, first page: %.1f ms\n", person);
    return 0;
}
