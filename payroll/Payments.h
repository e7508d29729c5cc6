#pragma once
// Payments ("Personel Maaş ve Mesai Ödemesi"): what was paid to one person for one
// pay period, salary and overtime, each with its payment date. A payment is kept in
// ODEME (at most one row per person and period) and copied into the period totals
// row of UCRETLER, whose computed remainders NCKALAN and FMKALAN then follow. The
// monthly computation reads ODEME again when it rebuilds a period.

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace payroll::payments {

inline const QString kTitle = QStringLiteral("Personel Maaş ve Mesai Ödemesi");

struct Payment {
    QString card;
    QDate start, end;     // the period: BASTAR, BITTAR
    double salary = 0;    // NODENEN
    QDate salaryDate;     // NOTARIH
    double overtime = 0;  // FMODENEN
    QDate overtimeDate;   // FMOTARIH
};

// The stored payment of the person for exactly that period.
std::optional<Payment> find(db::Connection& db, const QString& card, const QDate& start, const QDate& end);

// Replaces the person's ODEME rows of the period by this payment and sets NCODENEN and
// FMODENEN of the person's UCRETLER row of the same period, all in one transaction: a
// failure leaves both tables as they were. Without a UCRETLER row (the period not yet
// computed) only ODEME is written; the monthly computation takes the payment over.
// Both dates are always written. Returns whether a UCRETLER row was updated.
bool save(db::Connection& db, const Payment& p);

}  // namespace payroll::payments
