#pragma once
// Dates, times and amounts as the program shows them, in Turkish: the one Turkish
// locale of the program and every text made with it.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace turkish {

// Turkish language and country: month and day names, "," as the decimal point.
const QLocale& locale();

// "05.01.2024", as boxes and statements write dates; "" for no date.
QString shortDate(const QDate& d);
// "05 Oca 2024 Cum": day, month and weekday names in lists; "" for no date.
QString listDate(const QDate& d);
// "05 Mart 2026 Perşembe".
QString longDate(const QDate& d);
// "05 Mart 2026 Perşembe  14:05:09", as the import's last-run text reads.
QString longDateTime(const QDateTime& when);
// "14:05:09".
QString timeOfDay(const QTime& time);
// "1.234,50": an amount with two decimals; "" for 0.
QString amount(double v);

}  // namespace turkish
