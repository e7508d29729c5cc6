/*
 * Reads and replaces the payment of one person for one period, identified by the card and both
 * period dates together. save() deletes before it inserts, so saving again replaces the row
 * instead of adding a second one.
 */
#include "Payments.h"

#include "data/Connection.h"

namespace payroll::payments {

// Both dates must match exactly; a period that merely overlaps is not found and gives nullopt.
std::optional<Payment> find(db::Connection& db, const QString& card, const QDate& start, const QDate& end) {
    const auto row = db.selectOne(QStringLiteral("select first 1 NODENEN, NOTARIH, FMODENEN, FMOTARIH from ODEME"
                                                 " where PKNO = ? and BASTAR = ? and BITTAR = ?"),
                                  {card, start, end});
    if (!row) return std::nullopt;
    return Payment{
        card, start, end, row->number("NODENEN"), row->date("NOTARIH"), row->number("FMODENEN"), row->date("FMOTARIH")};
}

bool save(db::Connection& db, const Payment& p) {
    db::Transaction tr = db.begin();
    db.statement(QStringLiteral("delete from ODEME where PKNO = ? and BASTAR = ? and BITTAR = ?"))
        .execute(tr, {p.card, p.start, p.end});
    db.statement(QStringLiteral("insert into ODEME (BASTAR, BITTAR, PKNO, NODENEN, NOTARIH, FMODENEN, FMOTARIH)"
                                " values (?, ?, ?, ?, ?, ?, ?)"))
        .execute(tr, {p.start, p.end, p.card, p.salary, p.salaryDate, p.overtime, p.overtimeDate});
    // Runs in the same transaction as the ODEME change. Finding no row here is no failure: the
    // commit follows anyway and the result is false.
    db::Statement& wages = db.statement(
        QStringLiteral("update UCRETLER set NCODENEN = ?, FMODENEN = ? where PKNO = ? and BASTAR = ? and BITTAR = ?"));
    const bool updated = wages.executeCounted(tr, {p.salary, p.overtime, p.card, p.start, p.end}) > 0;
    tr.commit();
    return updated;
}

}  // namespace payroll::payments
