#pragma once
// Dates and times as the windows show them to the user, in Turkish.

#include <QDate>
#include <QString>
#include <QTime>

namespace DateTexts {

// "dd mmmm yyyy dddd": "05 Mart 2026 Perşembe".
QString longDate(const QDate& date);
// The regional time text: "14:05:09".
QString timeOfDay(const QTime& time);

}  // namespace DateTexts
