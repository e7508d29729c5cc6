#pragma once
// The rows of the timesheet results list as the browser, its report and its export
// show them, read a keyset page at a time (a page deep in millions of rows costs what
// the first one costs), with the grid's captions and texts and the columns of the
// report's data set.

#include "ResultsQuery.h"

#include "data/Value.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace timesheet::results {

struct ResultRow {
    QString card;                 // PKNO
    QString firstName, lastName;  // empty when the person's KIMLIK row is gone
    QDate day;
    QString entry, exit;     // GIRIS, CIKIS
    QStringList fieldTimes;  // SAATk of every payroll field in KOD order
    QStringList figures;     // DEVAMSIZLIKS ... SSKD, in the grid's order
    QString department;      // the name of the person's current department
    db::Params sortKey;      // where the next page starts
};

// The name the report templates read the list under.
inline const QString kDataSetName = QStringLiteral("Puantaj");
// And the listed date range (BASLANGIC, BITIS: "dd.mm.yyyy", one row) under this one.
inline const QString kRangeDataSetName = QStringLiteral("Aralik");

class ResultsList {
public:
    explicit ResultsList(PayrollFieldSet fields);

    const PayrollFieldSet& fields() const { return fields_; }
    const Query& query() const { return query_; }

    // At most limit rows that follow after in the order (from the first when null).
    std::vector<ResultRow> page(db::Connection& db, const Filter& filter, Order order, const ResultRow* after,
                                int limit) const;
    // Every listed row in order, read a page at a time.
    void each(db::Connection& db, const Filter& filter, Order order, const std::function<void(const ResultRow&)>& take,
              int pageSize = 1000) const;

    // The grid's column titles, left to right: "Kart No" ... "Çıkış", the short name
    // of every payroll field, "Dvms." ... "SSK".
    QStringList captions() const;
    // The grid's texts of a row in the same order; the day as "11 Mar 2024 Pzt".
    QStringList cells(const ResultRow& row) const;
    // The grid's column of a payroll field (its position in KOD order).
    static int fieldColumn(int index) { return 6 + index; }

    // The report's data set: PKNO, AD, SOYAD, TARIH (a date), GIRIS, CIKIS, SAATk of
    // every field, DEVAMSIZLIKS, GECS, EKSIKS, ERKENS, DEVCEZAS, GECCEZAS, EKCEZAS,
    // ERCEZAS, SSKD, BOLUM (the department's name) and ALANLAR ("FM 01:30  N 08:00":
    // the short name and time of each field that got time).
    QStringList dataColumns() const;
    std::vector<db::Value> dataValues(const ResultRow& row) const;

private:
    PayrollFieldSet fields_;
    Query query_;
};

// The figures' column titles and PUANTAJ columns, in the grid's order.
const QStringList& figureCaptions();
const QStringList& figureColumns();

}  // namespace timesheet::results
