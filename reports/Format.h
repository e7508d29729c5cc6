#pragma once
// How report fields and exported cells turn values into text: the plain text of a
// value, and the print masks of the program's reports ("#,##0.00;;" with a
// no-break space as the zero section, "#,###.00", "#,# ", "dd.mm.yyyy").

#include "data/Value.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace report {

// The no-break space that masks use as an invisible zero ("#,##0.00;;" + this).
inline constexpr QChar kNoBreakSpace = QChar(0x00A0);

// A value as text without a mask: integers as they are, other numbers with up to 15
// significant digits and the locale's decimal point, dates as dd.mm.yyyy (a
// timestamp at midnight as its date alone), NULL and bytes as "".
QString plainText(const db::Value& value, const QLocale& locale = QLocale());

// A number through a numeric mask: up to three sections "positive;negative;zero".
// In a section '0' is a digit that always prints, '#' one that prints only when
// significant, the first '.' the decimal point, any ',' asks for thousands
// separators, text in quotes and every other character prints as it stands. An
// empty negative section takes the positive one with a minus sign; an empty zero
// section takes the positive one. A value that rounds to zero takes the zero section.
QString formatNumber(const QString& mask, double value, const QLocale& locale = QLocale());

// A date and time through a date mask (letters in any case): d dd ddd dddd, m mm mmm
// mmmm (minutes right after an hour), yy yyyy, h hh, n nn, s ss, zzz, "/" the date
// separator ".", text in quotes as it stands.
QString formatDateTime(const QString& mask, const QDateTime& value, const QLocale& locale = QLocale());

// A value through a mask: numbers take the numeric rules, dates the date rules; a
// NULL is "" and a text is printed as it stands. An empty mask gives plainText().
QString applyMask(const QString& mask, const db::Value& value, const QLocale& locale = QLocale());

}  // namespace report
