#pragma once
// Day types (TATIL): a weekend day, a public holiday, a paid leave day... What a person
// earns on such a day and how work on it counts.

#include <QString>

#include <optional>
#include <vector>

namespace db { class Connection; class Transaction; }

namespace daytypes {

struct DayType {
    int code = 0;       // KOD
    QString name;       // AD: the timesheet row's status on such a day
    int minutes = 0;    // HSURE: the time earned
    int field = 0;      // HSBALAN: the payroll field credited with it
    int fullDays = 0;   // SSKSURE
    QString treatment;  // HTUR "1".."4"; "0" when no option was chosen
};

// Every day type, in code order.
std::vector<DayType> list(db::Connection& db, db::Transaction& tr);
std::vector<DayType> list(db::Connection& db);
std::optional<DayType> byName(db::Connection& db, const QString& name);

}  // namespace daytypes
