#pragma once
// Clock texts, durations, day counts and rounding shared by every part of the program.
//
// Choices made here:
// - TimeTextToMinutes: hours and minutes are the digits before and after the colon;
//   blanks and "_" around or inside them are ignored ("08:3_" is 8:03). Values are not
//   range-checked ("25:70" is 1570). A blank text, an empty mask ("  :  ", "__:__") and
//   any text that is not digits around one colon give -1: no time.
// - MinutesToTimeText: always five characters "HH:MM", not wrapped at 24 hours
//   (1570 is "26:10"); hours beyond 99 keep their last two digits; a negative value
//   is "00:00".
// - MinutesToDurationText: hours with at least two digits, not wrapped ("00:05",
//   "08:00", "123:45"); a negative value starts with "-". The text never exceeds
//   7 characters: beyond 9999:59 (or -999:59) it stays at that limit.
// - DayCount counts both end days (1 to 31 January is 31); an invalid date, or a last
//   day before the first, gives 0.
// - RoundMinutes/RoundAmount: a value already on a multiple of the step is kept; a step
//   of 0 or less, or a direction other than "+" and "-", leaves the value as it is.
// - CountFileLines: the number of line breaks, plus one for a last line without one;
//   0 for an empty or unreadable file.
// - WageBasisCode: "Normal Çalışma" is 1, "Fazla Mesai" is 2, any other text 0.
//   WageBasisName: 1 is "Normal Çalışma", every other code "Fazla Mesai".

#include <QDate>
#include <QString>

#include <cstdint>

namespace TimeValues {

int TimeTextToMinutes(const QString& text);
QString MinutesToTimeText(int minutes);
int CountFileLines(const QString& path);
int DayCount(const QString& first, const QString& last);  // dates as dd.mm.yyyy
int DayCount(const QDate& first, const QDate& last);
int WageBasisCode(const QString& name);
QString WageBasisName(int code);
QString MinutesToDurationText(int minutes);
std::int64_t RoundMinutes(const QString& direction, std::int64_t minutes, std::int64_t step);
double RoundAmount(const QString& direction, double amount, double step);

// dd.mm.yyyy, the date form of every statement and file of the program.
QDate parseDate(const QString& text);
QString formatDate(const QDate& date);

}  // namespace TimeValues
