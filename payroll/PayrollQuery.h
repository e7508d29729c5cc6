#pragma once
// The rows of the general payroll: one per person whose UCRETLER row was computed
// for exactly the chosen dates and who was employed in that range, with the
// person's columns, the period's figures, NET and the joined name.

#include "PayrollColumns.h"

#include "reports/DataSet.h"

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace payroll {

enum class Order { CardNumber, FirstName, Surname, HireDate, RegisterNumber };

struct Filters {
    QDate from, to;
    // Card numbers as typed; empty or "00000" is not given.
    QString cardFrom, cardTo;
    // Names of code table rows; a name no row has adds nothing.
    QString group, service, department, company, state, duty;
    Order order = Order::CardNumber;
    bool departmentReport = false;  // "Bölümler Arası Maliyet Raporu Göster"
};

// A card box's number; none for an empty box, "00000" or a text that is no number.
std::optional<int> cardBound(const QString& text);

// Adds "K.column = ?" with the code of the row of table named name (over KIMLIK K);
// a name no row has adds nothing. table and column are the program's own identifiers.
void addCodeCondition(db::Connection& db, const char* table, const char* column, const QString& name,
                      QStringList& where, db::Params& params);

// The where-conditions every payroll statement shares: the period, the employment
// range and the code filters, over KIMLIK K and UCRETLER U. Params are appended.
QString commonConditions(db::Connection& db, const Filters& f, db::Params& params);

report::DataSet payrollRows(db::Connection& db, const Filters& f);

// The order by clause of a chosen order, over KIMLIK K.
QString orderBy(Order o);

// The earning and deduction types (AVTUR) in KOD order.
std::vector<EarningType> earningTypes(db::Connection& db);

}  // namespace payroll
