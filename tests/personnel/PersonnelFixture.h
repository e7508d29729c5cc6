#pragma once
// Persons, code rows and per-person rows written straight into the test database,
// and a session over a second connection as the windows have one.

#include "tests/support/TestHome.h"

#include "app/core/Session.h"
#include "data/Connection.h"

#include <QDate>

#include <memory>
#include <optional>

struct TestPerson {
    QString card{};
    QString firstName{};
    QString surname{};
    std::optional<int> group{};
    QDate hired = QDate(2020, 1, 1);
    std::optional<QDate> left{};
    std::optional<int> department = 1;
};

void insertPerson(db::Connection& db, const TestPerson& p);
void insertCode(db::Connection& db, const char* table, int code, const QString& name);
void insertGroup(db::Connection& db, int code, const QString& name, std::optional<int> periodMinutes);
// One row in each table of personnel::ownedTables() for the card number.
void insertOwnedRows(db::Connection& db, const QString& card);
// The rows with this card number in the table.
int rowsOf(db::Connection& db, const QString& table, const QString& card);
// Makes every update (or delete) of the table fail, as a database error would.
void failOn(db::Connection& db, const char* table, const char* event);

class PersonnelTest : public DatabaseTest {
protected:
    // The session of the windows: ADMIN, over its own connection.
    Session& session();

private:
    std::unique_ptr<Session> session_;
};
