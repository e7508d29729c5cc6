#pragma once
// "Dönem Devir İşlemi": what is still unpaid at the end of one period written as the
// carry-over DEVIR of the persons' totals rows in another period, in one
// transaction, overwriting what an earlier run wrote.

#include "app/core/Refusal.h"
#include "app/core/Run.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace payroll::carry {

enum class Remainder { Normal, Overtime, Total };  // "Normal Çalışma Kalan", "Fazla Mesai Kalan", "Toplam Kalan"

struct Period {
    QDate from, to;
};

// The first DONEM row that covers the day 30 days before today; none when no row does.
std::optional<Period> sourcePeriod(db::Connection& db, const QDate& today);
// The first and the last day of today's month.
Period currentMonth(const QDate& today);

struct Row {
    QString card, firstName, surname;
    std::optional<int> group;
    double ncMaas = 0, ncOdenen = 0, ncKalan = 0, fmUcret = 0, fmOdenen = 0, fmKalan = 0;
    double total() const { return ncKalan + fmKalan; }  // F_1
};
// The source period's totals rows, in card order (PS).
std::vector<Row> list(db::Connection& db, const Period& source);

double carried(const Row& r, Remainder what);

inline const QString kDoneTitle = QStringLiteral("İşlem Sonucu");
inline const QString kDone = QStringLiteral("Dönem devir işlemi başarıyla tamamlandı...");

// Writes the chosen remainder of every listed person as DEVIR of the person's row in
// the target period and commits once. A remainder is never dropped silently: when a
// listed person with something to carry has no totals row in the target period yet,
// the run is refused and writes nothing (the target month is to be computed first).
Check carry(db::Connection& db, const std::vector<Row>& rows, const Period& target, Remainder what,
            run::Progress& progress);

}  // namespace payroll::carry
