#pragma once
// Reading a transfer file line by line, whatever it holds: LF, CR LF or CR alone
// ending a line (mixed in one file too), a last line without a line break, UTF-8 or
// Windows-1254 text, lines of any length.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace terminal {

class TransferFileReader {
public:
    // Beyond this many bytes a line is kept only in part (no field of a profile
    // reaches that far); the rest of it is skipped.
    static constexpr qint64 kLineLimit = 4096;

    // limit: read no more than this many bytes (what the file held when the run took
    // it; lines the terminal appends meanwhile are left for the next run); -1: all.
    explicit TransferFileReader(const QString& path, qint64 limit = -1) : file_(path), limit_(limit) {}
    bool open() { return file_.open(QIODevice::ReadOnly); }
    // The next line without its line break; nullopt at the end.
    std::optional<QString> next();
    std::optional<QByteArray> nextBytes();
    // The bytes of the lines returned so far, their line breaks included.
    qint64 consumed() const { return base_ + pos_; }

private:
    bool fill();

    QFile file_;
    qint64 limit_;
    QByteArray buf_;
    qsizetype pos_ = 0;
    qint64 base_ = 0;  // file offset of buf_[0]
    bool end_ = false;
};

// A line's bytes as text: UTF-8 when they are valid UTF-8, else Windows-1254.
QString decodeLine(const QByteArray& bytes);

}  // namespace terminal
