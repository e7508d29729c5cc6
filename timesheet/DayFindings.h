#pragma once
// The days a clerk should look at before the month is priced: open pairs, pairs too
// long or too short, passes outside (or just outside) every sub-group window of the
// person's group, days with passes but no minute credited, lateness or early leave
// far above normal (usually the wrong schedule), special cards lost after a repeated
// pass, and absences. Read from the stored
// passes and timesheet rows of a date range, set-based over the (card, date) and date
// indexes.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class Home;
namespace db {
class Connection;
}

namespace findings {

// The limits, kept in Data/Settings.ini, section Kontrol.
struct Limits {
    int longPair = 16 * 60;    // LongPair: a pair longer than this many minutes
    int shortPair = 2;         // ShortPair: a pair shorter than this many minutes
    int windowMargin = 30;     // WindowMargin: minutes before a window's start or after its end
    int lateOrEarly = 4 * 60;  // LateOrEarly: lateness or early leave above this many minutes
};
Limits readLimits(const Home& home);
// False with the reason when the settings file cannot be written.
bool writeLimits(const Home& home, const Limits& limits, QString* error = nullptr);

enum class Kind {
    OpenEntry,  // an entry without its exit, older than the day's end
    OpenExit,   // an exit without its entry
    LongPair,
    ShortPair,
    OutsideWindows,  // no sub-group window holds the pass: the day has no schedule
    NearWindow,      // just before a window's start or just after its end
    NoCredit,        // passes, but no minute credited to any payroll field
    LateOrEarly,
    LostSpecialCard,  // a special card right after a repeated pass: its leave or department change is lost
    Absence,          // a working day without any pass or leave
};
// The finding in plain Turkish.
QString kindText(Kind k);

struct Finding {
    QString card;
    QString name;  // first name and surname
    QDate day;
    Kind kind;
    QString figures;          // the values behind it, e.g. "Giriş 21:54, Gece 22:00'de başlıyor"
    std::optional<int> pair;  // GIRCIK SIRA of the pair, for jumping to it
};

struct Selection {
    QDate from, to;
    std::optional<int> cardFrom, cardTo;  // card numbers (PS); empty: open
    bool withAbsences = true;
    std::optional<int> group, department;  // the person's codes; empty: any
};

// Ordered by card number, day and kind. now decides which open entries are older than
// their day's end (the next day's day-turn of the pass's sub-group).
std::vector<Finding> dayFindings(db::Connection& db, const Selection& s, const Limits& limits,
                                 const QDateTime& now = QDateTime::currentDateTime());

}  // namespace findings
