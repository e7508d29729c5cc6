/*
 * Fills an xlsx sheet with libxlsxwriter from top to bottom: title, group captions, column
 * captions, then one row per person. An owner object holds the open workbook, so an exception on
 * the way still releases it, while a normal run ends with an explicit close that can report write
 * errors. The column's cell kind picks the number format and decides whether a value goes in as
 * number or text. Widths grow while cells are written and are therefore set at the end.
 */
#include "PayrollWorkbook.h"

#include "reports/Format.h"

#include <xlsxwriter.h>

#include <QFile>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace payroll {

namespace {

constexpr uint32_t kTitleFill = 0xC0C0C0;  // colour 15 of the spreadsheet's standard palette

// Owns the libxlsxwriter handle. The sheet and the formats belong to the workbook and are freed
// with it, so neither may be used after close().
struct Workbook {
    explicit Workbook(const QString& file) : name(QFile::encodeName(file)) {
        book = workbook_new(name.constData());
        if (!book) throw std::runtime_error("workbook cannot be created");
        sheet = workbook_add_worksheet(book, nullptr);
    }
    ~Workbook() {
        if (book) workbook_close(book);
    }
    void close() {
        const lxw_error e = workbook_close(book);
        // workbook_close frees the book even when it fails, so the pointer is cleared before the
        // throw; otherwise the destructor would close it a second time.
        book = nullptr;
        if (e != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(e));
    }
    lxw_format* format(const char* numberFormat, double size, bool bold, lxw_format_alignments align = LXW_ALIGN_NONE) {
        lxw_format* f = workbook_add_format(book);
        if (numberFormat && *numberFormat) format_set_num_format(f, numberFormat);
        format_set_font_size(f, size);
        if (bold) format_set_bold(f);
        format_set_border(f, LXW_BORDER_THIN);
        if (align != LXW_ALIGN_NONE) format_set_align(f, align);
        return f;
    }

