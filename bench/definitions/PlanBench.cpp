// Times the yearly working plan's transfers on a new database: a year of schedules for
// each of the five sub-groups of a group and a year of day types, each transfer one
// transaction, first into empty tables, then again over the rows the first pass wrote.
//
//   bench_plan [--years 1] [--server inet://127.0.0.1:3050]
//
// --server opens the database through a Firebird server (password from ISC_PASSWORD).

#include "definitions/WorkPlans.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Home.h"
#include "app/core/Settings.h"
#include "data/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A week of the factory: five schedules on weekdays, the day types of Saturday and Sunday.
workplans::Week scheduleWeek(int subGroup) {
    workplans::Week w;
    for (size_t d = 0; d < 5; ++d) w[d] = subGroup;
    return w;
}

workplans::Week dayTypeWeek() {
    workplans::Week w;
    w[5] = 1;
    w[6] = 2;
    return w;
}

// One pass: the five sub-groups' schedules and the group's day types; milliseconds.
double writeYear(db::Connection& db, const QDate& from, const QDate& to) {
    run::Progress quiet;
    QElapsedTimer t;
    t.start();
    for (int subGroup = 1; subGroup <= 5; ++subGroup)
        if (!workplans::transferSchedules(db, 1, subGroup, from, to, scheduleWeek(subGroup), quiet).completed())
            std::fprintf(stderr, "the schedule transfer failed\n");
    if (!workplans::transferDayTypes(db, 1, from, to, dayTypeWeek(), quiet).completed())
        std::fprintf(stderr, "the day-type transfer failed\n");
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int years = 1;
    QString server;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--years")) years = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--server")) server = args[i + 1];
    }
    QTemporaryDir tmp;
    const Home home(tmp.path());
    for (const char* sub : {"Data", "Temp"}) QDir(tmp.path()).mkpath(QLatin1String(sub));
    const QString file = home.defaultDatabase();
    Settings(home).setText("Database", "Path", server.isEmpty() ? file : server + QLatin1Char('/') + file);
    DatabaseAccess::create(home, QStringLiteral("bench"), false);
    auto db = DatabaseAccess::open(home);

    const QDate from(2026, 1, 1), to = from.addYears(years).addDays(-1);
    const int days = int(from.daysTo(to)) + 1;
    std::printf("Database: %s (%s); %d days, five sub-groups and the day types\n", qPrintable(db->connectionString()),
                qPrintable(db->serverVersion()), days);
    const double empty = writeYear(*db, from, to);
    const double again = writeYear(*db, from, to);
    const auto rows =
        db->selectOne(QStringLiteral("select (select count(*) from PLANA) + (select count(*) from PLANG)"
                                     " from RDB$DATABASE"));
    std::printf("into empty tables: %8.1f ms\nover the same span: %8.1f ms\nrows stored: %d\n", empty, again,
                rows ? rows->at(0).toInt() : -1);
    return 0;
}
