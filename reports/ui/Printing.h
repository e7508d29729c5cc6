#pragma once
// Printing prepared pages through Qt's print support, and what the print commands
// say when the system has no printer.

#include "reports/PreparedReport.h"

#include <QString>

class QPrinter;
class QWidget;

namespace report {

inline const QString kPrinterTitle = QStringLiteral("Yazıcı");
inline const QString kNoPrinterText = QStringLiteral(
    "Sistemde tanımlı bir yazıcı bulunamadı. Yazdırmak için önce bir yazıcı tanımlayınız; "
    "raporu PDF dosyası olarak da kaydedebilirsiniz.");
inline const QString kPrintFailedText = QStringLiteral("Rapor yazıcıya gönderilemedi.");

// A printer that prints the whole sheet, titled after the report.
void preparePrinter(QPrinter& printer, const PreparedReport& pages);

// "Yazdır": the print dialog, then the chosen pages. Tells the user when there is
// no printer or printing fails; false when nothing was printed.
bool printWithDialog(QWidget* parent, QPrinter& printer, const PreparedReport& pages);
// Straight to the default printer, without the dialog.
bool printDirect(QWidget* parent, const PreparedReport& pages);
// "Yazıcı Ayarları": the printer set-up dialog, or the no-printer message.
bool printerSetup(QWidget* parent, QPrinter& printer);

}  // namespace report
