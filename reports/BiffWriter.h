#pragma once
// The spreadsheet file of the list exports: binary interchange file format
// records (little-endian 16-bit identifier, 16-bit body length, body) that
// spreadsheet programs open as one worksheet of text cells.

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

namespace report {

class BiffWriter {
public:
    explicit BiffWriter(QIODevice& out) : out_(out) {}

    // Beginning of file (0x0809): version 0, worksheet (0x0010), 0, 0; then the code
    // page of the texts (0x0042: 1254), so that programs outside a Turkish locale
    // read the Turkish letters right.
    void beginFile();
    // A text cell (0x0204): row, column, format 0, length, the text in
    // Windows-1254. A cell holds at most 255 characters; a longer text is cut there.
    void textCell(int column, int row, const QString& text);
    // End of file (0x000A), no body.
    void endFile();
    // False once a record could not be written whole.
    bool ok() const { return ok_; }

private:
    void record(quint16 id, const QByteArray& body);
    QIODevice& out_;
    bool ok_ = true;
};

// Rows are counted in a signed 16-bit number below the caption row.
inline constexpr int kMaxSheetRows = 32767;

struct SheetResult {
    int written = 0;  // data rows in the file
    int left = 0;     // data rows that did not fit
    bool ok = true;   // false when the file could not be written whole
};

// One whole sheet: the captions in row 0, then one row per call of nextRow (which
// fills the cells and answers false after the last row). At most kMaxSheetRows
// data rows are written; the rest are only counted.
SheetResult writeSheet(QIODevice& out, const QStringList& captions,
                       const std::function<bool(QStringList& cells)>& nextRow);

}  // namespace report
