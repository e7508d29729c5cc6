#pragma once
// The entry/exit pairs the browser lists: GIRCIK rows of the persons in KIMLIK with
// their names, work group and department, filtered by dates, card numbers, name,
// codes, times and missing halves, in one of four orders, read a keyset page at a
// time; and the deletes of one pair, of every pair and of the listed pairs.

#include "data/Value.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace passlist {

enum class Missing { All, NoEntry, NoExit, Either };
enum class Order { Date, Card, Name, Department };

// A clock filter: at or before (before) or at or after the minute.
struct TimeLimit {
    int minute = 0;
    bool before = false;
};

struct Filter {
    QDate from, to;      // the entry date, or the exit date of a pair without entry
    int firstCard = 0;   // the numeric card number PS at least this
    int lastCard = 0;    // and at most this; 0: no upper bound
    QString namePrefix;  // the first name begins with it, case ignored the Turkish way
    std::optional<int> company, group, department, service, state, duty;
    std::optional<TimeLimit> entry, exit;
    Missing missing = Missing::All;
    Order order = Order::Date;
};

struct Pair {
    QString card;  // PKNO
    QString firstName, surname;
    int sira = 0;
    QDate entryDate;
    std::optional<int> entryMinute;
    QString entryTime, entryKind, entryKey;  // GSAAT, GTUR, TUS1
    QDate exitDate;
    std::optional<int> exitMinute;
    QString exitTime, exitKind, exitKey;  // CSAAT, CTUR, TUS2
    QString group, department;            // names
    db::Params sortKey;                   // where the next page starts
};

int countListed(db::Connection& db, const Filter& f);
int countAll(db::Connection& db);
// At most limit pairs that follow after in the list (from the first when after is null).
std::vector<Pair> page(db::Connection& db, const Filter& f, const Pair* after, int limit);

// Deletes the pair found by its card number, SIRA and its entry date and minute (its
// exit date and minute when it has no entry). Returns the rows deleted.
long remove(db::Connection& db, const Pair& p);
// Deletes every pair, listed or not.
long removeAll(db::Connection& db);
// Deletes exactly the pairs the filter lists, in one statement and one transaction.
long removeListed(db::Connection& db, const Filter& f);

}  // namespace passlist
