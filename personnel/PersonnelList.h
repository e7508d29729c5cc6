#pragma once
// The personnel window's list read from the database: the head counts, the number
// of persons listed, the listed rows a page at a time, the place of a card number
// in the list, and the summary of one person.

#include "ListCondition.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace personnel {

// The status bar's first three counts; they ignore every list condition.
struct HeadCounts {
    int active = 0;  // ICTARIH empty
    int left = 0;    // ICTARIH set
    int total() const { return active + left; }
};
HeadCounts headCounts(db::Connection& db);

// The persons the query lists.
int countListed(db::Connection& db, const ListQuery& q);

struct ListedPerson {
    QString card;
    QString firstName;
    QString surname;
    QDate hired;
    bool hasLeft = false;
    db::Params sortKey;  // its values of sortKeys(order), where the next page starts
};

// At most limit persons that follow after in the list (from the first when after is
// null), read by keyset: a page deep in the list costs what the first one costs.
std::vector<ListedPerson> listed(db::Connection& db, const ListQuery& q, const ListedPerson* after, int limit);

// The row the card number has in the list (from 0); none when it is not listed.
std::optional<int> positionOf(db::Connection& db, const ListQuery& q, const QString& card);

// What the personnel window shows of the selected person, with the names of its
// codes (empty when a code has no row).
struct Summary {
    QString card, firstName, surname, registerNumber;
    double salary = 0;
    QDate hired;
    QDate left;  // invalid while the person works
    QString group, department, state, service, duty, company;
};
std::optional<Summary> summary(db::Connection& db, const QString& card);

}  // namespace personnel
