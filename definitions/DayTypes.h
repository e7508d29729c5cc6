#pragma once
// Day types (TATIL): a weekend day, a public holiday, a paid leave day... What a person
// earns on such a day and how work on it counts; the window "Tatil Tanımlamaları"
// keeps them.

#include "app/core/Refusal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
}  // namespace db

namespace daytypes {

struct DayType {
    int code = 0;       // KOD
    QString name;       // AD: the timesheet row's status on such a day
    int minutes = 0;    // HSURE: the time earned
    int field = 0;      // HSBALAN: the payroll field credited with it, a BORDRO code; 0 for none
    int fullDays = 0;   // SSKSURE: whole days added to the normal-work field, up to three digits
    QString treatment;  // HTUR "1".."4"; "0" (or nothing, in older rows) when no option was chosen
};

// Every day type, in code order.
std::vector<DayType> list(db::Connection& db, db::Transaction& tr);
std::vector<DayType> list(db::Connection& db);
std::optional<DayType> byName(db::Connection& db, const QString& name);

// The four treatments' captions, for HTUR "1" to "4".
const QStringList& treatmentCaptions();

enum Field { Name = 1, PayrollField };

// Checks, in order: a name, a name no other type has, a payroll field; then stores
// the type under the highest code + 1, a treatment other than "1".."4" as "0". A
// missing field is refused with the question of kMissingFieldQuestion (the window
// offers the payroll fields).
Check add(db::Connection& db, const DayType& t);
// The same checks (the name may stay), then rewrites the type shown under its code.
Check change(db::Connection& db, const DayType& shown, const DayType& t);
void removeNamed(db::Connection& db, const QString& name);
void removeAll(db::Connection& db);

// The question before deleting the named type.
QString removeQuestion(const QString& name);
extern const QString kRemoveAllQuestion;
extern const QString kMissingFieldQuestion;

}  // namespace daytypes
