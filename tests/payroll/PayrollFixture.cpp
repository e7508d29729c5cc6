/*
 * Fills the test database with people, codes and computed wages through plain inserts, so tests do
 * not depend on the program's own screens or calculations.
 */
#include "PayrollFixture.h"

namespace payrolltest {

// PS takes the card as a number, so 00100 gives 100. Empty SICILNO and BHNO texts are stored as
// null.
void insertPerson(db::Connection& db, const Person& p) {
    db.execute(
        QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, BOLUM, IGTARIH, ICTARIH, SICILNO, BHNO, MAAS, GRUP)"
                       " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {p.card.toInt(), p.card, p.firstName, p.surname, p.department, p.hired, p.left,
         p.sicil.isEmpty() ? db::Value() : db::Value(p.sicil), p.bhno.isEmpty() ? db::Value() : db::Value(p.bhno),
         p.salary, p.group});
}

void insertCode(db::Connection& db, const char* table, int code, const QString& name) {
    // A table name cannot be a bound parameter, so it goes into the statement text.
    db.execute(QStringLiteral("insert into %1 (KOD, AD) values (?, ?)").arg(QLatin1String(table)), {code, name});
}

void insertWages(db::Connection& db, const QString& card, const Columns& columns, QDate from, QDate to) {
    QStringList names{QStringLiteral("PKNO"), QStringLiteral("BASTAR"), QStringLiteral("BITTAR")};
    db::Params params{card, from, to};
    for (const auto& [name, value] : columns) {
        names << name;
        params.push_back(value);
    }
    // One mark per name keeps the marks in step with params: two extra columns make five of each.
    QStringList marks;
    for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
    db.execute(QStringLiteral("insert into UCRETLER (%1) values (%2)")
                   .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
               params);
}

}  // namespace payrolltest