    QByteArray name;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
};

const char* numberFormat(CellKind k) {
    switch (k) {
    case CellKind::Text: return "@";
    // The brackets let hours run past a day: 26:30 is shown as 26:30 and not as 02:30.
    case CellKind::Hours: return "[hh]:mm";
    case CellKind::Amount: return "#,##0.00";
    case CellKind::Date: return "dd.mm.yyyy";
    case CellKind::General: break;
    }
    return "";
}

QByteArray utf8(const QString& s) { return s.toUtf8(); }

// Day number in the spreadsheet's 1900 system. Counting from 30 December 1899 makes up for the 29
// February 1900 which that system includes, so the numbers fit from 1 March 1900 (61) on; 1
// January 2000 gives 36526.
double excelDate(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

}  // namespace

QString transferredText(int done, int total) {
    return QStringLiteral("Aktarılan Toplam Kayıt :") + QString::number(done) + QLatin1Char('/') +
           QString::number(total);
}

std::optional<double> hoursAsDays(const QString& text) {
    const QString t = text.trimmed();
    const int colon = t.indexOf(QLatin1Char(':'));
    if (t.isEmpty() || colon < 0) return std::nullopt;
    bool okH = false, okM = false;
    // Everything after the first colon must be one whole number, so 8:30:00 gives none, as does
    // :30 with its empty hour part.
    const int h = t.left(colon).toInt(&okH), m = t.mid(colon + 1).toInt(&okM);
    if (!okH || !okM) return std::nullopt;
    // 26:30 gives (26 × 60 + 30) / 1440 = 1590 / 1440, about 1.104 days.
    return (h * 60.0 + m) / 1440.0;
}

void writeWorkbook(const QString& file, const QString& title, const Layout& layout, const report::DataSet& rows,
                   int detailFontSize, const WorkbookProgress& progress) {
    const auto caption = [&](const QString& c) {
        if (progress.caption) progress.caption(c);
    };
    caption(kPreparingCaption);
    Workbook w(file);
    lxw_worksheet* ws = w.sheet;
    const double size = std::max(1, detailFontSize);
    const int n = int(layout.columns.size());
    const lxw_col_t last = lxw_col_t(std::max(0, n - 1));

    lxw_format* titleFormat = w.format(nullptr, 24, true, LXW_ALIGN_CENTER);
    format_set_bg_color(titleFormat, kTitleFill);
    format_set_pattern(titleFormat, LXW_PATTERN_SOLID);
    // The library refuses to merge a single cell, so one column gets a plain cell. The utf8()
    // temporary lives until the call ends, which keeps its constData() valid.
    if (n > 1) worksheet_merge_range(ws, 0, 0, 0, last, utf8(title).constData(), titleFormat);
    else worksheet_write_string(ws, 0, 0, utf8(title).constData(), titleFormat);

    lxw_format* captionFormat = w.format(nullptr, size, true, LXW_ALIGN_CENTER);
    std::vector<int> widths(size_t(n), 4);
    const auto measure = [&](int col, const QString& text) {
        // Width in characters: text length plus 2, not below the starting 4. Title and group
        // captions are left out, as they may span several columns.
        widths[size_t(col)] = std::max(widths[size_t(col)], int(text.size()) + 2);
    };
    for (int c = 0; c < n; ++c) {
        const Column& col = layout.columns[size_t(c)].column;
        worksheet_write_string(ws, 2, lxw_col_t(c), utf8(col.caption).constData(), captionFormat);
        measure(c, col.caption);
        if (layout.columns[size_t(c)].group < 0) worksheet_write_blank(ws, 1, lxw_col_t(c), captionFormat);
    }
    for (const auto& g : layout.groups) {
        if (g.count > 1)
            worksheet_merge_range(ws, 1, lxw_col_t(g.first), 1, lxw_col_t(g.first + g.count - 1),
                                  utf8(g.caption).constData(), captionFormat);
        else if (g.count == 1)
            worksheet_write_string(ws, 1, lxw_col_t(g.first), utf8(g.caption).constData(), captionFormat);
    }

    std::vector<lxw_format*> cellFormats;
    std::vector<int> dataColumn;
    for (const auto& placed : layout.columns) {
        // One format per column, shared by its cells; making it per cell would add a format to the
        // workbook for every value.
        cellFormats.push_back(w.format(numberFormat(placed.column.cell), size, false));
        const QString& data = placed.column.data;
        // ADSOYAD is put together from two fields, so AD stands for it in this lookup: without AD
        // the column stays blank, without SOYAD only the surname is left out.
        dataColumn.push_back(
            data.isEmpty() ? -1 : rows.columnIndex(data == QLatin1String("ADSOYAD") ? QStringLiteral("AD") : data));
    }
    const int ad = rows.columnIndex(QStringLiteral("AD")), soyad = rows.columnIndex(QStringLiteral("SOYAD"));

    caption(kTransferCaption);
    const int total = rows.rowCount();
    if (progress.row) progress.row(0, total);
    for (int i = 0; i < total; ++i) {
        const lxw_row_t row = lxw_row_t(i + 3);
        for (int c = 0; c < n; ++c) {
            const Column& col = layout.columns[size_t(c)].column;
            lxw_format* f = cellFormats[size_t(c)];
            const int dc = dataColumn[size_t(c)];
            if (dc < 0) {
                worksheet_write_blank(ws, row, lxw_col_t(c), f);
                continue;
            }
            QString text;
            if (col.data == QLatin1String("ADSOYAD")) {
                text = rows.value(i, ad).toString() + QLatin1Char(' ') +
                       (soyad >= 0 ? rows.value(i, soyad).toString() : QString());
            } else {
                const db::Value& v = rows.value(i, dc);
                if (v.isNull()) {
                    worksheet_write_blank(ws, row, lxw_col_t(c), f);
                    continue;
                }
                if (col.cell == CellKind::Amount && v.isNumber()) {
                    worksheet_write_number(ws, row, lxw_col_t(c), v.toDouble(), f);
                    measure(c, report::formatNumber(QStringLiteral("#,##0.00"), v.toDouble()));
                    continue;
                }
                if (col.cell == CellKind::Date && (v.isDate() || v.isTimestamp())) {
                    worksheet_write_number(ws, row, lxw_col_t(c), excelDate(v.toDate()), f);
                    measure(c, QStringLiteral("00.00.0000"));
                    continue;
                }
                text = report::plainText(v);
                if (col.cell == CellKind::Hours) {
                    // A text that is not hh:mm falls through and is written as it stands.
                    if (const auto days = hoursAsDays(text)) {
                        worksheet_write_number(ws, row, lxw_col_t(c), *days, f);
                        measure(c, text);
                        continue;
                    }
                }
            }
            worksheet_write_string(ws, row, lxw_col_t(c), utf8(text).constData(), f);
            measure(c, text);
        }
        if (progress.row) progress.row(i + 1, total);
    }

    caption(kShowingCaption);
    for (int c = 0; c < n; ++c) worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), widths[size_t(c)], nullptr);
    worksheet_repeat_rows(ws, 1, 2);
    // The file is written here, and a failure is thrown from here; the destructor would drop it.
    w.close();
}

}  // namespace payroll
