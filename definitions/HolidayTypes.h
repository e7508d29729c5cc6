#pragma once
// The holiday types (TATIL) as the window "Tatil Tanımlamaları" keeps them: a name,
// the time earned on such a day and the payroll field it goes to, days added to the
// normal-work field, and how work on the day is treated (HTUR).

#include "app/core/Refusal.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db { class Connection; }

namespace holidaytypes {

struct HolidayType {
    int code = 0;                            // KOD
    QString name;                            // AD
    int minutes = 0;                         // HSURE
    int payrollField = 0;                    // HSBALAN, a BORDRO code; 0 for none
    int days = 0;                            // SSKSURE, up to three digits
    QString treatment = QStringLiteral("0");  // HTUR: "1".."4", "0" when none was chosen
};

// The four treatments' captions, for HTUR "1" to "4".
const QStringList& treatmentCaptions();

enum Field { Name = 1, PayrollField };

// The rows ordered by code.
std::vector<HolidayType> list(db::Connection& db);
// Checks, in order: a name, a name no other type has, a payroll field; then stores
// the type under the highest code + 1. A missing field is refused with the question
// of kMissingFieldQuestion (the window offers the payroll fields).
Check add(db::Connection& db, const HolidayType& t);
// The same checks (the name may stay), then rewrites the type shown under its code.
Check change(db::Connection& db, const HolidayType& shown, const HolidayType& t);
void removeNamed(db::Connection& db, const QString& name);
void removeAll(db::Connection& db);

// The question before deleting the named type.
QString removeQuestion(const QString& name);
extern const QString kRemoveAllQuestion;
extern const QString kMissingFieldQuestion;

}  // namespace holidaytypes
