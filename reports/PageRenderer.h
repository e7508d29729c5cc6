#pragma once
// Draws prepared pages through QPainter: on the preview, on a printer and into PDF.

#include "PreparedReport.h"

class QPainter;
class QPagedPaintDevice;

namespace report {

// Paints one page with the painter's origin at the sheet's top left corner and
// scale device pixels per layout unit. Texts are clipped to their boxes.
void paintPage(QPainter& painter, const Page& page, double scale);

// Paints pages from..to (0-based, both included) on a paged device (a PDF writer
// or a printer) whose page is the whole sheet; the device's page size and
// orientation are set from the report. False when painting cannot start.
bool paintPages(QPagedPaintDevice& device, const PreparedReport& report, int from, int to);

// The whole report as a PDF file; throws ReportError naming the file when it
// cannot be written.
void writePdf(const PreparedReport& report, const QString& file);

}  // namespace report
