#pragma once
// The list of the timesheet results browser ("Puantaj Bilgileri") and of the
// unattended results reports: the daily rows (PUANTAJ) with the person's name, chosen
// by date range, card, name prefixes, result kind and the person's current codes, in
// one of four orders. Every value the user typed is a bound parameter.
//
// The rows are joined to KIMLIK keeping a row whose person is gone (empty names); any
// code filter leaves such a row out. The department order sorts by the name of the
// person's current department.

#include "PayrollFieldSet.h"

#include "data/KeysetPage.h"
#include "data/Value.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace timesheet::results {

// In the order of the window's "Durum" list.
enum class Kind { All, Absent, Late, LeftEarly, MissingTime, WorkedShort, Overtime, NoOvertime, Attended };
// In the order of the window's "Sıralama" list.
enum class Order { DateCard, CardDate, NameDate, DepartmentDate };

const QStringList& kindTexts();   // "Tümü", "Devamsız Olanlar" ...
const QStringList& orderTexts();  // "Tarih, Saat, Kart No" ...
// The report template of a kind in an order, e.g. "KPuantajGec.frf".
QString templateName(Kind kind, Order order);

struct Filter {
    QDate from, to;                // both included; from after to gives no row
    int card = 0;                  // KIMLIK PS (read through the card index); 0 ("00000"): any person
    int cardFrom = 0, cardTo = 0;  // KIMLIK PS at least, at most (the unattended reports); 0: no bound
    QString firstName;             // the first name begins with it (trimmed); empty: any
    QString lastName;
    Kind kind = Kind::All;
    std::optional<int> group, department, service, state, duty, company;
};

class Query {
public:
    // The overtime conditions come from the fields of kind "M"; without such a field
    // both select every row.
    explicit Query(const PayrollFieldSet& fields);

    // Columns: PKNO, AD, SOYAD, TARIH, GIRIS, CIKIS, SAATk of every field in KOD
    // order, DEVAMSIZLIKS, GECS, EKSIKS, ERKENS, DEVCEZAS, GECCEZAS, EKCEZAS, ERCEZAS, SSKD,
    // then BOLUMAD (the name of the person's current department).
    QString sql(const Filter& filter, Order order) const;
    db::Params params(const Filter& filter) const;
    // The same list read a keyset page at a time: the order's keys end with the
    // card number and the day, which name one daily row.
    db::KeysetPage keyset(const Filter& filter, Order order) const;

    // The condition of a result kind over PUANTAJ P; empty for none.
    QString kindCondition(Kind kind) const;

private:
    QString condition(const Filter& filter) const;

    QStringList columns_;
    QString overtime_, noOvertime_;
};

}  // namespace timesheet::results
