#pragma once
// Reading a transfer file line by line, whatever it holds: LF or CRLF endings, a
// last line without a line break, UTF-8 or Windows-1254 text, lines of any length.

#include <QFile>
#include <QString>

#include <optional>

namespace terminal {

class TransferFileReader {
public:
    // Beyond this many bytes a line is kept only in part (no field of a profile
    // reaches that far); the rest of it is skipped.
    static constexpr qint64 kLineLimit = 4096;

    explicit TransferFileReader(const QString& path) : file_(path) {}
    bool open() { return file_.open(QIODevice::ReadOnly); }
    // The next line without its line break; nullopt at the end.
    std::optional<QString> next();

private:
    QFile file_;
};

// A line's bytes as text: UTF-8 when they are valid UTF-8, else Windows-1254.
QString decodeLine(const QByteArray& bytes);

}  // namespace terminal
