/*
 * Formats dates as fixed numeric text or Turkish list text, and sets up a date box with the same
 * Turkish locale.
 */
#include "TurkishDates.h"

#include <QCalendarWidget>
#include <QLocale>

namespace {
const QLocale& turkish() {
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}
}  // namespace

namespace dates {

QString shortText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QString listText(const QDate& d) {
    return d.isValid() ? turkish().toString(d, QStringLiteral("dd MMM yyyy ddd")) : QString();
}

}  // namespace dates

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    setLocale(turkish());
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The pop-up has to be switched on first: without it calendarWidget() returns null and the
    // next calls would fail.
    setCalendarPopup(true);
    calendarWidget()->setLocale(turkish());
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
}
