#pragma once
// The general payroll handed to a spreadsheet: a workbook file with the title in
// row 1 (fill, 24 points, merged over the chosen columns), the group captions
// merged in row 2, the column captions in row 3 and one row per person from row 4;
// amounts, hours and dates as numbers in their formats, texts as texts; borders,
// bold header rows, fitted widths and rows 2 and 3 repeated on every printed page.

#include "PayrollColumns.h"

#include "reports/DataSet.h"

#include <QString>

#include <functional>

namespace payroll {

// The progress window's caption and label while the workbook is written.
inline const QString kPreparingCaption = QStringLiteral("Rapor Başlıkları Hazırlanıyor...");
inline const QString kTransferCaption = QStringLiteral("Bilgiler Excel'e Aktarılıyor...");
inline const QString kShowingCaption = QStringLiteral("Gösterilmek İçin Hazırlanıyor...");
// "Aktarılan Toplam Kayıt :3/10"
QString transferredText(int done, int total);

struct WorkbookProgress {
    std::function<void(const QString& caption)> caption;
    std::function<void(int done, int total)> row;
};

// Writes the workbook; throws std::runtime_error with the reason when it cannot be
// written. detailFontSize is "Yazı Fontu".
void writeWorkbook(const QString& file, const QString& title, const Layout& layout, const report::DataSet& rows,
                   int detailFontSize, const WorkbookProgress& progress = {});

// The hours of a "hh:mm" text (hours not limited to 23) as a fraction of a day;
// none for an empty or unreadable text.
std::optional<double> hoursAsDays(const QString& text);

}  // namespace payroll
