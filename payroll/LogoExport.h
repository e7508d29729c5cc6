#pragma once
// The export for the outside payroll package Logo (its Windows edition): a text file
// of the "PUANTAJ.DEF" kind with a person line per selected person and a figure line
// per chosen payroll figure, fixed columns, Windows-1254, CR LF. The settings live in
// Transfer/LogoWin.ini, section Screen.

#include "PayrollQuery.h"

#include "app/core/Run.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace payroll::logo {

inline const QString kSettingsFile = QStringLiteral("Transfer/LogoWin.ini");

// One row of the grid "Bordro Alanları": the payroll fields, then the four fixed rows.
struct FigureRow {
    QString name;
    QString dayColumn{}, hourColumn{};  // UCRETLER columns
    bool day{}, hour{};                 // "Gn", "St"
    QString code{};                     // "Kod"
};
std::vector<FigureRow> figureRows(const std::vector<db::payroll::Field>& fields);

// Start (0-based) and length of one field of a line.
struct Slot {
    int start, count;
};
struct LineLayout {
    Slot deptNo{4, 6}, locNo{11, 6}, code{18, 10}, name{29, 20}, surName{50, 20}, firmNo{71, 6}, sskDays{78, 6},
        taxDays{85, 6}, totDays{92, 6};
    Slot typ{4, 6}, day{11, 6}, hour{32, 6}, nr{74, 6};
};

struct Settings {
    QString fileName;
    bool clockFormat = false;  // TimeFormatType: "Klasik Saat Formatı (07:30)"
    QString timeFormat = QStringLiteral("0.##");
    LineLayout layout;
};

// Reads the file's settings; the grid keys (BKod n, BGun n, BSaat n, n counted from 0
// with the header row, so data row i is n = i + 1) land on rows.
Settings readSettings(const QString& file, std::vector<FigureRow>& rows);
// Writes FileName, TimeFormatType, TimeFormat and the grid keys; the line layout keys
// are left as they are.
bool writeSettings(const QString& file, const Settings& s, const std::vector<FigureRow>& rows,
                   QString* error = nullptr);

// The file name of the save dialog with ".ltx" at its end (not doubled).
QString withExtension(const QString& chosen);

// The hours value of a figure line: the "hh:mm" text as it stands, or its hours as a
// decimal number in timeFormat with the program's decimal separator; "0" for none.
QString hoursText(const QString& clock, bool clockFormat, const QString& timeFormat);

struct Filters {
    QDate from, to;
    QString cardFrom, cardTo;  // compared as texts; empty: not given
    QString group, service, department, company, state, duty;
};

// The whole file for the rows of the selection.
QByteArray exportBytes(db::Connection& db, const Filters& f, const Settings& s, const std::vector<FigureRow>& rows,
                       run::Progress& progress);
// Writes the file named in the settings; throws std::runtime_error with the reason.
// Returns the number of persons.
int exportFile(db::Connection& db, const Filters& f, const Settings& s, const std::vector<FigureRow>& rows,
               run::Progress& progress);

}  // namespace payroll::logo
