/*
 * Builds the sheet as a run of records, each put together in memory and written to the device in
 * one call. writeSheet drives the order: beginFile, the captions, the data rows, endFile. A short
 * write clears ok_ for good, which ends the row loop and reaches the caller in the result.
 */
#include "BiffWriter.h"

#include "app/core/Cp1254.h"

#include <QtEndian>

namespace report {

namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kWindows1254 = 1254;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kEof = 0x000A;
constexpr int kMaxCellText = 255;

void put16(QByteArray& b, quint16 v) {
    char le[2];
    qToLittleEndian(v, le);
    b.append(le, 2);
}

}  // namespace

void BiffWriter::record(quint16 id, const QByteArray& body) {
    QByteArray r;
    r.reserve(4 + body.size());
    put16(r, id);
    put16(r, quint16(body.size()));
    r.append(body);
    if (out_.write(r) != r.size()) ok_ = false;
}

void BiffWriter::beginFile() {
    QByteArray body;
    put16(body, 0x0000);
    put16(body, 0x0010);
    put16(body, 0x0000);
    put16(body, 0x0000);
    record(kBof, body);
    QByteArray codePage;
    put16(codePage, kWindows1254);
    record(kCodePage, codePage);
}

void BiffWriter::textCell(int column, int row, const QString& text) {
    const QByteArray bytes = cp1254::encode(text.left(kMaxCellText));
    QByteArray body;
    put16(body, quint16(row));
    put16(body, quint16(column));
    put16(body, 0x0000);
    put16(body, quint16(bytes.size()));
    body.append(bytes);
    record(kLabel, body);
}

void BiffWriter::endFile() { record(kEof, {}); }

SheetResult writeSheet(QIODevice& out, const QStringList& captions,
                       const std::function<bool(QStringList& cells)>& nextRow) {
    BiffWriter w(out);
    SheetResult result;
    w.beginFile();
    for (int c = 0; c < captions.size(); ++c) w.textCell(c, 0, captions[c]);
    QStringList cells;
    while (w.ok()) {
        cells.clear();
        if (!nextRow(cells)) break;
        // Rows past the limit are still fetched so that they can be counted: 32770 rows give
        // written 32767 and left 3.
        if (result.written == kMaxSheetRows) {
            ++result.left;
            continue;
        }
        // Counting before writing puts the first data row in row 1, below the captions.
        ++result.written;
        for (int c = 0; c < cells.size(); ++c) w.textCell(c, result.written, cells[c]);
    }
    w.endFile();
    result.ok = w.ok();
    return result;
}

}  // namespace report
