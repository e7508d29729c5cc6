#pragma once
// "Ek Kazanç ve Kesinti Raporu": the extra earnings and deductions booked in a date
// range (AVANS), one row per booking with the person's department and the type, for
// the template Report/Avans.frf.

#include "reports/DataSet.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace payroll::earnings {

inline const QString kTemplate = QStringLiteral("Avans.frf");
inline const QString kDataSet = QStringLiteral("AvRapQ");

struct Filters {
    QDate from, to;                                            // booking date TARIH, both included
    QString group, department, duty, service, state, company;  // names; a name no row has adds nothing
    std::optional<int> type;                                   // AVTUR KOD
    QString cardFrom, cardTo;                                  // empty or "00000": not given
};

// PKNO, AD, SOYAD, MAAS, IGTARIH, VTARIH, TARIH, MIKTAR, AD1 (department), KOD, TUR;
// ordered by booking date, type name and card number.
report::DataSet rows(db::Connection& db, const Filters& f);

// The types for "Türü", by name.
struct Type {
    int code;
    QString name;
};
std::vector<Type> types(db::Connection& db);

}  // namespace payroll::earnings
