/*
 * Formats dates and times with one fixed Turkish locale, so the names of months and days do not
 * follow the system's language.
 */
#include "DateTexts.h"

#include <QLocale>

namespace DateTexts {

namespace {
const QLocale& turkish() {
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}
}  // namespace

QString longDate(const QDate& date) { return turkish().toString(date, QStringLiteral("dd MMMM yyyy dddd")); }

QString timeOfDay(const QTime& time) { return turkish().toString(time, QStringLiteral("HH:mm:ss")); }

}  // namespace DateTexts
