/*
 * Fills the tables that the timesheet runs read. Every insert goes through insertRow, which binds
 * the values as parameters, while clock texts become minutes through minutesOf. The rows are tied
 * together by codes: a person names a group, and the plan gives sub-group 1 of that group a
 * schedule for each day. A test must therefore use the same codes in its calls, or the day has no
 * matching plan.
 */
#pragma once
// Rows for the end-to-end tests of the timesheet runs, stored with plain SQL.

#include "app/core/TimeValues.h"
#include "data/Connection.h"

#include <QDate>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace timesheet::test {

using Columns = std::initializer_list<std::pair<const char*, db::Value>>;

// INSERT INTO table (the columns) VALUES (their values).
inline void insertRow(db::Connection& db, const char* table, Columns columns) {
    // Names and marks grow together with the values, so the third mark stands for the third value.
    // Two columns A and B give "(A,B) VALUES (?,?)". Table and column names go into the statement
    // as text, so pass literals only.
    QStringList names, marks;
    db::Params values;
    for (const auto& [name, value] : columns) {
        names << QString::fromLatin1(name);
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(QString::fromLatin1(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
               values);
}

// Minutes since midnight, so "08:00" gives 480.
inline int minutesOf(const char* clock) { return TimeValues::TimeTextToMinutes(QString::fromLatin1(clock)); }

// The numeric card goes to PS, so "00001" gives 1, and the text keeps its zeros in PKNO. Group 0
// is stored as NULL, which is how a test makes a person without a group.
inline void insertPerson(db::Connection& db, const QString& card, int group, Columns more = {}) {
    insertRow(db, "KIMLIK",
              {{"PS", card.toInt()},
               {"PKNO", card},
               {"AD", "Ad"},
               {"SOYAD", "Soyad"},
               {"GRUP", group ? db::Value(group) : db::Value()},
               {"BOLUM", 7}});
    // The extra columns are set by updates after the insert, so they may also replace a column
    // filled above, such as BOLUM; naming it twice in one INSERT would fail. Do not pass PKNO
    // here, since later updates still search for the old card.
    for (const auto& [name, value] : more)
        db.execute(QStringLiteral("UPDATE KIMLIK SET %1 = ? WHERE PKNO = ?").arg(QString::fromLatin1(name)),
                   {value, card});
}

// A group with one sub-group, 12 000 minutes a period.
inline void insertGroup(db::Connection& db, int code) {
    // Only the columns ending in 1 are filled, so this sub-group is the one that planSchedule
    // refers to with AGKOD 1.
    insertRow(db, "GRUP",
              {{"KOD", code},
               {"AD", QStringLiteral("Grup %1").arg(code)},
               {"VAD1", "Gündüz"},
               {"BASSAAT1", minutesOf("07:00")},
               {"BITSAAT1", minutesOf("19:00")},
               {"TSAAT", 12000},
               {"GSAAT", 480}});
}

// 08:00-17:00, tolerances 07:45-08:05 and 16:55-17:15, band 08:00-17:00 to field 1 (at
// most 09:00), band 17:00-22:00 to field 2 (overtime, at most 05:00), lunch 12:00-13:00,
// day 06:00 to 06:00, 08:00 required.
inline void insertOfficeSchedule(db::Connection& db, int code) {
    // Hours past 24:00 run into the next day: GUNBIT "30:00" is 06:00 on the following day, 24
    // hours after GDSAAT. The two bands meet at 17:00 and share no minute. The first spans 540
    // minutes, and without the 60 of lunch it gives exactly the 480 required.
    insertRow(db, "PUANBILGI",
              {{"KOD", code},
               {"AD", QStringLiteral("Ofis %1").arg(code)},
               {"IGIRISS", minutesOf("08:00")},
               {"GGTOL", minutesOf("08:05")},
               {"EGTOL", minutesOf("07:45")},
               {"DCIKISS", minutesOf("17:00")},
               {"ECTOL", minutesOf("16:55")},
               {"GCTOL", minutesOf("17:15")},
               {"CSEBA1", 1},
               {"BASLAMAS1", minutesOf("08:00")},
               {"BITISS1", minutesOf("17:00")},
               {"MINSURE1", 0},
               {"MAKSURE1", minutesOf("09:00")},
               {"CSEBA2", 2},
               {"BASLAMAS2", minutesOf("17:00")},
               {"BITISS2", minutesOf("22:00")},
               {"MINSURE2", 0},
               {"MAKSURE2", minutesOf("05:00")},
               {"MAD1", "Öğle"},
               {"MBAS1", minutesOf("12:00")},
               {"MBIT1", minutesOf("13:00")},
               {"GDSAAT", minutesOf("06:00")},
               {"GUNBIT", minutesOf("30:00")},
               {"ERCEZA", 0},
               {"GECCEZA", 100},
               {"EKSIKCEZA", 0},
               {"DEVAMSIZLIK", 480},
               {"DEVCEZA", 60},
               {"HESTUR", "0"},
               {"GUNKAY", "0"}});
}

// The schedule for sub-group 1 of the group on every day from first to last.
inline void planSchedule(db::Connection& db, int group, const QDate& first, const QDate& last, int schedule) {
    // Both ends are included, so 1 to 31 March gives 31 rows; a first day after the last inserts
    // nothing.
    for (QDate d = first; d <= last; d = d.addDays(1))
        insertRow(db, "PLANA", {{"TARIH", d}, {"GKOD", group}, {"AGKOD", 1}, {"MTKOD", schedule}});
}

inline void insertPass(db::Connection& db, const QString& card, const QDate& entryDay, const char* entry,
                       const QDate& exitDay, const char* exit, std::optional<int> department = std::nullopt) {
    // One counter serves the whole test program, so SIRA stays unique but does not start at 1
    // again for a new database. Tests must not expect a particular number.
    static int sira = 0;
    // A null clock empties the date, text and minutes of that side together, so a half-filled side
    // cannot arise and the day passed with it is ignored.
    insertRow(db, "GIRCIK",
              {{"SIRA", ++sira},
               {"PKNO", card},
               {"GTARIH", entry ? db::Value(entryDay) : db::Value()},
               {"GSAAT", entry ? db::Value(entry) : db::Value()},
               {"GDAKIKA", entry ? db::Value(minutesOf(entry)) : db::Value()},
               {"CTARIH", exit ? db::Value(exitDay) : db::Value()},
               {"CSAAT", exit ? db::Value(exit) : db::Value()},
               {"CDAKIKA", exit ? db::Value(minutesOf(exit)) : db::Value()},
               {"BOLUM", department}});
}

// A stored timesheet row with only its card, date and the minutes of field 1.
inline void insertTimesheetRow(db::Connection& db, const QString& card, const QDate& day, int minutes = 60) {
    insertRow(db, "PUANTAJ", {{"PKNO", card}, {"TARIH", day}, {"DAKIKA1", minutes}});
}

inline std::vector<db::Row> timesheetRows(db::Connection& db, const QString& card) {
    // Callers index the result by day, so the order matters; BOLUM settles it when a day has more
    // than one row.
    return db.select(QStringLiteral("SELECT * FROM PUANTAJ WHERE PKNO = ? ORDER BY TARIH, BOLUM"), {card});
}

}  // namespace timesheet::test
