#pragma once
// Leaves (OZELIZIN) entered by a clerk: a full-day leave (a credited duration) for
// every day of a range, or an hourly leave (a start and an end) on one day, for many
// persons at once; and the change or removal of one leave.
//
// A full-day leave has a duration and no start or end; an hourly leave has a start
// and an end (the end empty when the exit is completed automatically) and no
// duration. Time texts are always made from their minutes, so text and minute agree.

#include "app/core/Refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
}
namespace run {
class Progress;
}

namespace leaves {

inline const QString kPaid = QStringLiteral("Ücretli");
inline const QString kUnpaid = QStringLiteral("Ücretsiz");

struct Leave {
    QDate day;      // the leave's day; for a new full-day leave the first day
    QDate lastDay;  // new full-day leaves only: the last day of the range
    bool fullDay = false;
    int startMinute = -1;  // hourly: -1 for no time
    int endMinute = -1;
    int durationMinute = 0;           // full-day: the credited duration ("Hakedilen Süre")
    std::optional<int> payrollField;  // EBALAN
    QString excuse;                   // MAZERET as the box shows it
    bool paid = false;                // TIP
    bool autoExit = false;            // OTOCIK "-1": the exit completed from the day's schedule
};

// A stored leave: its key and what it holds.
struct StoredLeave {
    int number = 0;              // SIRA
    QString card;                // PKNO
    QString firstName, surname;  // of the person (find only)
    Leave leave;
};

enum Field { Duration = 1, Start, End, PayrollField };

// The checks in order: a full-day leave's duration; an hourly leave's start; its end
// (unless the exit is completed automatically); the payroll field.
Check check(const Leave& l);

// Writes the leave for every card (blank ones skipped): a full-day leave for every
// day from day through lastDay (none when lastDay lies before day), an hourly leave
// on day only. One transaction: all persons or none. Returns the rows written.
// OTOCIK is "0" for leaves entered here.
struct Added {
    Check refused;
    int rows = 0;
};
Added add(db::Connection& db, const QStringList& cards, const Leave& l, run::Progress* progress = nullptr);

std::optional<StoredLeave> find(db::Connection& db, const QString& card, int number);
// The person's leaves, by day then number.
std::vector<StoredLeave> ofPerson(db::Connection& db, const QString& card);
// Changes the leave numbered number of card (its day included).
Check change(db::Connection& db, const QString& card, int number, const Leave& l);
void remove(db::Connection& db, const QString& card, int number);

}  // namespace leaves
