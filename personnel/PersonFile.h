#pragma once
// One person's file: the rows of one person in a date range, read through the (card,
// date) indexes so that moving along a long personnel list costs the same for every
// person: passes, leaves, extra amounts, timesheet days and the period totals, the
// periods of the person's work group, and the deletes the person's tabs make. Also
// the data sets of the personal reports.

#include "data/PayrollColumns.h"
#include "data/Statement.h"
#include "reports/DataSet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace personfile {

// ---- periods ----

struct Period {
    QString name;
    QDate start, end;
};

struct Range {
    QDate from, to;
    bool operator==(const Range&) const = default;
};

// The person's work group (KIMLIK.GRUP); none for a person without one or unknown.
std::optional<int> groupOf(db::Connection& db, const QString& card);
// The period names of the group, by start date.
QStringList periodNames(db::Connection& db, std::optional<int> group);
// The group's period with start <= day <= end.
std::optional<Period> periodOn(db::Connection& db, std::optional<int> group, const QDate& day);
// The first period of that name in start-date order, whatever its group.
std::optional<Period> periodNamed(db::Connection& db, const QString& name);
// The period's dates; today ... today without one.
Range rangeOf(const std::optional<Period>& p, const QDate& today);

// ---- "Giriş ve Çıkışları" ----

struct Pass {
    QString card;
    int sira = 0;
    QDate entryDate;
    std::optional<int> entryMinute;
    QString entryTime, entryKind, entryKey;  // GSAAT, GTUR, TUS1
    QDate exitDate;
    std::optional<int> exitMinute;
    QString exitTime, exitKind, exitKey;  // CSAAT, CTUR, TUS2
};

// The pairs whose entry date or exit date lies in the range (bounds included), by
// entry date, entry minute, exit date, exit minute.
std::vector<Pass> passes(db::Connection& db, const QString& card, const Range& r);
// Deletes exactly those pairs; returns the rows deleted.
long removePasses(db::Connection& db, const QString& card, const Range& r);

// ---- "İzinler" ----

struct Leave {
    int sira = 0;
    QDate day;
    QString start, end, duration;  // BASSAAT, BITSAAT, SURESAAT
    QString kind, excuse;          // TIP, MAZERET
};

// The leaves with TARIH in the range, by day then number.
std::vector<Leave> leavesIn(db::Connection& db, const QString& card, const Range& r);
long removeLeaves(db::Connection& db, const QString& card, const Range& r);

// ---- "Ek Kazanç Ve Kesintiler" ----

struct Extra {
    int code = 0;  // AVANS.KOD
    QDate day;     // TARIH
    QDate issued;  // VTARIH
    int type = 0;  // TURKOD
    QString typeName;
    double amount = 0;  // signed MIKTAR
};

// The entries with TARIH in the range joined to their type, by type then date.
std::vector<Extra> extrasIn(db::Connection& db, const QString& card, const Range& r);
// The one entry of the person with that code.
long removeExtra(db::Connection& db, const QString& card, int code);
long removeExtras(db::Connection& db, const QString& card, const Range& r);

// ---- "Bilgi" ----

enum class DayFilter { All, Absent, Late, LeftEarly, CameToWork };
// The choice list's items, in DayFilter order.
const QStringList& dayFilterItems();

struct Day {
    QDate day;
    QStringList fieldHours;  // SAATk for every payroll field, in field order
    // DEVAMSIZLIKS, GECS, EKSIKS, ERKENS, DEVCEZAS, GECCEZAS, EKCEZAS, ERCEZAS
    QStringList figures;
    std::optional<int> ssk;  // SSKD
};

// The timesheet days of the person in the range, by day. "İşe Geldiği Günler" are
// the days on which the person has a pass: an entry or an exit dated that day.
std::vector<Day> days(db::Connection& db, const QString& card, const Range& r, DayFilter f,
                      const std::vector<db::payroll::Field>& fields);

// ---- "Ödemeler" ----

// The person's UCRETLER row for exactly that period (first row when there are more).
std::optional<db::Row> periodTotals(db::Connection& db, const QString& card, const QDate& start, const QDate& end);

// ---- personal reports ----

inline const QString kPersonSet = QStringLiteral("Personel");
inline const QString kTimesheetSet = QStringLiteral("Puantaj");
inline const QString kTotalsSet = QStringLiteral("Ucretler");
inline const QString kFieldsSet = QStringLiteral("Alanlar");
inline const QString kPassesSet = QStringLiteral("GirisCikis");
inline const QString kLeavesSet = QStringLiteral("Izinler");
inline const QString kExtrasSet = QStringLiteral("EkKazanc");

// The person's KIMLIK row with the names of its codes (GRUPAD, BOLUMAD, DURUMAD,
// SERVISAD, GOREVAD, SIRKETAD) and ADSOYAD.
report::DataSet personSet(db::Connection& db, const QString& card);
// The person's timesheet days in the range with every PUANTAJ column and ALANLAR,
// the day's payroll-field hours as one text ("N.Ç. 08:00  F.M. 01:30").
report::DataSet timesheetSet(db::Connection& db, const QString& card, const Range& r,
                             const std::vector<db::payroll::Field>& fields);
// The UCRETLER row with BASTAR = from and BITTAR = to (no row: no row), with NET =
// NCKALAN + FMKALAN.
report::DataSet totalsSet(db::Connection& db, const QString& card, const Range& r);
// One row per payroll field of that UCRETLER row: ALANKOD, ALANAD, ALANGUN, ALANSAAT,
// ALANUCRET (no rows without the period's totals).
report::DataSet fieldsSet(const report::DataSet& totals, const std::vector<db::payroll::Field>& fields);
// The tabs' rows as data sets.
report::DataSet passesSet(const std::vector<Pass>& rows);
report::DataSet leavesSet(const std::vector<Leave>& rows);
report::DataSet extrasSet(const std::vector<Extra>& rows);

}  // namespace personfile
