#pragma once
// Rounding settings: the single YUVARLA row (overtime minutes and wage amounts, used
// by the timesheet computations) and the SAATYUV rules that the terminal import
// applies to raw entry and exit times (terminal/PassRounding.h).

#include "app/core/Refusal.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
}  // namespace db

namespace rounding {

struct Steps {
    int minuteStep = 1;        // SAAT, 1..99
    QString minuteDirection;   // SYON, "+" or "-"
    double amountStep = 0.01;  // UCRET, at least 0.01
    QString amountDirection;   // UYON
};

// The smallest steps: a minute step below 1 is 1, an amount step below 0.01 is 0.01.
int usableMinuteStep(int step);
double usableAmountStep(double step);
// A direction other than "-" reads as "+".
QString direction(const QString& stored);

// The YUVARLA row as stored, which is what the computations round by: a step of 0 (or
// below) rounds nothing, and so does a direction other than "+" and "-". Without a row
// the steps are 0 and the directions empty.
Steps stored(db::Connection& db, db::Transaction& tr);
// The row as the window shows it: the directions normalised ("+" unless "-"), the
// steps as stored; 1, "+", 0.01, "+" when the table has none.
Steps read(db::Connection& db);
// The row made usable: the smallest steps and the directions normalised.
Steps usable(const Steps& s);
// Updates the row (steps made usable first); nothing changes when there is none.
void save(db::Connection& db, const Steps& s);

// One SAATYUV rule: raw times from..to (inclusive) of its kind are mapped into
// targetFrom..targetTo, so the target range must not be empty.
struct Rule {
    int code = 0;
    int from = -1, to = -1;
    int targetFrom = -1, targetTo = -1;
    QString kind;  // "G" entries, "C" exits
};

// In the window's order (code, then range).
std::vector<Rule> rules(db::Connection& db);
// In the order the import tries them: by DAKBAS, then DAKBIT.
std::vector<Rule> rulesInTryOrder(db::Connection& db);

// The boxes of a rule: -1 for a box left empty.
enum Field { From = 1, To, Target, TargetTo };
// The message for a time above 23:59; also what leaving such a box shows.
Refusal invalidTime(Field f);
// -1 is empty; any other value above 1439 is no time of day.
Check checkTime(Field f, int minutes);
Check add(db::Connection& db, const Rule& r);
Check change(db::Connection& db, int code, const Rule& r);
void remove(db::Connection& db, int code);
void removeAll(db::Connection& db);

extern const QString kRemoveQuestion;
extern const QString kRemoveAllQuestion;

}  // namespace rounding
