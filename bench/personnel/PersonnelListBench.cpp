// Times pages of the personnel list over a new database of many persons: the first
// page and a page deep in the list, read by keyset as the window reads them, in each
// of the four orders; for comparison the same deep page read by offset.
//
//   bench_personnel [--persons 20000] [--page 200] [--runs 20] [--server inet://127.0.0.1:3050]
//                   [--name-indexes 1]
//
// --name-indexes adds indexes over the names in Turkish order (AD, SOYAD collated)
// and the hire date before timing.
// --server opens the database through a Firebird server (password from ISC_PASSWORD).

#include "personnel/PersonnelList.h"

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
    int page = 200;
    int runs = 20;
    QString server;
    bool nameIndexes = false;
};

const char* const kFirstNames[] = {"Zeynep", "Çiğdem", "İbrahim", "Ünal",  "Şule", "Ömer",  "Ilgın", "Ayşe",
                                   "Mehmet", "Ali",    "Gül",     "Hakan", "Oya",  "Selim", "Uğur",  "Emine"};
const char* const kSurnames[] = {"Yılmaz", "Kaya",  "Demir", "Şahin", "Çelik", "Öztürk", "Aydın", "Arslan",
                                 "Doğan",  "Kılıç", "Aslan", "Çetin", "Kara",  "Koç",    "Kurt",  "Özdemir"};

void fill(db::Connection& db, int persons) {
    std::mt19937 random(20241219);
    db::Transaction tr = db.begin();
    db::Statement& insert = db.statement(
        QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, IGTARIH, ICTARIH) values (?, ?, ?, ?, ?, ?)"));
    for (int card = 1; card <= persons; ++card) {
        const bool hasLeft = random() % 10 == 0;
        insert.execute(tr,
                       {card, QString::number(card), QString::fromUtf8(kFirstNames[random() % 16]),
                        QString::fromUtf8(kSurnames[random() % 16]), QDate(1990, 1, 1).addDays(int(random() % 12000)),
                        hasLeft ? db::Value(QDate(2024, 1, 1)) : db::Value()});
    }
    tr.commit();
}

// The median of runs timings of work, in milliseconds.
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
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--persons") o.persons = args[i + 1].toInt();
        else if (args[i] == "--page") o.page = args[i + 1].toInt();
        else if (args[i] == "--runs") o.runs = args[i + 1].toInt();
        else if (args[i] == "--server") o.server = args[i + 1];
        else if (args[i] == "--name-indexes") o.nameIndexes = args[i + 1] == "1";
    }
    QTemporaryDir tmp(QDir::tempPath() + "/bench-personnel-XXXXXX");
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const Home home(tmp.path());
    for (const char* sub : {"Data", "Temp"}) QDir(tmp.path()).mkpath(sub);
    const QString file = home.defaultDatabase();
    Settings(home).setText("Database", "Path", o.server.isEmpty() ? file : o.server + "/" + file);
    DatabaseAccess::create(home, "bench", false);
    auto db = DatabaseAccess::open(home);
    fill(*db, o.persons);
    if (o.nameIndexes) {
        db->execute(QStringLiteral("create index BENCH_AD_TR on KIMLIK computed by (AD collate PXW_TURK)"));
        db->execute(QStringLiteral("create index BENCH_SOYAD_TR on KIMLIK computed by (SOYAD collate PXW_TURK)"));
        db->execute(QStringLiteral("create index BENCH_IGTARIH on KIMLIK (IGTARIH)"));
        db->clearStatements();
    }
    std::printf("Database: %s (%s), persons %d, page %d rows, median of %d runs%s\n\n",
                qPrintable(db->connectionString()), qPrintable(db->serverVersion()), o.persons, o.page, o.runs,
                o.nameIndexes ? ", with name indexes" : "");
    std::printf("%-18s %12s %14s %14s\n", "order", "first page", "deep (keyset)", "deep (offset)");

    const std::pair<personnel::Order, const char*> orders[] = {{personnel::Order::Card, "card"},
                                                               {personnel::Order::FirstName, "first name"},
                                                               {personnel::Order::Surname, "surname"},
                                                               {personnel::Order::HireDate, "hire date"}};
    const int deep = o.persons - o.page;
    for (const auto& [order, name] : orders) {
        personnel::ListQuery q;
        q.order = order;
        // The person before the deep page, as the grid holds it after scrolling there.
        const auto before = personnel::listed(*db, q, nullptr, deep);
        const personnel::ListedPerson last = before.back();
        const double first = medianMs(o.runs, [&] { personnel::listed(*db, q, nullptr, o.page); });
        const double keyset = medianMs(o.runs, [&] { personnel::listed(*db, q, &last, o.page); });
        // The offset page the list read before, for comparison.
        const QString offsetSql =
            QStringLiteral("select first ? skip ? PS, PKNO, AD, SOYAD, IGTARIH, ICTARIH from KIMLIK") +
            personnel::orderClause(order);
        const double offset = medianMs(o.runs, [&] { db->select(offsetSql, {o.page, deep}); });
        // Both pages must hold the same persons.
        const auto viaKeyset = personnel::listed(*db, q, &last, o.page);
        const auto viaOffset = db->select(offsetSql, {o.page, deep});
        const bool same = viaKeyset.size() == viaOffset.size() &&
                          std::equal(viaKeyset.begin(), viaKeyset.end(), viaOffset.begin(),
                                     [](const auto& a, const db::Row& b) { return a.card == b.text("PKNO"); });
        std::printf("%-18s %9.2f ms %11.2f ms %11.2f ms%s\n", name, first, keyset, offset,
                    same ? "" : "  (pages differ!)");
    }
    return 0;
}
