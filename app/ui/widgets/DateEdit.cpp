#include "DateEdit.h"

#include <QCalendarWidget>
#include "app/core/TurkishTexts.h"


DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    setLocale(turkish::locale());
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    calendarWidget()->setLocale(turkish::locale());
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
}
