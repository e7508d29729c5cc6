#pragma once
// The list of persons the person chooser shows: every KIMLIK row, or those whose
// first name begins with a text (case ignored the Turkish way), in one of four
// orders (names in Turkish alphabetical order), read a keyset page at a time.

#include "data/Value.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace personlist {

enum class Order { CardNumber, FirstName, Surname, HireDate };

struct Filter {
    QString namePrefix;  // trimmed; empty lists everyone
    Order order = Order::CardNumber;
};

struct Person {
    QString cardNumber;  // PKNO
    QString firstName;
    QString surname;
    QDate hired;
    db::Params sortKey;  // where the next page starts
};

int count(db::Connection& db, const Filter& f);
// At most limit persons that follow after in the list (from the first when after is
// null).
std::vector<Person> page(db::Connection& db, const Filter& f, const Person* after, int limit);

}  // namespace personlist
