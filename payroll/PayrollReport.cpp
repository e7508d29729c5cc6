/*
 * Turns settings, filters and chosen columns into banded reports that hold expressions and a data
 * set name, not rows. generalReport places the columns of a Layout, which fittedToFigures can
 * first widen to suit the rows; userLayoutReport takes its controls from numbered keys of a layout
 * file instead. Both reports share titleBand and detailLook, and both rely on the order in which
 * these are called.
 */
#include "PayrollReport.h"

#include "app/core/IniFile.h"
#include "app/core/TurkishTexts.h"

#include "reports/Format.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

namespace payroll {

namespace {

using report::Band;
using report::Control;
using report::HAlign;
using report::Sides;

// The group captions end where the column captions begin, 9 + 16 = 25, so the two rows of boxes
// touch.
constexpr double kCaptionTop = 25, kGroupCaptionTop = 9, kCaptionHeight = 16;

report::Orientation orientation(const PayrollSettings& s) {
    return s.horizontal ? report::Orientation::Landscape : report::Orientation::Portrait;
}

// The width is read from the report here, so callers set up r.page before calling this.
void titleBand(report::Report& r, const PayrollSettings& s, const Filters& f) {
    const report::FontSpec font = titleFont(s);
    const QColor ink = s.captionFontColor >= 0 ? colorOfValue(s.captionFontColor) : QColor(Qt::black);
    const double width = r.printableWidth();
    // The height follows the font but is at least 24: 14 points give 30.8, which puts the date
    // line at 38.8 and makes the band 58.8 high.
    const double captionHeight = std::max(24.0, font.size * 2.2);
    Band& b = r.titleBand;
    b.background = s.captionColor >= 0 ? colorOfValue(s.captionColor) : QColor();
    Control& caption =
        b.add(Control::label(s.caption, 0, 4, width, captionHeight).aligned(HAlign::Center).withFont(font));
    caption.color = ink;
    report::FontSpec small = r.font;
    small.size = 8;
    const double y = 8 + captionHeight;
    Control& range = b.add(Control::label(QStringLiteral("Tarih Aralığı : ") + turkish::shortDate(f.from) +
                                              QStringLiteral(" İle ") + turkish::shortDate(f.to),
                                          0, y, width / 2, 16)
                               .withFont(small));
    range.color = ink;
    // The print date and time are an expression for the report to evaluate, whereas the date range
    // above is formatted as fixed text now.
    Control& printed =
        b.add(Control::field(QStringLiteral("'Rapor Tarihi ve Saati : '+DATE+' - '+TIME"), width / 2, y, width / 2, 16)
                  .aligned(HAlign::Right)
                  .withFont(small));
    printed.color = ink;
    b.height = y + 20;
}

void page(report::Report& r, const PayrollSettings& s) {
    r.page.paper = report::paperAt(s.paperType);
    r.page.orientation = orientation(s);
    r.page.leftMm = s.leftMargin;
    r.page.rightMm = s.rightMargin;
}

// Works on a copy, so the report's base font keeps its own size.
report::FontSpec sized(report::FontSpec f, double size) {
    f.size = size;
    return f;
}

// The detail lines' frame and the fonts of the detail, footer and summary bands.
void detailLook(report::Report& r, const PayrollSettings& s) {
    // A zero or negative line height or font size from the file is raised to 1.
    r.detail.height = std::max(1, s.lineHeight);
    if (s.rowLine) r.detail.frame.bottom = true;
    const report::FontSpec font = sized(r.font, std::max(1, s.detailFontSize));
    r.detail.font = font;
    r.summary.font = font;
    // Reaches only the groups that already exist, so a group must be added before this runs.
    for (auto& g : r.groups) g.footer.font = font;
}

}  // namespace

// Red sits in the lowest byte: 255 is pure red and 16711680 (0xFF0000) is pure blue.
QColor colorOfValue(int value) {
    if (value < 0) return {};
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// The reverse of colorOfValue, without alpha. An invalid colour gives 0, which reads back as black
// and not as unset.
int valueOfColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

report::FontSpec titleFont(const PayrollSettings& s) {
    report::FontSpec f;
    f.family = s.captionFontName;
    // Sizes of 1 or less, including the 0 of a missing key, become 14 points.
    f.size = s.captionFontSize > 1 ? s.captionFontSize : 14;
    f.bold = true;
    return f;
}

report::Report generalReport(const Layout& layout, const PayrollSettings& s, const Filters& f) {
    report::Report r;
    r.title = s.caption;
    r.dataSet = kDataSetName;
    page(r, s);
    r.page.topMm = r.page.bottomMm = 10;
    titleBand(r, s, f);

    // A layout wider than the page is printed smaller as a whole, so that no
    // column falls off the sheet.
    const double scale = layout.width() > r.printableWidth() ? r.printableWidth() / layout.width() : 1.0;
    // One factor is applied to x positions, widths and fonts, while heights stay as they are. With
    // 700 printable and a layout of 1000 the factor is 0.7, so a column at 200 with width 80 lands
    // at 140 with width 56.
    const auto at = [scale](double v) { return v * scale; };
    const double detailFont = std::max(1, s.detailFontSize) * scale;

    Band& header = r.columnHeader;
    header.height = kCaptionTop + kCaptionHeight;
    // The caption font shrinks with the layout but stops at 4 points: a factor of 0.4 would give
    // 3.2.
    header.font = sized(r.font, std::max(4.0, 8 * scale));
    header.font->bold = true;
    for (const auto& g : layout.groups)
        header.add(Control::label(g.caption, at(g.x), kGroupCaptionTop, at(g.width), kCaptionHeight)
                       .aligned(HAlign::Center)
                       .framed(Sides::all()));

    // Points to the band that receives the sums: the summary, or the department footer once the
    // group exists. It points into r, so the groups must not change while it is in use.
    Band* totals = &r.summary;
    if (f.departmentReport) {
        report::Group& g = r.addGroup(QStringLiteral("BOLUM"));
        g.header.height = 20;
        g.header.font = sized(r.font, 9);
        g.header.font->bold = true;
        g.header.add(Control::label(QStringLiteral("Bölüm :"), 0, 2, 60, 16));
        g.header.add(Control::field(QStringLiteral("BOLUMAD"), 62, 2, 300, 16));
        totals = &g.footer;
        // The department report shows its sums per department only, with no overall total.
        r.summary.visible = false;
    }
    // Must come before the next lines: it sets the unscaled, plain font on the detail, summary and
    // footer bands, which the scaled size and the bold totals then replace.
    detailLook(r, s);
    r.detail.font->size = detailFont;
    totals->font = sized(r.font, detailFont);
    totals->font->bold = true;
    bool anyTotal = false;
    for (const auto& placed : layout.columns) {
        const Column& c = placed.column;
        const double x = at(placed.x), w = at(c.width);
        header.add(
            Control::label(c.caption, x, kCaptionTop, w, kCaptionHeight).aligned(HAlign::Center).framed(Sides::all()));
        // A column without data becomes an empty label, so it keeps its place and can still carry
        // the column lines.
        Control cell = c.data.isEmpty() ? Control::label({}, x, 0, w) : Control::field(c.data, x, 0, w);
        cell.align = c.align;
        cell.mask = c.mask;
        if (s.colLine) cell.frame = Sides{true, false, true, false};
        r.detail.add(cell);
        if (c.total && !c.data.isEmpty()) {
            // The same expression serves both cases, for example SUM(NET); the band it stands in
            // decides whether it covers a department or the whole report.
            totals->add(Control::field(QStringLiteral("SUM(") + c.data + QLatin1Char(')'), x, 0, w, 18)
                            .withMask(kTotalMask)
                            .aligned(HAlign::Right)
                            .framed(Sides::all()));
            anyTotal = true;
        }
    }
    // With no totalled column the band gets height 0 and takes no room.
    totals->height = anyTotal ? 20 : 0;
    return r;
}

Layout fittedToFigures(const Layout& layout, const report::DataSet& rows, int detailFontSize) {
    // Measured at the unscaled size, because generalReport later shrinks widths and fonts by the
    // same factor.
    const double size = std::max(1, detailFontSize);
    const auto fontOf = [](double points, bool bold) {
        QFont f(report::FontSpec().family);
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    };
    // Layout units are 1/96 inch, as the pixels of a 96 dpi screen.
    const QFontMetricsF detail(fontOf(size, false)), totals(fontOf(size, true)), captions(fontOf(8, true));
    const QLocale& locale = turkish::locale();
    constexpr double kPadding = 8;  // and a tenth more: small printed sizes run wider than the metrics
    Layout out;
    double x = 0;
    for (const auto& placed : layout.columns) {
        Column c = placed.column;
        double needed = captions.horizontalAdvance(c.caption);
        // A column without data, or one the rows do not have, is sized by its caption alone.
        const int column = c.data.isEmpty() ? -1 : rows.columnIndex(c.data);
        if (column >= 0) {
            QString longest;
            double sum = 0;
            for (int r = 0; r < rows.rowCount(); ++r) {
                const db::Value& v = rows.value(r, column);
                const QString text = report::applyMask(c.mask, v, locale);
                // Longest means most characters, the first among equals, so just one string per
                // column has to be measured.
                if (text.size() > longest.size()) longest = text;
                sum += v.toDouble();
            }
            needed = std::max(needed, detail.horizontalAdvance(longest));
            // The sum is measured in bold with the totals' own mask, since it can be wider than
            // any single figure.
            if (c.total)
                needed = std::max(needed, totals.horizontalAdvance(report::formatNumber(kTotalMask, sum, locale)));
        }
        // Columns only grow. If the widest text needs 75, then 75 * 1.1 + 8 = 90.5 is rounded up
        // to 91: a width of 60 becomes 91 and a width of 120 stays.
        c.width = int(std::max<double>(c.width, std::ceil(needed * 1.1 + kPadding)));
        out.columns.push_back({c, x, placed.group});
        x += c.width;
    }
    // Column order and count are unchanged, so first and count still hold and only position and
    // width are recomputed. Three columns of 40, 50 and 60 starting at 200 give a caption at 200
    // with width 150. Each group's first must name an existing column.
    for (GroupCaption g : layout.groups) {
        g.x = out.columns[size_t(g.first)].x;
        g.width = 0;
        for (int i = g.first; i < g.first + g.count; ++i) g.width += out.columns[size_t(i)].column.width;
        out.groups.push_back(g);
    }
    return out;
}

// Only the orientation is taken from the page settings; paper and margins keep the report's
// defaults.
report::Report userLayoutReport(const QString& layoutFile, const PayrollSettings& s, const Filters& f) {
    report::Report r;
    r.title = s.caption;
    r.dataSet = kDataSetName;
    r.page.orientation = orientation(s);
    titleBand(r, s, f);
    const IniFile ini(layoutFile);
    // Reads a numbered key such as Left3; a missing or non-numeric value gives the fallback.
    const auto number = [&](const QString& section, const QString& key, int n, int fallback) {
        bool ok = false;
        const int v = ini.value(section, key + QString::number(n)).value_or(QString()).trimmed().toInt(&ok);
        return ok ? v : fallback;
    };
    const auto text = [&](const QString& section, const QString& key, int n) {
        return ini.value(section, key + QString::number(n)).value_or(QString());
    };
    const auto flag = [&](const QString& section, const QString& key, int n) {
        const QString v = text(section, key, n).trimmed().toLower();
        return v == QLatin1String("1") || v == QLatin1String("-1") || v == QLatin1String("true");
    };
    // A missing or unreadable Count reads as 1, which gives an absent file its one control per
    // band. A Count of 0 or less places nothing.
    const auto count = [&](const QString& section) {
        bool ok = false;
        const int v = ini.value(section, QStringLiteral("Count")).value_or(QString()).trimmed().toInt(&ok);
        return ok ? v : 1;
    };
    const auto alignment = [](int code) {
        return code == 1 ? HAlign::Center : code == 2 ? HAlign::Right : HAlign::Left;
    };
    // Fills one band from one section, controls numbered from 1. withTop and withBottom tell
    // whether the section's top and bottom line keys are read at all.
    const auto place = [&](Band& band, const QString& section, bool field, bool withTop, bool withBottom) {
        double bottom = 0;
        for (int n = 1; n <= count(section); ++n) {
            const QString what =
                field ? text(section, QStringLiteral("FieldName"), n) : text(section, QStringLiteral("Caption"), n);
            // A blank field name makes a label instead of a field with an empty expression, and
            // the control keeps its position and frame.
            Control c = field && !what.trimmed().isEmpty()
                            ? Control::field(what, number(section, QStringLiteral("Left"), n, 0),
                                             number(section, QStringLiteral("Top"), n, 0),
                                             number(section, QStringLiteral("Width"), n, 40), kCaptionHeight)
                            : Control::label(what, number(section, QStringLiteral("Left"), n, 0),
                                             number(section, QStringLiteral("Top"), n, 0),
                                             number(section, QStringLiteral("Width"), n, 40), kCaptionHeight);
            // A missing Alignment reads as 1, so it centres; codes other than 1 and 2 align left.
            c.align = alignment(number(section, QStringLiteral("Alignment"), n, 1));
            c.mask = text(section, QStringLiteral("Mask"), n);
            c.frame.left = flag(section, QStringLiteral("LeftLine"), n);
            c.frame.right = flag(section, QStringLiteral("RightLine"), n);
            if (withTop) c.frame.top = flag(section, QStringLiteral("Topline"), n);
            if (withBottom) c.frame.bottom = flag(section, QStringLiteral("BottomLine"), n);
            bottom = std::max(bottom, c.y + c.height);
            band.add(c);
        }
        // The band reaches 2 below its lowest control: one at top 20 with height 16 gives 38. A
        // band that is already higher is not reduced.
        band.height = std::max(band.height, bottom + 2);
    };
    place(r.columnHeader, QStringLiteral("SubCaption"), false, true, true);
    place(r.detail, QStringLiteral("Fields"), true, false, false);
    place(r.summary, QStringLiteral("SubSum"), true, false, true);
    // Runs after place, so the configured line height replaces the detail height computed from the
    // controls.
    detailLook(r, s);
    // With column lines on, every detail control gets both side lines whatever its own keys say;
    // with them off, the file's flags stand.
    if (s.colLine)
        for (auto& c : r.detail.controls) c.frame.left = c.frame.right = true;
    return r;
}

}  // namespace payroll
