#pragma once
// One line of a transfer file cut into its fields by a profile, and the checks of
// its time and date texts.

#include "TransferProfile.h"

#include <QDate>
#include <QString>

#include <optional>

namespace terminal {

struct TransferLine {
    QString card;      // exactly as cut, blanks kept
    QString dateText;  // day "." month "." year
    QString timeText;  // hour ":" minute
    QString key;
    QString terminal;
};

// count characters from the 1-based start; a field that runs past the end of the
// line is cut short, one that starts past the end is empty.
QString cutField(const QString& line, FieldSpan span);
TransferLine cutLine(const QString& line, const TransferProfile& profile);

// The minute of a time text: at least five characters, ":" third, digits in every
// other place. Hours and minutes are not range-checked ("25:70" is 1570); a text
// whose value does not fit a minute count is no time either.
std::optional<int> passMinute(const QString& timeText);

// A date text in day.month.year order. Blanks around a part are allowed; a year of
// one or two digits is taken in the current century. The date must exist.
std::optional<QDate> passDate(const QString& dateText);

}  // namespace terminal
