#pragma once
// Pay periods (DONEM): a named date range of one work group, over which the monthly
// timesheet and the payroll are computed, with the two balance rules the monthly
// computation applies: a shortfall adds time to a payroll field and days to the
// social-security count, an excess takes them away. The periods of one group never
// overlap, so that the period of a day is never in doubt.

#include "app/core/Refusal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
}  // namespace db

namespace payperiods {

struct Period {
    int code = 0;           // KOD
    QString name;           // AD
    QDate start;            // BASTAR
    QDate end;              // BITTAR
    int addMinutes = 0;     // ACESAAT, added to addField ("Dönemlik Çalışma Eksiği")
    int addDays = 0;        // SSKACE, added to the social-security days
    int removeMinutes = 0;  // ACFSAAT, taken from removeField ("Dönemlik Çalışma Fazlası")
    int removeDays = 0;     // SSKACF, taken from the social-security days
    int addField = 0;       // EBALAN, a BORDRO code
    int removeField = 0;    // CBALAN, a BORDRO code
    int group = 0;          // GRUP
};

// What the window's boxes hold: the group and the two payroll fields by name.
struct Input {
    QString name;
    QDate start, end;
    QString addFieldName;
    int addMinutes = 0;
    int addDays = 0;
    QString removeFieldName;
    int removeMinutes = 0;
    int removeDays = 0;
    QString groupName;
};

// "Toplam Gün Sayısı": both end days count; 0 for an end before the start.
int dayCount(const QDate& start, const QDate& end);

// Every period, by start date, then name.
std::vector<Period> list(db::Connection& db);
// The periods lying wholly inside [from, to], by start date, then name.
std::vector<Period> between(db::Connection& db, const QDate& from, const QDate& to);
// The periods running exactly from start to end, in code order: what a monthly run over
// that span applies, one per group.
std::vector<Period> ofSpan(db::Connection& db, db::Transaction& tr, const QDate& start, const QDate& end);

enum Field { Name = 1, Group, PayrollField, Dates };

// The checks, in order: a name; no other period of that name; a group of that name;
// both payroll fields of those names; an end not before the start; no other period of
// the same group sharing a day with this one. A refusal writes nothing.
Check add(db::Connection& db, const Input& in);
// Changes the period with this code (none: no period is selected, nothing to change).
// Its own name and its own dates do not count as a clash.
Check change(db::Connection& db, std::optional<int> code, const Input& in);
// Deletes the period; the payroll rows computed over it stay.
void remove(db::Connection& db, int code);
void removeAll(db::Connection& db);

// The questions asked before deleting: the one of a period follows its name.
QString removeQuestion(const QString& name);
extern const QString kRemoveAllQuestion;

}  // namespace payperiods
