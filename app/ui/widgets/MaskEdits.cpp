/*
 * Two masked line edits convert between the text on display and a number of minutes. The mask
 * fixes the places but not their range, so ClockEdit checks the time separately and DurationEdit
 * clamps what it is given. Both emit left() when the focus goes for a reason that leavesTheBox
 * accepts.
 */
#include "MaskEdits.h"

#include "LeavingFocus.h"

#include "app/core/TimeValues.h"

#include <algorithm>

namespace {

// The value of the digit places of text: "_" and anything else that is no digit count 0.
int placeValue(QStringView places) {
    // Each place shifts the value even when empty: "3_" gives 3, then 3 * 10 + 0 = 30, while "_3"
    // gives 3.
    int v = 0;
    for (QChar c : places) v = v * 10 + (c.isDigit() ? c.digitValue() : 0);
    return v;
}

// Compared with displayText(), which keeps the blank characters that text() leaves out.
const QString kBlankClock = QStringLiteral("__:__");

}  // namespace

ClockEdit::ClockEdit(QWidget* parent) : QLineEdit(parent) {
    // "0" in the mask allows a digit without requiring one, so half-filled boxes and values such
    // as 99:99 can be entered.
    setInputMask(QStringLiteral("00:00;_"));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000:000")) + 16);
}

bool ClockEdit::isBlank() const { return displayText() == kBlankClock; }

int ClockEdit::minutes() const { return TimeValues::TimeTextToMinutes(displayText()); }

int ClockEdit::readPlaces(const QString& text) {
    if (text == kBlankClock) return -1;
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) return -1;
    return placeValue(QStringView(text).left(colon)) * 60 + placeValue(QStringView(text).mid(colon + 1));
}

void ClockEdit::setMinutes(int minutes) {
    if (minutes < 0) {
        clear();
        return;
    }
    // Whole days drop out: 1440 becomes 0 and 1500 becomes 60.
    setText(TimeValues::MinutesToTimeText(minutes % 1440));
}

bool ClockEdit::holdsTimeOfDay() const {
    const QString text = displayText();
    if (text == kBlankClock) return true;
    const int colon = text.indexOf(QLatin1Char(':'));
    // "2_:__" passes as 20 and 0; "24:00" fails because 24 is above 23.
    return colon >= 0 && placeValue(QStringView(text).left(colon)) <= 23 &&
           placeValue(QStringView(text).mid(colon + 1)) <= 59;
}

Refusal ClockEdit::invalidTime() {
    return {QStringLiteral("Gçersiz Bilgi"),
            QStringLiteral("Girmiş olduğunuz saat bilgisi geçersiz. Lütfen \"00:00\" ile \"23:59\" arasında bir saat "
                           "giriniz..!")};
}

void ClockEdit::focusOutEvent(QFocusEvent* e) {
    // The base class goes first, so its editingFinished comes before left().
    QLineEdit::focusOutEvent(e);
    if (leavesTheBox(e)) emit left();
}

DurationEdit::DurationEdit(int hourPlaces, QWidget* parent) : QLineEdit(parent), hourPlaces_(hourPlaces) {
    // Three hour places give the mask "000:00;0". The blank character is itself "0", so this box
    // has no empty look.
    setInputMask(QString(hourPlaces, QLatin1Char('0')) + QStringLiteral(":00;0"));
    setMaximumWidth(fontMetrics().horizontalAdvance(QString(hourPlaces + 4, QLatin1Char('0'))) + 16);
}

int DurationEdit::minutes() const { return std::max(0, TimeValues::TimeTextToMinutes(displayText())); }

void DurationEdit::setMinutes(int minutes) {
    int maxHours = 1;
    for (int i = 0; i < hourPlaces_; ++i) maxHours *= 10;
    // For three places maxHours is 1000 and the upper limit is 999 * 60 + 59 = 59999, shown as
    // "999:59". Negative durations become 0.
    const int m = std::clamp(minutes, 0, (maxHours - 1) * 60 + 59);
    // 485 minutes split into 8 and 5, padded to "008:05".
    setText(
        QStringLiteral("%1:%2").arg(m / 60, hourPlaces_, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0')));
}

void DurationEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (leavesTheBox(e)) emit left();
}
