#pragma once
// The export of a list to a spreadsheet file shared by the entry/exit browser,
// the timesheet results browser and the personnel list. The caller checks its
// permission first; then a save dialog asks for the file (a name without any dot
// gets ".xls"), the captions and rows are written as text cells, and the user is
// asked whether to open the file now.

#include "reports/DataSet.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace report {

struct SpreadsheetExport {
    QString defaultFileName = QStringLiteral("Bilgi.xls");
    // In the "text|pattern" form of the lists ("Microsft ..." in the personnel list's).
    QString filter = QStringLiteral("Microsoft Excel Dosyası (*.xls)|*.xls");
    // The entry/exit browser's message reads "dosyayı" where the others read "dosya".
    QString fileWord = QStringLiteral("dosya");
};

inline const QString kExportDoneText =
    QStringLiteral("Bilgilerin Excele aktarılması başarıyla tamamlandı. Dosyayı şimdi açmak istyormusunuz ?");

// The message when the file cannot be created or written.
QString cannotCreateText(const QString& file, const QString& fileWord = QStringLiteral("dosya"));
// The message when the list is longer than a sheet holds.
QString rowsLeftText(int written, int left);
// The name used for the chosen one: ".xls" added when the file's name has no dot.
QString spreadsheetFileName(const QString& chosen);

// Runs the export; nextRow fills one row's cells and answers false after the last
// row. Returns true when a file was written.
bool exportToSpreadsheet(QWidget* parent, const SpreadsheetExport& how, const QStringList& captions,
                         const std::function<bool(QStringList& cells)>& nextRow);
// Every row of a data set, each value as its text; the captions default to the
// column names.
bool exportToSpreadsheet(QWidget* parent, const SpreadsheetExport& how, const DataSet& data,
                         const QStringList& captions = {});

}  // namespace report
