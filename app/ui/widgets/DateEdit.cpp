/*
 * Steers the base class's section editing with two flags, so that a date can be typed straight
 * through. Key presses set them, and a click or focus arriving in the inner line edit, seen
 * through the event filter, clears both.
 */
#include "DateEdit.h"

#include "app/core/TurkishTexts.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    setLocale(turkish::locale());
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    calendarWidget()->setLocale(turkish::locale());
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    lineEdit()->installEventFilter(this);
}

void DateEdit::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    const bool digit = text.size() == 1 && text.at(0).isDigit();
    const bool dot = text == QLatin1String(".") || text == QLatin1String("/") || text == QLatin1String("-");
    // After "05" the cursor is already in the month, so the dot is swallowed; passed on, it could
    // skip the month.
    if (dot && typing_ && advanced_) {
        advanced_ = false;
        e->accept();
        return;
    }
    if (!digit) {
        // A separator keeps the typing going; any other key ends it, and the next digit starts
        // again at the day.
        if (!dot) typing_ = false;
        advanced_ = false;
        QDateEdit::keyPressEvent(e);
        return;
    }
    if (!typing_) {
        typing_ = true;
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    // The base class decides when a part is full; a changed section after the key is the sign of
    // it.
    const Section before = currentSection();
    QDateEdit::keyPressEvent(e);
    advanced_ = currentSection() != before;
}

bool DateEdit::eventFilter(QObject* o, QEvent* e) {
    if (o == lineEdit() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn)) {
        typing_ = false;
        advanced_ = false;
    }
    return QDateEdit::eventFilter(o, e);
}
