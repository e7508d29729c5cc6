#pragma once
// The seniority list Temp/Kıdem.txt: every person's length of service up to a day,
// in 365-day years, 30-day months and days, as fixed-width lines in the Windows
// Turkish code page ended by CR LF.

#include <QDate>
#include <QString>

namespace db {
class Connection;
}
namespace run {
class Progress;
}

namespace personnel {

// "years.months.days" of the days from entry to day: 400 days are "1.1.5". A person
// who enters after the day has served nothing yet: "0.0.0".
QString serviceText(const QDate& entry, const QDate& day);

// One person's line (without the line end): the card, blanks up to 11 characters,
// the name cut to and filled to 35, the entry date, 5 blanks, the service. No entry
// date leaves the date and the service empty.
QString seniorityLine(const QString& card, const QString& name, const QDate& entry, const QDate& day);

// The path of the list below the program folder.
QString seniorityFile(const QString& homeRoot);

// Writes the header, the dash line and one line per person (leavers included) in
// order of PS. Throws std::runtime_error with the system's message when the file
// cannot be written; nothing is left half-written in its place.
void writeSeniority(db::Connection& db, const QString& path, const QDate& day, run::Progress* progress = nullptr);

}  // namespace personnel
