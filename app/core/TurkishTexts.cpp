/*
 * Formats dates, times and amounts through one Turkish locale, created on first use; shortDate()
 * does without it, as its pattern holds digits only.
 */
#include "TurkishTexts.h"

namespace turkish {

const QLocale& locale() {
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

QString shortDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QString listDate(const QDate& d) {
    return d.isValid() ? locale().toString(d, QStringLiteral("dd MMM yyyy ddd")) : QString();
}

QString longDate(const QDate& d) { return locale().toString(d, QStringLiteral("dd MMMM yyyy dddd")); }

QString longDateTime(const QDateTime& when) {
    return locale().toString(when, QStringLiteral("dd MMMM yyyy dddd  hh:mm:ss"));
}

QString timeOfDay(const QTime& time) { return locale().toString(time, QStringLiteral("HH:mm:ss")); }

// Only an exact 0 is blank; 0.001 still shows as "0,00".
QString amount(double v) { return v == 0 ? QString() : locale().toString(v, 'f', 2); }

}  // namespace turkish
