#pragma once
// Persons and computed periods written straight into the test database.

#include "tests/support/TestHome.h"

#include "data/Connection.h"

#include <QDate>
#include <utility>
#include <vector>

#include <optional>

namespace payrolltest {

inline const QDate kFrom(2024, 3, 1), kTo(2024, 3, 31);

struct Person {
    QString card;
    QString firstName, surname;
    std::optional<int> department = 1;
    QDate hired = QDate(2020, 1, 1);
    std::optional<QDate> left{};
    QString sicil{}, bhno{};
    std::optional<double> salary{};
    std::optional<int> group{};
};

void insertPerson(db::Connection& db, const Person& p);
void insertCode(db::Connection& db, const char* table, int code, const QString& name);
// A UCRETLER row for the card and period with the given columns (names upper case).
using Columns = std::vector<std::pair<QString, db::Value>>;
void insertWages(db::Connection& db, const QString& card, const Columns& columns, QDate from = kFrom, QDate to = kTo);

}  // namespace payrolltest
