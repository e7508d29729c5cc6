#pragma once
// The leave report's rows: every leave of a date range whose person and department
// exist, with the person's names, starting date and department, filtered by the
// person's codes, a card range and the leave's kind, type and excuse.

#include "reports/DataSet.h"

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace report {

struct LeaveFilter {
    QDate from, to;
    // Codes of the person (empty: no condition).
    std::optional<int> group, department, duty, service, status, company;
    // Card range, compared as text on the card number; an empty bound is open.
    QString cardFrom, cardTo;
    enum Duration { AnyDuration, FullDay, Hourly } duration = AnyDuration;
    enum Type { AnyType, Paid, Unpaid } type = AnyType;
    QString excuse;         // empty: any
    bool perPerson = true;  // per person (card, day) or per day (day, card)
};

// Columns PKNO, AD, SOYAD, IGTARIH, BOLUM, TARIH, MAZERET, BASSAAT, BITSAAT, TIP.
// "Raporu" and "Raporlu" (the two spellings the windows offer) are one excuse.
DataSet leaveRows(db::Connection& db, const LeaveFilter& f);

}  // namespace report
