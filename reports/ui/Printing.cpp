/*
 * Sends prepared pages to a QPrinter, through the print dialog or straight away. Both ways ask
 * canPrint() first and end in paint(), and the user is told of a missing printer or a failure
 * here, so callers need only the result.
 */
#include "Printing.h"

#include "app/ui/Desktop.h"
#include "reports/PageRenderer.h"

#include <QPrinter>

namespace report {

namespace {

// A printer writing into a file needs no printer of the system.
bool canPrint(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty() || Desktop::current().printerAvailable();
}

bool paint(QWidget* parent, QPrinter& printer, const PreparedReport& pages) {
    preparePrinter(printer, pages);
    int from = 0, to = pages.pageCount() - 1;
    // The printer counts pages from 1, paintPages() from 0: pages 3 to 5 become 2 to 4. A last
    // page before the first one prints just the first.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = std::max(from, printer.toPage() - 1);
    }
    if (!paintPages(printer, pages, from, to)) {
        desk::error(parent, kPrinterTitle, kPrintFailedText);
        return false;
    }
    return true;
}

}  // namespace

void preparePrinter(QPrinter& printer, const PreparedReport& pages) {
    // Puts the origin at the corner of the paper and not of the printable area.
    printer.setFullPage(true);
    printer.setDocName(pages.title);
}

bool printWithDialog(QWidget* parent, QPrinter& printer, const PreparedReport& pages) {
    if (!canPrint(printer)) {
        desk::warning(parent, kPrinterTitle, kNoPrinterText);
        return false;
    }
    preparePrinter(printer, pages);
    // Gives the dialog the whole report as its range. Cancelling returns false without a message.
    printer.setFromTo(1, pages.pageCount());
    if (!Desktop::current().printDialog(parent, printer)) return false;
    return paint(parent, printer, pages);
}

bool printDirect(QWidget* parent, const PreparedReport& pages) {
    QPrinter printer(QPrinter::HighResolution);
    if (!canPrint(printer)) {
        desk::warning(parent, kPrinterTitle, kNoPrinterText);
        return false;
    }
    return paint(parent, printer, pages);
}

bool printerSetup(QWidget* parent, QPrinter& printer) {
    if (!canPrint(printer)) {
        desk::warning(parent, kPrinterTitle, kNoPrinterText);
        return false;
    }
    return Desktop::current().printerSetup(parent, printer);
}

}  // namespace report
