#pragma once
// The arguments of the command-line commands of the timesheet runs.

#include "PersonSelection.h"

#include <QDate>

namespace timesheet {

struct RunArguments {
    QDate from, to;
    PersonFilter persons;
    QString error;  // why the arguments were refused; empty when they are sound
};

// Dates as dd.mm.yyyy; card numbers of up to five digits, either may be empty. A
// shorter card number is padded with zeros as the windows' five-digit card boxes pad
// it: 101 is card 00101.
RunArguments readRunArguments(const QString& from, const QString& to, const QString& cardFrom, const QString& cardTo);

}  // namespace timesheet
