/*
 * Replays the items of prepared pages, in their stored order, onto a QPainter. paintPage draws a
 * single page at a given scale; paintPages sets up a paged device and calls it for a range of
 * pages, and writePdf runs that over the entire report. Later items cover earlier ones, so the
 * order within a page matters.
 */
#include "PageRenderer.h"

#include "ReportError.h"

#include <QFileInfo>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

// Room between a text and the sides of its box, in units.
constexpr double kTextInset = 2;

// At 600 dpi a 10 point style becomes 10 * 96 / 600 = 1.6 points, which the painter's scale of
// 6.25 brings back to 10. Sizes below 1 are raised to 1, since Qt needs a positive size.
QFont fontOf(const FontSpec& style, const QPaintDevice& device) {
    QFont f(style.family);
    // The painter's scale already turns units into device pixels; the font is given
    // in points of the device, so it is sized back to the unit (1/96 inch).
    f.setPointSizeF(std::max(1.0, style.size) * kUnitsPerInch / device.logicalDpiY());
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace

void paintPage(QPainter& painter, const Page& page, double scale) {
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPaintDevice& device = *painter.device();
    FontSpec lastFont;
    bool fontSet = false;
    for (const PageItem& i : page.items) {
        switch (i.kind) {
        case PageItem::Kind::Fill: painter.fillRect(i.rect, QColor::fromRgba(i.color)); break;
        case PageItem::Kind::Line:
            painter.setPen(QPen(QColor::fromRgba(i.color), i.width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(i.rect.topLeft(), i.rect.bottomRight());
            break;
        case PageItem::Kind::Text: {
            // The font is set only when it changes, and before the inner save: set after it, the
            // restore would undo the font while lastFont still claimed it was active.
            if (!fontSet || !(lastFont == i.font)) {
                painter.setFont(fontOf(i.font, device));
                lastFont = i.font;
                fontSet = true;
            }
            painter.setPen(QColor::fromRgba(i.color));
            const QRectF box = i.rect.adjusted(kTextInset, 0, -kTextInset, 0);
            painter.save();
            // Intersecting keeps a clip the caller has set, such as the visible part of a preview.
            painter.setClipRect(i.rect, Qt::IntersectClip);
            painter.drawText(box, i.flags, i.text);
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}

bool paintPages(QPagedPaintDevice& device, const PreparedReport& report, int from, int to) {
    device.setPageSize(pageSize(report.page.paper));
    device.setPageOrientation(report.page.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    // The layout has to be set before the painter begins, because the first page opens then.
    // Without margins the origin is the sheet's own corner.
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double scale = device.logicalDpiX() / kUnitsPerInch;
    from = std::max(0, from);
    to = std::min(report.pageCount() - 1, to);
    for (int p = from; p <= to; ++p) {
        // The first page is already open after begin, so a new one is asked for only between
        // pages.
        if (p > from) device.newPage();
        paintPage(painter, report.pages[size_t(p)], scale);
    }
    return painter.end();
}

void writePdf(const PreparedReport& report, const QString& file) {
    QPdfWriter pdf(file);
    pdf.setResolution(600);
    pdf.setTitle(report.title);
    pdf.setCreator(QStringLiteral("Tirvela"));
    if (!paintPages(pdf, report, 0, report.pageCount() - 1) || !QFileInfo(file).isFile())
        throw ReportError(QStringLiteral("PDF dosyası yazılamıyor."), file);
}

}  // namespace report
