#pragma once
// What an import leaves behind besides the pairs: the time of the last import and
// the log files of rejected and accepted lines in Temp/ (appended, created when
// missing): ER<month name><year>.Err and ER<year>.Err for rejected lines,
// TR<mm><year>.Tnf for accepted ones. Month and day names are Turkish.

#include "app/core/Home.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace terminal {

// "dd mmmm yyyy dddd  hh:mm:ss", e.g. "05 Mart 2024 Salı  14:03:22": [Transfer] LoadedDate.
QString loadedDateText(const QDateTime& when);
// The header line of a log block.
QString logBlockHeader(const QDateTime& when);

QString monthlyRejectedFile(const Home& home, const QDate& day);  // Temp/ERMart2024.Err
QString yearlyRejectedFile(const Home& home, const QDate& day);   // Temp/ER2024.Err
QString monthlyAcceptedFile(const Home& home, const QDate& day);  // Temp/TR032024.Tnf

// Appends a header and the lines (UTF-8). False with the reason when it cannot.
bool appendLogBlock(const QString& path, const QStringList& lines, const QDateTime& when, QString* error);
// The same with the lines already written, one per line (UTF-8), in a file.
bool appendLogBlockFrom(const QString& path, const QString& linesFile, const QDateTime& when, QString* error);

}  // namespace terminal
