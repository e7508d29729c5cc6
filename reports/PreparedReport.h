#pragma once
// A report laid out on pages: what the preview shows, the printer prints and the
// PDF holds. Each page is a list of drawing items in layout units from the
// sheet's top left corner. Prepared pages are saved to and read from a page file
// of our own (the ".frp" beside a saved PDF, Temp/RPreview.frp for mail).

#include "Paper.h"
#include "Report.h"

#include <QRectF>
#include <QRgb>
#include <QString>

#include <vector>

namespace report {

struct PageItem {
    enum class Kind : quint8 { Fill, Text, Line };
    Kind kind = Kind::Text;
    QRectF rect;  // Line: from rect.topLeft() to rect.bottomRight()
    QString text;
    FontSpec font;
    QRgb color = 0xff000000;  // fill, text or line colour
    int flags = 0;            // Text: Qt alignment flags, Qt::TextWordWrap
    double width = 1;         // Line: its width in units
    bool operator==(const PageItem&) const = default;
};

struct Page {
    std::vector<PageItem> items;
    bool operator==(const Page&) const = default;
};

struct PreparedReport {
    QString title;
    PageSetup page;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // The texts of one page from top to bottom, left to right, for tests and searches.
    QStringList texts(int page) const;
    bool operator==(const PreparedReport&) const = default;
};

// The page file. save throws ReportError naming the file when it cannot be
// written; load throws ReportError when the file is missing or not a page file.
void savePages(const PreparedReport& report, const QString& file);
PreparedReport loadPages(const QString& file);

}  // namespace report
