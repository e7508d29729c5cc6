/*
 * Writes a list to a spreadsheet file and tells the user how it went. Both exportToSpreadsheet
 * overloads end in the one with a row callback: it asks for a name, opens the file, lets
 * writeSheet pull rows through the callback, and then offers to open the result. The other
 * overload builds that callback from a data set.
 */
#include "SpreadsheetExport.h"

#include "app/ui/Desktop.h"
#include "reports/BiffWriter.h"
#include "reports/Format.h"

#include <QFile>
#include <QFileInfo>

namespace report {

QString cannotCreateText(const QString& file, const QString& fileWord) {
    return u'"' + file + QStringLiteral("\" isimli ") + fileWord +
           QStringLiteral(" oluşturulamıyor. Bu dosya başka bir uygulama tarafından kullanılıyor") +
           QStringLiteral(" olabilir. Lütfen bu dosyayla ilgili uygulamarı kapattıktan sonra tekrar deneyiniz.");
}

// The total is rebuilt from both counts: 100 rows written and 5 left read as 105 in the list, 100
// in the file and 5 missing.
QString rowsLeftText(int written, int left) {
    return QStringLiteral(
               "Listede %1 satır var; bir çalışma sayfası en çok %2 satır alabildiği için dosyaya ilk %2 "
               "satır yazıldı. Kalan %3 satır dosyaya yazılamadı.")
        .arg(written + left)
        .arg(written)
        .arg(left);
}

// The dot is looked for in the last path part alone, so "v1.2/liste" becomes "v1.2/liste.xls"
// while "liste.csv" stays as it is.
QString spreadsheetFileName(const QString& chosen) {
    return QFileInfo(chosen).fileName().contains(u'.') ? chosen : chosen + QStringLiteral(".xls");
}

bool exportToSpreadsheet(QWidget* parent, const SpreadsheetExport& how, const QStringList& captions,
                         const std::function<bool(QStringList& cells)>& nextRow) {
    const QString filter = how.filter.section(u'|', 0, 0);
    const QString chosen =
        Desktop::current().saveFileName(parent, QStringLiteral("Kaydet"), how.defaultFileName, filter);
    if (chosen.isEmpty()) return false;
    const QString file = spreadsheetFileName(chosen);
    const QString title = QStringLiteral("Uyarı");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        desk::error(parent, title, cannotCreateText(file, how.fileWord));
        return false;
    }
    const SheetResult result = writeSheet(out, captions, nextRow);
    out.close();
    // Checked after close() because closing flushes buffered data, and a full disk may show up
    // only then.
    if (!result.ok || out.error() != QFileDevice::NoError) {
        // A file cut short is not left behind as if it were the list.
        out.remove();
        desk::error(parent, title, cannotCreateText(file, how.fileWord));
        return false;
    }
    if (result.left > 0) desk::warning(parent, title, rowsLeftText(result.written, result.left));
    if (Desktop::current().question(parent, QStringLiteral("Bilgi"), kExportDoneText, Desktop::Icon::Question))
        Desktop::current().openWithDefault(file);
    return true;
}

bool exportToSpreadsheet(QWidget* parent, const SpreadsheetExport& how, const DataSet& data,
                         const QStringList& captions) {
    // Lives outside the callback to carry the position from one call to the next; an empty data
    // set ends at the first call.
    int row = 0;
    return exportToSpreadsheet(parent, how, captions.isEmpty() ? data.columns() : captions, [&](QStringList& cells) {
        if (row == data.rowCount()) return false;
        for (const db::Value& v : data.row(row)) cells << plainText(v);
        ++row;
        return true;
    });
}

}  // namespace report
