#pragma once
// The list of persons the person chooser shows: every KIMLIK row, or those whose
// first name begins with a text, in one of four orders, read a page at a time.

#include <QDate>
#include <QString>

#include <vector>

namespace db { class Connection; }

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
};

int count(db::Connection& db, const Filter& f);
// Rows offset .. offset + limit - 1 of the ordered list.
std::vector<Person> page(db::Connection& db, const Filter& f, int offset, int limit);

}  // namespace personlist
